/*
 * Shrinks a Packed RGB picture by nearest-neighbour sampling into a new Padded picture in B, G, R
 * order, with gamma applied per channel and then an optional colour transform. shrinkToDisplay
 * checks the input, sizes the target with shrunkLength, allocates it, and chooses one of two
 * per-pixel converters. convertRows hands that converter to sampleNearest, along with a row
 * callback that runs the transform over each finished row in place.
 */
#include "DisplayConversion.h"

#include "ColourTransform.h"
#include "imaging/resampling/NearestSampling.h"
#include "imaging/resampling/SizeRule.h"

#include <algorithm>
#include <climits>

namespace glimmora {
namespace {

std::optional<int> shrunkLength(int length, ScaleRatio ratio)
{
    // The scaled side is clamped to at least 1, so a tiny ratio never gives an empty side. A
    // result above INT_MAX gives nothing instead of being truncated.
    const qint64 shrunk = std::max<qint64>(scaledLength(length, ratio), 1);
    return shrunk <= INT_MAX ? std::optional<int>(int(shrunk)) : std::nullopt;
}

// Converts every sampled pixel with convertPixel (R, G, B in; B, G, R out), then lets the
// transform correct each finished row.
template <typename ConvertPixel>
void convertRows(const PixelImage& source, PixelImage& target, ScaleRatio ratio,
                 const ColourTransform* transform, ConvertPixel convertPixel)
{
    sampleNearest(source, target, ratio, convertPixel, [&target, transform](uchar* row) {
        // The transform reads and writes the same row, converting target.width pixels of the
        // finished row in place.
        if (transform)
            transform->convert(row, row, target.width);
    });
}

} // namespace

std::optional<PixelImage> shrinkToDisplay(const PixelImage& packed, ScaleRatio ratio,
                                          const DisplayCorrection& correction)
{
    if (ratio.numerator <= 0 || ratio.denominator <= 0 || packed.layout != RowLayout::Packed || !holdsAllRows(packed))
        return std::nullopt;
    const std::optional<int> width = shrunkLength(packed.width, ratio);
    const std::optional<int> height = shrunkLength(packed.height, ratio);
    if (!width || !height)
        return std::nullopt;
    std::optional<PixelImage> result = allocatePixelImage(*width, *height, RowLayout::Padded);
    if (!result)
        return std::nullopt;

    const Gamma& gamma = correction.gamma;
    // Identity gamma takes a path with no table lookups that only swaps R and B.
    if (gamma.isIdentity()) {
        convertRows(packed, *result, ratio, correction.transform, [](const uchar* rgb, uchar* bgr) {
            bgr[0] = rgb[2];
            bgr[1] = rgb[1];
            bgr[2] = rgb[0];
        });
    } else {
        // The tables are looked up once here and captured by value, so each pixel costs three
        // indexed reads. gammaTable already turns any out-of-range percent into the identity
        // table.
        const quint8* red = gammaTable(gamma.red);
        const quint8* green = gammaTable(gamma.green);
        const quint8* blue = gammaTable(gamma.blue);
        convertRows(packed, *result, ratio, correction.transform, [=](const uchar* rgb, uchar* bgr) {
            bgr[0] = blue[rgb[2]];
            bgr[1] = green[rgb[1]];
            bgr[2] = red[rgb[0]];
        });
    }
    return result;
}

} // namespace glimmora
