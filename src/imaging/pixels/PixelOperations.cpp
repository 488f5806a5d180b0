/*
 * Byte-level operations on a PixelImage in either layout, three bytes per pixel. The operations
 * that keep the size edit the bytes in place and cannot fail. The quarter turns go through
 * rearrange, which moves a newly allocated array over the picture only after every pixel is
 * copied. rotate270 and transverse add a half turn made of the two flips, and applyOrientation
 * chooses among them according to the layout.
 */
#include "PixelOperations.h"

#include <QPoint>

#include <algorithm>
#include <new>
#include <utility>

namespace glimmora {
namespace {

constexpr int bytesPerPixel = 3;

// The stored row that holds row y counted from the top.
int storedRow(const PixelImage& image, int y)
{
    // Padded keeps the bottom row first: with height 4, row 0 from the top is stored row 3.
    return image.layout == RowLayout::Packed ? y : image.height - 1 - y;
}

// Builds the picture with width and height swapped, the pixel at stored (column, row) going to
// the stored position target(column, row), and puts it in place of the old one.
template <typename Target>
bool rearrange(PixelImage& image, Target target)
{
    // The result's width is the old height, so its stride, padding included, is that of the new
    // width.
    std::optional<PixelImage> result = allocatePixelImage(image.height, image.width, image.layout);
    if (!result)
        return false;
    uchar* resultBytes = reinterpret_cast<uchar*>(result->bytes.data());
    const qint64 resultStride = result->stride();
    for (int row = 0; row < image.height; ++row) {
        const uchar* source = std::as_const(image).row(row);
        for (int column = 0; column < image.width; ++column) {
            const QPoint to = target(column, row);
            // The destination offset uses the result's stride, so Padded rows keep their padding;
            // the 64-bit product keeps large offsets from overflowing int.
            std::copy_n(source + qint64(column) * bytesPerPixel, bytesPerPixel,
                        resultBytes + resultStride * to.y() + qint64(to.x()) * bytesPerPixel);
        }
    }
    // Only here is the picture replaced; a failed allocation above returns with it untouched.
    image = std::move(*result);
    return true;
}

} // namespace

ChannelOffsets channelOffsets(RowLayout layout)
{
    return layout == RowLayout::Packed ? ChannelOffsets{0, 1, 2} : ChannelOffsets{2, 1, 0};
}

uchar* pixelAt(PixelImage& image, int x, int y)
{
    return image.row(storedRow(image, y)) + qint64(x) * bytesPerPixel;
}

const uchar* pixelAt(const PixelImage& image, int x, int y)
{
    return image.row(storedRow(image, y)) + qint64(x) * bytesPerPixel;
}

std::optional<PixelImage> allocatePixelImage(int width, int height, RowLayout layout)
{
    const std::optional<qint64> size = pixelBytes(width, height, layout);
    if (!size)
        return std::nullopt;
    try {
        return PixelImage{width, height, layout, QByteArray(qsizetype(*size), '\0')};
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void invert(PixelImage& image)
{
    for (char& byte : image.bytes)
        byte = char(~uchar(byte));
}

void mosaic(PixelImage& image)
{
    const ChannelOffsets channels = channelOffsets(image.layout);
    for (int y = 0; y < image.height; ++y) {
        // Parity counted from the bottom keeps the pattern on the same picture rows in both
        // layouts: with height 3, rows 0 and 2 from the top are even.
        const bool evenRowFromBottom = (image.height - 1 - y) % 2 == 0;
        uchar* pixel = pixelAt(image, 0, y);
        for (int x = 0; x < image.width; ++x, pixel += bytesPerPixel) {
            const bool evenColumn = x % 2 == 0;
            const int kept = evenRowFromBottom ? (evenColumn ? channels.green : channels.red)
                                               : (evenColumn ? channels.blue : channels.green);
            // The kept value is read first because the fill below clears it too.
            const uchar value = pixel[kept];
            std::fill_n(pixel, bytesPerPixel, uchar(0));
            pixel[kept] = value;
        }
    }
}

void greyscale(PixelImage& image)
{
    const ChannelOffsets channels = channelOffsets(image.layout);
    for (int row = 0; row < image.height; ++row) {
        uchar* pixel = image.row(row);
        for (int x = 0; x < image.width; ++x, pixel += bytesPerPixel) {
            // The weights add up to 1024, so the shift divides by it: white, 255 in each channel,
            // stays 255.
            const int grey = (pixel[channels.blue] * 117 + pixel[channels.red] * 306
                              + pixel[channels.green] * 601) >> 10;
            std::fill_n(pixel, bytesPerPixel, uchar(grey));
        }
    }
}

void mirrorHorizontal(PixelImage& image)
{
    for (int row = 0; row < image.height; ++row) {
        uchar* pixels = image.row(row);
        // Halving the width leaves the middle pixel of an odd-width row in place.
        for (int left = 0; left < image.width / 2; ++left) {
            uchar* leftPixel = pixels + qint64(left) * bytesPerPixel;
            std::swap_ranges(leftPixel, leftPixel + bytesPerPixel,
                             pixels + qint64(image.width - 1 - left) * bytesPerPixel);
        }
    }
}

void flipVertical(PixelImage& image)
{
    const qint64 stride = image.stride();
    for (int row = 0; row < image.height / 2; ++row) {
        uchar* upper = image.row(row);
        // Whole strides are swapped, padding included; the middle row of an odd height stays put.
        std::swap_ranges(upper, upper + stride, image.row(image.height - 1 - row));
    }
}

bool rotate90(PixelImage& image)
{
    const int height = image.height;
    // With width 3 and height 2, the pixel at (0, 0) goes to (1, 0) of a picture 2 wide and 3
    // tall.
    return rearrange(image, [height](int column, int row) { return QPoint(height - 1 - row, column); });
}

bool transpose(PixelImage& image)
{
    return rearrange(image, [](int column, int row) { return QPoint(row, column); });
}

bool rotate270(PixelImage& image)
{
    // The flips allocate nothing and cannot fail, so only the turn can leave the picture
    // unchanged.
    if (!rotate90(image))
        return false;
    flipVertical(image);
    mirrorHorizontal(image);
    return true;
}

bool transverse(PixelImage& image)
{
    if (!transpose(image))
        return false;
    flipVertical(image);
    mirrorHorizontal(image);
    return true;
}

bool applyOrientation(PixelImage& image, int orientation)
{
    // The quarter turns and diagonal mirrors map stored rows; bottom-up rows turn the other way.
    const bool topRowFirst = image.layout == RowLayout::Packed;
    switch (orientation) {
    case 2:
        mirrorHorizontal(image);
        return true;
    case 3:
        mirrorHorizontal(image);
        flipVertical(image);
        return true;
    case 4:
        flipVertical(image);
        return true;
    case 5:
        // On bottom-up rows the stored-row transpose shows as the other diagonal mirror, so the
        // two swap roles.
        return topRowFirst ? transpose(image) : transverse(image);
    case 6:
        return topRowFirst ? rotate90(image) : rotate270(image);
    case 7:
        return topRowFirst ? transverse(image) : transpose(image);
    case 8:
        return topRowFirst ? rotate270(image) : rotate90(image);
    // Flag 1 and any value outside 2..8 leave the picture as stored.
    default:
        return true;
    }
}

bool orientationSwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

} // namespace glimmora
