#pragma once

#include "ScaleRatio.h"

#include <QLocale>
#include <QString>

namespace glimmora {

// The percentage a scale ratio stands for, as the resize and mail panels show it: numerator ×
// 100 / denominator in its shortest decimal form, to the thousandth of a percent that an
// entered percentage keeps.
QString percentageText(ScaleRatio ratio, const QLocale& locale = QLocale());

// An entered percentage P as a ratio: (P + 0.000001) × 1000 over 100000, in lowest terms. The
// small addition keeps a percentage like 33.3 from falling just below its thousandths. A
// percentage below a thousandth gives a numerator of 0, which the record's repair replaces.
ScaleRatio ratioOfPercentage(double percentage);

} // namespace glimmora
