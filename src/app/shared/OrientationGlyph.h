#pragma once

#include <QPoint>

class QPainter;

namespace glimmora {

// The glyph of an orientation value (1 to 8) centred on a point: a light grey upright rectangle
// (values 1 to 4) or a lying one (5 to 8), and over it with the painter's pen a letter-like
// figure turned and mirrored as the value says; value 1 shows an upright F. The size is the
// length the figure's units are measured in.
void drawOrientationGlyph(QPainter& painter, int value, QPoint centre, int size);

} // namespace glimmora
