/*
 * Draws a drive's used and free space as a pie, plus small legend squares in the matching sector
 * styles. DrivePie takes the free sector's sweep from freeSectorSweep once, at construction, and
 * paints nothing when there is none. The free sector starts at Qt's zero angle (three o'clock) and
 * runs counter-clockwise; the used sector fills the rest of the circle.
 */
#include "DrivePie.h"

#include "views/SettingColour.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glimmora {
namespace {

// Qt measures angles in sixteenths of a degree.
constexpr int fullCircle = 360 * 16;
constexpr int pieDiameter = 96;
constexpr int legendSquareSize = 12;

int sixteenthsOfDegree(double radians)
{
    // Radians become sixteenths of a degree, clamped to 0..5760, so a sweep past a full turn draws
    // as full and a negative one as empty. Example: π/2 gives 90 × 16 = 1440.
    return std::clamp(int(std::lround(radians * 180 / std::numbers::pi * 16)), 0, fullCircle);
}

void drawSector(QPainter& painter, const QRectF& circle, const SectorStyle& style, int start, int span)
{
    // An empty sector draws nothing, and a full one is drawn as a plain ellipse.
    if (span <= 0)
        return;
    painter.setPen(QPen(style.outline, 1));
    painter.setBrush(style.fill);
    if (span >= fullCircle)
        painter.drawEllipse(circle);
    else
        painter.drawPie(circle, start, span);
}

} // namespace

// The colours are given as the colour settings hold them, red in the lowest byte.
SectorStyle usedSectorStyle() { return {colourFromBgr(0xCECBCE), colourFromBgr(0x800000)}; }

SectorStyle freeSectorStyle() { return {colourFromBgr(0xBDCBEF), colourFromBgr(0x000080)}; }

DrivePie::DrivePie(const DriveFigures& drive, QWidget* parent) : QWidget(parent), freeSweep_(freeSectorSweep(drive))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DrivePie::sizeHint() const { return {pieDiameter, pieDiameter}; }

void DrivePie::paintEvent(QPaintEvent*)
{
    if (!freeSweep_)
        return;
    // The circle is one pixel less than the shorter side so that the one-pixel outline fits inside
    // the widget. It is centred in the space left over.
    const int diameter = std::min(width(), height()) - 1;
    const QRectF circle(QPointF((width() - diameter) / 2.0, (height() - diameter) / 2.0), QSizeF(diameter, diameter));
    const int freeSpan = sixteenthsOfDegree(*freeSweep_);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The used sector is drawn first, from the end of the free sector round to a full turn, and
    // the free one on top from zero. Example: a quarter free gives free 0 with span 1440, and used
    // 1440 with span 4320.
    drawSector(painter, circle, usedSectorStyle(), freeSpan, fullCircle - freeSpan);
    drawSector(painter, circle, freeSectorStyle(), 0, freeSpan);
}

LegendSquare::LegendSquare(const SectorStyle& style, QWidget* parent) : QWidget(parent), style_(style)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LegendSquare::sizeHint() const { return {legendSquareSize, legendSquareSize}; }

void LegendSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(style_.outline, 1));
    painter.setBrush(style_.fill);
    // The rectangle loses one pixel on the right and bottom so that the outline's last column and
    // row stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace glimmora
