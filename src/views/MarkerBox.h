#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace glimmora {

class PictureList;

// The 13 × 13 check box the picture views show on a picture while markers are in use.
inline constexpr int markerBoxSide = 13;

// The box, ticked by three strokes when the picture is marked.
void paintMarkerBox(QPainter& painter, QPoint topLeft, bool marked);

// A click on the box: marks the picture, or unmarks it when it is marked.
void toggleMarker(PictureList& marked, const QString& path);

} // namespace glimmora
