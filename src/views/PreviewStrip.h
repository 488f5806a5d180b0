#pragma once

#include "CurrentList.h"

#include "imaging/thumbnails/ThumbnailPicture.h"

#include <QPoint>
#include <QWidget>

class QScrollBar;

namespace glimmora {

class FormatRegistry;
class PictureList;
class SettingsStore;

// One row of thumbnails of the current list under the picture view, the current picture framed
// in the middle slot, each tile with its name under it, and the position of the focused picture.
// Tiles are loaded as they are painted; their picture keeps PreviewCacheSize of them, so that
// stepping back and forth decodes nothing again.
class PreviewStrip final : public QWidget {
    Q_OBJECT

public:
    PreviewStrip(CurrentList current, PictureList& marked, SettingsStore& settings, const FormatRegistry& formats,
                 QWidget* parent = nullptr);

    // The list's current picture changed: it is focused and the strip moves it to the middle slot.
    void showPicture(int index);
    // The list changed in another way (filled anew, a picture added or removed, the settings).
    void refresh();

    int firstVisible() const { return first_; }
    int visibleTiles() const;
    int focused() const { return focused_; }
    // Moves the focus frame to the picture at index, scrolling the strip as far as it needs;
    // Enter then makes it the current picture.
    void moveFocus(int index);
    // Scrolls the strip by whole pages of tiles, back for a negative count.
    void scrollPages(int pages);
    // The picture index of the tile at the point, -1 beside the tiles.
    int tileAt(QPoint position) const;
    QRect tileRect(int slot) const;
    // Where the check box of the tile in this slot sits.
    QRect markerBoxRect(int slot) const;
    QScrollBar& scrollBar() { return *scrollBar_; }
    // No tool tip while a show runs.
    void setShowRunning(bool running);
    // The index of the tile whose tool tip is shown, -1 for none.
    int tooltipIndex() const { return tooltipIndex_; }

signals:
    // A click on a tile: its picture is to become the current one.
    void currentPictureChosen(int index);
    // A check box changed the marked list.
    void markersChanged();
    void markerMenuRequested(QPoint globalPosition);
    // The menu of a tile: its thumbnail, sound, colour profile, orientation and picture data.
    void tileMenuRequested(int index, QPoint globalPosition);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int textHeight() const;
    int pictureCount() const;
    bool markersShown() const;
    // The slot whose check box holds the point, -1 when none does.
    int markerBoxAt(QPoint position) const;
    void paintTile(QPainter& painter, int slot);
    void paintName(QPainter& painter, int slot, const QString& path);
    void paintFrames(QPainter& painter, int slot, int index);
    void paintPosition(QPainter& painter);
    void showTooltip(QPoint position, QPoint globalPosition);
    void setFirstVisible(int first);
    void updateScrollBar();

    CurrentList current_;
    PictureList& marked_;
    SettingsStore& settings_;
    const FormatRegistry& formats_;
    ThumbnailPicture picture_;
    QScrollBar* scrollBar_ = nullptr;
    int first_ = 0;
    int focused_ = 0;
    int tooltipIndex_ = -1;
    bool showRunning_ = false;
};

} // namespace glimmora
