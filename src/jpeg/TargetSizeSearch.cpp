/*
 * Finds by bisection the value whose trial encoding best meets a byte budget. It does this first
 * for one quality shared by both tables, then, when asked, for the chrominance quality alone.
 */
#include "TargetSizeSearch.h"

namespace glimmora {
namespace {

constexpr int searchRounds = 7;
constexpr double searchStart = 50.0;
constexpr double firstDivisor = 4.0;

} // namespace

std::optional<HalvingResult> halvingSearch(const TrialEncoding& encodeAt, qint64 targetSize)
{
    HalvingResult result{searchStart, {}};
    // Steps are 100 / 4 = 25, then 12.5, 6.25, 3.125, 1.5625 and 0.78125, so the last value lies
    // between 0.78125 and 99.21875 before the clamp.
    double divisor = firstDivisor;
    for (int round = 1; round <= searchRounds; ++round) {
        // The stored value itself becomes 100, so it is both encoded and later rounded as 100.
        if (result.value > 99)
            result.value = 100;
        std::optional<QByteArray> encoding = encodeAt(int(result.value));
        if (!encoding)
            return std::nullopt;
        result.encoding = std::move(*encoding);
        // No step follows the last encoding, so the value returned is the one that encoding was
        // made at.
        if (round == searchRounds)
            break;
        const double step = 100.0 / divisor;
        result.value += result.encoding.size() <= targetSize ? step : -step;
        divisor *= 2;
    }
    return result;
}

// Rounds half up for the non-negative values the search gives: 62.5 becomes 63.
int roundedQuality(double value) { return int(value + 0.5); }

std::optional<QualitySearchResult> searchQualityForSize(const QualityEncoding& encode, qint64 targetSize,
                                                        bool searchesChrominance)
{
    const std::optional<HalvingResult> common =
        halvingSearch([&](int quality) { return encode(quality, quality); }, targetSize);
    if (!common)
        return std::nullopt;
    const int luminance = roundedQuality(common->value);
    if (!searchesChrominance)
        return QualitySearchResult{luminance, luminance, common->encoding};
    const int fixedLuminance = int(common->value);
    const std::optional<HalvingResult> chrominance =
        halvingSearch([&](int quality) { return encode(fixedLuminance, quality); }, targetSize);
    if (!chrominance)
        return std::nullopt;
    return QualitySearchResult{luminance, roundedQuality(chrominance->value), chrominance->encoding};
}

} // namespace glimmora
