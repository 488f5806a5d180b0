/*
 * Paints the 13-pixel marker box with its optional tick, and toggles a picture's marker by passing
 * reverseMarker an array that holds only that path.
 */
#include "MarkerBox.h"

#include "catalogue/MarkedList.h"

#include <QPainter>

namespace glimmora {

void paintMarkerBox(QPainter& painter, QPoint topLeft, bool marked) {
    const QRect box(topLeft, QSize(markerBoxSide, markerBoxSide));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(box, Qt::white);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    // The outline is shrunk by one pixel on the right and bottom, so that the pen's edge stays
    // inside the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (marked) {
        // A tick three pixels thick, one stroke per row of it.
        for (int stroke = 0; stroke < 3; ++stroke) {
            const QPoint shift(0, stroke);
            // Each stroke runs down from (3, 5) to (5, 7), then up to (9, 3); with shifts of 0 to
            // 2 rows, the lowest point is (5, 9) inside the 13-pixel box.
            painter.drawLine(box.topLeft() + QPoint(3, 5) + shift, box.topLeft() + QPoint(5, 7) + shift);
            painter.drawLine(box.topLeft() + QPoint(5, 7) + shift, box.topLeft() + QPoint(9, 3) + shift);
        }
    }
    painter.restore();
}

void toggleMarker(PictureList& marked, const QString& path) {
    PathArray picture;
    picture.add(path);
    reverseMarker(marked, picture);
}

} // namespace glimmora
