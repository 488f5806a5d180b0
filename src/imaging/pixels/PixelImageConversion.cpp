/*
 * Copies a PixelImage into an upright QImage that owns its bytes, reading Packed rows as RGB
 * top-down and Padded rows as BGR bottom-up.
 */
#include "PixelImageConversion.h"

namespace glimmora {

QImage toQImage(const PixelImage& pixels)
{
    // Too few bytes for the rows gives a null image instead of a read past the end.
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.bytes.size() < pixels.stride() * pixels.height)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(pixels.bytes.constData());
    if (pixels.layout == RowLayout::Packed)
        return QImage(bytes, pixels.width, pixels.height, pixels.stride(), QImage::Format_RGB888).copy();
    // Bottom row first: mirroring makes the upright copy.
    return QImage(bytes, pixels.width, pixels.height, pixels.stride(), QImage::Format_BGR888).mirrored(false, true);
}

} // namespace glimmora
