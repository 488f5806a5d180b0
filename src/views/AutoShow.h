#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

namespace glimmora {

// What the automatic picture show needs of the window that runs it.
class AutoShowHost {
public:
    virtual ~AutoShowHost() = default;

    virtual int pictureCount() const = 0;
    virtual bool fullScreenWindowOn() const = 0;
    virtual bool pictureOnlyOn() const = 0;
    // A panorama scrolling by itself, or a picture's sound, a video or an MP3 file still
    // playing: the next picture waits.
    virtual bool holdsShowBack() const = 0;

    virtual void saveWindowPlacement() = 0;
    // Shows the standard view when another screen is shown.
    virtual void showStandardView() = 0;
    // Switches picture-only mode and repaints.
    virtual void setPictureOnly(bool on) = 0;
    virtual void showNextPicture() = 0;
    virtual void showPausedState(bool paused) = 0;
    virtual void leaveFullScreenWindow() = 0;
    virtual void layOutWindow() = 0;
};

// The automatic picture show: running and paused, and its timer as the time the next picture is
// due. The window's own timer calls advance(); the clock tells the time in milliseconds.
class AutoShow {
public:
    using Clock = std::function<qint64()>;

    AutoShow(AutoShowHost& host, Clock clock);

    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }

    // Ctrl+S: stops a running show, or starts one.
    void startOrStop(int delaySeconds);
    // Starts the show with a picture every delaySeconds (AutoShowDelay; negative counts as 10);
    // false, and nothing happens, with fewer than two pictures.
    bool start(int delaySeconds);
    void stop();

    // The Pause key: pausing stops the timer, continuing starts it again.
    void togglePause();
    // Any key in the picture screens pauses a running show first.
    void pause();
    // Scrolling by the user: the delay counts from now.
    void userScrolled();
    // F11 while the show runs stops it; true when it did (picture only is then left alone).
    bool handlePictureOnlyKey();

    // How long the window's timer should wait for the next tick; nothing while it stands still.
    std::optional<qint64> millisecondsToNextTick() const;
    // Runs the tick when it is due: stops the show when one picture is left, else shows the
    // next picture unless something holds the show back (that tick is then skipped).
    void advance();

private:
    void restartTimer();
    void tick();

    AutoShowHost& host_;
    Clock clock_;
    bool running_ = false;
    bool paused_ = false;
    bool fullScreenWindowAtStart_ = false;
    qint64 periodMilliseconds_ = 0;
    std::optional<qint64> dueAt_;
};

} // namespace glimmora
