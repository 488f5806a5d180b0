#pragma once

#include "imaging/pixels/PixelRows.h"

#include <QRandomGenerator>

#include <functional>
#include <ostream>
#include <vector>

namespace glimmora::test {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

inline void PrintTo(const Rgb& colour, std::ostream* out)
{
    *out << "(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

// The layouts worked out here from their definitions rather than with the code under test.
inline qint64 strideOf(int width, RowLayout layout)
{
    return layout == RowLayout::Packed ? qint64(width) * 3 : (qint64(width) * 3 + 3) / 4 * 4;
}

// Where pixel (x, y), y from the top, starts.
inline qint64 pixelOffset(int width, int height, RowLayout layout, int x, int y)
{
    const int storedRow = layout == RowLayout::Packed ? y : height - 1 - y;
    return storedRow * strideOf(width, layout) + qint64(x) * 3;
}

// A picture whose pixel (x, y), y from the top, has the colour colourAt(x, y); padding bytes
// hold the given value.
inline PixelImage pictureOf(int width, int height, RowLayout layout,
                            const std::function<Rgb(int x, int y)>& colourAt, char padding = 0)
{
    PixelImage picture{width, height, layout, QByteArray(strideOf(width, layout) * height, padding)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb colour = colourAt(x, y);
            char* pixel = picture.bytes.data() + pixelOffset(width, height, layout, x, y);
            const bool packed = layout == RowLayout::Packed;
            pixel[0] = char(packed ? colour.red : colour.blue);
            pixel[1] = char(colour.green);
            pixel[2] = char(packed ? colour.blue : colour.red);
        }
    }
    return picture;
}

// The colour of pixel (x, y), y from the top, in either layout.
inline Rgb colourAt(const PixelImage& picture, int x, int y)
{
    const auto* pixel = reinterpret_cast<const uchar*>(picture.bytes.constData())
                        + pixelOffset(picture.width, picture.height, picture.layout, x, y);
    if (picture.layout == RowLayout::Packed)
        return {pixel[0], pixel[1], pixel[2]};
    return {pixel[2], pixel[1], pixel[0]};
}

// A Packed picture of one colour.
inline PixelImage flatPicture(int width, int height, Rgb colour)
{
    return pictureOf(width, height, RowLayout::Packed, [colour](int, int) { return colour; });
}

// A Packed picture of noise that is the same in every run.
inline PixelImage noisePicture(int width, int height)
{
    QRandomGenerator random(width * 1000 + height);
    return pictureOf(width, height, RowLayout::Packed, [&random](int, int) {
        return Rgb{random.bounded(256), random.bounded(256), random.bounded(256)};
    });
}

// The same picture in the other layout, with padding bytes 0.
inline PixelImage inOtherLayout(const PixelImage& picture)
{
    const RowLayout other = picture.layout == RowLayout::Packed ? RowLayout::Padded : RowLayout::Packed;
    return pictureOf(picture.width, picture.height, other,
                     [&picture](int x, int y) { return colourAt(picture, x, y); });
}

// Every pixel of a picture, row by row from the top, whatever its layout.
inline std::vector<Rgb> pixelsOf(const PixelImage& picture)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            pixels.push_back(colourAt(picture, x, y));
    }
    return pixels;
}

// The bytes after the pixels of every row, one row after the other.
inline QByteArray paddingOf(const PixelImage& picture)
{
    const qint64 stride = strideOf(picture.width, picture.layout);
    const qint64 used = qint64(picture.width) * 3;
    QByteArray padding;
    for (int row = 0; row < picture.height; ++row)
        padding += picture.bytes.mid(row * stride + used, stride - used);
    return padding;
}

} // namespace glimmora::test
