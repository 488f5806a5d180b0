/*
 * Reads and writes the resize record as twelve integers separated by ';', and brings its values
 * into range. fromText fills the fields through two tables indexed by position and then repairs
 * the record. toText writes the fields in that same order. keepTwoSwitches is a separate step that
 * neither of the two calls.
 */
#include "ResizeParameters.h"

#include <QStringList>

#include <numeric>

namespace glimmora {
namespace {

constexpr int recordLength = 12;

bool isQuality(int value) { return value >= 0 && value <= 100; }

} // namespace

ResizeParameters ResizeParameters::fromText(const QString& text)
{
    ResizeParameters record;
    // At each of the twelve positions exactly one of these two tables holds a pointer. Moving a
    // field means changing both tables and toText together.
    int* const integers[] = {nullptr, nullptr, &record.maximalWidth, &record.maximalHeight,
                             &record.scaleNumerator, &record.scaleDenominator, nullptr,
                             &record.luminanceQuality, &record.chrominanceQuality, nullptr,
                             &record.fileSizeKb, &record.interpolator};
    bool* const switches[] = {&record.sizeOn, &record.fixedSize, nullptr, nullptr, nullptr, nullptr,
                              &record.qualityOn, nullptr, nullptr, &record.fileSizeOn, nullptr, nullptr};
    const QStringList parts = text.split(QLatin1Char(';'));
    // Parts beyond twelve are ignored, and missing ones keep their defaults. For example,
    // "1;0;800" gives size on, scaling by ratio and width 800, with every other field at its
    // default.
    for (int index = 0; index < recordLength && index < parts.size(); ++index) {
        bool read = false;
        const int value = parts[index].trimmed().toInt(&read);
        // An empty or non-numeric part keeps the field's default.
        if (!read)
            continue;
        if (integers[index])
            *integers[index] = value;
        else
            *switches[index] = value != 0;
    }
    record.repair();
    return record;
}

QString ResizeParameters::toText() const
{
    // Each switch is written as 0 or 1.
    const QList<int> values{sizeOn, fixedSize, maximalWidth, maximalHeight, scaleNumerator, scaleDenominator,
                            qualityOn, luminanceQuality, chrominanceQuality, fileSizeOn, fileSizeKb, interpolator};
    QStringList parts;
    for (int value : values)
        parts.append(QString::number(value));
    return parts.join(QLatin1Char(';'));
}

void ResizeParameters::repair()
{
    const ResizeParameters defaults;
    if (maximalWidth < 0)
        maximalWidth = defaults.maximalWidth;
    if (maximalHeight < 0)
        maximalHeight = defaults.maximalHeight;
    // Both parts are reset together, so 0/3 becomes the default 1/4, not 1/3.
    if (scaleNumerator <= 0 || scaleDenominator <= 0) {
        scaleNumerator = defaults.scaleNumerator;
        scaleDenominator = defaults.scaleDenominator;
    }
    // Both parts are positive here, so the divisor is at least 1. For example, 2/8 becomes 1/4.
    const int divisor = std::gcd(scaleNumerator, scaleDenominator);
    scaleNumerator /= divisor;
    scaleDenominator /= divisor;
    if (!isQuality(luminanceQuality))
        luminanceQuality = defaults.luminanceQuality;
    if (!isQuality(chrominanceQuality))
        chrominanceQuality = defaults.chrominanceQuality;
    if (fileSizeKb <= 0)
        fileSizeKb = defaults.fileSizeKb;
    if (interpolator < 0 || interpolator > 6)
        interpolator = defaults.interpolator;
}

void ResizeParameters::keepTwoSwitches()
{
    // With only size on the sum is 1, and with all three on it is 3. Either way the switches
    // become size and quality on.
    if (int(sizeOn) + int(qualityOn) + int(fileSizeOn) == 2)
        return;
    sizeOn = true;
    qualityOn = true;
    fileSizeOn = false;
}

} // namespace glimmora
