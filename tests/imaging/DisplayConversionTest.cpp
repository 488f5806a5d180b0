/*
 * Checks shrinkToDisplay, which takes a packed RGB picture, a scale ratio and gamma options and
 * either gives nothing or a padded picture whose rows run from the bottom up with the channels in
 * blue, green, red order. The cases cover this byte layout, nearest-pixel shrinking with a
 * one-pixel minimum, gamma applied per channel from gammaTable, and the inputs for which no
 * picture comes back.
 */
#include "imaging/colour/DisplayConversion.h"

#include "PixelPictures.h"

#include <QSize>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::Rgb;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(char(value));
    return result;
}

TEST(DisplayConversionTest, SameSizeConversionStoresBottomRowFirstInBlueGreenRed)
{
    // Rows are 6 bytes: the top row holds 1 to 6 and the bottom row 7 to 12, so the output begins
    // with the bottom pixel 7, 8, 9 reversed to 9, 8, 7.
    const PixelImage packed{2, 2, RowLayout::Packed, bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})};
    // A ratio of 1/1 keeps the size, and the default options apply no gamma.
    const std::optional<PixelImage> display = shrinkToDisplay(packed, {1, 1}, {});
    ASSERT_TRUE(display);
    EXPECT_EQ(display->layout, RowLayout::Padded);
    EXPECT_EQ(QSize(display->width, display->height), QSize(2, 2));
    // Rows of 6 bytes are padded to 8.
    EXPECT_EQ(display->bytes, bytes({9, 8, 7, 12, 11, 10, 0, 0, 3, 2, 1, 6, 5, 4, 0, 0}));
}

TEST(DisplayConversionTest, ShrinkingTakesTheNearestSourcePixels)
{
    const PixelImage packed = test::pictureOf(7, 5, RowLayout::Packed, [](int x, int y) { return Rgb{x, y, 100}; });
    // 7 × 2 / 5 = 2.8 gives 2 columns and 5 × 2 / 5 gives 2 rows, so sizes are rounded down.
    const std::optional<PixelImage> display = shrinkToDisplay(packed, {2, 5}, {});
    ASSERT_TRUE(display);
    ASSERT_EQ(QSize(display->width, display->height), QSize(2, 2));
    // Destination index i takes source index floor(i × 5 / 2).
    EXPECT_EQ(test::pixelsOf(*display), (std::vector<Rgb>{{0, 0, 100}, {2, 0, 100}, {0, 2, 100}, {2, 2, 100}}));

    // 1/100 of 7 × 5 would round to 0 × 0, but the result is expected never to go below one pixel
    // in each side.
    const std::optional<PixelImage> tiny = shrinkToDisplay(packed, {1, 100}, {});
    ASSERT_TRUE(tiny);
    EXPECT_EQ(QSize(tiny->width, tiny->height), QSize(1, 1));
}

TEST(DisplayConversionTest, GammaChangesOnlyTheChannelsNotAtOneHundred)
{
    const PixelImage packed = test::pictureOf(16, 16, RowLayout::Packed, [](int x, int y) {
        const int value = y * 16 + x;
        return Rgb{value, value, 255 - value};
    });
    // One value per channel; 100 leaves a channel as it is, so only green passes through
    // gammaTable(150).
    const Gamma greenOnly{100, 150, 100};
    const std::optional<PixelImage> display = shrinkToDisplay(packed, {1, 1}, {greenOnly, nullptr});
    ASSERT_TRUE(display);
    const quint8* green = gammaTable(150);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int value = y * 16 + x;
            ASSERT_EQ(test::colourAt(*display, x, y), (Rgb{value, green[value], 255 - value})) << value;
        }
    }
    // Makes sure the table really changes values; an identity table would let the loop above pass
    // without testing anything.
    EXPECT_NE(green[128], 128);

    const std::optional<PixelImage> neutral = shrinkToDisplay(packed, {1, 1}, {Gamma{}, nullptr});
    ASSERT_TRUE(neutral);
    // pixelsOf gives colours in picture order whatever the layout, so the padded bottom-up result
    // can be compared with the packed source.
    EXPECT_EQ(test::pixelsOf(*neutral), test::pixelsOf(packed));
}

TEST(DisplayConversionTest, NothingWithoutAUsableRatioOrPackedSource)
{
    const PixelImage packed = test::noisePicture(4, 4);
    // A zero, or negative, numerator or denominator, a padded source and an empty picture each
    // give nothing.
    EXPECT_FALSE(shrinkToDisplay(packed, {0, 2}, {}));
    EXPECT_FALSE(shrinkToDisplay(packed, {1, 0}, {}));
    EXPECT_FALSE(shrinkToDisplay(packed, {-1, 2}, {}));
    EXPECT_FALSE(shrinkToDisplay(test::inOtherLayout(packed), {1, 1}, {}));
    EXPECT_FALSE(shrinkToDisplay(PixelImage{}, {1, 1}, {}));
}

} // namespace
} // namespace glimmora
