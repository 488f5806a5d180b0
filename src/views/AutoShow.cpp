/*
 * Keeps the picture show as running and paused flags plus a due time on the injected clock, with
 * no timer of its own: the window's timer waits for millisecondsToNextTick and then calls advance.
 * start remembers the window state that stop restores, and a cleared due time stops the ticks.
 */
#include "AutoShow.h"

#include <algorithm>
#include <utility>

namespace glimmora {
namespace {

constexpr int defaultDelaySeconds = 10;

} // namespace

AutoShow::AutoShow(AutoShowHost& host, Clock clock) : host_(host), clock_(std::move(clock)) {}

void AutoShow::startOrStop(int delaySeconds) {
    if (running_)
        stop();
    else
        start(delaySeconds);
}

bool AutoShow::start(int delaySeconds) {
    if (running_ || host_.pictureCount() < 2)
        return false;
    // stop leaves the full-screen window only when it was not full screen as the show began.
    fullScreenWindowAtStart_ = host_.fullScreenWindowOn();
    if (!host_.pictureOnlyOn() && !fullScreenWindowAtStart_)
        host_.saveWindowPlacement();
    // Choosing another screen stops a running show: the show runs from when it is shown.
    host_.showStandardView();
    running_ = true;
    paused_ = false;
    // A delay of 5 gives 5000 ms and -1 gives 10000; widening before the multiplication keeps
    // large delays from overflowing int.
    periodMilliseconds_ = qint64(delaySeconds < 0 ? defaultDelaySeconds : delaySeconds) * 1000;
    restartTimer();
    host_.setPictureOnly(true);
    return true;
}

void AutoShow::stop() {
    if (!running_)
        return;
    paused_ = false;
    host_.showPausedState(false);
    running_ = false;
    // With no due time, millisecondsToNextTick gives nothing and advance does nothing.
    dueAt_.reset();
    if (host_.pictureOnlyOn())
        host_.setPictureOnly(false);
    if (host_.fullScreenWindowOn() && !fullScreenWindowAtStart_)
        host_.leaveFullScreenWindow();
    else
        host_.layOutWindow();
}

void AutoShow::togglePause() {
    if (!running_)
        return;
    paused_ = !paused_;
    if (paused_)
        dueAt_.reset();
    else
        restartTimer();
    host_.showPausedState(paused_);
}

void AutoShow::pause() {
    if (running_ && !paused_)
        togglePause();
}

void AutoShow::userScrolled() {
    if (running_ && !paused_)
        restartTimer();
}

bool AutoShow::handlePictureOnlyKey() {
    if (!running_)
        return false;
    stop();
    return true;
}

std::optional<qint64> AutoShow::millisecondsToNextTick() const {
    if (!dueAt_)
        return std::nullopt;
    // An overdue tick asks for no wait rather than a negative one.
    return std::max<qint64>(0, *dueAt_ - clock_());
}

void AutoShow::advance() {
    if (!dueAt_ || clock_() < *dueAt_)
        return;
    // Restarting before tick matters: when tick stops the show, stop's reset of the due time must
    // come last.
    restartTimer();
    tick();
}

void AutoShow::restartTimer() {
    dueAt_ = clock_() + periodMilliseconds_;
}

void AutoShow::tick() {
    const int pictures = host_.pictureCount();
    // With no pictures the tick does nothing and the show keeps running.
    if (pictures == 1)
        stop();
    else if (pictures > 1 && !host_.holdsShowBack())
        host_.showNextPicture();
}

} // namespace glimmora
