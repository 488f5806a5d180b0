/*
 * Paints each overview tile with a saved painter state in a fixed order: the tile image chosen by
 * the model's tile state, the double frame, the file name with its selection and focus marks, and,
 * last, the check box on top of the gap left in the frame. Every position comes from the overview
 * layout rectangles derived from the item's cell.
 */
#include "OverviewTileDelegate.h"

#include "MarkerBox.h"
#include "OverviewItemLayout.h"
#include "OverviewModel.h"

#include "imaging/thumbnails/ThumbnailTile.h"

#include <QPainter>
#include <QTextLayout>

namespace glimmora {
namespace {

// The frame pen of the look: 0xC56A31 as 0x00BBGGRR.
const QColor frameColour(0x31, 0x6A, 0xC5);

// A vertical line of the frame from top to bottom (inclusive) at x.
void verticalLine(QPainter& painter, int x, int top, int bottom) { painter.drawLine(x, top, x, bottom); }

} // namespace

// Only the first line is laid out, to learn how many characters fit the width; all that follows
// goes to a second line, elided on the right. For a 20-character name whose first 12 characters
// fit, the other 8 form the elided second line.
QStringList labelLines(const QString& name, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QTextLayout layout(name, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    layout.endLayout();
    const QString firstLine = name.left(first.textLength());
    const QString rest = name.mid(first.textLength());
    if (rest.isEmpty())
        return {firstLine};
    return {firstLine, metrics.elidedText(rest, Qt::ElideRight, width)};
}

void OverviewTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Saved and restored around all four steps so the pens and brushes set below do not reach the
    // view's next item.
    painter->save();
    const QRect& cell = option.rect;
    paintTile(*painter, cell, index);
    paintFrames(*painter, cell);
    paintLabel(*painter, option, index.data(Qt::DisplayRole).toString());
    if (showsCheckBoxes_)
        paintCheckBox(*painter, cell, index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
    painter->restore();
}

QSize OverviewTileDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return overview::cellSize; }

void OverviewTileDelegate::paintTile(QPainter& painter, const QRect& cell, const QModelIndex& index) const
{
    const QRect image = overview::imageArea(cell);
    // Waiting and Failed draw a fixed image and return; only Arrived reaches the thumbnail below.
    switch (OverviewModel::TileState(index.data(OverviewModel::TileStateRole).toInt())) {
    case OverviewModel::TileState::Waiting:
        painter.drawImage(image.topLeft(), blankTile());
        return;
    case OverviewModel::TileState::Failed:
        painter.drawImage(image.topLeft(), failedTile());
        return;
    case OverviewModel::TileState::Arrived:
        break;
    }
    glimmora::paintTile(painter, image.topLeft(), index.data(OverviewModel::ThumbnailRole).value<QImage>(),
                        AudioMarker(index.data(OverviewModel::AudioMarkerRole).toInt()), showsAudio_);
}

void OverviewTileDelegate::paintFrames(QPainter& painter, const QRect& cell) const
{
    painter.setPen(frameColour);
    painter.setBrush(Qt::NoBrush);
    const QRect tile = overview::tileArea(cell);
    // One past the tile's bottom row, so the gap is measured from the outer edge for both frames.
    const int bottomEdge = tile.top() + tile.height();
    for (const QRect& frame : {tile, tile.adjusted(1, 1, -1, -1)}) {
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        verticalLine(painter, frame.right(), frame.top(), frame.bottom());
        if (!showsCheckBoxes_) {
            verticalLine(painter, frame.left(), frame.top(), frame.bottom());
            continue;
        }
        // The check box sits in the gap of the left edges.
        verticalLine(painter, frame.left(), frame.top(), bottomEdge - 18);
        verticalLine(painter, frame.left(), bottomEdge - 3, frame.bottom());
    }
}

void OverviewTileDelegate::paintLabel(QPainter& painter, const QStyleOptionViewItem& option, const QString& name) const
{
    const QFontMetrics& metrics = option.fontMetrics;
    const QRect label = overview::labelArea(option.rect, metrics.height());
    const QStringList lines = labelLines(name, option.font, label.width());
    const bool selected = option.state & QStyle::State_Selected;
    // As high as the lines actually drawn, so selection and focus marks fit one or two lines.
    QRect used(label.left(), label.top(), label.width(), int(lines.size()) * metrics.height());
    if (selected)
        painter.fillRect(used, option.palette.highlight());
    painter.setPen(selected ? option.palette.highlightedText().color() : textColour_);
    for (int line = 0; line < lines.size(); ++line)
        painter.drawText(QRect(label.left(), label.top() + line * metrics.height(), label.width(), metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, lines[line]);
    if (option.state & QStyle::State_HasFocus) {
        painter.setPen(QPen(textColour_, 1, Qt::DotLine));
        // Shrunk by one because a one-pixel pen draws the rectangle's right and bottom edges one
        // pixel outside it.
        painter.drawRect(used.adjusted(0, 0, -1, -1));
    }
    painter.setPen(frameColour);
    // Leaves one blank row between the label's bottom and the line under it.
    const int underLabel = label.top() + label.height() + 1;
    painter.drawLine(label.left(), underLabel, label.right(), underLabel);
}

void OverviewTileDelegate::paintCheckBox(QPainter& painter, const QRect& cell, bool checked) const
{
    paintMarkerBox(painter, overview::checkBoxRect(cell).topLeft(), checked);
}

} // namespace glimmora
