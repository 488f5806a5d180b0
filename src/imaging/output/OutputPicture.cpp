#include "OutputPicture.h"

#include "imaging/resampling/FitRules.h"
#include "OutputScaling.h"

namespace glimmora {

// The resampler enlarges to the exact size; a decoder's enlargement would leave the picture a
// pixel off its box.
OutputPicture::OutputPicture(InterpolatorKind kind) : kind_(kind) {}

void OutputPicture::finish()
{
    scalingFailed_ = false;
    const std::optional<ScaleRatio> ratio =
        keepsDecodedSize_ ? std::nullopt : outputRatio(size(), fullSize_, box_, scale_, orientation_);
    if (ratio) {
        std::optional<PixelImage> scaled = scaleForOutput(kind_, pixels_, *ratio);
        scalingFailed_ = !scaled;
        if (scaled)
            pixels_ = std::move(*scaled);
    }
    straighten();
}

} // namespace glimmora
