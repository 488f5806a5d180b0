/*
 * Counts how many pixels show each value in each channel and derives a grey curve, a mean
 * luminance and a scale maximum. readHistogram loads the file through a pixel buffer whose box is
 * 256 on each side and whose finishing step fits the pixels into that box, then counts the result.
 */
#include "Histogram.h"

#include "PixelBuffer.h"
#include "imaging/resampling/FitRules.h"
#include "imaging/resampling/SizeRule.h"

#include <algorithm>

namespace glimmora {
namespace {

// The picture thinned into the histogram's box, as the file stores it.
class HistogramSample final : public PixelBuffer {
public:
    // The box is set before any load, so loading decodes into it.
    HistogramSample() { setBox(QSize(histogramSampleSide, histogramSampleSide)); }

protected:
    // After loading, the pixels are fitted into the box by plainFit.
    void finish() override { pixels_ = plainFit(pixels_, box_); }
};

quint32 largestOf(const Histogram::Counts& counts) { return *std::max_element(counts.begin(), counts.end()); }

} // namespace

Histogram histogramOf(const PixelImage& packed)
{
    Histogram histogram;
    const qint64 pixelCount = qint64(packed.width) * packed.height;
    // Other layouts, or pixels missing rows, return the default histogram, which is marked failed.
    if (packed.layout != RowLayout::Packed || !holdsAllRows(packed))
        return histogram;
    quint64 redSum = 0;
    quint64 greenSum = 0;
    quint64 blueSum = 0;
    for (int row = 0; row < packed.height; ++row) {
        const uchar* pixel = packed.row(row);
        // Each Packed pixel takes three bytes, in the order red, green, blue.
        for (int column = 0; column < packed.width; ++column, pixel += 3) {
            ++histogram.red[pixel[0]];
            ++histogram.green[pixel[1]];
            ++histogram.blue[pixel[2]];
            redSum += pixel[0];
            greenSum += pixel[1];
            blueSum += pixel[2];
        }
    }
    for (size_t value = 0; value < histogram.grey.size(); ++value) {
        // The weights add up to 1024. For example, 1000 pixels at value 10 in every channel give
        // grey[10] = 1000.
        histogram.grey[value] = quint32((quint64(histogram.blue[value]) * 117 + quint64(histogram.red[value]) * 306
                                         + quint64(histogram.green[value]) * 601)
                                        / 1024);
    }
    // Dividing by 2.55 turns the 0 to 255 mean into percent, so a picture that is white everywhere
    // gives 100.
    histogram.averageGrey = int((0.587 * double(greenSum) + 0.299 * double(redSum) + 0.114 * double(blueSum))
                                / (double(pixelCount) * 2.55));
    // The floor of 1 keeps the maximum usable as a divisor for an all-zero histogram.
    histogram.maximum = std::max({largestOf(histogram.red), largestOf(histogram.green), largestOf(histogram.blue),
                                  largestOf(histogram.grey), quint32(1)});
    histogram.failed = false;
    return histogram;
}

Histogram readHistogram(const QString& path, const FormatRegistry& formats, const std::atomic_bool* abort)
{
    HistogramSample sample;
    sample.setAbortFlag(abort);
    if (!sample.load(path, formats))
        return {};
    // A failed load returns the default histogram, which is marked failed.
    return histogramOf(sample.pixels());
}

} // namespace glimmora
