/*
 * Checks the in-place pixel operations in both row layouts: orientation flags and quarter turns,
 * inversion, greyscale, the sensor mosaic and allocation limits. Packed rows run top down with R,
 * G, B bytes and no padding; Padded rows run bottom up with B, G, R bytes and each row rounded up
 * to a multiple of four bytes, as the shared helpers write and read them. Pictures are built with
 * pictureOf and read with colourAt, so every expectation is stated by position from the top
 * whatever the layout. Where padding is filled with a marker byte, the test checks what the
 * operation does to it.
 */
#include "imaging/pixels/PixelOperations.h"

#include "PixelPictures.h"

#include <QImage>
#include <QTransform>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::colourAt;
using test::pictureOf;
using test::Rgb;

// Each test loops over both layouts so the same expectations cover top-down and bottom-up storage.
constexpr RowLayout bothLayouts[] = {RowLayout::Packed, RowLayout::Padded};

const char* layoutName(RowLayout layout) { return layout == RowLayout::Packed ? "packed" : "padded"; }

// Odd sides, so that the middle column and row stay put and padded rows carry padding.
constexpr int storedWidth = 5;
// In Padded layout a 5-pixel row is 15 bytes rounded to 16, one padding byte per row.
constexpr int storedHeight = 3;

// Every pixel has a colour of its own.
Rgb numbered(int x, int y) { return {10 + 40 * x, 20 + 60 * y, 3 * x + 50 * y}; }

PixelImage numberedPicture(RowLayout layout) { return pictureOf(storedWidth, storedHeight, layout, numbered); }

// The corners of the stored picture: A top left, B top right, C bottom left, D bottom right.
Rgb storedCorner(char name)
{
    const int right = storedWidth - 1;
    const int bottom = storedHeight - 1;
    switch (name) {
    // Any other name, in practice 'D', falls to the bottom right.
    case 'A': return numbered(0, 0);
    case 'B': return numbered(right, 0);
    case 'C': return numbered(0, bottom);
    default: return numbered(right, bottom);
    }
}

struct OrientationCase {
    int orientation;
    // The stored corners found at the top left, top right, bottom left and bottom right of the
    // upright picture.
    const char* uprightCorners;
};

// The flag says how the stored picture is turned to stand upright: 2 mirrors it, 3 turns it
// half round, 4 flips it upside down, 5 mirrors it along the main diagonal, 6 turns it a quarter
// clockwise, 7 mirrors it along the other diagonal, 8 turns it a quarter counter-clockwise.
constexpr OrientationCase orientationCases[] = {
    {1, "ABCD"}, {2, "BADC"}, {3, "DCBA"}, {4, "CDAB"}, {5, "ACBD"},
    {6, "CADB"}, {7, "DBCA"}, {8, "BDAC"}, {0, "ABCD"}, {9, "ABCD"},
};

// Flags 0 and 9 lie outside 1 to 8; they are expected to leave the picture as stored while
// applyOrientation still returns true.
TEST(PixelOperationsTest, OrientationPutsEveryCornerWhereTheFlagSays)
{
    for (const RowLayout layout : bothLayouts) {
        for (const OrientationCase& test : orientationCases) {
            SCOPED_TRACE(testing::Message() << layoutName(layout) << ", orientation " << test.orientation);
            PixelImage picture = numberedPicture(layout);

            ASSERT_TRUE(applyOrientation(picture, test.orientation));

            // Flags 5 to 8 swap width and height, so the 5 × 3 picture becomes 3 × 5.
            const bool turned = test.orientation >= 5 && test.orientation <= 8;
            EXPECT_EQ(orientationSwapsSides(test.orientation), turned);
            ASSERT_EQ(picture.width, turned ? storedHeight : storedWidth);
            ASSERT_EQ(picture.height, turned ? storedWidth : storedHeight);
            // Rechecked against the new width because a turn changes Padded row length: 3 pixels
            // need 12 bytes a row instead of 16.
            ASSERT_EQ(picture.bytes.size(), test::strideOf(picture.width, layout) * picture.height);
            const int right = picture.width - 1;
            const int bottom = picture.height - 1;
            EXPECT_EQ(colourAt(picture, 0, 0), storedCorner(test.uprightCorners[0]));
            EXPECT_EQ(colourAt(picture, right, 0), storedCorner(test.uprightCorners[1]));
            EXPECT_EQ(colourAt(picture, 0, bottom), storedCorner(test.uprightCorners[2]));
            EXPECT_EQ(colourAt(picture, right, bottom), storedCorner(test.uprightCorners[3]));
        }
    }
}

// Qt's own turns of the stored picture, for comparing every pixel.
QImage uprightByQt(const QImage& stored, int orientation)
{
    // rotate(90) turns clockwise in Qt's y-down coordinates; flags 5 to 7 use it, 5 and 7 with a
    // mirror.
    const QImage clockwise = stored.transformed(QTransform().rotate(90));
    switch (orientation) {
    case 2: return stored.mirrored(true, false);
    // Mirroring both ways is the half turn of flag 3.
    case 3: return stored.mirrored(true, true);
    case 4: return stored.mirrored(false, true);
    case 5: return clockwise.mirrored(true, false);
    case 6: return clockwise;
    case 7: return clockwise.mirrored(false, true);
    case 8: return stored.transformed(QTransform().rotate(270));
    default: return stored;
    }
}

TEST(PixelOperationsTest, OrientationMovesEveryPixelAsQtTurnsThePicture)
{
    // The same numbered colours as numberedPicture, placed in a QImage so Qt can produce the
    // reference.
    QImage stored(storedWidth, storedHeight, QImage::Format_RGB32);
    for (int y = 0; y < storedHeight; ++y) {
        for (int x = 0; x < storedWidth; ++x) {
            const Rgb colour = numbered(x, y);
            stored.setPixel(x, y, qRgb(colour.red, colour.green, colour.blue));
        }
    }
    for (const RowLayout layout : bothLayouts) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(testing::Message() << layoutName(layout) << ", orientation " << orientation);
            PixelImage picture = numberedPicture(layout);
            ASSERT_TRUE(applyOrientation(picture, orientation));

            const QImage expected = uprightByQt(stored, orientation);
            ASSERT_EQ(QSize(picture.width, picture.height), expected.size());
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    const QRgb colour = expected.pixel(x, y);
                    EXPECT_EQ(colourAt(picture, x, y), (Rgb{qRed(colour), qGreen(colour), qBlue(colour)}))
                        << "at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(PixelOperationsTest, OppositeTurnsRestoreThePicture)
{
    using Operation = bool (*)(PixelImage&);
    // Each pair undoes itself: the quarter turns are inverses of each other and each diagonal
    // mirror is its own inverse.
    const std::pair<Operation, Operation> opposites[] = {
        {rotate90, rotate270}, {rotate270, rotate90}, {transpose, transpose}, {transverse, transverse}};
    for (const RowLayout layout : bothLayouts) {
        for (const auto& [turn, turnBack] : opposites) {
            SCOPED_TRACE(layoutName(layout));
            const PixelImage original = numberedPicture(layout);
            PixelImage picture = original;

            ASSERT_TRUE(turn(picture));
            EXPECT_EQ(picture.width, storedHeight);
            // Makes sure the first turn changed the bytes, so the round trip cannot pass on an
            // operation that does nothing.
            EXPECT_NE(picture.bytes, original.bytes);
            ASSERT_TRUE(turnBack(picture));

            EXPECT_EQ(picture.width, original.width);
            EXPECT_EQ(picture.height, original.height);
            EXPECT_EQ(picture.bytes, original.bytes);
        }
    }
}

TEST(PixelOperationsTest, InvertComplementsEveryByteAndTwiceRestores)
{
    // Padding is 0x0F here, and the loop below compares every byte, so inversion is expected to
    // complement the padding too, giving 0xF0.
    const PixelImage original = pictureOf(storedWidth, storedHeight, RowLayout::Padded, numbered, char(0x0F));
    PixelImage picture = original;

    invert(picture);
    ASSERT_EQ(picture.bytes.size(), original.bytes.size());
    for (qsizetype index = 0; index < picture.bytes.size(); ++index)
        EXPECT_EQ(uchar(picture.bytes[index]), 255 - uchar(original.bytes[index])) << "byte " << index;

    invert(picture);
    EXPECT_EQ(picture.bytes, original.bytes);
}

TEST(PixelOperationsTest, GreyscaleWeighsTheChannels)
{
    struct Case {
        Rgb colour;
        int grey;  // (blue × 117 + red × 306 + green × 601) >> 10
    };
    // For 200, 100, 50: 50 × 117 + 200 × 306 + 100 × 601 is 127150, and shifting right by 10 gives
    // 124; the weights sum to 1024, so white stays 255.
    const Case cases[] = {
        {{200, 100, 50}, 124}, {{255, 0, 0}, 76}, {{0, 255, 0}, 149},
        {{0, 0, 255}, 29},     {{255, 255, 255}, 255}, {{0, 0, 0}, 0},
    };
    const int count = int(std::size(cases));
    for (const RowLayout layout : bothLayouts) {
        SCOPED_TRACE(layoutName(layout));
        const char padding = char(0x5A);
        PixelImage picture = pictureOf(count, 1, layout, [&](int x, int) { return cases[x].colour; }, padding);

        greyscale(picture);

        for (int x = 0; x < count; ++x) {
            const int grey = cases[x].grey;
            EXPECT_EQ(colourAt(picture, x, 0), (Rgb{grey, grey, grey})) << "pixel " << x;
        }
        // Six pixels are 18 bytes, padded to 20 in Padded layout, so the single row has two
        // padding bytes that must still hold 0x5A.
        EXPECT_EQ(test::paddingOf(picture), QByteArray(layout == RowLayout::Padded ? 2 : 0, padding));
    }
}

TEST(PixelOperationsTest, MosaicKeepsOneChannelInTheSensorPattern)
{
    // Rows counted from the bottom: even rows green, red, green...; odd rows blue, green, blue...
    const Rgb g{0, 20, 0};
    const Rgb r{10, 0, 0};
    const Rgb b{0, 0, 30};
    const Rgb expected[3][3] = {
        {g, r, g},  // top row, the third from the bottom
        {b, g, b},
        {g, r, g},  // bottom row
    };
    for (const RowLayout layout : bothLayouts) {
        SCOPED_TRACE(layoutName(layout));
        const char padding = char(0x77);
        // Every pixel starts as 10, 20, 30, so each expected colour shows which single channel
        // survived.
        PixelImage picture = pictureOf(3, 3, layout, [](int, int) { return Rgb{10, 20, 30}; }, padding);

        mosaic(picture);

        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(colourAt(picture, x, y), expected[y][x]) << "at " << x << ", " << y;
        }
        // Three pixels are 9 bytes padded to 12: three padding bytes in each of three rows, nine
        // in all, all left at 0x77.
        EXPECT_EQ(test::paddingOf(picture), QByteArray(layout == RowLayout::Padded ? 9 : 0, padding));
    }
}

TEST(PixelOperationsTest, NewPicturesAreBlackAndHugeOnesAreRefused)
{
    const std::optional<PixelImage> picture = allocatePixelImage(3, 2, RowLayout::Padded);
    ASSERT_TRUE(picture);
    // 3 × 2 in Padded layout is 9 bytes a row padded to 12, twice, 24 zero bytes.
    EXPECT_EQ(picture->bytes, QByteArray(24, '\0'));

    EXPECT_FALSE(allocatePixelImage(0, 2, RowLayout::Packed));
    // A zero side and a 65536 × 65536 picture are both refused with an empty optional.
    EXPECT_FALSE(allocatePixelImage(65536, 65536, RowLayout::Packed));
}

} // namespace
} // namespace glimmora
