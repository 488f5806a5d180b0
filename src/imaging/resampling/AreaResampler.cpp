#include "AreaResampler.h"

#include "imaging/pixels/PixelOperations.h"
#include "SizeRule.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>

namespace glimmora {
namespace {

constexpr int channels = 3;

// The sums of one destination pixel are at most 255 × the source length; longer sides would
// not fit the 32-bit sums.
constexpr qint64 longestAveragedSide = std::numeric_limits<quint32>::max() / 255;

// The horizontal average of one source row into destination-width pixels.
void averageRow(const uchar* source, uchar* target, const AreaSpans& columns, quint32 sourceWidth)
{
    for (const AreaSpans::Span& span : columns.spans) {
        const quint32* weight = columns.weights.data() + span.weightsAt;
        const uchar* pixel = source + qsizetype(span.first) * channels;
        std::array<quint32, channels> sums = {};
        for (int index = 0; index < span.count; ++index, pixel += channels) {
            for (int channel = 0; channel < channels; ++channel)
                sums[channel] += weight[index] * pixel[channel];
        }
        for (int channel = 0; channel < channels; ++channel)
            *target++ = uchar(sums[channel] / sourceWidth);
    }
}

// The horizontal averages of the two source rows asked for last. The vertical spans of
// neighbouring destination rows share at most their boundary rows, and rows are asked for in
// rising order, so two rows are enough to average every source row once.
class AveragedRows {
public:
    AveragedRows(const PixelImage& source, const AreaSpans& columns)
        : source_(source)
        , columns_(columns)
        , rows_{std::vector<uchar>(columns.spans.size() * channels),
                std::vector<uchar>(columns.spans.size() * channels)}
    {
    }

    const uchar* row(int sourceRow)
    {
        for (int slot = 0; slot < 2; ++slot) {
            if (sourceRows_[slot] == sourceRow)
                return rows_[slot].data();
        }
        const int slot = nextSlot_;
        nextSlot_ = 1 - nextSlot_;
        sourceRows_[slot] = sourceRow;
        averageRow(source_.row(sourceRow), rows_[slot].data(), columns_, quint32(source_.width));
        return rows_[slot].data();
    }

private:
    const PixelImage& source_;
    const AreaSpans& columns_;
    std::array<std::vector<uchar>, 2> rows_;
    std::array<int, 2> sourceRows_ = {-1, -1};
    int nextSlot_ = 0;
};

// Averages the source into the result's size. An area average looks the same read from the
// top or from the bottom, so the stored row order serves both layouts.
void averageInto(const PixelImage& image, PixelImage& result)
{
    const AreaSpans columns = areaSpans(image.width, result.width);
    const AreaSpans rows = areaSpans(image.height, result.height);
    AveragedRows averagedRows(image, columns);
    const qsizetype rowBytes = qsizetype(result.width) * channels;
    std::vector<quint32> sums(static_cast<size_t>(rowBytes));
    const quint32 sourceHeight = quint32(image.height);
    for (int targetRow = 0; targetRow < result.height; ++targetRow) {
        const AreaSpans::Span& span = rows.spans[size_t(targetRow)];
        std::fill(sums.begin(), sums.end(), 0);
        for (int index = 0; index < span.count; ++index) {
            const quint32 weight = rows.weights[size_t(span.weightsAt + index)];
            const uchar* averaged = averagedRows.row(span.first + index);
            for (qsizetype byte = 0; byte < rowBytes; ++byte)
                sums[size_t(byte)] += weight * averaged[byte];
        }
        uchar* target = result.row(targetRow);
        for (qsizetype byte = 0; byte < rowBytes; ++byte)
            target[byte] = uchar(sums[size_t(byte)] / sourceHeight);
    }
}

} // namespace

AreaSpans areaSpans(int sourceLength, int destinationLength)
{
    const qint64 source = sourceLength;
    const qint64 destination = destinationLength;
    AreaSpans table;
    table.spans.reserve(size_t(destinationLength));
    table.weights.reserve(size_t(source + destination));
    for (qint64 index = 0; index < destination; ++index) {
        const qint64 start = index * source;
        const qint64 end = start + source;
        const qint64 first = start / destination;
        const qint64 last = (end - 1) / destination;
        table.spans.push_back({int(first), int(last - first + 1), qsizetype(table.weights.size())});
        for (qint64 covered = first; covered <= last; ++covered) {
            const qint64 overlap = std::min(end, (covered + 1) * destination) - std::max(start, covered * destination);
            table.weights.push_back(quint32(overlap));
        }
    }
    return table;
}

std::optional<PixelImage> resampleArea(const PixelImage& image, ScaleRatio ratio)
{
    const std::optional<QSize> size = resampledSize(ratio.numerator, ratio.denominator, image.width, image.height);
    if (!size || size->width() == image.width || size->height() == image.height || !holdsAllRows(image))
        return std::nullopt;
    if (image.width > longestAveragedSide || image.height > longestAveragedSide)
        return std::nullopt;
    std::optional<PixelImage> result = allocatePixelImage(size->width(), size->height(), image.layout);
    if (!result)
        return std::nullopt;

    try {
        averageInto(image, *result);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return result;
}

} // namespace glimmora
