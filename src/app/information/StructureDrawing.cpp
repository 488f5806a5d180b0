/*
 * Draws a file's segments as a ruled table of abbreviation, description with size, and offset,
 * with the pictures found in the segments placed beside it, each joined by a line and captioned
 * with its size. setSegments stores the segments, has layOutStructure place every row, picture and
 * link using the widget's current font metrics, and fixes the widget to the resulting size.
 * paintEvent and mouseReleaseEvent both read that stored layout, so it reflects the font as it was
 * when setSegments ran. The constructor shrinks the font first so that marker descriptions fit
 * their column.
 */
#include "StructureDrawing.h"

#include "jpeg/JpegMarkers.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace glimmora {
namespace {

// Links are drawn in pure blue and underlined, everything else in black.
const QColor linkColour(0, 0, 255);
// The smallest size the page's font shrinks to.
constexpr qreal smallestPointSize = 6;
// Room between a description and the lines either side.
constexpr int descriptionPadding = 4;

// All 256 marker values are measured, so the fitted font holds for any segment a file may contain.
int widestDescription(const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int marker = 0; marker <= 0xFF; ++marker)
        widest = std::max(widest, metrics.horizontalAdvance(markerDescription(quint8(marker))));
    return widest;
}

// The font, smaller where needed so that every marker's description fits its column.
QFont fittingFont(QFont font)
{
    // Steps down half a point at a time and stops once the widest description fits the column less
    // its padding, or the size is no longer above 6 points; at that floor a description may still
    // be too wide. For example, a 9-point font that first fits at 7.5 points goes through the loop
    // three times.
    while (font.pointSizeF() > smallestPointSize
           && widestDescription(font) > StructureLayout::descriptionWidth - descriptionPadding)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

} // namespace

StructureDrawing::StructureDrawing(OpenSegment openSegment, QWidget* parent)
    : QWidget(parent), openSegment_(std::move(openSegment))
{
    // The white background and black text are fixed whatever the theme, matching the white fill in
    // paintEvent.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFont(fittingFont(font()));
}

void StructureDrawing::setSegments(QList<JpegSegment> segments)
{
    segments_ = std::move(segments);
    const QFontMetrics metrics(font());
    // The metrics are captured by value, so the measuring function does not depend on the local
    // variable.
    layout_ = layOutStructure(segments_, {[metrics](const QString& text) { return metrics.horizontalAdvance(text); },
                                          metrics.height()});
    // A fixed size equal to the layout makes a scroll area around the widget scroll it instead of
    // squeezing it.
    setFixedSize(layout_.size);
    update();
}

void StructureDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QFontMetrics metrics(font());
    QFont underlined = font();
    underlined.setUnderline(true);
    const QRect& table = layout_.table;

    // Rows are read by the same index as segments, both coming from the same setSegments call.
    for (int index = 0; index < segments_.size(); ++index) {
        const JpegSegment& segment = segments_[index];
        const StructureLayout::Row& row = layout_.rows[index];
        painter.setPen(Qt::black);
        // QRect::right() is one less than left plus width, hence the +1 to reach the table's far
        // edge.
        painter.drawLine(table.left(), row.marker.top(), table.right() + 1, row.marker.top());

        const QRect firstLine(row.marker.left(), row.firstLine, row.marker.width(), metrics.height());
        const QString abbreviation = markerAbbreviation(segment.marker());
        // Only rows with a non-empty link rectangle are drawn as links, matching what linkAt can
        // hit on a click.
        const bool link = !row.link.isEmpty();
        painter.setFont(link ? underlined : font());
        painter.setPen(link ? linkColour : Qt::black);
        // Drawn twice a pixel apart, which looks bold.
        for (int shift : {0, 1})
            painter.drawText(firstLine.translated(shift, 0), Qt::AlignHCenter | Qt::AlignTop, abbreviation);

        painter.setFont(font());
        painter.setPen(Qt::black);
        const QRect descriptionLine(row.description.left(), row.firstLine, row.description.width(), metrics.height());
        painter.drawText(descriptionLine, Qt::AlignHCenter | Qt::AlignTop, markerDescription(segment.marker()));
        // The second line under the description holds the segment's size.
        painter.drawText(descriptionLine.translated(0, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         segmentSizeText(segment));
        painter.drawText(row.offset, Qt::AlignRight | Qt::AlignTop, QString::number(segment.offset));
    }
    // The bottom rule and the column lines are drawn only when there are rows, since the middle
    // line is taken from the first row.
    if (!segments_.isEmpty()) {
        const int bottom = table.bottom() + 1;
        painter.drawLine(table.left(), bottom, table.right() + 1, bottom);
        const int between = layout_.rows[0].description.left();
        // The three vertical lines are the table's left edge, the divider before the description
        // column, and the right edge.
        for (int x : {table.left(), between, table.right() + 1})
            painter.drawLine(x, table.top(), x, bottom);
    }
    for (const StructureLayout::Picture& placed : layout_.pictures) {
        // Each placed picture names its segment and its index among that segment's pictures.
        const QImage& picture = segments_[placed.segment].pictures[placed.index];
        // The joining line is drawn before the picture, so the picture paints over any part of the
        // line beneath it.
        painter.drawLine(placed.joinFrom, placed.joinTo);
        painter.drawImage(placed.rect.topLeft(), picture);
        painter.drawText(placed.caption, Qt::AlignHCenter | Qt::AlignTop, pictureSizeText(picture));
    }
}

void StructureDrawing::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // linkAt gives no value outside links, so clicks elsewhere do nothing; the base handler
        // still runs for every release.
        if (const std::optional<int> segment = layout_.linkAt(event->position().toPoint()))
            openSegment_(*segment);
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace glimmora
