/*
 * Chooses the scale ratios for the view, for output pictures and for prints from a picture's size
 * and a box, and hands output resampling to the right resampler. Every rule is built on
 * widerThanBox, which compares aspect ratios by cross-multiplying in 64 bits, and on scaledLength,
 * which truncates. Ratios stay integer pairs so sizes come out exact; 1/1 stands for nothing to
 * do.
 */
#include "FitRules.h"

#include "AreaResampler.h"
#include "FilterResampler.h"
#include "NearestSampling.h"
#include "imaging/pixels/PixelOperations.h"
#include "SizeRule.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <utility>

namespace glimmora {
namespace {

constexpr ScaleRatio unchanged{1, 1};

// Whether the picture, scaled to the box's width, is less high than the box.
bool widerThanBox(QSize picture, QSize box)
{
    // Compares height/width of the two without dividing: a 400×100 picture in a 200×200 box gives
    // 20000 < 80000, so its width is what limits it.
    return qint64(picture.height()) * box.width() < qint64(box.height()) * picture.width();
}

// The ratio that makes the picture touch the box from inside; the picture must have pixels.
ScaleRatio touchFromInside(QSize picture, QSize box)
{
    // Continuing that example, 400×100 takes 200/400 and becomes 200×50, touching the box's sides
    // left and right.
    return widerThanBox(picture, box) ? ScaleRatio{box.width(), picture.width()}
                                      : ScaleRatio{box.height(), picture.height()};
}

// Brings a picture larger than the box in a side into it.
ScaleRatio fitRatio(QSize picture, QSize box)
{
    if (picture.isEmpty() || (picture.height() <= box.height() && picture.width() <= box.width()))
        return unchanged;
    return touchFromInside(picture, box);
}

// Makes a picture larger than the box in both sides cover it.
ScaleRatio fillRatio(QSize picture, QSize box)
{
    // A side already within the box could only be covered by enlarging, so the picture is kept. A
    // picture relatively taller than the box is scaled by width and overflows in height: 400×300
    // into 200×100 gives 200/400, that is 200×150.
    if (picture.height() <= box.height() || picture.width() <= box.width())
        return unchanged;
    return widerThanBox(picture, box) ? ScaleRatio{box.height(), picture.height()}
                                      : ScaleRatio{box.width(), picture.width()};
}

QSize scaledSize(QSize size, ScaleRatio ratio)
{
    return QSize(int(scaledLength(size.width(), ratio)), int(scaledLength(size.height(), ratio)));
}

// A ratio of 64-bit terms reduced to fit the int terms, or nothing when it cannot be.
std::optional<ScaleRatio> reducedRatio(qint64 numerator, qint64 denominator)
{
    // Dividing by the common divisor can bring large products back into int range, as 4000/2000
    // becomes 2/1.
    const qint64 divisor = std::gcd(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    if (numerator > INT_MAX || denominator > INT_MAX)
        return std::nullopt;
    return ScaleRatio{int(numerator), int(denominator)};
}

} // namespace

ViewScales computeViewScales(QSize picture, QSize box, ScaleRatio allowance, bool fillsBox)
{
    if (picture.isEmpty())
        return {};
    box = box.expandedTo(QSize(0, 0));
    if (fillsBox)
        return {fillRatio(picture, box), unchanged};
    if (allowance.numerator <= 0 || allowance.denominator <= 0)
        allowance = unchanged;
    // With allowance 3/2, 3000×2000 in 800×600 is thinned by 1200/3000 to 1200×800 inside
    // 1200×900, then averaged by 800/1200 to 800×533.
    const ScaleRatio preShrink = fitRatio(picture, scaledSize(box, allowance));
    return {preShrink, fitRatio(scaledSize(picture, preShrink), box)};
}

std::optional<ScaleRatio> outputRatio(QSize decoded, QSize full, QSize box, ScaleRatio explicitScale,
                                      int orientation)
{
    if (decoded.isEmpty())
        return std::nullopt;
    if (box.width() > 0 && box.height() > 0)
        return touchFromInside(orientation >= 5 ? decoded.transposed() : decoded, box);
    const int numerator = explicitScale.numerator;
    const int denominator = explicitScale.denominator;
    if (numerator <= 0 || denominator <= 0 || numerator == denominator)
        return std::nullopt;
    // The scale is measured against the full size along the longer side: full width 4000 decoded
    // at 1000 with 1/2 gives 4000/2000, so 2/1, turning 1000 into 2000, half of 4000.
    return decoded.height() < decoded.width()
        ? reducedRatio(qint64(numerator) * full.width(), qint64(denominator) * decoded.width())
        : reducedRatio(qint64(numerator) * full.height(), qint64(denominator) * decoded.height());
}

ScaleRatio printRatio(QSize picture, QSize box, bool fillPage)
{
    return fillPage ? fillRatio(picture, box) : fitRatio(picture, box);
}

PixelImage plainFit(const PixelImage& packed, QSize box)
{
    if (box.height() == 0)
        box.setHeight(box.width());
    const QSize picture(packed.width, packed.height);
    const ScaleRatio ratio = fitRatio(picture, box);
    if (ratio == unchanged || box.width() <= 0 || box.height() <= 0 || !holdsAllRows(packed))
        return packed;
    // Truncation can leave a thin side at 0; 10000×1 into 100×100 gives 100×0, kept as 100×1.
    const QSize fitted = scaledSize(picture, ratio).expandedTo(QSize(1, 1));
    std::optional<PixelImage> result = allocatePixelImage(fitted.width(), fitted.height(), packed.layout);
    if (!result)
        return packed;
    // Each pixel is three bytes copied as they are, and finished rows need nothing more.
    const auto copyPixel = [](const uchar* source, uchar* target) { std::copy_n(source, 3, target); };
    sampleNearest(packed, *result, ratio, copyPixel, [](uchar*) {});
    return std::move(*result);
}

std::optional<PixelImage> resampleForOutput(InterpolatorKind kind, const PixelImage& image, ScaleRatio ratio)
{
    return kind == InterpolatorKind::Rothstein ? resampleArea(image, ratio) : resampleFilter(kind, image, ratio);
}

} // namespace glimmora
