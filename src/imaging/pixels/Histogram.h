#pragma once

#include "PixelRows.h"

#include <QString>

#include <array>
#include <atomic>

namespace glimmora {

class FormatRegistry;

// How many pixels of a picture have each value, per channel, and what the histogram page shows
// beside the graph.
struct Histogram {
    using Counts = std::array<quint32, 256>;

    Counts red{};
    Counts green{};
    Counts blue{};
    // A weighted mix of the three channels' counts at the same value (red 306, green 601 and
    // blue 117 parts of 1024): a luminance-like curve that needs no second pass over the pixels.
    Counts grey{};
    // The largest entry of the four, at least 1, so that it can divide.
    quint32 maximum = 1;
    // The mean luminance of the pixels in percent, truncated.
    int averageGrey = 0;
    // No pixels: the picture could not be read.
    bool failed = true;
};

// The histogram of Packed pixels (R, G, B). A picture without pixels gives a failed histogram.
Histogram histogramOf(const PixelImage& packed);

// The side of the box the picture is thinned into before it is counted: a few ten thousand
// pixels describe its distribution as well as millions, and decode many times faster.
inline constexpr int histogramSampleSide = 256;

// The histogram of the picture file, decoded into a 256 × 256 box by nearest neighbour and as
// it is stored (no orientation, no colour management). A set abort flag gives up the decode and
// the histogram fails.
Histogram readHistogram(const QString& path, const FormatRegistry& formats, const std::atomic_bool* abort = nullptr);

} // namespace glimmora
