#pragma once

#include <QSize>

namespace glimmora::qtformats {

// The size a picture is asked to be decoded at.
struct SizeRequest {
    int boxWidth = 0;        // a box counts only when both sides are at least 1
    int boxHeight = 0;
    int scaleNumerator = 1;  // used when there is no box
    int scaleDenominator = 1;
    bool enlarge = false;    // a picture smaller than the box may grow, up to twice its size
    bool fillBox = false;    // a panorama fills the box with its short side instead of fitting in
};

// The size to decode a picture of the given full size at, keeping its aspect ratio and never
// smaller than 1 × 1. An empty size when the result would be too large to hold.
QSize decodedSize(QSize full, const SizeRequest& request);

} // namespace glimmora::qtformats
