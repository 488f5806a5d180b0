/*
 * Does the arithmetic for the preview strip: how many tiles fit a width, and which picture the
 * first tile shows so that the current one sits in a middle slot, kept within the list's ends.
 */
#include "StripWindow.h"

#include <algorithm>

namespace glimmora {

namespace {

// The tile the current picture goes to, counted from 0.
int currentSlot(int visible) {
    return visible >= 3 ? (visible - 1) / 2 : 1;
}

} // namespace

int StripWindow::visibleTiles(int pictures, int clientWidth) {
    // n tiles need n * tileStep - gap plus both margins, so for a width of 650, (8 + 650 - 6) /
    // 108 = 6 tiles fit.
    return std::max(0, std::min(pictures, (gap + clientWidth - 2 * margin) / tileStep));
}

int StripWindow::lastFirst(int pictures, int visible) {
    return std::max(0, pictures - visible);
}

int StripWindow::firstVisible(int pictures, int visible, int current) {
    const int slot = currentSlot(visible);
    int first = 0;
    if (current < slot)
        first = 0;
    else if (current < pictures - slot)
        first = visible == 1 ? current : current - slot;
    else
        first = pictures - visible;
    return std::clamp(first, 0, lastFirst(pictures, visible));
}

} // namespace glimmora
