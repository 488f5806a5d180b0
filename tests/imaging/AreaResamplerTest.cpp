/*
 * Tests resampleArea and the areaSpans it builds on. Along each side, a destination pixel covers a
 * run of source pixels, and each source pixel in that run is weighted by how much of it the
 * destination pixel overlaps. The tests check those runs and weights directly. They then check
 * that averages are truncated, that a flat colour survives any ratio, and that packed and padded
 * rows give the same pixels and keep the input's layout. Nothing is returned when a side would
 * keep its length.
 */
#include "imaging/resampling/AreaResampler.h"

#include "PixelPictures.h"

#include <QSize>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::Rgb;

// Three source pixels on six units: each destination pixel takes one whole source pixel
// (weight 2) and half of the middle one (weight 1).
TEST(AreaResamplerTest, SpansWeighTheOverlapOfSourceAndDestination)
{
    // Shrinking 3 to 2: span 0 starts at source 0 and span 1 at source 1, two pixels each. Weights
    // are listed span by span, so 2, 1 belong to the first destination pixel and 1, 2 to the
    // second.
    const AreaSpans shrinking = areaSpans(3, 2);
    ASSERT_EQ(shrinking.spans.size(), 2u);
    EXPECT_EQ(shrinking.spans[0].first, 0);
    EXPECT_EQ(shrinking.spans[0].count, 2);
    EXPECT_EQ(shrinking.spans[1].first, 1);
    EXPECT_EQ(shrinking.spans[1].count, 2);
    EXPECT_EQ(shrinking.weights, (std::vector<quint32>{2, 1, 1, 2}));

    // Enlarging 2 to 3: the outer destination pixels each lie inside one source pixel with weight
    // 2 alone, and only the middle span holds two pixels at 1 each, so the flat list is again 2,
    // 1, 1, 2.
    const AreaSpans enlarging = areaSpans(2, 3);
    ASSERT_EQ(enlarging.spans.size(), 3u);
    EXPECT_EQ(enlarging.spans[1].first, 0);
    EXPECT_EQ(enlarging.spans[1].count, 2);
    EXPECT_EQ(enlarging.weights, (std::vector<quint32>{2, 1, 1, 2}));
}

TEST(AreaResamplerTest, AveragesAreTruncated)
{
    const Rgb values[] = {{0, 0, 0}, {90, 90, 90}, {180, 180, 180}};
    const PixelImage picture = test::pictureOf(3, 3, RowLayout::Packed, [&](int x, int) { return values[x]; });
    // Ratio 2/3 takes 3 × 3 to 2 × 2. Along x, (2 × 0 + 90) / 3 = 30 and (90 + 2 × 180) / 3 = 150,
    // and every row is alike, so averaging rows keeps these values.
    const std::optional<PixelImage> shrunk = resampleArea(picture, {2, 3});
    ASSERT_TRUE(shrunk);
    ASSERT_EQ(QSize(shrunk->width, shrunk->height), QSize(2, 2));
    EXPECT_EQ(test::pixelsOf(*shrunk),
              (std::vector<Rgb>{{30, 30, 30}, {150, 150, 150}, {30, 30, 30}, {150, 150, 150}}));

    // Enlarging 2 to 3: the middle pixel straddles both source pixels, (0 + 101) / 2 = 50.
    const PixelImage pair = test::pictureOf(2, 2, RowLayout::Packed, [](int x, int) { return Rgb{x * 101, 7, 255}; });
    // Ratio 3/2 takes 2 × 2 to 3 × 3. Green and blue are the same everywhere, so only red varies
    // across a row and every output row is the same.
    const std::optional<PixelImage> enlarged = resampleArea(pair, {3, 2});
    ASSERT_TRUE(enlarged);
    const std::vector<Rgb> row = {{0, 7, 255}, {50, 7, 255}, {101, 7, 255}};
    std::vector<Rgb> expected;
    for (int y = 0; y < 3; ++y)
        expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(test::pixelsOf(*enlarged), expected);
}

TEST(AreaResamplerTest, FlatAreasKeepTheirValueExactly)
{
    // Ratios above and below one, including some that do not divide 37 or 23 evenly, so any error
    // in the weights or their sum would move a pixel away from the flat colour.
    const ScaleRatio ratios[] = {{2, 3}, {100, 150}, {1, 7}, {5, 3}, {13, 11}};
    const PixelImage flat = test::flatPicture(37, 23, {255, 1, 128});
    for (const ScaleRatio ratio : ratios) {
        const std::optional<PixelImage> resampled = resampleArea(flat, ratio);
        ASSERT_TRUE(resampled) << ratio.numerator << "/" << ratio.denominator;
        for (const Rgb& pixel : test::pixelsOf(*resampled))
            ASSERT_EQ(pixel, (Rgb{255, 1, 128})) << ratio.numerator << "/" << ratio.denominator;
    }
}

TEST(AreaResamplerTest, BothLayoutsGiveThePicture)
{
    const PixelImage packed = test::noisePicture(31, 17);
    // The same pixels laid out as RowLayout::Padded, so mixing up row length and stride would
    // shift the result.
    const PixelImage padded = test::inOtherLayout(packed);
    for (const ScaleRatio ratio : {ScaleRatio{2, 3}, ScaleRatio{9, 4}}) {
        const std::optional<PixelImage> fromPacked = resampleArea(packed, ratio);
        const std::optional<PixelImage> fromPadded = resampleArea(padded, ratio);
        ASSERT_TRUE(fromPacked && fromPadded);
        EXPECT_EQ(fromPacked->layout, RowLayout::Packed);
        EXPECT_EQ(fromPadded->layout, RowLayout::Padded);
        // The padded result holds exactly stride × height bytes, padding included.
        EXPECT_EQ(fromPadded->bytes.size(), fromPadded->stride() * fromPadded->height);
        EXPECT_EQ(test::pixelsOf(*fromPacked), test::pixelsOf(*fromPadded));
    }
}

// The caller keeps its pixels whenever a side would keep its length.
TEST(AreaResamplerTest, NothingWhenNoSideWouldChange)
{
    const PixelImage picture = test::noisePicture(10, 1);
    EXPECT_FALSE(resampleArea(picture, {1, 2}));  // the height stays 1
    // Equal numerator and denominator keep both sides, a zero on either side of the ratio gives
    // nothing, and so does an empty picture.
    EXPECT_FALSE(resampleArea(picture, {4, 4}));
    EXPECT_FALSE(resampleArea(picture, {0, 4}));
    EXPECT_FALSE(resampleArea(picture, {4, 0}));
    EXPECT_FALSE(resampleArea(PixelImage{}, {1, 2}));
}

} // namespace
} // namespace glimmora
