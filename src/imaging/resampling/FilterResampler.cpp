#include "FilterResampler.h"

#include "imaging/pixels/PixelOperations.h"
#include "ResamplingKernels.h"
#include "SizeRule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

namespace glimmora {
namespace {

constexpr int channels = 3;

uchar clampedByte(double sum)
{
    return uchar(std::clamp(sum + 0.5, 0.0, 255.0));
}

// Each destination row from the same source row, column runs from the table.
void filterRows(const PixelImage& source, PixelImage& target, const FilterContributions& columns)
{
    for (int row = 0; row < source.height; ++row) {
        const uchar* sourceRow = source.row(row);
        uchar* targetPixel = target.row(row);
        for (int column = 0; column < target.width; ++column, targetPixel += channels) {
            const FilterContributions::Run run = columns.runs[size_t(column)];
            const double* weight = columns.weightsOf(column);
            const uchar* pixel = sourceRow + qsizetype(run.first) * channels;
            std::array<double, channels> sums = {};
            for (int index = 0; index < run.count; ++index, pixel += channels) {
                for (int channel = 0; channel < channels; ++channel)
                    sums[channel] += weight[index] * pixel[channel];
            }
            for (int channel = 0; channel < channels; ++channel)
                targetPixel[channel] = clampedByte(sums[channel]);
        }
    }
}

// Each destination row from a run of source rows. Rows are counted from the top of the picture
// in both layouts: the runs are not symmetric, and a picture must come out the same whichever
// way it is stored.
void filterColumns(const PixelImage& source, PixelImage& target, const FilterContributions& rows)
{
    const qsizetype rowBytes = qsizetype(target.width) * channels;
    std::vector<double> sums(static_cast<size_t>(rowBytes));
    for (int row = 0; row < target.height; ++row) {
        const FilterContributions::Run run = rows.runs[size_t(row)];
        const double* weight = rows.weightsOf(row);
        std::fill(sums.begin(), sums.end(), 0.0);
        for (int index = 0; index < run.count; ++index) {
            const uchar* sourceRow = pixelAt(source, 0, run.first + index);
            for (qsizetype byte = 0; byte < rowBytes; ++byte)
                sums[size_t(byte)] += weight[index] * sourceRow[byte];
        }
        uchar* targetRow = pixelAt(target, 0, row);
        for (qsizetype byte = 0; byte < rowBytes; ++byte)
            targetRow[byte] = clampedByte(sums[size_t(byte)]);
    }
}

} // namespace

FilterContributions filterContributions(const ResamplingKernel& kernel, int sourceLength, int destinationLength)
{
    const double scale = double(destinationLength) / sourceLength;
    const bool shrinking = scale < 1.0;
    const double reach = shrinking ? kernel.support() / scale : kernel.support();
    const double kernelScale = shrinking ? scale : 1.0;
    const double centreOffset = 0.5 / scale - 0.5;

    FilterContributions table;
    // No run is longer than the source, so a wider window changes nothing.
    table.window = int(std::min(2 * std::ceil(reach) + 1, double(sourceLength)));
    table.runs.resize(size_t(destinationLength));
    table.weights.assign(size_t(destinationLength) * size_t(table.window), 0.0);
    for (int index = 0; index < destinationLength; ++index) {
        const double centre = index / scale;
        int left = int(std::max(std::floor(centre - reach), 0.0));
        const int right = int(std::min(std::ceil(centre + reach), double(sourceLength - 1)));
        // The centre lies inside the source, so a run too long for the window loses its left end.
        if (right - left + 1 > table.window)
            ++left;
        double* weights = table.weights.data() + qsizetype(index) * table.window;
        const int count = right - left + 1;
        double total = 0.0;
        for (int source = left; source <= right; ++source) {
            const double weight = kernelScale * kernel.evaluate(kernelScale * (centre - source + centreOffset));
            weights[source - left] = weight;
            total += weight;
        }
        if (total > 0.0)
            std::for_each(weights, weights + count, [total](double& weight) { weight /= total; });
        table.runs[size_t(index)] = {left, count};
    }
    return table;
}

std::optional<PixelImage> resampleFilter(InterpolatorKind kind, const PixelImage& image, ScaleRatio ratio)
{
    const std::optional<QSize> size = resampledSize(ratio.numerator, ratio.denominator, image.width, image.height);
    if (!size || !holdsAllRows(image))
        return std::nullopt;
    std::optional<PixelImage> halfway = allocatePixelImage(size->width(), image.height, image.layout);
    if (!halfway)
        return std::nullopt;
    std::optional<PixelImage> result = allocatePixelImage(size->width(), size->height(), image.layout);
    if (!result)
        return std::nullopt;
    const ResamplingKernel& kernel = filterKernel(kind);
    try {
        filterRows(image, *halfway, filterContributions(kernel, image.width, size->width()));
        filterColumns(*halfway, *result, filterContributions(kernel, image.height, size->height()));
    } catch (const std::bad_alloc&) {
        // The tables of a very long side shrunk to a few pixels can be larger than the pixels.
        return std::nullopt;
    }
    return result;
}

} // namespace glimmora
