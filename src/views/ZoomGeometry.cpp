/*
 * Provides zoom arithmetic as plain functions. A level gives the scale (2 * level + 6) / 8, so
 * each level adds a quarter: level 1 is 8/8 and level 3 is 12/8. The zoomed picture's offset is
 * kept across level changes, moved in fixed steps, and mapped to and from a small overview whose
 * size is the full size divided by overviewReduction().
 */
#include "ZoomGeometry.h"

#include <algorithm>

namespace glimmora {
namespace {

enum class ZoomDirection { In, Out };

int clampedLevel(int level) {
    return std::clamp(level, minimumZoomLevel, maximumZoomLevel);
}

// The offset along one side after the level changed to newLevel, in integer arithmetic from
// left to right, so that zooming in and out again comes back close to where it began.
int adjustedOffset(int offset, int newLevel, int fullLength, int viewLength, ZoomDirection direction) {
    // Zooming in to newLevel 2 with offset -100, fullLength 800 and viewLength 600: 12 * 800 / 8 =
    // 1200 is not below 600, the divisor is 10, and the offset becomes -100 + (-200 / 10) - 600 /
    // 10 = -180. With fullLength 300, 450 is below 600 and the offset becomes -100 - 30. Integer
    // division truncates, and the products are taken in 64 bits.
    const qint64 sign = direction == ZoomDirection::In ? 1 : -1;
    const qint64 divisor = direction == ZoomDirection::In ? 2 * newLevel + 6 : 2 * newLevel + 10;
    if ((2 * newLevel + 8) * qint64(fullLength) / 8 < viewLength)
        return int(offset - sign * (fullLength / divisor));
    return int(offset + sign * (2 * qint64(offset) / divisor) - sign * (viewLength / divisor));
}

ZoomPosition changedLevel(ZoomPosition position, int newLevel, QSize fullPicture, QSize view,
                          ZoomDirection direction) {
    const QPoint offset(adjustedOffset(position.offset.x(), newLevel, fullPicture.width(), view.width(), direction),
                        adjustedOffset(position.offset.y(), newLevel, fullPicture.height(), view.height(), direction));
    return {newLevel, offset};
}

// A length of the zoomed picture in overview pixels.
int zoomedToOverview(int length, int level, int reduction) {
    const ScaleRatio scale = zoomScale(level);
    // A zoomed length is taken back to full pixels and then divided by the reduction: 1000 at 16/8
    // with a reduction of 10 gives 1000 * 8 / 160 = 50.
    return int(qint64(length) * scale.denominator / (qint64(scale.numerator) * reduction));
}

} // namespace

ScaleRatio zoomScale(int level) {
    // Levels outside the range are clamped first.
    return {2 * clampedLevel(level) + 6, 8};
}

QSize zoomedSize(QSize fullPicture, int level) {
    const ScaleRatio scale = zoomScale(level);
    return QSize(int(scaledLength(fullPicture.width(), scale)), int(scaledLength(fullPicture.height(), scale)));
}

QStringList zoomLevelTexts(bool formatZooms) {
    QStringList texts;
    // Without format zooms, only the lowest level is listed.
    const int lastLevel = formatZooms ? maximumZoomLevel : minimumZoomLevel;
    for (int level = minimumZoomLevel; level <= lastLevel; ++level) {
        const ScaleRatio scale = zoomScale(level);
        // The text is 100 times the scale in whole percent, so 12/8 gives 150%.
        texts.append(QStringLiteral("%1%").arg(100 * scale.numerator / scale.denominator));
    }
    return texts;
}

ZoomPosition zoomedIn(ZoomPosition position, QSize fullPicture, QSize view) {
    // At the highest level the position comes back unchanged, offset included.
    if (position.level >= maximumZoomLevel)
        return position;
    return changedLevel(position, clampedLevel(position.level + 1), fullPicture, view, ZoomDirection::In);
}

ZoomPosition zoomedOut(ZoomPosition position, QSize fullPicture, QSize view) {
    if (position.level <= minimumZoomLevel)
        return position;
    return changedLevel(position, clampedLevel(position.level - 1), fullPicture, view, ZoomDirection::Out);
}

QPoint movedZoomOffset(QPoint offset, ZoomMove move) {
    switch (move) {
    case ZoomMove::Left:
        return offset - QPoint(zoomMoveStep, 0);
    case ZoomMove::Right:
        return offset + QPoint(zoomMoveStep, 0);
    case ZoomMove::Up:
        return offset - QPoint(0, zoomMoveStep);
    case ZoomMove::Down:
        return offset + QPoint(0, zoomMoveStep);
    }
    return offset;
}

int overviewReduction(QSize fullPicture) {
    // A 3000 by 2000 picture gives 20 both ways and a 150 by 100 overview. Anything up to 1500 by
    // 1000 is reduced by 10, and otherwise the larger of the two ratios is used.
    const int byWidth = fullPicture.width() > 1500 ? fullPicture.width() / 150 : 10;
    const int byHeight = fullPicture.height() > 1000 ? fullPicture.height() / 100 : 10;
    return std::max({byWidth, byHeight, 1});
}

QRect overviewRect(QSize fullPicture) {
    const int reduction = overviewReduction(fullPicture);
    return QRect(0, 0, fullPicture.width() / reduction, fullPicture.height() / reduction);
}

QRect overviewMarkedPart(QSize fullPicture, ZoomPosition position, QSize view) {
    const QRect zoomed(QPoint(0, 0), zoomedSize(fullPicture, position.level));
    // The offset is where the zoomed picture's corner sits in the view, so the view covers the
    // zoomed picture from -offset. Any part of the view beyond the picture is cut away.
    const QRect shown = QRect(-position.offset, view).intersected(zoomed);
    const int reduction = overviewReduction(fullPicture);
    const QPoint topLeft(zoomedToOverview(shown.left(), position.level, reduction),
                         zoomedToOverview(shown.top(), position.level, reduction));
    // The far edge is left + width rather than right(), because QRect's right() lies one pixel
    // inside.
    const QPoint bottomRight(zoomedToOverview(shown.left() + shown.width(), position.level, reduction),
                             zoomedToOverview(shown.top() + shown.height(), position.level, reduction));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()))
        .intersected(overviewRect(fullPicture));
}

QPoint overviewDragOffsetChange(QPoint pointerMovement, QSize fullPicture, int level) {
    const int reduction = overviewReduction(fullPicture);
    const ScaleRatio scale = zoomScale(level);
    const auto enlarged = [&](int movement) {
        // A pointer move in the overview is scaled up by the reduction and the zoom, then
        // reversed, because dragging the mark right shows parts further right, which lowers the
        // offset. For example, 5 pixels with a reduction of 10 at 12/8 give 5 * -10 * 12 / 8 =
        // -75.
        return int(qint64(movement) * -reduction * scale.numerator / scale.denominator);
    };
    return QPoint(enlarged(pointerMovement.x()), enlarged(pointerMovement.y()));
}

} // namespace glimmora
