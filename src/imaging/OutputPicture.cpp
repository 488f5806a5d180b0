/*
 * Resamples a decoded picture to its output size and then straightens it, unless it keeps its
 * decoded size.
 */
#include "OutputPicture.h"

#include "FitRules.h"

namespace glimmora {

OutputPicture::OutputPicture(InterpolatorKind kind) : kind_(kind)
{
    mayEnlarge_ = true;
}

void OutputPicture::finish()
{
    if (keepsDecodedSize_)
        return;
    const std::optional<ScaleRatio> ratio = outputRatio(size(), fullSize_, box_, scale_, orientation_);
    // With no ratio the picture is neither resampled nor straightened.
    if (!ratio)
        return;
    if (std::optional<PixelImage> resampled = resampleForOutput(kind_, pixels_, *ratio))
        pixels_ = std::move(*resampled);
    straighten();
}

} // namespace glimmora
