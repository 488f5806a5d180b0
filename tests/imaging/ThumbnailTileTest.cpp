/*
 * Checks how composeTile places a loaded ThumbnailPicture into a square tile of tileSide pixels,
 * and what sizes the shared placeholder images have. Each fixture test writes a file into a
 * temporary folder and loads it through a registry of built-in formats, with the picture's box set
 * to the tile. It then composes a tile and checks chosen pixels, and checks that everything
 * outside the expected area is the tile background. Colours decoded from JPEG files are checked
 * with tolerance, while audio placeholder pixels and marker symbols are compared exactly.
 */
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/thumbnails/PlaceholderPictures.h"
#include "imaging/thumbnails/ThumbnailPicture.h"
#include "imaging/thumbnails/ThumbnailTile.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// The thresholds are loose because JPEG is lossy, so a decoded green is seldom exactly 0, 255, 0.
bool isGreen(QRgb colour) { return qGreen(colour) > 200 && qRed(colour) < 60 && qBlue(colour) < 60; }

// Whether every pixel of the tile outside the area has the background colour.
bool backgroundAround(const QImage& tile, const QRect& area)
{
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            // pixel() returns opaque ARGB values, so the alpha byte of the background constant is
            // forced to full before comparing.
            if (!area.contains(x, y) && tile.pixel(x, y) != (tileBackground | 0xFF000000))
                return false;
        }
    }
    return true;
}

class ThumbnailTileTest : public ::testing::Test {
protected:
    ThumbnailTileTest()
    {
        registerBuiltInFormats(formats, settings, true);
        // The picture's box is the same square as the tile that composeTile fills.
        picture.setBox({tileSide, tileSide});
    }

    // A green picture of the size, which fits the tile as it is.
    QString greenPicture(QSize size) const
    {
        QImage green(size, QImage::Format_RGB32);
        green.fill(Qt::green);
        return folder.write(QStringLiteral("green.jpg"), test::encodeJpeg(green));
    }

    test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    ThumbnailPicture picture;
};

TEST_F(ThumbnailTileTest, ThePictureSitsInTheMiddleCountedFromTheBottomLeft)
{
    ASSERT_TRUE(picture.load(greenPicture({60, 45}), formats));
    const QImage tile = composeTile(picture, AudioMarker::None, true);
    ASSERT_EQ(tile.size(), QSize(tileSide, tileSide));
    // 10 columns to the left, 17 rows below, the odd row above.
    const QRect area(10, tileSide - 17 - 45, 60, 45);
    // With 45 rows of picture, 17 below and 18 above, this pins tileSide to 80. The 35 spare rows
    // cannot split evenly, and the extra row goes to the top.
    EXPECT_EQ(area.top(), 18);
    EXPECT_TRUE(isGreen(tile.pixel(area.topLeft())));
    EXPECT_TRUE(isGreen(tile.pixel(area.bottomRight())));
    EXPECT_TRUE(backgroundAround(tile, area));
}

TEST_F(ThumbnailTileTest, AudioFilesShowTheirPlaceholderScaledIntoTheTile)
{
    ASSERT_TRUE(picture.load(folder.write(QStringLiteral("song.mp3"), "ID3"), formats));
    EXPECT_EQ(picture.size(), QSize(80, 53));
    const QImage tile = composeTile(picture, AudioMarker::None, true);
    // The 53 rows leave 27 spare, split 13 below and 14 above by the same rule as the first test.
    // The 80 columns fill the width, so the area starts at column 0.
    const QRect area(0, tileSide - 13 - 53, 80, 53);
    EXPECT_EQ(tile.pixel(area.topLeft()), qRgb(231, 231, 231));
    EXPECT_EQ(tile.pixel(area.bottomRight()), qRgb(231, 231, 231));
    EXPECT_TRUE(backgroundAround(tile, area));
}

struct MarkerCase {
    AudioMarker marker;
    bool shown;
    const QImage* symbol;
};

TEST_F(ThumbnailTileTest, TheAudioMarkerSitsInTheBottomRightCorner)
{
    ASSERT_TRUE(picture.load(greenPicture({80, 80}), formats));
    const MarkerCase cases[] = {
        {AudioMarker::Embedded, true, &embeddedAudioSymbol()},
        {AudioMarker::Companion, true, &companionAudioSymbol()},
        {AudioMarker::Embedded, false, nullptr},
        {AudioMarker::None, true, nullptr},
    };
    for (const MarkerCase& marker : cases) {
        // Folds the marker and the shown flag into one number for the failure message, e.g. a
        // shown companion marker gives Companion's value times ten plus one.
        SCOPED_TRACE(int(marker.marker) * 10 + marker.shown);
        const QImage tile = composeTile(picture, marker.marker, marker.shown);
        // The 13 by 15 corner matches the symbols' size, so a shown symbol must fill it exactly.
        const QImage corner = tile.copy(tileSide - 13, tileSide - 15, 13, 15);
        if (marker.symbol) {
            EXPECT_EQ(corner, marker.symbol->convertToFormat(corner.format()));
        } else {
            // With no marker, or with a marker that is not shown, the corner keeps the picture,
            // because the 80 by 80 green fills the whole tile.
            EXPECT_TRUE(isGreen(corner.pixel(6, 7)));
        }
        // The column just left of the corner, on the bottom row, stays green in every case, so the
        // symbol never spills past its 13 columns.
        EXPECT_TRUE(isGreen(tile.pixel(tileSide - 14, tileSide - 1)));
    }
}

TEST_F(ThumbnailTileTest, APictureThatDidNotLoadHasNoTile)
{
    EXPECT_FALSE(picture.load(folder.write(QStringLiteral("broken.jpg"), "broken"), formats));
    // A failed load leaves nothing to compose, and a marker on its own does not produce a tile.
    EXPECT_TRUE(composeTile(picture, AudioMarker::Companion, true).isNull());
}

TEST(PlaceholderPictures, HaveTheirSizes)
{
    const std::pair<const QImage*, QSize> pictures[] = {
        {&blankTile(), {80, 80}},
        {&failedTile(), {80, 80}},
        {&unreadablePictureSign(), {99, 66}},
        {&embeddedAudioSymbol(), {13, 15}},
        {&companionAudioSymbol(), {13, 15}},
    };
    for (const auto& [picture, size] : pictures)
        EXPECT_EQ(picture->size(), size);
    // An empty rectangle contains no pixel, so this requires the whole blank tile to be
    // background.
    EXPECT_TRUE(backgroundAround(blankTile(), {}));
    EXPECT_NE(embeddedAudioSymbol(), companionAudioSymbol());
}

} // namespace
} // namespace glimmora
