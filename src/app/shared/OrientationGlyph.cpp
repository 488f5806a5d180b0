/*
 * Draws an orientation value as a grey backing rectangle with a small figure over it. The figure's
 * points pass through one of eight 2×2 integer matrices chosen by the value, so each value shows
 * the same strokes turned or mirrored.
 */
#include "OrientationGlyph.h"

#include <QColor>
#include <QPainter>

#include <array>
#include <cmath>

namespace glimmora {
namespace {

const QColor glyphBackground(0xC0, 0xC0, 0xC0);

// x' = m[0]·x + m[1]·y, y' = m[2]·x + m[3]·y, per value from 1; value 1 is an upright F.
constexpr std::array<std::array<int, 4>, 8> glyphMatrices{{
    {1, 0, 0, -1},
    {-1, 0, 0, -1},
    {-1, 0, 0, 1},
    {1, 0, 0, 1},
    {0, -1, 1, 0},
    {0, -1, -1, 0},
    {0, 1, -1, 0},
    {0, 1, 1, 0},
}};

// The letter-like figure: a stroke and its two bars, in units of the glyph size.
constexpr std::array<std::array<QPointF, 3>, 2> glyphStrokes{{
    {QPointF(-0.2, -0.3), QPointF(-0.2, 0.3), QPointF(0.2, 0.3)},
    {QPointF(-0.2, 0), QPointF(0, 0), QPointF(0, 0)},
}};

} // namespace

void drawOrientationGlyph(QPainter& painter, int value, QPoint centre, int size)
{
    if (value < 1 || value > int(glyphMatrices.size()))
        return;
    // With size 20, narrow is 6 and wide is 8. Values 1 to 4 get a 14×16 rectangle around the
    // centre, and values 5 to 8 get a 16×14 one.
    const int narrow = 3 * size / 10;
    const int wide = 4 * size / 10;
    const QRect background = value < 5 ? QRect(centre.x() - narrow - 1, centre.y() - wide, 2 * narrow + 2, 2 * wide)
                                       : QRect(centre.x() - wide, centre.y() - narrow - 1, 2 * wide, 2 * narrow + 2);
    painter.fillRect(background, glyphBackground);
    const std::array<int, 4>& m = glyphMatrices[size_t(value - 1)];
    const auto place = [&](QPointF point) {
        const double x = m[0] * point.x() + m[1] * point.y();
        const double y = m[2] * point.x() + m[3] * point.y();
        // Truncating toward zero places mirrored points symmetrically about the centre.
        return QPoint(centre.x() + int(std::trunc(size * x)), centre.y() + int(std::trunc(size * y)));
    };
    for (const auto& stroke : glyphStrokes) {
        painter.drawLine(place(stroke[0]), place(stroke[1]));
        // The second stroke's last two points coincide, so it draws only one bar.
        if (stroke[2] != stroke[1])
            painter.drawLine(place(stroke[1]), place(stroke[2]));
    }
}

} // namespace glimmora
