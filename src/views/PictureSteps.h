#pragma once

namespace glimmora {

// A move through the current list that a key or the wheel asks of a picture screen.
enum class PictureStep { None, Previous, Next, First, Last };

// The step of a key in a screen that shows whole pictures (picture only, the side-by-side view):
// Backspace, Page Up, Left and Up go back, Home and End to the ends, Space, Page Down, Right and
// Down on.
PictureStep wholePictureStep(int key);

// The step of a key in a screen whose Up, Down, Page Up and Page Down have other work (the
// standard view's strip, the picture-data list): Left and Backspace go back, Right and Space on,
// Home and End to the ends.
PictureStep sidewaysStep(int key);

// The picture a step leads to from current in a list of count pictures; it stays in the list.
int steppedIndex(PictureStep step, int current, int count);

// Whole notches of the wheel. A wheel or touchpad that reports finer turns adds them up until
// they make a notch, so that one notch is one step however the turn arrives.
class WheelNotches {
public:
    // Adds a turn (in eighths of a degree, positive away from the user) and returns the whole
    // notches it completes.
    int add(int angleDelta);

private:
    int rest_ = 0;
};

} // namespace glimmora
