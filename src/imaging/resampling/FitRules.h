#pragma once

#include "InterpolatorKind.h"
#include "imaging/pixels/PixelRows.h"
#include "ScaleRatio.h"

#include <QSize>

#include <optional>

namespace glimmora {

// How a view brings a picture into its box: a nearest-neighbour thinning, then an area average.
struct ViewScales {
    ScaleRatio preShrink;
    ScaleRatio average;
};

// The view's scales for a picture in a box. Without fillsBox the picture is thinned to fit the
// box enlarged by the allowance (3/2; 1/1 when anti-aliased resizing is off) and then averaged
// to fit the box. With fillsBox (a panorama in panorama mode) a picture larger than the box in
// both sides is thinned to cover it, overflowing in its long side, and not averaged. A box with
// a side of 0 gives a thinning numerator of 0: there is nothing to show.
ViewScales computeViewScales(QSize picture, QSize box, ScaleRatio allowance, bool fillsBox);

// The ratio an output picture of the decoded size is resampled by, or nothing when nothing is
// to be done. With a box (both sides positive) the picture fits it, enlarging too, its sides
// exchanged for orientations 5..8 (those turn it a quarter). Otherwise an explicit scale other
// than 1/1 applies to the full-size picture, whatever reduction the decoder already made.
std::optional<ScaleRatio> outputRatio(QSize decoded, QSize full, QSize box, ScaleRatio explicitScale,
                                      int orientation);

// The ratio of a print picture: with fillPage (rotate-to-page and fill-page both on) a picture
// larger than the box in both sides covers it; otherwise a picture larger than the box in a side
// fits it. 1/1 when nothing is to be done.
ScaleRatio printRatio(QSize picture, QSize box, bool fillPage);

// A Packed picture larger than the box fitted into it by nearest neighbour (sides at least 1); a
// box height of 0 means as high as wide. Anything else, or a failed allocation, leaves the
// picture as it is.
PixelImage plainFit(const PixelImage& packed, QSize box);

// An output picture at a ratio, by the resampler of the kind: the area averager for Rothstein,
// the filter with the kind's kernel for every other. Nothing when nothing is resampled or the
// memory is not there.
std::optional<PixelImage> resampleForOutput(InterpolatorKind kind, const PixelImage& image, ScaleRatio ratio);

} // namespace glimmora
