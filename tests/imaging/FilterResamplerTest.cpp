/*
 * Checks the filter resampler: filterContributions builds, for each destination index, a run of
 * source indices with weights inside a window, and resampleFilter applies such tables to a picture
 * for each filter kind. The cases check window widths, weights that add up to one, flat and
 * mirrored pictures, an exact bilinear ramp, clamping of Lanczos overshoot, agreement between the
 * packed and padded layouts, and ratios that give nothing.
 */
#include "imaging/resampling/FilterResampler.h"
#include "imaging/resampling/ResamplingKernels.h"

#include "PixelPictures.h"

#include <QSize>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace glimmora {
namespace {

using test::Rgb;

// The filter kinds the loops below run through.
constexpr InterpolatorKind filterKinds[] = {InterpolatorKind::Sinc2,   InterpolatorKind::Lanczos,
                                            InterpolatorKind::Bilinear, InterpolatorKind::Bicubic,
                                            InterpolatorKind::BSpline, InterpolatorKind::Gauss};

TEST(FilterResamplerTest, WindowsWidenWhenShrinking)
{
    const ResamplingKernel& bilinear = filterKernel(InterpolatorKind::Bilinear);
    const FilterContributions enlarging = filterContributions(bilinear, 10, 25);
    // Enlarging 10 to 25 needs a window of 3 taps; shrinking 40 to 10, a quarter, widens it to 9,
    // so the kernel is stretched by the shrink factor.
    EXPECT_EQ(enlarging.window, 3);
    const FilterContributions quarter = filterContributions(bilinear, 40, 10);
    EXPECT_EQ(quarter.window, 9);
    for (const FilterContributions* table : {&enlarging, &quarter}) {
        for (const FilterContributions::Run& run : table->runs)
            EXPECT_LE(run.count, table->window);
    }
}

TEST(FilterResamplerTest, WeightsOfEveryRunAddUpToOne)
{
    for (const InterpolatorKind kind : filterKinds) {
        // Shrinking, enlarging and the same size, so every path of the table builder is covered.
        for (const auto& [source, destination] : {std::pair{30, 7}, std::pair{7, 30}, std::pair{12, 12}}) {
            const FilterContributions table = filterContributions(filterKernel(kind), source, destination);
            ASSERT_EQ(table.runs.size(), size_t(destination));
            for (int index = 0; index < destination; ++index) {
                const FilterContributions::Run run = table.runs[size_t(index)];
                // Runs are kept inside the source, so the runs at the edges are cut short and
                // their weights still have to add up to one.
                EXPECT_GE(run.first, 0);
                EXPECT_LE(run.first + run.count, source);
                const double* weights = table.weightsOf(index);
                EXPECT_NEAR(std::accumulate(weights, weights + run.count, 0.0), 1.0, 1e-9)
                    << int(kind) << ": " << source << " to " << destination << ", index " << index;
            }
        }
    }
}

TEST(FilterResamplerTest, FlatPicturesStayFlat)
{
    // Includes both 0 and 255, so weights that do not add up to one, or an overshoot, would show
    // as a changed byte.
    const PixelImage flat = test::flatPicture(29, 19, {0, 77, 255});
    for (const InterpolatorKind kind : filterKinds) {
        // A shrink to a third, an enlargement by 2.5 and a mild shrink to 7/8.
        for (const ScaleRatio ratio : {ScaleRatio{1, 3}, ScaleRatio{5, 2}, ScaleRatio{7, 8}}) {
            const std::optional<PixelImage> resampled = resampleFilter(kind, flat, ratio);
            ASSERT_TRUE(resampled);
            for (const Rgb& pixel : test::pixelsOf(*resampled))
                ASSERT_EQ(pixel, (Rgb{0, 77, 255})) << int(kind) << " at " << ratio.numerator << "/" << ratio.denominator;
        }
    }
}

TEST(FilterResamplerTest, BilinearDoublingMakesARamp)
{
    const PixelImage pair =
        test::pictureOf(2, 1, RowLayout::Packed, [](int x, int) { return Rgb{x * 200, 200 - x * 200, 10}; });
    // {2, 1} doubles both sides, so the 2 × 1 picture becomes 4 × 2, and both rows match because
    // the source has one row.
    const std::optional<PixelImage> doubled = resampleFilter(InterpolatorKind::Bilinear, pair, {2, 1});
    ASSERT_TRUE(doubled);
    ASSERT_EQ(QSize(doubled->width, doubled->height), QSize(4, 2));
    // The values match output centres mapped to source positions -0.25, 0.25, 0.75 and 1.25: the
    // ends are held at 0 and 200, and 0.25 × 200 gives 50, 0.75 × 200 gives 150.
    const std::vector<Rgb> row = {{0, 200, 10}, {50, 150, 10}, {150, 50, 10}, {200, 0, 10}};
    std::vector<Rgb> expected = row;
    expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(test::pixelsOf(*doubled), expected);
}

// A picture that is its own mirror image enlarges into one.
TEST(FilterResamplerTest, MirroredPicturesEnlargeMirrored)
{
    const PixelImage picture = test::pictureOf(6, 6, RowLayout::Packed, [](int x, int y) {
        // min(x, 5 - x) runs 0, 1, 2, 2, 1, 0, so the picture is symmetric about its centre on
        // both axes.
        const int across = std::min(x, 5 - x);
        const int down = std::min(y, 5 - y);
        return Rgb{across * 100, down * 100, (across + down) * 40};
    });
    for (const InterpolatorKind kind : filterKinds) {
        const std::optional<PixelImage> enlarged = resampleFilter(kind, picture, {2, 1});
        ASSERT_TRUE(enlarged);
        for (int y = 0; y < enlarged->height; ++y) {
            for (int x = 0; x < enlarged->width; ++x) {
                const Rgb pixel = test::colourAt(*enlarged, x, y);
                // The point mirrored through the centre of the enlarged picture; a tolerance of 1
                // allows for rounding.
                const Rgb mirrored = test::colourAt(*enlarged, enlarged->width - 1 - x, enlarged->height - 1 - y);
                for (const int Rgb::*channel : {&Rgb::red, &Rgb::green, &Rgb::blue})
                    EXPECT_NEAR(pixel.*channel, mirrored.*channel, 1) << int(kind) << " at " << x << "," << y;
            }
        }
    }
}

// Lanczos overshoots at a hard edge; the bytes stop at 0 and 255.
TEST(FilterResamplerTest, LanczosResultsAreClamped)
{
    const PixelImage edge =
        test::pictureOf(8, 1, RowLayout::Packed, [](int x, int) { return x < 4 ? Rgb{0, 0, 0} : Rgb{255, 255, 255}; });
    // The same table the resampler uses for 8 to 16 columns, so the test can work out the
    // unclamped value on its own.
    const FilterContributions table = filterContributions(filterKernel(InterpolatorKind::Lanczos), 8, 16);
    const std::optional<PixelImage> enlarged = resampleFilter(InterpolatorKind::Lanczos, edge, {2, 1});
    ASSERT_TRUE(enlarged);
    bool below = false;
    bool above = false;
    for (int x = 0; x < enlarged->width; ++x) {
        const FilterContributions::Run run = table.runs[size_t(x)];
        double sum = 0.0;
        for (int index = 0; index < run.count; ++index)
            sum += table.weightsOf(x)[index] * test::colourAt(edge, run.first + index, 0).red;
        // Below -0.5 or from 255.5 up, rounding would fall outside a byte; both must happen at
        // least once so that the clamp is really exercised.
        below = below || sum < -0.5;
        above = above || sum >= 255.5;
        // Adds 0.5 and truncates to round; clamp then holds the result in 0 to 255, including
        // negative sums.
        const int expected = std::clamp(int(sum + 0.5), 0, 255);
        EXPECT_EQ(test::colourAt(*enlarged, x, 0).red, expected) << x;
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(above);
}

TEST(FilterResamplerTest, BothLayoutsGiveThePicture)
{
    // Odd sizes, so padded rows carry padding bytes that the resampler has to skip.
    const PixelImage packed = test::noisePicture(23, 29);
    const PixelImage padded = test::inOtherLayout(packed);
    for (const InterpolatorKind kind : {InterpolatorKind::Lanczos, InterpolatorKind::Bicubic}) {
        for (const ScaleRatio ratio : {ScaleRatio{1, 3}, ScaleRatio{7, 4}}) {
            const std::optional<PixelImage> fromPacked = resampleFilter(kind, packed, ratio);
            const std::optional<PixelImage> fromPadded = resampleFilter(kind, padded, ratio);
            ASSERT_TRUE(fromPacked && fromPadded);
            EXPECT_EQ(fromPadded->layout, RowLayout::Padded);
            // The padded result keeps its layout and holds exactly stride × height bytes.
            EXPECT_EQ(fromPadded->bytes.size(), fromPadded->stride() * fromPadded->height);
            EXPECT_EQ(test::pixelsOf(*fromPacked), test::pixelsOf(*fromPadded)) << int(kind);
        }
    }
}

TEST(FilterResamplerTest, NothingForEqualOrZeroTerms)
{
    const PixelImage picture = test::noisePicture(5, 5);
    // Equal terms mean no change, so nothing comes back; so too for a zero term or an empty
    // picture.
    EXPECT_FALSE(resampleFilter(InterpolatorKind::Bilinear, picture, {3, 3}));
    EXPECT_FALSE(resampleFilter(InterpolatorKind::Bilinear, picture, {0, 3}));
    EXPECT_FALSE(resampleFilter(InterpolatorKind::Bilinear, picture, {3, 0}));
    EXPECT_FALSE(resampleFilter(InterpolatorKind::Bilinear, PixelImage{}, {1, 2}));
}

} // namespace
} // namespace glimmora
