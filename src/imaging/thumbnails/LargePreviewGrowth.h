#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace glimmora {

// How the large preview grows out of a tile once the mouse rests on it: a timer ticks every
// tickMilliseconds; at loadTick the picture is loaded; from the next tick on the preview grows
// from about the tile's size, faster with every tick, until its larger side is the picture's.
class LargePreviewGrowth {
public:
    static constexpr int tickMilliseconds = 20;
    static constexpr int loadTick = 20;

    enum class Step {
        Wait,  // nothing to do yet
        Load,  // load the picture and tell its size to begin()
        Grow,  // show the picture at shownSize()
    };

    // Starts counting from 0 again, for another item under the mouse.
    void restart() { *this = LargePreviewGrowth(); }

    // Counts one tick of the timer and tells what it asks for.
    Step tick();

    // The size of the picture loaded at the load tick; false (and no growing) when it is no
    // larger than a tile in one side, so that a preview would show nothing new; it then ends.
    bool begin(QSize picture);

    // The picture's size scaled to the side reached: 0 × 0 before it grows.
    QSize shownSize() const;
    // While it grows the timer goes on.
    bool isGrowing() const { return side_ < target_; }

private:
    int ticks_ = 0;
    QSize picture_;
    int target_ = 0;  // the picture's larger side
    int side_ = 0;    // the larger side shown now
};

// Where the preview window of the size goes: centred on the anchor (the tile's centre), moved by
// the least amount that keeps it inside the visible area. None when it does not fit in the area.
std::optional<QRect> largePreviewPlace(QSize shown, QPoint anchor, const QRect& visibleArea);

} // namespace glimmora
