#include "RationalText.h"

#include "ExifValueText.h"
#include "ExifWording.h"
#include "Rational.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace glimmora {
namespace {

// The APEX aperture is a power of the square root of 2, in single precision as cameras have it.
constexpr double apertureBase = 1.4142135381698608;
// Subject distances beyond the largest the standard can express mean infinity.
constexpr double farthestDistance = 65.535;
constexpr double largestFNumber = 50;
// Exposures whose reciprocal rounds below this are shown in milliseconds only.
constexpr qint64 smallestShownReciprocal = 3;

// Only called with a denominator other than 0.
double quotient(const EntryElement& rational) { return double(rational.numerator) / double(rational.denominator); }

QString exposureTimeText(const EntryElement& rational, const ExifWording& wording)
{
    const double seconds = quotient(rational);
    // No camera takes a picture in no time; 0 would only give an infinite reciprocal.
    if (seconds <= 0)
        return wording.text("-Invalid value-");
    if (seconds >= 1)
        return wording.format("%.1f s", {seconds});
    QString text = wording.format("%.1f ms", {seconds * 1000});
    const qint64 reciprocal = std::llround(1 / seconds);
    if (reciprocal >= smallestShownReciprocal)
        text += wording.format(" (1/%d s)", {reciprocal});
    return text;
}

QString fNumberText(const EntryElement& rational, const ExifWording& wording)
{
    const double fNumber = quotient(rational);
    if (fNumber <= 0 || fNumber >= largestFNumber)
        return wording.text("-Invalid value-");
    return wording.format("F%.1f", {fNumber});
}

QString shutterSpeedText(const EntryElement& rational, const ExifWording& wording)
{
    const double apex = quotient(rational);
    if (apex < 2)
        return wording.format("%.1f s", {std::trunc((std::pow(2.0, -apex) + 0.06) * 10) * 0.1});
    return wording.format("1/%d s", {clampedToInt(std::round(std::pow(2.0, apex)))});
}

QString subjectDistanceText(const EntryElement& rational, const ExifWording& wording)
{
    const double metres = quotient(rational);
    if (metres <= 0 || metres > farthestDistance)
        return wording.text("Infinite");
    return wording.format("%.2f m", {metres});
}

QString standardRationalText(quint16 tag, const EntryElement& rational, const ExifWording& wording)
{
    switch (tag) {
    case 0x011A:  // X and Y resolution
    case 0x011B:
    case 0x920E:  // focal plane resolutions
    case 0x920F:
    case 0xA20E:
    case 0xA20F:
    case 0x9215:  // exposure index
    case 0xA215:
        return wording.format("%d", {rational.numerator / rational.denominator});
    case 0x829A:
        return exposureTimeText(rational, wording);
    case 0x829D:
        return fNumberText(rational, wording);
    case 0x9201:
        return shutterSpeedText(rational, wording);
    case 0x9202:  // aperture and largest aperture
    case 0x9205:
        return wording.format("F%.1f", {std::pow(apertureBase, quotient(rational))});
    case 0x9203:  // brightness and exposure bias
    case 0x9204:
        return wording.format("%.1f EV", {quotient(rational)});
    case 0x9206:
        return subjectDistanceText(rational, wording);
    case 0x0006:  // GPS altitude
        return wording.format("%.2f m", {quotient(rational)});
    case 0x920A:
        return wording.format("%.1f mm", {quotient(rational)});
    case 0xA404:
        return rational.numerator == 0 ? wording.text("No digital zoom") : reducedFraction(rational);
    default:
        return reducedFraction(rational);
    }
}

// The first kind of Nikon maker note writes 0 as denominator for what it cannot measure.
std::optional<QString> nikonRationalText(quint16 tag, const EntryElement& rational, const ExifWording& wording)
{
    if (tag == 0x0008)  // focus distance
        return rational.denominator == 0 ? wording.text("infinite") : reducedFraction(rational);
    if (tag == 0x000A) {  // digital zoom
        if (rational.numerator == 0 || rational.denominator == 0)
            return wording.text("none");
        return wording.format("%.1fx", {quotient(rational)});
    }
    return std::nullopt;
}

} // namespace

QString rationalText(DirectoryKind kind, quint16 tag, const EntryElement& rational, bool translate)
{
    const ExifWording wording{translate};
    if (kind == DirectoryKind::NikonMakerNote) {
        if (const std::optional<QString> text = nikonRationalText(tag, rational, wording))
            return *text;
    }
    if (rational.denominator == 0)
        return wording.format("%d/0", {rational.numerator});
    if (followsStandardValueRules(kind))
        return standardRationalText(tag, rational, wording);
    return reducedFraction(rational);
}

QString reducedFraction(const EntryElement& rational)
{
    if (rational.numerator == 0)
        return QStringLiteral("0");
    if (rational.denominator == 0)
        return storedFraction(rational);
    // Both parts come from 32-bit fields, so their 64-bit magnitudes never overflow.
    const qint64 divisor = std::gcd(rational.numerator, rational.denominator);
    return storedFraction({rational.numerator / divisor, rational.denominator / divisor, true});
}

QString storedFraction(const EntryElement& rational)
{
    if (rational.denominator == 1)
        return formatMessage(QStringLiteral("%d"), {rational.numerator});
    return formatMessage(QStringLiteral("%d/%d"), {rational.numerator, rational.denominator});
}

} // namespace glimmora
