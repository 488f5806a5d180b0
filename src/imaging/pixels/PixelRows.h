#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace glimmora {

// The two ways the program keeps 24-bit pixels in memory.
//  Packed: R, G, B; the top row first; rows of width × 3 bytes (what decoders deliver).
//  Padded: B, G, R; the bottom row first; rows rounded up to a multiple of 4 bytes (what a
//          24-bit device-independent bitmap holds, and what drawing and printing take).
enum class RowLayout { Packed, Padded };

inline qint64 rowLength(int width, RowLayout layout)
{
    const qint64 packed = qint64(width) * 3;
    return layout == RowLayout::Packed ? packed : (qint64(width) * 24 + 31) / 32 * 4;
}

// No picture the program keeps in memory may be larger than this; a hostile header asking for
// more is refused before anything is allocated.
inline constexpr qint64 largestPixelBytes = qint64(1) << 31;

// The bytes width × height pixels take in a layout, or nothing when a side is not positive or
// the picture would be larger than the program keeps.
inline std::optional<qint64> pixelBytes(int width, int height, RowLayout layout)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const qint64 bytes = rowLength(width, layout) * height;
    if (bytes > largestPixelBytes)
        return std::nullopt;
    return bytes;
}

// Pixels in one of the two layouts, with their size.
struct PixelImage {
    int width = 0;
    int height = 0;
    RowLayout layout = RowLayout::Packed;
    QByteArray bytes;

    qint64 stride() const { return rowLength(width, layout); }
    uchar* row(int index) { return reinterpret_cast<uchar*>(bytes.data()) + stride() * index; }
    const uchar* row(int index) const { return reinterpret_cast<const uchar*>(bytes.constData()) + stride() * index; }
};

} // namespace glimmora
