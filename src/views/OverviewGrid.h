#pragma once

#include <QListView>
#include <QPersistentModelIndex>

namespace glimmora {

// The grid of the overview page: an icon-mode list of fixed cells that tells which item the mouse
// is over, takes clicks on the marker check boxes before they reach the selection, and says when
// it scrolled. Dragging selected items hands their files over as URLs.
class OverviewGrid : public QListView {
    Q_OBJECT

public:
    explicit OverviewGrid(QWidget* parent = nullptr);

    void setShowsCheckBoxes(bool shows) { showsCheckBoxes_ = shows; }
    // The first item the viewport shows, -1 when there is none.
    int firstVisibleRow() const;

signals:
    // The item under the mouse changed; invalid when the mouse left the items.
    void hoveredItemChanged(const QModelIndex& index);
    void checkBoxClicked(const QModelIndex& index);
    // A right click, on the item's check box or elsewhere on an item.
    void markerMenuRequested(const QPoint& globalPosition);
    void pictureMenuRequested(const QPoint& globalPosition);
    // Scrolled or pressed: the large preview goes away.
    void scrolled();
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The item whose check box is at the point, or an invalid index.
    QModelIndex checkBoxAt(QPoint point) const;
    void setHovered(const QModelIndex& index);

    bool showsCheckBoxes_ = true;
    QPersistentModelIndex hovered_;
};

} // namespace glimmora
