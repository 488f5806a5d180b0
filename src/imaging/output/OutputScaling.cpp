/*
 * Scales for output, handing back the picture unchanged when resampledSize finds nothing to change
 * at the ratio.
 */
#include "OutputScaling.h"

#include "imaging/resampling/FitRules.h"
#include "imaging/resampling/SizeRule.h"

namespace glimmora {

std::optional<PixelImage> scaleForOutput(InterpolatorKind kind, const PixelImage& image, ScaleRatio ratio)
{
    if (!resampledSize(ratio.numerator, ratio.denominator, image.width, image.height))
        return image;
    return resampleForOutput(kind, image, ratio);
}

} // namespace glimmora
