/*
 * Tests panorama auto-scrolling and the range checks on stored show settings. Each tick() moves
 * position() one step along the side where the picture overflows the view. It returns false once
 * the scroll can go no further, after stop(), or at speed zero.
 */
#include "views/PanoramaScroll.h"
#include "views/ShowSettings.h"

#include "core/SettingsStore.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(PanoramaScroll, StepIsTheSpeedBelowSixAndTwiceItFromSixOn) {
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {5, 5}, {6, 12}, {10, 20}};
    for (const auto& [speed, step] : cases)
        EXPECT_EQ(PanoramaScroll::stepFor(speed), step) << "speed " << speed;
}

// The positions the scrolling passes through until it stops by itself.
QList<int> positionsUntilStopped(PanoramaScroll& scroll) {
    // Only positions after a successful tick are kept, so the list length is the tick count.
    QList<int> positions;
    while (scroll.tick())
        positions.append(scroll.position());
    return positions;
}

TEST(PanoramaScroll, RunsAlongTheLongSideFromTheBeginningToTheEnd) {
    struct Case {
        QSize picture;
        int speed;
        Qt::Orientation direction;
        int ticks;
        int last;
    };
    const QSize view(300, 200);
    // The range is the picture's long side minus the view's: 1000 − 300 = 700, so speed 5 takes
    // 700 / 5 = 140 ticks, and 900 − 200 = 700 at speed 2 takes 350.
    const Case cases[] = {
        {{1000, 200}, 5, Qt::Horizontal, 140, 700},
        {{1000, 200}, 6, Qt::Horizontal, 59, 700},  // 58 steps of 12, then the last 4 pixels
        {{200, 900}, 2, Qt::Vertical, 350, 700},
        {{300, 200}, 5, Qt::Horizontal, 0, 0},     // fits: nothing to scroll
    };
    for (const Case& each : cases) {
        PanoramaScroll scroll(each.picture, view, each.speed);
        EXPECT_EQ(scroll.direction(), each.direction);
        EXPECT_EQ(scroll.position(), 0);
        const QList<int> positions = positionsUntilStopped(scroll);
        EXPECT_EQ(positions.size(), each.ticks) << "speed " << each.speed;
        EXPECT_EQ(scroll.position(), each.last);
        EXPECT_FALSE(scroll.isRunning());
    }
}

TEST(PanoramaScroll, UserScrollingStopsIt) {
    PanoramaScroll scroll({2000, 400}, {800, 400}, 2);
    ASSERT_TRUE(scroll.tick());
    scroll.stop();
    EXPECT_FALSE(scroll.tick());
    // One tick at speed 2 reached 2, and stop() keeps it there.
    EXPECT_EQ(scroll.position(), 2);
    EXPECT_FALSE(scroll.isRunning());
}

TEST(PanoramaScroll, DoesNotRunWithoutSpeed) {
    PanoramaScroll scroll({2000, 400}, {800, 400}, 0);
    EXPECT_FALSE(scroll.isRunning());
    EXPECT_FALSE(scroll.tick());
}

// The read falls back to the third setInt argument when a stored value is out of range (delay 11,
// speed 0, delay −3). It keeps the mask 0x41 and the false flag, and gives true for keys never
// written.
TEST(ShowSettings, StoredValuesOutsideTheirRangesCountAsTheDefaults) {
    SettingsStore settings{ProgramFolders{}};
    settings.setInt(QStringLiteral("TransitionsDelay"), 11, 1);
    settings.setInt(QStringLiteral("PanoramaAutoScrollSpeed"), 0, 2);
    settings.setInt(QStringLiteral("AutoShowDelay"), -3, 10);
    settings.setInt(QStringLiteral("TransitionsMask"), 0x41, 0xFFFF);
    settings.setBool(QStringLiteral("Transitions"), false, true);
    const ShowSettings read = ShowSettings::read(settings);
    EXPECT_EQ(read.transitionsDelay, 1);
    EXPECT_EQ(read.panoramaAutoScrollSpeed, 2);
    EXPECT_EQ(read.autoShowDelaySeconds, 10);
    EXPECT_EQ(read.transitionsMask, 0x41);
    EXPECT_FALSE(read.transitions);
    EXPECT_TRUE(read.panoramaAutoScroll);
    EXPECT_TRUE(read.autoShowButtons);
}

} // namespace
} // namespace glimmora
