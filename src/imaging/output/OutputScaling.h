#pragma once

#include "imaging/resampling/InterpolatorKind.h"
#include "imaging/pixels/PixelRows.h"
#include "imaging/resampling/ScaleRatio.h"

#include <optional>

namespace glimmora {

// The picture at the ratio by the resampler of the kind (sides held to 65500 pixels); the
// picture itself when the ratio changes nothing. Nothing when the memory for the result is not
// there, so that an enlargement too large for memory fails instead of passing unscaled.
std::optional<PixelImage> scaleForOutput(InterpolatorKind kind, const PixelImage& image, ScaleRatio ratio);

} // namespace glimmora
