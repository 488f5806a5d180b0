/*
 * Keeps a picture's offset within its allowed range and measures how far the picture can scroll.
 */
#include "PictureScrolling.h"

#include <algorithm>

namespace glimmora {
namespace {

int clampedOffset(int offset, int pictureLength, int viewLength) {
    const int slack = viewLength - pictureLength;
    // A picture 800 wide in a view 600 wide gives a slack of −200 and the range [−200, 0]; a
    // picture 400 wide gives [0, 200].
    return std::clamp(offset, std::min(0, slack), std::max(0, slack));
}

} // namespace

QPoint clampedPictureOffset(QPoint offset, QSize picture, QSize view) {
    return QPoint(clampedOffset(offset.x(), picture.width(), view.width()),
                  clampedOffset(offset.y(), picture.height(), view.height()));
}

QSize scrollOverflow(QSize picture, QSize view) {
    return (picture - view).expandedTo(QSize(0, 0));
}

} // namespace glimmora
