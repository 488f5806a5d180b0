#pragma once

#include "imaging/resampling/InterpolatorKind.h"

#include <QString>

namespace glimmora {

// How the resize and mail jobs change a picture: its size (a box or a ratio), its JPEG
// qualities and a file size to aim at. Of the three switches exactly two are on.
struct ResizeParameters {
    bool sizeOn = true;
    bool fixedSize = true;  // true: fit into the box; false: scale by the ratio
    int maximalWidth = 640;
    int maximalHeight = 480;
    int scaleNumerator = 1;
    int scaleDenominator = 4;
    bool qualityOn = true;
    int luminanceQuality = 90;
    int chrominanceQuality = 90;
    bool fileSizeOn = false;
    int fileSizeKb = 50;
    int interpolator = 0;  // 0..6, as InterpolatorKind

    // Twelve integers joined by ";", in the order of the fields above with the interpolator
    // last; missing or unreadable values keep their defaults. The record comes back repaired.
    static ResizeParameters fromText(const QString& text);
    QString toText() const;

    // Values out of range get their defaults and the ratio is brought to lowest terms.
    void repair();
    // Any combination of the switches other than two on becomes size and quality on.
    void keepTwoSwitches();

    InterpolatorKind interpolatorKind() const { return glimmora::interpolatorKind(interpolator); }
    qint64 fileSizeBytes() const { return qint64(fileSizeKb) * 1024; }

    bool operator==(const ResizeParameters&) const = default;
};

} // namespace glimmora
