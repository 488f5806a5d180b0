#pragma once

#include <QSize>

class QPainter;

namespace glimmora {

// The gamma value (percent) whose solid colour the test pattern draws in column x of a pattern
// this wide: 20 at the left edge rising to nearly 500 at the right.
int gammaOfColumn(int x, int width);

// Paints the gamma test pattern: four bands, red, green, blue and white, each an even mix of
// full intensity and black rows, crossed by a strip of solid colour whose brightness in each
// column is mid-grey through that column's gamma table, and a scale of gamma values along the
// bottom. Where the strip matches the band around it, the column's gamma is the monitor's.
void paintGammaTestPattern(QPainter& painter, QSize size);

} // namespace glimmora
