#pragma once

#include "InterpolatorKind.h"
#include "imaging/pixels/PixelRows.h"
#include "ScaleRatio.h"

#include <optional>
#include <vector>

namespace glimmora {

class ResamplingKernel;

// For every destination index of one pass, the run of source indices it is made of and their
// weights (normalised to add up to 1 unless they add up to 0 or less).
struct FilterContributions {
    struct Run {
        int first = 0;
        int count = 0;
    };
    // The longest run (2 × the kernel's reach rounded up, + 1, at most the source length); every
    // destination index has room for this many weights.
    int window = 0;
    std::vector<Run> runs;
    std::vector<double> weights;

    const double* weightsOf(int index) const { return weights.data() + qsizetype(index) * window; }
};
FilterContributions filterContributions(const ResamplingKernel& kernel, int sourceLength, int destinationLength);

// The picture at the ratio a / b through the kernel of the kind, horizontally first, then
// vertically, in the layout of the source. Nothing when nothing is resampled (see
// resampledSize) or when the memory is not there.
std::optional<PixelImage> resampleFilter(InterpolatorKind kind, const PixelImage& image, ScaleRatio ratio);

} // namespace glimmora
