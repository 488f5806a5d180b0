#pragma once

#include <QSize>
#include <Qt>

namespace glimmora {

// The automatic scrolling of a panorama shown in picture-only mode: along the picture's long
// side from its beginning, a step per tick of the window's 50 ms timer, until the end is reached
// or the user scrolls.
class PanoramaScroll {
public:
    static constexpr int tickMilliseconds = 50;

    // Pixels per tick at a speed (PanoramaAutoScrollSpeed): the speed itself below 6, twice it
    // from 6 on.
    static int stepFor(int speed);

    // The shown (fitted) panorama and the view; it scrolls when the speed is positive.
    PanoramaScroll(QSize picture, QSize view, int speed);

    Qt::Orientation direction() const { return direction_; }
    // How far the panorama has moved: its offset in the view is minus this along the direction.
    int position() const { return position_; }
    bool isRunning() const { return running_; }

    // One timer tick; stops the scrolling (and returns false) when the position no longer changes.
    bool tick();
    // The user scrolled.
    void stop() { running_ = false; }

private:
    Qt::Orientation direction_;
    int end_;
    int step_;
    int position_ = 0;
    bool running_;
};

} // namespace glimmora
