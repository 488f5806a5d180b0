/*
 * Derives every part of an overview cell from the cell's rectangle alone. The tile area is centred
 * horizontally and sits 4 pixels below the cell's top. The thumbnail, the label and the check box
 * are all placed relative to the tile area.
 */
#include "OverviewItemLayout.h"

#include "MarkerBox.h"

#include "imaging/thumbnails/ThumbnailTile.h"

namespace glimmora::overview {
namespace {

constexpr int tileTop = 4;
constexpr int labelGap = 3;

// The bottom edge of a rectangle: the first row below it.
int bottomEdge(const QRect& rect) { return rect.top() + rect.height(); }

} // namespace

QRect tileArea(const QRect& cell)
{
    // For a cell at (0, 0): left = (110 − 96) / 2 = 7, top = 4, so the tile area is (7, 4, 96 ×
    // 84) and its bottom edge is 88.
    return {cell.left() + (cellSize.width() - tileAreaSize.width()) / 2, cell.top() + tileTop, tileAreaSize.width(),
            tileAreaSize.height()};
}

QRect imageArea(const QRect& cell) { return {tileArea(cell).topLeft() + imageOffset, QSize(tileSide, tileSide)}; }

QRect labelArea(const QRect& cell, int lineHeight)
{
    const QRect tile = tileArea(cell);
    // In that cell the label starts at y = 88 + 3 = 91 and spans x 2 to 107.
    return {cell.left() + 2, bottomEdge(tile) + labelGap, cell.width() - 4, 2 * lineHeight};
}

QRect checkBoxRect(const QRect& cell)
{
    const QRect tile = tileArea(cell);
    // The box is centred on the tile area's left edge: x = 7 − 6 = 1 and y = 88 − 16 = 72.
    return {tile.left() - markerBoxSide / 2, bottomEdge(tile) - 16, markerBoxSide, markerBoxSide};
}

bool hitsCheckBox(const QRect& cell, QPoint point)
{
    const QRect tile = tileArea(cell);
    const int fromEdge = point.x() - tile.left();
    const int aboveBottom = bottomEdge(tile) - point.y();
    // The drawn box lies 6 pixels either side of the edge and 4 to 16 pixels above the bottom
    // edge, so a hit is allowed one pixel beyond it on each side.
    return fromEdge >= -7 && fromEdge <= 7 && aboveBottom >= 3 && aboveBottom <= 17;
}

} // namespace glimmora::overview
