#pragma once

#include "imaging/pixels/PixelRows.h"

#include <QSize>

#include <optional>

namespace glimmora {

// No side the resamplers produce is longer than this.
inline constexpr int longestResampledSide = 65500;

// The size a width × height picture gets at the ratio a / b, shared by the area and the filter
// resampler: truncated in 64 bits, the longer side held to 65500 with the shorter in
// proportion, sides of 0 made 1. Nothing when nothing is to be resampled (a = b, both at most
// 65500), when a or b is not positive, or when the picture has no pixels.
std::optional<QSize> resampledSize(int a, int b, int width, int height);

// Whether an image's bytes hold all of its rows; the resamplers read nothing else.
inline bool holdsAllRows(const PixelImage& image)
{
    const std::optional<qint64> size = pixelBytes(image.width, image.height, image.layout);
    return size && image.bytes.size() >= *size;
}

} // namespace glimmora
