#pragma once

#include "imaging/thumbnails/LargePreviewGrowth.h"
#include "imaging/thumbnails/LargePreviewPicture.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace glimmora {

class FormatRegistry;

// The larger picture that grows out of a tile while the mouse rests on it: a frameless tool
// window that never takes the focus nor the pointer, which stays with the list beneath. Once the mouse has rested (LargePreviewGrowth's load tick)
// the picture is loaded; it then grows from about the tile's size, centred on the tile and kept
// inside the visible part of the list, until it has its own size (at most 300 × 300). A picture
// no larger than a tile in one side shows no preview.
class LargePreviewWindow : public QWidget {
    Q_OBJECT

public:
    // The window stays above the list's window.
    LargePreviewWindow(const FormatRegistry& formats, QWidget* list);

    // Starts over for the picture; anchor (the tile's centre) and visibleArea are in screen
    // coordinates.
    void showPreview(const QString& path, QPoint anchor, const QRect& visibleArea);
    // Stops the growth and hides the window.
    void hidePreview();

    const QString& path() const { return path_; }
    bool isGrowing() const { return timer_.isActive(); }

signals:
    // The preview went away; the list repaints what it covered.
    void previewHidden();
    // The preview has reached its full size (or as much of it as the area holds).
    void grown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    // Loads the picture; false when there is nothing to show.
    bool load();
    void grow();

    const FormatRegistry& formats_;
    LargePreviewPicture picture_;
    LargePreviewGrowth growth_;
    QTimer timer_;
    QImage loaded_;
    QImage shown_;
    QString path_;
    QPoint anchor_;
    QRect visibleArea_;
};

} // namespace glimmora
