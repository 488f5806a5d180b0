/*
 * Paints the histogram page's picture: the large graph of the chosen view over the whole image, a
 * row of small tiles that each show one view's graph on a lightened patch, the chosen tile framed
 * twice in the accent colour, a grey page frame and the average text. Large and small graphs both
 * go through drawGraph, which takes a function from counts to points, so the closing, the filling
 * and the channel lines for All are written once. Every graph scales against the histogram's one
 * maximum, raised to at least 1, so all views share a height scale. HistogramTiles places the
 * tiles from the page width and maps a point back to a view for mouse hits.
 */
#include "HistogramDrawing.h"

#include "views/SettingColour.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <functional>
#include <utility>

namespace glimmora {
namespace {

// Pages this wide or narrower get half-sized tiles.
constexpr int narrowPageWidth = HistogramTiles::left + 352;
// A page 366 wide (14 + 352) or narrower gets tiles 32 wide, 24 high with a gap of 4; a wider page
// gets 64, 48 and 8.
constexpr int wideTileWidth = 64;
constexpr int narrowTileWidth = 32;
// The area under a tile is lightened by this much per colour byte, so that the tile stands out.
constexpr int tileLightening = 200;
// The frame of the chosen tile: the accent colour of the look.
constexpr quint32 chosenTileBgr = 0xC56A31;

const QColor allFill(192, 192, 192);
const QColor greyFill(216, 216, 216);
const QColor greyOutline(192, 192, 192);
const QColor pageFrame(128, 128, 128);

// The fill and the outline of a view's graph; the view All fills the grey values and draws the
// three channels over them.
struct GraphColours {
    QColor fill;
    QColor outline;
};

// All has no colours of its own: the fill and the outline of its grey-value area are both allFill.
GraphColours coloursOf(HistogramView view)
{
    switch (view) {
    case HistogramView::Red: return {QColor(255, 128, 128), Qt::red};
    case HistogramView::Green: return {QColor(128, 255, 128), Qt::green};
    case HistogramView::Blue: return {QColor(128, 128, 255), Qt::blue};
    case HistogramView::Grey: return {greyFill, greyOutline};
    case HistogramView::All: break;
    }
    return {allFill, allFill};
}

// All fills the grey counts, as Grey does; drawGraph adds its three channels afterwards as lines.
const Histogram::Counts& filledCounts(const Histogram& histogram, HistogramView view)
{
    switch (view) {
    case HistogramView::Red: return histogram.red;
    case HistogramView::Green: return histogram.green;
    case HistogramView::Blue: return histogram.blue;
    case HistogramView::All:
    case HistogramView::Grey: break;
    }
    return histogram.grey;
}

// The large graph: point v at x = v × width / 255.
QPolygon largeGraph(const Histogram::Counts& counts, quint32 maximum, QSize size)
{
    QPolygon points;
    // 256 points, plus the two bottom corners that drawGraph appends.
    points.reserve(258);
    // With a width of 510, value 1 lands at x 2 and value 255 at x 510, the image's right edge; a
    // count equal to the maximum reaches y 0, and a count of 0 stays at y = height.
    for (int value = 0; value < 256; ++value) {
        points.append(QPoint(value * size.width() / 255,
                             size.height() - int(qint64(size.height()) * counts[size_t(value)] / maximum)));
    }
    return points;
}

// A tile's graph: one point per pixel column, each with the count of its share of the values.
QPolygon tileGraph(const Histogram::Counts& counts, quint32 maximum, const QRect& tile)
{
    QPolygon points;
    points.reserve(tile.width() + 2);
    const int bottom = tile.top() + tile.height();
    for (int column = 0; column < tile.width(); ++column) {
        // Spreads 0 to 255 over the columns: with 64 columns, column 1 reads value 4 and column 63
        // reads 255, and the values between are not drawn.
        const int value = 255 * column / (tile.width() - 1);
        points.append(QPoint(tile.left() + column, bottom - int(qint64(tile.height()) * counts[size_t(value)] / maximum)));
    }
    return points;
}

// Draws the view's graph from its points (one per column, left to right), closed along bottom.
void drawGraph(QPainter& painter, const Histogram& histogram, HistogramView view, int right, int bottom,
               const std::function<QPolygon(const Histogram::Counts&)>& pointsOf)
{
    const GraphColours colours = coloursOf(view);
    QPolygon area = pointsOf(filledCounts(histogram, view));
    const int left = area.first().x();
    // The two bottom corners close the area under the points, from the right end back to the first
    // point's x.
    area.append(QPoint(right, bottom));
    area.append(QPoint(left, bottom));
    painter.setPen(colours.outline);
    painter.setBrush(colours.fill);
    painter.drawPolygon(area);
    if (view != HistogramView::All)
        return;
    // For All the three channels go over the grey fill as unfilled lines, so the fill drawn before
    // cannot hide them.
    painter.setBrush(Qt::NoBrush);
    const std::pair<const Histogram::Counts*, QColor> channels[] = {
        {&histogram.red, Qt::red}, {&histogram.green, Qt::green}, {&histogram.blue, Qt::blue}};
    for (const auto& [counts, colour] : channels) {
        painter.setPen(colour);
        painter.drawPolyline(pointsOf(*counts));
    }
}

// Adds 200 to each channel, capped at 255: white stays white and black becomes 200, 200, 200.
void lighten(QImage& image, const QRect& area)
{
    // Clipped to the image, so a tile reaching past a small page writes no pixel outside it.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y)) + inside.left();
        for (int x = 0; x < inside.width(); ++x, ++pixel) {
            *pixel = qRgb(std::min(255, qRed(*pixel) + tileLightening), std::min(255, qGreen(*pixel) + tileLightening),
                          std::min(255, qBlue(*pixel) + tileLightening));
        }
    }
}

} // namespace

HistogramTiles::HistogramTiles(int pageWidth) : width_(pageWidth <= narrowPageWidth ? narrowTileWidth : wideTileWidth) {}

QRect HistogramTiles::rectOf(HistogramView view) const
{
    // Tiles stand in enum order: with 64-wide tiles, Blue (3) starts at x 14 + 3 × 72 = 230.
    return QRect(left + int(view) * (width_ + gap()), top, width_, height());
}

int HistogramTiles::viewAt(QPoint point) const
{
    if (point.y() < top || point.y() > top + height() || point.x() < left)
        return -1;
    const int step = width_ + gap();
    const int view = (point.x() - left) / step;
    // A remainder up to width_ itself still counts as the tile, as the y test takes in top +
    // height. With step 72, x 94 gives view 1, while x 84 leaves remainder 70, in the gap.
    if ((point.x() - left) % step > width_ || view >= histogramViewCount)
        return -1;
    return view;
}

QImage drawHistogram(const Histogram& histogram, QSize size, HistogramView view, const QString& averageText)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const quint32 maximum = std::max(histogram.maximum, quint32(1));
    {
        // The painter ends with this block, before lighten writes the image's scan lines directly.
        QPainter painter(&image);
        drawGraph(painter, histogram, view, size.width(), size.height(),
                  [&](const Histogram::Counts& counts) { return largeGraph(counts, maximum, size); });
    }
    const HistogramTiles tiles(size.width());
    for (int index = 0; index < histogramViewCount; ++index) {
        const auto tileView = HistogramView(index);
        const QRect tile = tiles.rectOf(tileView);
        // The tile's points reach down to its bottom line.
        lighten(image, tile.adjusted(0, 0, 0, 1));
        // A new painter for each tile, made after its lighten and gone before the next tile's
        // lighten.
        QPainter painter(&image);
        drawGraph(painter, histogram, tileView, tile.left() + tile.width() - 1, tile.top() + tile.height(),
                  [&](const Histogram::Counts& counts) { return tileGraph(counts, maximum, tile); });
        painter.setBrush(Qt::NoBrush);
        // One pixel out to the left and above and one lower, so the frame clears the graph and its
        // bottom line.
        const QRect frame = tile.adjusted(-1, -1, 0, 1);
        if (tileView == view) {
            painter.setPen(colourFromBgr(chosenTileBgr));
            painter.drawRect(frame);
            // A second rectangle one pixel further out makes the chosen tile's frame two pixels
            // thick.
            painter.drawRect(frame.adjusted(-1, -1, 1, 1));
        } else {
            painter.setPen(coloursOf(tileView).outline);
            painter.drawRect(frame);
        }
    }
    QPainter painter(&image);
    painter.setPen(pageFrame);
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one so that the outline's right and bottom edges fall on the last pixel column and
    // row.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(QRect(2, 1, size.width() - 2, size.height() - 1), Qt::AlignLeft | Qt::AlignTop, averageText);
    return image;
}

} // namespace glimmora
