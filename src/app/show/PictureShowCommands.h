#pragma once

#include "app/settings/FormatSettings.h"

#include "views/AutoShow.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace glimmora {

class CommentStore;
class FormatRegistry;
class MainWindow;
class SettingsStore;
class StandardViewScreen;

// The main window's picture show and the commands of the picture view: start and stop, pause,
// zoom mode and the zoom steps, the next and previous picture, the picture view's menu. It is the
// show's host, and its timer runs the show's ticks.
class PictureShowCommands : public QObject, public AutoShowHost {
    Q_OBJECT

public:
    // choosePicture makes a picture of the current list current, as a view does.
    PictureShowCommands(MainWindow& window, SettingsStore& settings, const FormatRegistry& formats,
                        CommentStore& comments, std::function<void(int)> choosePicture);

    // Gives the window's commands their effects.
    void addCommandEffects();
    // The standard view, once the window has made it.
    void attachStandardView(StandardViewScreen* screen);
    AutoShow& show() { return show_; }
    bool isZoomed() const;
    // F11 while the show runs stops it; true when it did.
    bool handlePictureOnlyKey();
    // The window's ExifInfoInPicture changed.
    void informationModeChanged();
    // Another screen was chosen: a running show stops.
    void stopShow();
    // A key in the picture screens pauses a running show before it does anything else.
    void pauseForKey();
    // "Format settings..." of the picture view's menu: the property dialog of the shown picture's
    // format. Returns whether it ran.
    bool openFormatSettings();

    int pictureCount() const override;
    bool fullScreenWindowOn() const override;
    bool pictureOnlyOn() const override;
    bool holdsShowBack() const override;
    void saveWindowPlacement() override;
    void showStandardView() override;
    void setPictureOnly(bool on) override;
    void showNextPicture() override;
    void showPausedState(bool paused) override;
    void leaveFullScreenWindow() override;
    void layOutWindow() override;

private:
    void startOrStop();
    void togglePause();
    void toggleZoomMode();
    void stepPicture(int step);
    // The timer waits for the show's next tick, or stands still.
    void scheduleTick();
    void showRunningChanged();
    void showPictureMenu(QPoint at);

    MainWindow& window_;
    SettingsStore& settings_;
    const FormatRegistry& formats_;
    CommentStore& comments_;
    FormatSettings formatSettings_;
    std::function<void(int)> choosePicture_;
    QPointer<StandardViewScreen> standardView_;
    QElapsedTimer clock_;
    AutoShow show_;
    QTimer tickTimer_;
};

} // namespace glimmora
