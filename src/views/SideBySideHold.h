#pragma once

#include "catalogue/PathArray.h"

#include <QString>

namespace glimmora {

// The pictures of the side-by-side view's two halves: the current picture and the next one,
// except that a held picture keeps its half while the other half follows the current picture.
class SideBySideHold {
public:
    enum Half { Left = 0, Right = 1 };

    // The index each half shows; -1 for a half that shows nothing.
    struct Shown {
        int left = -1;
        int right = -1;
        int at(Half half) const { return half == Left ? left : right; }
        bool operator==(const Shown&) const = default;
    };

    // "Hold this picture" needs a third picture to step through beside the held one.
    static bool canHold(int pictures) { return pictures >= 3; }

    Shown shown(const PathArray& pictures) const;

    bool isHeld(const QString& path) const { return !heldPath_.isEmpty() && heldPath_ == path; }
    bool isHolding() const { return !heldPath_.isEmpty(); }
    Half heldHalf() const { return heldHalf_; }

    // The command on the picture of a half: releases the held picture (returning true: it becomes
    // the current picture), or holds this one in its half.
    bool toggle(Half half, const QString& path);
    void release() { heldPath_.clear(); }
    // A held picture that left the list is released; returns whether it was.
    bool releaseIfGone(const PathArray& pictures);
    // The held picture keeps its hold under its new name.
    void rename(const QString& oldPath, const QString& newPath);

private:
    QString heldPath_;
    Half heldHalf_ = Left;
};

} // namespace glimmora
