/*
 * Converts between Qt images and Glimmora's tightly packed three-byte RGB rows. Transparency is
 * flattened onto white before delivery. For writing, Glimmora's buffer is wrapped without copying.
 */
#include "SdkPixels.h"

#include <QPainter>

#include <cstring>

namespace glimmora::qtformats {
namespace {

// Format_RGB888 stores red, green and blue as one byte each.
constexpr int bytesPerPixel = 3;

QImage opaque(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB888);
    // Painting onto a white RGB32 canvas blends each pixel with white by its alpha; the result is
    // then packed into RGB888.
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter(&canvas).drawImage(0, 0, picture);
    return canvas.convertToFormat(QImage::Format_RGB888);
}

} // namespace

bool deliverPixels(const QImage& picture, plugin::PixelTarget& target)
{
    const QImage rgb = opaque(picture);
    if (rgb.isNull())
        return false;
    // A null pointer from allocate means the target could not make room, and the picture is
    // dropped.
    std::uint8_t* pixels = target.allocate(rgb.width(), rgb.height());
    if (pixels == nullptr)
        return false;
    // Qt pads its rows to four bytes; Glimmora's rows have no padding.
    const std::size_t rowLength = std::size_t(rgb.width()) * bytesPerPixel;
    for (int row = 0; row < rgb.height(); ++row)
        std::memcpy(pixels + row * rowLength, rgb.constScanLine(row), rowLength);
    return true;
}

QImage pictureOf(const plugin::PixelSource& source)
{
    if (source.pixels == nullptr || source.width <= 0 || source.height <= 0)
        return {};
    return QImage(source.pixels, source.width, source.height, qsizetype(source.width) * bytesPerPixel,
                  QImage::Format_RGB888);
}

} // namespace glimmora::qtformats
