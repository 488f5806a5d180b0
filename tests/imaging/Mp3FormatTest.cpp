/*
 * Checks that the mp3 format decodes any existing file into the same fixed 120 by 80 RGB picture:
 * a flat grey field crossed by a black pulse line. pulsePixels builds the expected black pixels
 * from horizontal and vertical runs. The test then compares all three bytes of every pixel against
 * them.
 */
#include "imaging/formats/Mp3Format.h"
#include "support/TempFolder.h"

#include <QPoint>
#include <QSet>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// The pulse as its lines: rows from the top, first and last pixel included.
QSet<QPoint> pulsePixels()
{
    QSet<QPoint> pixels;
    const auto row = [&](int y, int from, int to) {
        for (int x = from; x <= to; ++x)
            pixels.insert({x, y});
    };
    const auto column = [&](int x, int from, int to) {
        for (int y = from; y <= to; ++y)
            pixels.insert({x, y});
    };
    // The line runs along y 60 from x 10 to 60, up column 60 to y 30, across to 89, down column
    // 90, and out to x 109.
    row(60, 10, 60);
    column(60, 30, 59);
    row(30, 60, 89);
    column(90, 30, 59);
    row(60, 90, 109);
    return pixels;
}

TEST(Mp3Format, EveryFileShowsTheGreyPulsePicture)
{
    const test::TempFolder folder;
    Mp3Format format;
    const QString song = folder.write(QStringLiteral("song.mp3"), "ID3");
    // The file holds only three bytes, so the picture cannot come from any song data.
    const std::optional<RgbPixels> pixels = format.decodeFile(song, {80, 80}, {}, false);
    ASSERT_TRUE(pixels);
    // The result is 120 by 80 even though an 80 by 80 box was asked for.
    ASSERT_EQ(pixels->width, 120);
    ASSERT_EQ(pixels->height, 80);
    ASSERT_EQ(pixels->bytes.size(), 120 * 80 * 3);
    EXPECT_EQ(format.geometry().fullWidth, 120);
    EXPECT_EQ(format.geometry().fullHeight, 80);

    const QSet<QPoint> black = pulsePixels();
    int wrong = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            const char expected = black.contains({x, y}) ? char(0) : char(231);
            // Pixels are row-major with three bytes each, so (1, 1) starts at (120 + 1) * 3 = 363.
            const qsizetype at = (qsizetype(y) * 120 + x) * 3;
            if (pixels->bytes[at] != expected || pixels->bytes[at + 1] != expected || pixels->bytes[at + 2] != expected)
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Mp3Format, AMissingFileHasNoPicture)
{
    const test::TempFolder folder;
    Mp3Format format;
    // The path is never written, so decoding has no file to read.
    EXPECT_FALSE(format.decodeFile(folder.file(QStringLiteral("gone.mp3")), {}, {}, false));
}

} // namespace
} // namespace glimmora
