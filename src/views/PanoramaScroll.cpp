/*
 * Scrolls a panorama along its longer side, a square picture counting as horizontal, from 0 to the
 * overflow beyond the view. Each tick advances by the step, clamped at that end, and the first
 * tick that cannot move stops it.
 */
#include "PanoramaScroll.h"

#include <algorithm>

namespace glimmora {

int PanoramaScroll::stepFor(int speed) {
    // Speed 5 gives 5 pixels, speed 6 gives 12; a speed of 0 or below never starts.
    return speed < 6 ? speed : 2 * speed;
}

PanoramaScroll::PanoramaScroll(QSize picture, QSize view, int speed)
    : direction_(picture.width() >= picture.height() ? Qt::Horizontal : Qt::Vertical),
      end_(direction_ == Qt::Horizontal ? std::max(0, picture.width() - view.width())
                                        : std::max(0, picture.height() - view.height())),
      step_(stepFor(speed)),
      running_(speed > 0) {}

bool PanoramaScroll::tick() {
    if (!running_)
        return false;
    const int next = std::min(position_ + step_, end_);
    // Also stops on the first tick when the picture fits the view, as the end is then 0.
    if (next == position_) {
        running_ = false;
        return false;
    }
    position_ = next;
    return true;
}

} // namespace glimmora
