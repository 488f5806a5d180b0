/*
 * Works out which list index each half of the side-by-side view shows, keeping a held picture by
 * its path so that it is found again by path each time the list changes.
 */
#include "SideBySideHold.h"

namespace glimmora {

SideBySideHold::Shown SideBySideHold::shown(const PathArray& pictures) const {
    const int count = pictures.count();
    if (count == 0)
        return {};
    const int current = pictures.currentIndex() >= 0 && pictures.currentIndex() < count ? pictures.currentIndex() : 0;
    if (count == 1)
        return {current, -1};
    const int held = isHolding() ? pictures.find(heldPath_) : -1;
    if (held < 0)
        return {current, (current + 1) % count};
    // The other half follows the current picture, or the one after it while the held picture is
    // the current one.
    const int other = current == held ? (current + 1) % count : current;
    // With 5 pictures, current 2 and picture 4 held on the Right, the halves are {2, 4}; once 4
    // becomes current they are {0, 4}.
    return heldHalf_ == Left ? Shown{held, other} : Shown{other, held};
}

bool SideBySideHold::toggle(Half half, const QString& path) {
    if (isHeld(path)) {
        release();
        return true;
    }
    heldPath_ = path;
    heldHalf_ = half;
    return false;
}

bool SideBySideHold::releaseIfGone(const PathArray& pictures) {
    if (!isHolding() || pictures.contains(heldPath_))
        return false;
    release();
    return true;
}

void SideBySideHold::rename(const QString& oldPath, const QString& newPath) {
    if (isHeld(oldPath))
        heldPath_ = newPath;
}

} // namespace glimmora
