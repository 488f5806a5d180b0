#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace glimmora::overview {

// One item of the overview grid: a cell of the icon spacing holding the tile area (a double frame
// around the 80 × 80 thumbnail) and the file name under it.
inline constexpr QSize cellSize{110, 125};
inline constexpr QSize tileAreaSize{96, 84};
// Where the thumbnail sits inside the tile area.
inline constexpr QPoint imageOffset{8, 2};
QRect tileArea(const QRect& cell);
QRect imageArea(const QRect& cell);
// Room for two lines of the file name under the tile area.
QRect labelArea(const QRect& cell, int lineHeight);
QRect checkBoxRect(const QRect& cell);
// A click within 7 pixels either side of the tile area's left edge, and between 17 and 3 pixels
// above its bottom edge, toggles the marker.
bool hitsCheckBox(const QRect& cell, QPoint point);

} // namespace glimmora::overview
