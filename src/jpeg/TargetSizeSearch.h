#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace glimmora {

// Encodes the picture at a value (a quality, or a percentage of the picture's size); nothing
// when the encoding failed.
using TrialEncoding = std::function<std::optional<QByteArray>(int value)>;

// The value found by the halving search, and the last encoding made.
struct HalvingResult {
    double value = 0;
    QByteArray encoding;
};

// The search for the value whose encoding has the target size in bytes: from 50 in seven
// encodings, each at the value cut to an integer (values above 99 taken as 100), moving up by
// 25, 12.5, … after an encoding no larger than the target and down after a larger one. The
// seventh encoding is the result's, so it may lie a little above the target. Nothing when an
// encoding failed.
std::optional<HalvingResult> halvingSearch(const TrialEncoding& encodeAt, qint64 targetSize);

// Encodes the picture with a luminance and a chrominance quality.
using QualityEncoding = std::function<std::optional<QByteArray>(int luminance, int chrominance)>;

struct QualitySearchResult {
    int luminanceQuality = 0;    // rounded from the value found
    int chrominanceQuality = 0;  // the same without the chrominance search
    QByteArray encoding;
};

// The qualities whose encoding comes nearest the target size: a halving search of one quality
// for both tables, then, when asked, a second one of the chrominance quality with the luminance
// quality fixed at the first result cut to an integer.
std::optional<QualitySearchResult> searchQualityForSize(const QualityEncoding& encode, qint64 targetSize,
                                                        bool searchesChrominance);

// The result of a search as a quality: rounded to the nearest integer.
int roundedQuality(double value);

} // namespace glimmora
