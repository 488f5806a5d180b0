/*
 * Works out the size a picture should be decoded at from its full size and a request. A box, when
 * both its sides are set, wins over a scale, and a scale whose numerator equals its denominator
 * counts as no scale. The full size is then returned unchanged. Box fitting and scaling both end
 * in sizeOf. sizeOf turns a side that rounded to 0 into 1, and it gives an empty size when a side
 * overflows int.
 */
#include "DecodedSize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace glimmora::qtformats {
namespace {

constexpr double largestEnlargement = 2.0;

bool hasBox(const SizeRequest& request) { return request.boxWidth >= 1 && request.boxHeight >= 1; }

bool hasScale(const SizeRequest& request)
{
    return request.scaleNumerator >= 1 && request.scaleDenominator >= 1
        && request.scaleNumerator != request.scaleDenominator;
}

QSize sizeOf(std::int64_t width, std::int64_t height)
{
    constexpr std::int64_t largest = std::numeric_limits<int>::max();
    if (width > largest || height > largest)
        return {};
    // A side can round to 0: 10000 × 1 fitted into 100 × 100 gives 100 × 0, which becomes 100 × 1.
    return {int(std::max<std::int64_t>(width, 1)), int(std::max<std::int64_t>(height, 1))};
}

QSize fittedToBox(QSize full, const SizeRequest& request)
{
    const double across = double(request.boxWidth) / full.width();
    const double down = double(request.boxHeight) / full.height();
    // For 4000 × 3000 in an 800 × 800 box, across is 0.2 and down is 0.267. Fitting takes 0.2 and
    // gives 800 × 600, while filling takes 0.267 and gives 1067 × 800. For 200 × 100 the factor is
    // 4, which is capped at 2 with enlarge (400 × 200) and at 1 without.
    const double factor = std::min(request.fillBox ? std::max(across, down) : std::min(across, down),
                                   request.enlarge ? largestEnlargement : 1.0);
    return sizeOf(std::llround(full.width() * factor), std::llround(full.height() * factor));
}

// Scaled sides round up, as the JPEG decoder's do, so that all formats agree on a scale.
std::int64_t scaledSide(int side, const SizeRequest& request)
{
    const std::int64_t numerator = std::int64_t(side) * request.scaleNumerator;
    // Adding denominator − 1 rounds up: 1001 at 1/8 gives (1001 + 7) / 8 = 126.
    return (numerator + request.scaleDenominator - 1) / request.scaleDenominator;
}

} // namespace

QSize decodedSize(QSize full, const SizeRequest& request)
{
    if (hasBox(request))
        return fittedToBox(full, request);
    if (hasScale(request))
        return sizeOf(scaledSide(full.width(), request), scaledSide(full.height(), request));
    return full;
}

} // namespace glimmora::qtformats
