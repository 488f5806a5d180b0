#pragma once

#include "RandomSource.h"

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

namespace glimmora {

// The effects by which a new picture replaces the old one in full screen; the value is the
// effect's bit in the setting TransitionsMask.
enum class TransitionEffect {
    ShutterHorizontal = 0,
    ShutterVertical = 1,
    TopBottomToCentre = 2,
    CentreToTopBottom = 3,
    SidesToCentre = 4,
    CentreToSides = 5,
    RandomPattern = 6,
};

inline constexpr int transitionEffectCount = 7;

// One effect among those whose bits the mask sets, each about equally often; nothing when the
// mask sets none of the known bits.
std::optional<TransitionEffect> chooseTransition(int mask, RandomSource& random);

// A step of an effect: the parts of the new frame that go to the screen, then a wait.
struct TransitionStep {
    QList<QRect> pieces;  // all inside the frame, none empty
    int pauseMilliseconds = 0;

    bool operator==(const TransitionStep&) const = default;
};

// The pause unit of the effects in milliseconds: the square of TransitionsDelay (1 fast .. 10
// slow; anything else counts as 1).
int transitionPauseUnit(int transitionsDelay);

// Every step of the effect on a frame of this size, ending with a step that copies the whole
// frame. The random pattern draws its cells from the random source.
QList<TransitionStep> transitionSteps(TransitionEffect effect, QSize frame, int transitionsDelay,
                                      RandomSource& random);

} // namespace glimmora
