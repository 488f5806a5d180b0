/*
 * Checks `resampledSize`, which multiplies a width and height by the ratio a/b. The results are
 * cut down to whole pixels, never go below 1, and keep the long side at most 65500 with the short
 * side in proportion. It returns no size when the ratio is 1 within that limit, or when a term or
 * side is zero or negative.
 */
#include "imaging/resampling/SizeRule.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(SizeRuleTest, NewSizes)
{
    // Each case gives the ratio a/b, the original width and height, and the size expected.
    const struct {
        int a, b, width, height;
        QSize size;
    } cases[] = {
        {1, 2, 400, 300, QSize(200, 150)},
        {2, 3, 401, 301, QSize(267, 200)},       // truncated
        {3, 1, 10, 20, QSize(30, 60)},
        {2, 1, 40000, 1000, QSize(65500, 1637)}, // the long side held, the short in proportion
        {2, 1, 1000, 40000, QSize(1637, 65500)},
        {3, 1, 30000, 30000, QSize(65500, 65500)},
        {1, 1000, 500, 20, QSize(1, 1)},         // sides of 0 become 1
        {70000, 70000, 80000, 10, QSize(65500, 8)},
        {65500, 1, 65500, 65500, QSize(65500, 65500)}, // 64-bit products
    };
    // Worked example: 2/3 of 401 × 301 is 267.3 × 200.7, cut to 267 × 200. 2/1 of 40000 would be
    // 80000, so the long side stays at 65500 and the short side becomes 1000 × 65500 / 40000 =
    // 1637.5, cut to 1637.
    for (const auto& example : cases) {
        const std::optional<QSize> size = resampledSize(example.a, example.b, example.width, example.height);
        ASSERT_TRUE(size) << example.a << "/" << example.b;
        EXPECT_EQ(*size, example.size) << example.a << "/" << example.b << " of " << example.width << "x" << example.height;
    }
}

// The equal pair 70000/70000 is left out on purpose: above, an oversized side still gets a size
// for it, through the 65500 cap.
TEST(SizeRuleTest, NothingIsResampledForEqualOrMissingTerms)
{
    const struct {
        int a, b, width, height;
    } cases[] = {
        {3, 3, 100, 100}, {65500, 65500, 100, 100}, {0, 2, 100, 100}, {2, 0, 100, 100},
        {0, 0, 100, 100}, {-1, 2, 100, 100},        {1, 2, 0, 100},    {1, 2, 100, -1},
    };
    for (const auto& example : cases)
        EXPECT_FALSE(resampledSize(example.a, example.b, example.width, example.height))
            << example.a << "/" << example.b << " of " << example.width << "x" << example.height;
}

} // namespace
} // namespace glimmora
