/*
 * Resamples a picture for output, or returns it unchanged when resampledSize finds no size for the
 * ratio.
 */
#include "OutputScaling.h"

#include "FitRules.h"
#include "SizeRule.h"

namespace glimmora {

std::optional<PixelImage> scaleForOutput(InterpolatorKind kind, const PixelImage& image, ScaleRatio ratio)
{
    if (!resampledSize(ratio.numerator, ratio.denominator, image.width, image.height))
        return image;
    return resampleForOutput(kind, image, ratio);
}

} // namespace glimmora
