#pragma once

#include "imaging/pixels/PixelRows.h"
#include "ScaleRatio.h"

#include <optional>
#include <vector>

namespace glimmora {

// For every destination index of one axis, the run of source indices it covers and the integer
// weight of each: source and destination laid on a line of S × D units (source pixel j covers
// [j·D, (j+1)·D), destination pixel i covers [i·S, (i+1)·S)), a weight is the length of an
// overlap, and the weights of one destination index add up to S.
struct AreaSpans {
    struct Span {
        int first = 0;
        int count = 0;
        qsizetype weightsAt = 0;
    };
    std::vector<Span> spans;
    std::vector<quint32> weights;
};
AreaSpans areaSpans(int sourceLength, int destinationLength);

// The exact area average of a picture at the ratio a / b, in integers only, in the layout of
// the source. Nothing when nothing is resampled (see resampledSize, and when a side would keep
// its length), or when the memory for the result is not there.
std::optional<PixelImage> resampleArea(const PixelImage& image, ScaleRatio ratio);

} // namespace glimmora
