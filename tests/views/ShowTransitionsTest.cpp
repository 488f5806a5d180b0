/*
 * Tests how transitions between pictures are chosen and cut into steps. RandomSource gives a
 * repeatable stream for a seed, and chooseTransition picks one effect from the known bits of a
 * mask, or none. transitionSteps turns an effect, a frame size and a delay into timed steps of
 * rectangles to copy, closed by one copy of the whole frame. The helpers count choices over many
 * draws, drop the closing step, and join all pieces into one region.
 */
#include "views/ShowTransitions.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <map>

namespace glimmora {
namespace {

// A fixed seed makes the choice counts and the random cell order the same on every run.
constexpr quint32 fixedSeed = 20240229;

std::map<TransitionEffect, int> choicesOf(int mask, int draws) {
    RandomSource random(fixedSeed);
    std::map<TransitionEffect, int> counts;
    for (int draw = 0; draw < draws; ++draw) {
        const std::optional<TransitionEffect> effect = chooseTransition(mask, random);
        EXPECT_TRUE(effect.has_value()) << "mask " << mask;
        if (effect)
            ++counts[*effect];
    }
    return counts;
}

// The steps before the closing copy of the whole frame.
QList<TransitionStep> piecewiseSteps(TransitionEffect effect, QSize frame, int delay, quint32 seed = fixedSeed) {
    RandomSource random(seed);
    QList<TransitionStep> steps = transitionSteps(effect, frame, delay, random);
    // Drops the closing copy of the whole frame, so the coverage checks see only the piecewise
    // steps.
    steps.removeLast();
    return steps;
}

QRegion coveredBy(const QList<TransitionStep>& steps) {
    QRegion covered;
    for (const TransitionStep& step : steps)
        for (const QRect& piece : step.pieces)
            covered += piece;
    return covered;
}

TEST(RandomSource, StaysWithinItsRangeAndRepeatsWithTheSameSeed) {
    RandomSource first(7);
    RandomSource second(7);
    // Starting the minimum at the top of the range and the maximum at 0 lets the first draw set
    // both.
    int lowest = RandomSource::maximum;
    int highest = 0;
    for (int draw = 0; draw < 10000; ++draw) {
        const int value = first.next();
        ASSERT_EQ(second.next(), value);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, 100);
    EXPECT_LE(highest, RandomSource::maximum);
    // Over 10000 draws, both ends of the range from 0 to maximum must be reached to within 100.
    EXPECT_GT(highest, RandomSource::maximum - 100);
}

TEST(TransitionChoice, NoEffectWithoutAKnownBit) {
    // 0x80, 0xFF80 and −128 all have their low seven bits clear, so none of them holds a known
    // effect.
    for (const int mask : {0, 0x80, 0xFF80, -128}) {
        RandomSource random(fixedSeed);
        for (int draw = 0; draw < 100; ++draw)
            EXPECT_FALSE(chooseTransition(mask, random).has_value()) << "mask " << mask;
    }
}

TEST(TransitionChoice, SingleBitChoosesItsEffect) {
    for (int bit = 0; bit < transitionEffectCount; ++bit) {
        // The extra 0x80 bit is unknown and must not change the choice.
        const std::map<TransitionEffect, int> counts = choicesOf((1 << bit) | 0x80, 50);
        EXPECT_EQ(counts, (std::map<TransitionEffect, int>{{TransitionEffect(bit), 50}})) << "bit " << bit;
    }
}

TEST(TransitionChoice, ShutterAndRandomPatternAboutEquallyOften) {
    const int draws = 4000;
    // 0x41 holds bits 0 and 6, the horizontal shutter and the random pattern, and each must come
    // within 200 of half the draws.
    const std::map<TransitionEffect, int> counts = choicesOf(0x41, draws);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts.at(TransitionEffect::ShutterHorizontal), draws / 2, draws / 20);
    EXPECT_NEAR(counts.at(TransitionEffect::RandomPattern), draws / 2, draws / 20);
}

TEST(TransitionChoice, FullMaskChoosesAmongAllSeven) {
    const int draws = 7000;
    // Seven effects in 7000 draws: each must land near 1000, within 140.
    const std::map<TransitionEffect, int> counts = choicesOf(0xFFFF, draws);
    ASSERT_EQ(counts.size(), size_t(transitionEffectCount));
    for (const auto& [effect, count] : counts)
        EXPECT_NEAR(count, draws / transitionEffectCount, draws / 50) << "effect " << int(effect);
}

TEST(TransitionSteps, PauseUnitIsTheSquareOfTheDelayWithinOneToTen) {
    // Delays outside 1 to 10 count as 1, not as the nearest end, so 11 gives 1 and not 100.
    const std::pair<int, int> cases[] = {{1, 1}, {3, 9}, {10, 100}, {0, 1}, {11, 1}, {-4, 1}};
    for (const auto& [delay, unit] : cases)
        EXPECT_EQ(transitionPauseUnit(delay), unit) << "delay " << delay;
}

TEST(TransitionSteps, CountAndPausePerEffect) {
    struct Case {
        TransitionEffect effect;
        QSize frame;
        int delay;
        int steps;
        int pause;
    };
    // For the shutters the pause is twice the unit, so delay 2 gives 4 × 2 = 8; the other effects
    // pause one unit. A 600-row frame in ten bands of 60 rows takes 60 / 2 = 30 passes.
    const Case cases[] = {
        {TransitionEffect::ShutterHorizontal, {800, 600}, 1, 30, 2},  // s = 60: passes at 0, 2, .. 58
        {TransitionEffect::ShutterHorizontal, {800, 600}, 2, 30, 8},
        {TransitionEffect::ShutterVertical, {800, 600}, 1, 40, 2},    // s = 80
        {TransitionEffect::TopBottomToCentre, {800, 100}, 3, 14, 9},  // o = 0, 4, .. 52
        {TransitionEffect::CentreToTopBottom, {800, 100}, 3, 14, 9},  // n = 50, 46, .. -2
        {TransitionEffect::SidesToCentre, {100, 800}, 1, 14, 1},
        {TransitionEffect::CentreToSides, {102, 800}, 1, 14, 1},      // n = 51, 47, .. -1
        {TransitionEffect::RandomPattern, {800, 600}, 10, 100, 100},  // about ten seconds
    };
    for (const Case& each : cases) {
        const QList<TransitionStep> steps = piecewiseSteps(each.effect, each.frame, each.delay);
        ASSERT_EQ(steps.size(), each.steps) << "effect " << int(each.effect);
        for (const TransitionStep& step : steps)
            EXPECT_EQ(step.pauseMilliseconds, each.pause) << "effect " << int(each.effect);
    }
}

TEST(TransitionSteps, HorizontalShutterCopiesTenBandsPerPass) {
    // Pass p copies rows 2p and 2p + 1 of each 60-row band, across the full width.
    const QList<TransitionStep> steps = piecewiseSteps(TransitionEffect::ShutterHorizontal, {800, 600}, 1);
    ASSERT_EQ(steps.size(), 30);
    for (int pass = 0; pass < steps.size(); ++pass) {
        QList<QRect> bands;
        for (int band = 0; band < 10; ++band)
            bands.append(QRect(0, 2 * pass + 60 * band, 800, 2));
        EXPECT_EQ(steps[pass].pieces, bands) << "pass " << pass;
    }
}

TEST(TransitionSteps, BandsMoveBetweenTheEdgesAndTheMiddle) {
    struct Case {
        TransitionEffect effect;
        QList<QRect> firstPieces;
        QList<QRect> lastPieces;  // of the last step that copies anything
    };
    // For CentreToTopBottom the last band starts at −2 and is clipped to the 2 rows inside the
    // frame.
    const Case cases[] = {
        {TransitionEffect::TopBottomToCentre, {QRect(0, 0, 800, 4)}, {QRect(0, 52, 800, 4), QRect(0, 48, 800, 4)}},
        {TransitionEffect::CentreToTopBottom, {QRect(0, 50, 800, 4)}, {QRect(0, 0, 800, 2)}},
        {TransitionEffect::SidesToCentre, {QRect(0, 0, 4, 100)}, {QRect(400, 0, 4, 100)}},
        {TransitionEffect::CentreToSides, {QRect(400, 0, 4, 100)}, {QRect(0, 0, 4, 100)}},
    };
    // The same 800 × 100 frame serves all four cases, so the side effects run along 800 pixels and
    // the top and bottom ones along 100.
    const QSize frame(800, 100);
    for (const Case& each : cases) {
        QList<TransitionStep> steps = piecewiseSteps(each.effect, frame, 1);
        EXPECT_EQ(steps.first().pieces, each.firstPieces) << "effect " << int(each.effect);
        // Trailing steps may copy nothing, so they are skipped to reach the last one that does.
        while (steps.last().pieces.isEmpty())
            steps.removeLast();
        EXPECT_EQ(steps.last().pieces, each.lastPieces) << "effect " << int(each.effect);
    }
}

TEST(TransitionSteps, EveryEffectCoversTheFrameWithPiecesInsideIt) {
    // The odd 95 × 83 frame tests the remainders at the edges. Every piece must be non-empty and
    // inside the frame, and together the pieces must cover it exactly.
    for (const QSize frame : {QSize(640, 480), QSize(1366, 768), QSize(95, 83)}) {
        const QRect whole(QPoint(0, 0), frame);
        for (int bit = 0; bit < transitionEffectCount; ++bit) {
            const QList<TransitionStep> steps = piecewiseSteps(TransitionEffect(bit), frame, 1);
            for (const TransitionStep& step : steps)
                for (const QRect& piece : step.pieces)
                    EXPECT_TRUE(!piece.isEmpty() && whole.contains(piece)) << "effect " << bit;
            EXPECT_EQ(coveredBy(steps), QRegion(whole)) << "effect " << bit << ", frame " << frame.width()
                                                        << " x " << frame.height();
        }
    }
}

TEST(TransitionSteps, RandomPatternShowsEachCellOnceInAnOrderOfItsSeed) {
    const QSize frame(900, 900);
    const QList<TransitionStep> steps = piecewiseSteps(TransitionEffect::RandomPattern, frame, 1);
    QList<QRect> cells;
    for (const TransitionStep& step : steps) {
        // Each step copies at most one 100 × 100 cell, and no cell is copied twice.
        ASSERT_LE(step.pieces.size(), 1);
        for (const QRect& cell : step.pieces) {
            EXPECT_EQ(cell.size(), QSize(100, 100));
            EXPECT_FALSE(cells.contains(cell));
            cells.append(cell);
        }
    }
    EXPECT_EQ(cells.size(), 81);  // the tenth row and column lie outside the frame
    // Another seed must give a different list of steps.
    EXPECT_NE(piecewiseSteps(TransitionEffect::RandomPattern, frame, 1, fixedSeed + 1), steps);
}

TEST(TransitionSteps, EndWithTheWholeFrame) {
    RandomSource random(fixedSeed);
    const QList<TransitionStep> steps = transitionSteps(TransitionEffect::ShutterVertical, {320, 200}, 5, random);
    // The closing step copies the whole 320 × 200 frame with no pause after it.
    EXPECT_EQ(steps.last(), (TransitionStep{{QRect(0, 0, 320, 200)}, 0}));
}

} // namespace
} // namespace glimmora
