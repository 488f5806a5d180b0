#include "OverviewGrid.h"

#include "OverviewItemLayout.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace glimmora {

OverviewGrid::OverviewGrid(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setUniformItemSizes(true);
    setSpacing(0);
    setGridSize(overview::cellSize);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A line is a row of tiles: a notch of the wheel scrolls the desktop's wheel lines of rows.
    verticalScrollBar()->setSingleStep(overview::cellSize.height());
}

int OverviewGrid::firstVisibleRow() const
{
    // The cells fill the grid without gaps: the first cell whose rectangle meets the top row of
    // the viewport is the first visible one.
    for (int x = overview::cellSize.width() / 2; x < viewport()->width(); x += overview::cellSize.width()) {
        const QModelIndex index = indexAt(QPoint(x, 0));
        if (index.isValid())
            return index.row();
    }
    const QModelIndex below = indexAt(QPoint(overview::cellSize.width() / 2, overview::cellSize.height() / 2));
    return below.isValid() ? below.row() : (model() && model()->rowCount() > 0 ? 0 : -1);
}

void OverviewGrid::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    const QModelIndex checkBox = checkBoxAt(event->position().toPoint());
    if (event->button() == Qt::RightButton && indexAt(event->position().toPoint()).isValid()) {
        if (checkBox.isValid()) {
            emit markerMenuRequested(event->globalPosition().toPoint());
            return;
        }
        QListView::mousePressEvent(event);
        emit pictureMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton && checkBox.isValid()) {
        emit checkBoxClicked(checkBox);
        return;
    }
    QListView::mousePressEvent(event);
}

void OverviewGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a quick pair on a check box toggles it back, as two single clicks do.
    const QModelIndex checkBox = event->button() == Qt::LeftButton ? checkBoxAt(event->position().toPoint()) : QModelIndex();
    if (checkBox.isValid()) {
        emit checkBoxClicked(checkBox);
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void OverviewGrid::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(indexAt(event->position().toPoint()));
    QListView::mouseMoveEvent(event);
}

void OverviewGrid::leaveEvent(QEvent* event)
{
    setHovered({});
    QListView::leaveEvent(event);
}

void OverviewGrid::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    emit scrolled();
}

QModelIndex OverviewGrid::checkBoxAt(QPoint point) const
{
    if (!showsCheckBoxes_)
        return {};
    const QModelIndex index = indexAt(point);
    return index.isValid() && overview::hitsCheckBox(visualRect(index), point) ? index : QModelIndex();
}

void OverviewGrid::setHovered(const QModelIndex& index)
{
    if (index == QModelIndex(hovered_))
        return;
    hovered_ = index;
    emit hoveredItemChanged(index);
}

} // namespace glimmora
