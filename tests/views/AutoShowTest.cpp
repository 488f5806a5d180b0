/*
 * Drives AutoShow against a RecordingHost, which logs each window call by name, and against a
 * clock the fixture owns. runUntil stands in for the window's timer: it asks for the wait to the
 * next tick, moves the fake time forward and calls advance, so every tick lands on an exact
 * millisecond. takeCalls empties the log between phases, so each check sees only the calls made
 * since the last one.
 */
#include "views/AutoShow.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// A window that records what the show asks of it.
class RecordingHost final : public AutoShowHost {
public:
    // Five pictures by default are enough for a show to start; tests lower the count to check when
    // it stops.
    int pictures = 5;
    bool fullScreenWindow = false;
    bool pictureOnly = false;
    bool heldBack = false;
    QStringList calls;

    int pictureCount() const override { return pictures; }
    bool fullScreenWindowOn() const override { return fullScreenWindow; }
    bool pictureOnlyOn() const override { return pictureOnly; }
    bool holdsShowBack() const override { return heldBack; }

    void saveWindowPlacement() override { calls.append(QStringLiteral("save placement")); }
    void showStandardView() override { calls.append(QStringLiteral("standard view")); }
    void setPictureOnly(bool on) override {
        pictureOnly = on;
        calls.append(on ? QStringLiteral("picture only on") : QStringLiteral("picture only off"));
    }
    void showNextPicture() override { calls.append(QStringLiteral("next")); }
    void showPausedState(bool paused) override {
        calls.append(paused ? QStringLiteral("paused") : QStringLiteral("not paused"));
    }
    void leaveFullScreenWindow() override {
        fullScreenWindow = false;
        calls.append(QStringLiteral("leave full screen"));
    }
    void layOutWindow() override { calls.append(QStringLiteral("lay out")); }

    // The calls since the last look.
    QStringList takeCalls() { return std::exchange(calls, {}); }
};

class AutoShowTest : public ::testing::Test {
protected:
    // Lets the clock run and calls the show as the window's timer would when it fires.
    void runUntil(qint64 time) {
        // No value means no tick is pending, as when the show is stopped or paused, and the loop
        // ends.
        while (const std::optional<qint64> wait = show.millisecondsToNextTick()) {
            // A tick due after the target is left for a later call. Time can therefore stop 1 ms
            // short of a tick, which the 9999-then-1 steps below rely on.
            if (now + *wait > time)
                break;
            now += *wait;
            show.advance();
        }
        // The clock ends at the target even when a tick is still pending.
        now = time;
    }

    RecordingHost host;
    qint64 now = 1000;
    AutoShow show{host, [this] { return now; }};
};

TEST_F(AutoShowTest, FewerThanTwoPicturesStartNothing) {
    for (const int pictures : {0, 1}) {
        host.pictures = pictures;
        EXPECT_FALSE(show.start(10));
        show.startOrStop(10);
        EXPECT_FALSE(show.isRunning());
        EXPECT_FALSE(show.millisecondsToNextTick().has_value());
        EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(", ").toStdString();
    }
}

TEST_F(AutoShowTest, StartSavesThePlacementOnlyFromTheNormalWindow) {
    struct Case {
        bool pictureOnly;
        bool fullScreenWindow;
        QStringList calls;
    };
    // The placement is saved only when neither picture-only nor the full-screen window is on. In
    // every case the show then asks for the standard view and turns picture-only on.
    const Case cases[] = {
        {false, false, {"save placement", "standard view", "picture only on"}},
        {true, false, {"standard view", "picture only on"}},
        {false, true, {"standard view", "picture only on"}},
    };
    for (const Case& each : cases) {
        RecordingHost window;
        window.pictureOnly = each.pictureOnly;
        window.fullScreenWindow = each.fullScreenWindow;
        AutoShow windowShow(window, [this] { return now; });
        EXPECT_TRUE(windowShow.start(10));
        EXPECT_TRUE(windowShow.isRunning());
        EXPECT_EQ(window.calls, each.calls);
    }
}

TEST_F(AutoShowTest, TheDelayComesFromTheSettingANegativeOneCountingAsTen) {
    // The delay is in seconds and becomes milliseconds: 3 gives 3000, 0 gives no wait, and -1
    // gives the same 10000 as 10.
    const std::pair<int, qint64> cases[] = {{10, 10000}, {3, 3000}, {0, 0}, {-1, 10000}};
    for (const auto& [delay, wait] : cases) {
        AutoShow delayed(host, [this] { return now; });
        ASSERT_TRUE(delayed.start(delay));
        EXPECT_EQ(delayed.millisecondsToNextTick(), wait) << "delay " << delay;
    }
}

TEST_F(AutoShowTest, ShowsTheNextPictureAtEachTickAndGoesOnPastTheEndOfTheList) {
    host.pictures = 3;
    show.start(10);
    host.takeCalls();
    // With a 10 s delay nothing happens by 9999 ms; the next millisecond brings the first tick.
    runUntil(now + 9999);
    EXPECT_TRUE(host.calls.isEmpty());
    runUntil(now + 1);
    EXPECT_EQ(host.takeCalls(), QStringList{"next"});
    EXPECT_EQ(show.millisecondsToNextTick(), 10000);
    // The view's next picture after the last is the first: the show runs on.
    runUntil(now + 50000);
    // 50000 ms more is five 10000 ms ticks, and each shows the next picture, although the list
    // holds only three.
    EXPECT_EQ(host.takeCalls(), QStringList(5, QStringLiteral("next")));
    EXPECT_TRUE(show.isRunning());
}

TEST_F(AutoShowTest, AHeldBackTickIsSkipped) {
    show.start(10);
    host.takeCalls();
    // A tick that comes while the host holds the show back shows nothing, but the wait restarts
    // from that tick, so the next picture comes a full 10000 ms later.
    host.heldBack = true;
    runUntil(now + 10000);
    EXPECT_TRUE(host.takeCalls().isEmpty());
    host.heldBack = false;
    runUntil(now + 9999);
    EXPECT_TRUE(host.takeCalls().isEmpty());
    runUntil(now + 1);
    EXPECT_EQ(host.takeCalls(), QStringList{"next"});
}

TEST_F(AutoShowTest, StopsAtTheNextTickWhenOnePictureIsLeftAndWaitsWithNone) {
    show.start(10);
    // With no pictures the show keeps running and only waits. A single picture stops it at the
    // next tick: picture-only is undone and the window is laid out.
    host.pictures = 0;
    runUntil(now + 30000);
    EXPECT_TRUE(show.isRunning());
    host.pictures = 1;
    host.takeCalls();
    runUntil(now + 10000);
    EXPECT_FALSE(show.isRunning());
    EXPECT_EQ(host.takeCalls(), (QStringList{"not paused", "picture only off", "lay out"}));
    EXPECT_FALSE(show.millisecondsToNextTick().has_value());
}

TEST_F(AutoShowTest, PauseStopsTheTimerAndContinuingStartsTheDelayAgain) {
    show.start(10);
    // Pausing 4000 ms into a wait discards the partial wait: continuing starts a fresh 10000 ms.
    runUntil(now + 4000);
    host.takeCalls();
    show.togglePause();
    EXPECT_TRUE(show.isPaused());
    EXPECT_FALSE(show.millisecondsToNextTick().has_value());
    runUntil(now + 60000);
    EXPECT_EQ(host.takeCalls(), QStringList{"paused"});
    show.togglePause();
    EXPECT_FALSE(show.isPaused());
    EXPECT_EQ(show.millisecondsToNextTick(), 10000);
    runUntil(now + 10000);
    EXPECT_EQ(host.takeCalls(), (QStringList{"not paused", "next"}));
}

TEST_F(AutoShowTest, AKeyPausesOnlyARunningShowThatIsNotPaused) {
    // pause() does nothing on a stopped show, and on a paused show it does not call the host
    // again.
    show.pause();
    EXPECT_FALSE(show.isPaused());
    show.start(10);
    show.pause();
    show.pause();
    EXPECT_TRUE(show.isPaused());
    EXPECT_EQ(host.calls.count(QStringLiteral("paused")), 1);
}

TEST_F(AutoShowTest, ScrollingCountsTheDelayFromTheLastInteraction) {
    show.start(10);
    host.takeCalls();
    runUntil(now + 8000);
    // A scroll at 8000 ms restarts the wait, so the next picture comes 10000 ms after the scroll
    // rather than 2000.
    show.userScrolled();
    runUntil(now + 9999);
    EXPECT_TRUE(host.takeCalls().isEmpty());
    runUntil(now + 1);
    EXPECT_EQ(host.takeCalls(), QStringList{"next"});
}

TEST_F(AutoShowTest, PictureOnlyKeyStopsARunningShowAndIsLeftToTheWindowOtherwise) {
    show.start(10);
    host.takeCalls();
    // True means the show took the key. Once the show has stopped, the key is left to the window
    // and no host calls are made.
    EXPECT_TRUE(show.handlePictureOnlyKey());
    EXPECT_FALSE(show.isRunning());
    EXPECT_FALSE(host.pictureOnly);
    EXPECT_EQ(host.takeCalls(), (QStringList{"not paused", "picture only off", "lay out"}));
    EXPECT_FALSE(show.handlePictureOnlyKey());
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(AutoShowTest, StopLeavesTheFullScreenWindowOnlyWhenItWasEnteredDuringTheShow) {
    struct Case {
        bool onAtStart;
        bool onAtStop;
        QString last;
    };
    // The full-screen window is left only if it was off when the show started and is on when it
    // stops; otherwise stop ends by laying out the window.
    const Case cases[] = {
        {false, true, "leave full screen"},
        {true, true, "lay out"},
        {false, false, "lay out"},
    };
    for (const Case& each : cases) {
        RecordingHost window;
        window.fullScreenWindow = each.onAtStart;
        AutoShow windowShow(window, [this] { return now; });
        windowShow.start(10);
        window.fullScreenWindow = each.onAtStop;
        windowShow.stop();
        EXPECT_EQ(window.calls.last(), each.last) << each.onAtStart << " " << each.onAtStop;
    }
}

TEST_F(AutoShowTest, StartOrStopSwitchesTheShow) {
    show.startOrStop(10);
    EXPECT_TRUE(show.isRunning());
    // Stopping a paused show also clears the pause.
    show.togglePause();
    show.startOrStop(10);
    EXPECT_FALSE(show.isRunning());
    EXPECT_FALSE(show.isPaused());
    EXPECT_FALSE(show.millisecondsToNextTick().has_value());
}

} // namespace
} // namespace glimmora
