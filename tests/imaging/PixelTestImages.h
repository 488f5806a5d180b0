#pragma once

#include "imaging/PixelRows.h"

#include <QRandomGenerator>

#include <array>
#include <functional>
#include <vector>

namespace glimmora::test {

using Rgb = std::array<int, 3>;

// A Packed picture whose pixel at (x, y), counted from the top, is colour(x, y).
inline PixelImage packedPicture(int width, int height, const std::function<Rgb(int, int)>& colour)
{
    PixelImage image{width, height, RowLayout::Packed, QByteArray(int(rowLength(width, RowLayout::Packed) * height), '\0')};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb rgb = colour(x, y);
            for (int channel = 0; channel < 3; ++channel)
                image.row(y)[x * 3 + channel] = uchar(rgb[size_t(channel)]);
        }
    }
    return image;
}

inline PixelImage flatPicture(int width, int height, Rgb colour)
{
    return packedPicture(width, height, [colour](int, int) { return colour; });
}

// Noise that is the same in every run.
inline PixelImage noisePicture(int width, int height)
{
    QRandomGenerator random(width * 1000 + height);
    return packedPicture(width, height, [&random](int, int) {
        return Rgb{random.bounded(256), random.bounded(256), random.bounded(256)};
    });
}

// The pixel at (x, y), counted from the top, as R, G, B in either layout.
inline Rgb pixelOf(const PixelImage& image, int x, int y)
{
    const bool packed = image.layout == RowLayout::Packed;
    const uchar* pixel = image.row(packed ? y : image.height - 1 - y) + x * 3;
    return packed ? Rgb{pixel[0], pixel[1], pixel[2]} : Rgb{pixel[2], pixel[1], pixel[0]};
}

// The same picture in the other layout (padding bytes 0).
inline PixelImage inOtherLayout(const PixelImage& image)
{
    const RowLayout other = image.layout == RowLayout::Packed ? RowLayout::Padded : RowLayout::Packed;
    PixelImage result{image.width, image.height, other, QByteArray(int(rowLength(image.width, other) * image.height), '\0')};
    const bool packed = other == RowLayout::Packed;
    for (int y = 0; y < image.height; ++y) {
        uchar* row = result.row(packed ? y : image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            const Rgb rgb = pixelOf(image, x, y);
            for (int channel = 0; channel < 3; ++channel)
                row[x * 3 + channel] = uchar(rgb[size_t(packed ? channel : 2 - channel)]);
        }
    }
    return result;
}

// Every pixel of a picture, row by row from the top, whatever its layout.
inline std::vector<Rgb> pixelsOf(const PixelImage& image)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            pixels.push_back(pixelOf(image, x, y));
    }
    return pixels;
}

} // namespace glimmora::test
