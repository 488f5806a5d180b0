#pragma once

#include "imaging/resampling/ScaleRatio.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace glimmora {

inline constexpr int minimumZoomLevel = 1;
inline constexpr int maximumZoomLevel = 5;
// How far a move button shifts the zoomed picture.
inline constexpr int zoomMoveStep = 40;

// The scale of a zoom level, (2L + 6) / 8: 100 % at level 1 up to 200 % at level 5. Levels
// outside 1..5 count as the nearest of them.
ScaleRatio zoomScale(int level);
// The zoomed picture's size at a level, from the picture's full size.
QSize zoomedSize(QSize fullPicture, int level);

// The texts of the level list ("100%" .. "200%"): only the first when the picture's format
// cannot decode at other scales.
QStringList zoomLevelTexts(bool formatZooms);

// The zoom level and the zoomed picture's offset in the view (see clampedPictureOffset).
struct ZoomPosition {
    int level = minimumZoomLevel;
    QPoint offset;

    bool operator==(const ZoomPosition&) const = default;
};

// One level up or down, the offsets adjusted so that the middle of the view stays about where
// it was; unchanged at the last level.
ZoomPosition zoomedIn(ZoomPosition position, QSize fullPicture, QSize view);
ZoomPosition zoomedOut(ZoomPosition position, QSize fullPicture, QSize view);

enum class ZoomMove { Left, Right, Up, Down };
QPoint movedZoomOffset(QPoint offset, ZoomMove move);

// The overview of the whole picture in the view's upper left corner: a reduction by a whole
// factor that keeps large pictures near 150 × 100 pixels and smaller ones at a tenth.
int overviewReduction(QSize fullPicture);
QRect overviewRect(QSize fullPicture);
// The frame in the overview around the part of the picture that the view shows.
QRect overviewMarkedPart(QSize fullPicture, ZoomPosition position, QSize view);
// Dragging inside the overview moves the marked part with the pointer: the zoomed picture's
// offset changes the other way, by the movement enlarged to the zoomed picture.
QPoint overviewDragOffsetChange(QPoint pointerMovement, QSize fullPicture, int level);

} // namespace glimmora
