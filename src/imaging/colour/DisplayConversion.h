#pragma once

#include "GammaTables.h"
#include "imaging/pixels/PixelRows.h"
#include "imaging/resampling/ScaleRatio.h"

#include <optional>

namespace glimmora {

class ColourTransform;

// What happens to the pixels on their way to a device: gamma per channel, then a colour
// transform (none when null).
struct DisplayCorrection {
    Gamma gamma;
    const ColourTransform* transform = nullptr;
};

// A Packed picture thinned by nearest neighbour to ratio × its size (each side at least 1) and
// converted into a new Padded picture with the correction applied; 1/1 is the plain conversion.
// Nothing when the ratio has a 0 or negative part, the source is not Packed, or the memory is
// not there.
std::optional<PixelImage> shrinkToDisplay(const PixelImage& packed, ScaleRatio ratio,
                                          const DisplayCorrection& correction);

} // namespace glimmora
