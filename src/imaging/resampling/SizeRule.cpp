/*
 * Sizes a picture for the resamplers at a / b, capping the longer side while keeping the
 * proportion.
 */
#include "SizeRule.h"

#include <algorithm>

namespace glimmora {

std::optional<QSize> resampledSize(int a, int b, int width, int height)
{
    if (a <= 0 || b <= 0 || width <= 0 || height <= 0)
        return std::nullopt;
    if (a == b && a <= longestResampledSide)
        return std::nullopt;
    qint64 newWidth = qint64(width) * a / b;
    qint64 newHeight = qint64(height) * a / b;
    // 40000×30000 at 2/1 would be 80000 wide, so it becomes 65500 × 30000·65500/40000 =
    // 65500×49125.
    if (height < width && newWidth > longestResampledSide) {
        newWidth = longestResampledSide;
        newHeight = qint64(height) * longestResampledSide / width;
    } else if (height >= width && newHeight > longestResampledSide) {
        newHeight = longestResampledSide;
        newWidth = qint64(width) * longestResampledSide / height;
    }
    return QSize(int(std::max<qint64>(newWidth, 1)), int(std::max<qint64>(newHeight, 1)));
}

} // namespace glimmora
