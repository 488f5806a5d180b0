/*
 * Builds the steps by which each full-screen effect uncovers a new frame, each step naming
 * rectangles of the new frame to copy and a pause after them. chooseTransition picks one effect
 * allowed by the mask bits; transitionSteps turns it into steps whose pauses scale with the
 * squared delay and appends a step that copies the whole frame. Each band and cell is intersected
 * with the frame and empty pieces are dropped, so a step may carry only its pause.
 */
#include "ShowTransitions.h"

#include <algorithm>
#include <array>
#include <bit>

namespace glimmora {
namespace {

// With 7 effects this is 0x7F; mask bits above it are ignored.
constexpr int knownEffectBits = (1 << transitionEffectCount) - 1;

// Bands across the frame: rows run the full width, columns the full height.
enum class BandAxis { Rows, Columns };

int lengthAlong(BandAxis axis, QSize frame) {
    return axis == BandAxis::Rows ? frame.height() : frame.width();
}

QRect band(BandAxis axis, int start, int thickness, QSize frame) {
    const QRect whole(QPoint(0, 0), frame);
    const QRect unclipped = axis == BandAxis::Rows ? QRect(0, start, frame.width(), thickness)
                                                   : QRect(start, 0, thickness, frame.height());
    return unclipped.intersected(whole);
}

void addPiece(QList<QRect>& pieces, const QRect& piece) {
    if (!piece.isEmpty())
        pieces.append(piece);
}

// Passes of 2-pixel bands one tenth of the frame apart, each pass two pixels further on.
QList<TransitionStep> shutterSteps(BandAxis axis, QSize frame, int pauseUnit) {
    const int length = lengthAlong(axis, frame);
    // For a height of 600 the spacing is 60, giving 30 passes at offsets 0, 2 .. 58, each with 10
    // bands; below 10 pixels the spacing falls to 1.
    const int spacing = std::max(1, length / 10);
    QList<TransitionStep> steps;
    for (int first = 0; first < spacing; first += 2) {
        TransitionStep step{{}, 2 * pauseUnit};
        for (int total = 0; total < length; total += spacing)
            addPiece(step.pieces, band(axis, first + total, 2, frame));
        steps.append(step);
    }
    return steps;
}

// A 4-pixel band at the position and its mirror image from the frame's far edge; in the middle
// the two are one.
TransitionStep mirroredBands(BandAxis axis, int position, QSize frame, int pauseUnit) {
    TransitionStep step{{}, pauseUnit};
    // The mirror starts at length - position: for length 600, position 0 mirrors to 600, which
    // clips away, and position 4 covers 596..599.
    const int mirrored = lengthAlong(axis, frame) - position;
    addPiece(step.pieces, band(axis, position, 4, frame));
    if (mirrored != position)
        addPiece(step.pieces, band(axis, mirrored, 4, frame));
    return step;
}

QList<TransitionStep> edgesToCentreSteps(BandAxis axis, QSize frame, int pauseUnit) {
    const int length = lengthAlong(axis, frame);
    QList<TransitionStep> steps;
    // For length 600 the positions run 0, 4 .. 300; at 300 the mirror equals the position and only
    // one band is added.
    for (int position = 0; position < length / 2 + 4; position += 4)
        steps.append(mirroredBands(axis, position, frame, pauseUnit));
    return steps;
}

QList<TransitionStep> centreToEdgesSteps(BandAxis axis, QSize frame, int pauseUnit) {
    const int length = lengthAlong(axis, frame);
    QList<TransitionStep> steps;
    for (int position = length / 2; position >= -4; position -= 4)
        steps.append(mirroredBands(axis, position, frame, pauseUnit));
    return steps;
}

// The cells of a 10 × 10 grid of ninths of the frame in random order; the grid overhangs the
// frame, so the last row and column are clipped or fall outside.
QList<TransitionStep> randomPatternSteps(QSize frame, int pauseUnit, RandomSource& random) {
    constexpr int gridSide = 10;
    constexpr int cellCount = gridSide * gridSide;
    const int cellWidth = std::max(1, frame.width() / 9);
    const int cellHeight = std::max(1, frame.height() / 9);
    const QRect whole(QPoint(0, 0), frame);
    std::array<bool, cellCount> shown{};
    QList<TransitionStep> steps;
    for (int count = 0; count < cellCount; ++count) {
        // next() gives 0..32767, so r * 100 / 32767 is 0..100 and the modulo folds 100 onto 0; a
        // cell already shown gives way to the next free one, wrapping at 100.
        int cell = (random.next() * cellCount / RandomSource::maximum) % cellCount;
        for (int tries = 0; shown[cell] && tries < cellCount; ++tries)
            cell = (cell + 1) % cellCount;
        shown[cell] = true;
        TransitionStep step{{}, pauseUnit};
        // For a width of 900 a cell is 100 wide and column 9 starts at 900, so its cells fall
        // outside and their steps keep only a pause.
        const QRect rectangle(cellWidth * (cell % gridSide), cellHeight * (cell / gridSide), cellWidth, cellHeight);
        addPiece(step.pieces, rectangle.intersected(whole));
        steps.append(step);
    }
    return steps;
}

QList<TransitionStep> effectSteps(TransitionEffect effect, QSize frame, int pauseUnit, RandomSource& random) {
    switch (effect) {
    case TransitionEffect::ShutterHorizontal:
        return shutterSteps(BandAxis::Rows, frame, pauseUnit);
    case TransitionEffect::ShutterVertical:
        return shutterSteps(BandAxis::Columns, frame, pauseUnit);
    case TransitionEffect::TopBottomToCentre:
        return edgesToCentreSteps(BandAxis::Rows, frame, pauseUnit);
    case TransitionEffect::CentreToTopBottom:
        return centreToEdgesSteps(BandAxis::Rows, frame, pauseUnit);
    case TransitionEffect::SidesToCentre:
        return edgesToCentreSteps(BandAxis::Columns, frame, pauseUnit);
    case TransitionEffect::CentreToSides:
        return centreToEdgesSteps(BandAxis::Columns, frame, pauseUnit);
    case TransitionEffect::RandomPattern:
        return randomPatternSteps(frame, pauseUnit, random);
    }
    return {};
}

} // namespace

std::optional<TransitionEffect> chooseTransition(int mask, RandomSource& random) {
    const unsigned effects = unsigned(mask & knownEffectBits);
    const int count = std::popcount(effects);
    if (count == 0)
        return std::nullopt;
    // The min guards r = 32767, where the product would equal count. Mask 0b101 with r 20000 gives
    // 2 * 20000 / 32767 = 1, the second set bit, TopBottomToCentre.
    const int chosen = std::min(count - 1, count * random.next() / RandomSource::maximum);
    int seen = 0;
    for (int bit = 0; bit < transitionEffectCount; ++bit) {
        // seen advances only on set bits, so the loop stops at the chosen-th allowed effect in bit
        // order.
        if ((effects & (1u << bit)) != 0 && seen++ == chosen)
            return TransitionEffect(bit);
    }
    return std::nullopt;
}

int transitionPauseUnit(int transitionsDelay) {
    // Delay 3 gives 9 ms and 10 gives 100 ms; 0 or 11 fall back to 1 ms.
    const int delay = transitionsDelay >= 1 && transitionsDelay <= 10 ? transitionsDelay : 1;
    return delay * delay;
}

QList<TransitionStep> transitionSteps(TransitionEffect effect, QSize frame, int transitionsDelay,
                                      RandomSource& random) {
    QList<TransitionStep> steps = effectSteps(effect, frame, transitionPauseUnit(transitionsDelay), random);
    TransitionStep whole;
    // The closing step has no pause and covers whatever the effect left; for an empty frame it
    // holds no piece.
    addPiece(whole.pieces, QRect(QPoint(0, 0), frame));
    steps.append(whole);
    return steps;
}

} // namespace glimmora
