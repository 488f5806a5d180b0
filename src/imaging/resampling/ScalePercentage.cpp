/*
 * Converts between scale ratios and the percentages the panels show and take, both on a fixed
 * denominator of 100000, that is thousandths of a percent.
 */
#include "ScalePercentage.h"

#include <cmath>
#include <numeric>

namespace glimmora {
namespace {

// An entered percentage keeps thousandths: the ratio's denominator.
constexpr qint64 percentageDenominator = 100000;

} // namespace

QString percentageText(ScaleRatio ratio, const QLocale& locale)
{
    // 1/3 gives 33333.33, rounded to 33333, shown as 33.333.
    const double thousandths = std::round(double(ratio.numerator) * percentageDenominator / ratio.denominator);
    return locale.toString(thousandths / 1000, 'f', QLocale::FloatingPointShortest);
}

ScaleRatio ratioOfPercentage(double percentage)
{
    // 33.3 gives 33300, reduced by 100 to 333/1000.
    const auto numerator = qint64((percentage + 0.000001) * 1000);
    const qint64 divisor = std::gcd(numerator, percentageDenominator);
    return {int(numerator / divisor), int(percentageDenominator / divisor)};
}

} // namespace glimmora
