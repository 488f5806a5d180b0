/*
 * Draws a single placeholder picture in place of an MP3 file's missing picture. The picture is a
 * light-grey packed RGB buffer of 120 × 80 pixels with black lines drawn onto it one pixel at a
 * time. decodeFile only checks that the path is a readable file, sets the geometry and hands back
 * that picture.
 */
#include "Mp3Format.h"

#include <QFileInfo>

namespace glimmora {
namespace {

constexpr int placeholderWidth = 120;
constexpr int placeholderHeight = 80;
constexpr char placeholderGrey = char(231);

void setBlack(RgbPixels& pixels, int x, int y)
{
    // Three bytes per pixel in packed rows: (10, 60) starts at (60 × 120 + 10) × 3 = 21630.
    const qsizetype at = (qsizetype(y) * pixels.width + x) * 3;
    pixels.bytes[at] = pixels.bytes[at + 1] = pixels.bytes[at + 2] = 0;
}

void drawRow(RgbPixels& pixels, int y, int fromX, int toX)
{
    for (int x = fromX; x <= toX; ++x)
        setBlack(pixels, x, y);
}

void drawColumn(RgbPixels& pixels, int x, int fromY, int toY)
{
    for (int y = fromY; y <= toY; ++y)
        setBlack(pixels, x, y);
}

// One pulse between two stretches of the base line, drawn with lines a pixel wide.
RgbPixels squarePulse()
{
    RgbPixels pixels{placeholderWidth, placeholderHeight,
                     QByteArray(qsizetype(placeholderWidth) * placeholderHeight * 3, placeholderGrey)};
    // The base line runs along row 60, rises at x 60 to row 30, crosses to x 89, falls at x 90 and
    // runs on to x 109.
    drawRow(pixels, 60, 10, 60);
    drawColumn(pixels, 60, 30, 59);
    drawRow(pixels, 30, 60, 89);
    drawColumn(pixels, 90, 30, 59);
    drawRow(pixels, 60, 90, 109);
    return pixels;
}

} // namespace

Mp3Format::Mp3Format() : BuiltInFormat(QStringLiteral("MP3"), QStringLiteral(".mp3"), 33504, FormatCapability::CanRead)
{
}

std::optional<RgbPixels> Mp3Format::decodeFile(const QString& path, QSize, DecodeScale, bool)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return std::nullopt;
    geometry_ = PictureGeometry{placeholderWidth, placeholderHeight, placeholderWidth, placeholderHeight, 1, 1, 1};
    return squarePulse();
}

} // namespace glimmora
