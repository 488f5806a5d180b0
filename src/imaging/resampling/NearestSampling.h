#pragma once

#include "imaging/pixels/PixelOperations.h"
#include "imaging/pixels/PixelRows.h"
#include "ScaleRatio.h"

#include <vector>

namespace glimmora {

// The source index nearest-neighbour sampling takes for each destination index at a ratio:
// floor(index × denominator / numerator). The numerator must not be 0.
inline std::vector<int> nearestSourceIndices(int destinationLength, ScaleRatio ratio)
{
    std::vector<int> indices(static_cast<size_t>(destinationLength));
    for (int index = 0; index < destinationLength; ++index)
        indices[size_t(index)] = int(qint64(index) * ratio.denominator / ratio.numerator);
    return indices;
}

// Fills the target, whose size is the source's at the ratio, from the nearest source pixels:
// writePixel(sourcePixel, targetPixel) for every pixel, then finishRow(targetRow) for every
// finished row. Rows are counted from the top of the picture in either layout.
template <typename WritePixel, typename FinishRow>
void sampleNearest(const PixelImage& source, PixelImage& target, ScaleRatio ratio, WritePixel writePixel,
                   FinishRow finishRow)
{
    constexpr int bytesPerPixel = 3;
    const std::vector<int> sourceColumns = nearestSourceIndices(target.width, ratio);
    const std::vector<int> sourceRows = nearestSourceIndices(target.height, ratio);
    for (int row = 0; row < target.height; ++row) {
        const uchar* sourceRow = pixelAt(source, 0, sourceRows[size_t(row)]);
        uchar* targetRow = pixelAt(target, 0, row);
        uchar* targetPixel = targetRow;
        for (const int column : sourceColumns) {
            writePixel(sourceRow + qsizetype(column) * bytesPerPixel, targetPixel);
            targetPixel += bytesPerPixel;
        }
        finishRow(targetRow);
    }
}

} // namespace glimmora
