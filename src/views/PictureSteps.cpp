/*
 * Turns keys and wheel turns into steps through a picture list, and applies a step to an index
 * within that list.
 */
#include "PictureSteps.h"

#include <Qt>

#include <algorithm>

namespace glimmora {
namespace {

// One notch of a common mouse wheel: 15 degrees.
constexpr int notchAngle = 120;

} // namespace

PictureStep wholePictureStep(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        return PictureStep::Previous;
    case Qt::Key_Home:
        return PictureStep::First;
    case Qt::Key_End:
        return PictureStep::Last;
    case Qt::Key_Space:
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return PictureStep::Next;
    default:
        return PictureStep::None;
    }
}

PictureStep sidewaysStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        return PictureStep::Previous;
    case Qt::Key_Right:
    case Qt::Key_Space:
        return PictureStep::Next;
    case Qt::Key_Home:
        return PictureStep::First;
    case Qt::Key_End:
        return PictureStep::Last;
    default:
        return PictureStep::None;
    }
}

int steppedIndex(PictureStep step, int current, int count)
{
    // An empty list has no index: the result is −1.
    if (count <= 0)
        return -1;
    switch (step) {
    case PictureStep::None:
        break;
    case PictureStep::Previous:
        current -= 1;
        break;
    case PictureStep::Next:
        current += 1;
        break;
    case PictureStep::First:
        current = 0;
        break;
    case PictureStep::Last:
        current = count - 1;
        break;
    }
    // Clamping holds the ends. In 5 pictures, Next from 4 stays 4 and Previous from 0 stays 0.
    return std::clamp(current, 0, count - 1);
}

int WheelNotches::add(int angleDelta)
{
    rest_ += angleDelta;
    // Division truncates toward zero, so the rest keeps its sign. Adding 60 twice gives 0 notches,
    // then 1; adding −130 gives −1 notch with −10 left over.
    const int notches = rest_ / notchAngle;
    rest_ -= notches * notchAngle;
    return notches;
}

} // namespace glimmora
