/*
 * Connects the window's show and paging commands to the picture show held in show_ and to the
 * attached standard view. Commands and view signals change show_ and then call scheduleTick.
 * scheduleTick re-arms a single-shot timer from show_.millisecondsToNextTick. Each timeout
 * advances the show and refreshes the running state shown by the view. show_ gets this object and
 * a reader of clock_'s elapsed time. Until attachStandardView is called, standardView_ is null,
 * and every method that needs the view does nothing or answers false.
 */
#include "PictureShowCommands.h"

#include "CommandTable.h"
#include "MainWindow.h"
#include "ScreenValues.h"

#include "catalogue/CommentStore.h"
#include "core/SettingsStore.h"
#include "views/ControlButtonBar.h"
#include "views/PictureView.h"
#include "views/ShowSettings.h"
#include "views/StandardViewScreen.h"

namespace glimmora {

PictureShowCommands::PictureShowCommands(MainWindow& window, SettingsStore& settings, CommentStore& comments,
                                         std::function<void(int)> choosePicture)
    : window_(window),
      settings_(settings),
      comments_(comments),
      choosePicture_(std::move(choosePicture)),
      show_(*this, [this] { return clock_.elapsed(); })
{
    // The clock starts only after show_ is built; the lambda handed to show_ reads it only when
    // called.
    clock_.start();
    // Single shot: scheduleTick arms each tick anew, so every wait can be different.
    tickTimer_.setSingleShot(true);
    connect(&tickTimer_, &QTimer::timeout, this, [this] {
        show_.advance();
        // The last tick may have stopped the show.
        showRunningChanged();
    });
}

void PictureShowCommands::addCommandEffects()
{
    // Start and stop share one toggle, so either command flips the running state.
    window_.setCommandEffect(Command::StartShow, [this] { startOrStop(); });
    window_.setCommandEffect(Command::StopShow, [this] { startOrStop(); });
    window_.setCommandEffect(Command::PauseShow, [this] { togglePause(); });
    window_.setCommandEffect(Command::ZoomMode, [this] { toggleZoomMode(); });
    window_.setCommandEffect(Command::NextPicture, [this] { stepPicture(1); });
    window_.setCommandEffect(Command::PreviousPicture, [this] { stepPicture(-1); });
}

void PictureShowCommands::attachStandardView(StandardViewScreen* screen)
{
    standardView_ = screen;
    PictureView& view = screen->pictureView();
    // The picture view asks for a picture's comment by its path, and comments_ supplies the
    // answer.
    view.setCommentSource([this](const QString& path) { return QStringList{comments_.listComment(path)}; });
    connect(&view, &PictureView::userScrolled, this, [this] {
        // The scroll goes to the show first, and then the timer is re-armed from the wait the show
        // reports after it.
        show_.userScrolled();
        scheduleTick();
    });
    connect(&view, &PictureView::informationBoxClicked, this,
            [this] { window_.runCommand(Command::PictureInformationOverlay); });
    // Applies the current information mode at once, rather than waiting for the next mode change.
    informationModeChanged();
}

// False while no standard view is attached.
bool PictureShowCommands::isZoomed() const { return standardView_ && standardView_->pictureView().isZoomed(); }

bool PictureShowCommands::handlePictureOnlyKey()
{
    const bool stopped = show_.handlePictureOnlyKey();
    // The view and the timer are updated only when the show says the key stopped it.
    if (stopped)
        showRunningChanged();
    return stopped;
}

void PictureShowCommands::informationModeChanged()
{
    if (standardView_)
        standardView_->pictureView().setInformationMode(window_.displayState().exifInfoInPicture());
}

void PictureShowCommands::startOrStop()
{
    // The delay is read from settings at each start, so a changed setting applies from the next
    // start.
    show_.startOrStop(ShowSettings::read(settings_).autoShowDelaySeconds);
    showRunningChanged();
}

void PictureShowCommands::togglePause()
{
    show_.togglePause();
    // Pausing or resuming changes the wait; when the show reports no next tick, scheduleTick stops
    // the timer.
    scheduleTick();
}

void PictureShowCommands::toggleZoomMode()
{
    if (standardView_)
        standardView_->setZoomMode(!standardView_->pictureView().isZoomed());
}

// Pages through the current list; the show comes back to the first picture after the last.
void PictureShowCommands::stepPicture(int step)
{
    const int count = pictureCount();
    // An empty list chooses nothing.
    if (count == 0)
        return;
    const int current = window_.currentList().entries().currentIndex();
    // C++ % keeps the sign of a negative operand, so count is added before the second %. With
    // count 5 and current 0, step -1 gives (-1 % 5 + 5) % 5 = 4; with current 4, step 1 gives 5 %
    // 5 = 0.
    choosePicture_(((current + step) % count + count) % count);
}

void PictureShowCommands::scheduleTick()
{
    // A value is the wait in milliseconds until the show's next tick; no value stops any pending
    // tick.
    if (const std::optional<qint64> wait = show_.millisecondsToNextTick())
        tickTimer_.start(int(*wait));
    else
        tickTimer_.stop();
}

void PictureShowCommands::showRunningChanged()
{
    // Without a view, only the timer is updated.
    if (standardView_)
        standardView_->setShowRunning(show_.isRunning());
    scheduleTick();
}

int PictureShowCommands::pictureCount() const { return window_.currentList().count(); }

bool PictureShowCommands::fullScreenWindowOn() const { return window_.displayState().fullScreenWindow(); }

bool PictureShowCommands::pictureOnlyOn() const { return window_.displayState().pictureOnly(); }

bool PictureShowCommands::holdsShowBack() const
{
    // A scrolling panorama, a running transition or a playing sound each hold the show back;
    // without a view, only the sound counts.
    const bool viewBusy = standardView_ && (standardView_->pictureView().isPanoramaScrolling() ||
                                            standardView_->pictureView().isTransitionRunning());
    return viewBusy || window_.isSoundPlaying();
}

void PictureShowCommands::saveWindowPlacement()
{
    settings_.setBinary(QStringLiteral("WindowPlacement"), window_.saveGeometry());
}

void PictureShowCommands::showStandardView() { window_.setScreen(ScreenValue::StandardView); }

void PictureShowCommands::setPictureOnly(bool on)
{
    // Turning picture-only off goes through the window's return to normal view, not through
    // setPictureOnly(false).
    if (on)
        window_.setPictureOnly(true);
    else
        window_.backToNormalView();
}

// Takes the same path as the NextPicture command, so it wraps from the last picture to the first.
void PictureShowCommands::showNextPicture() { stepPicture(1); }

void PictureShowCommands::showPausedState(bool paused)
{
    if (standardView_)
        standardView_->controlButtons().setPaused(paused);
}

void PictureShowCommands::leaveFullScreenWindow() { window_.leaveFullScreenWindow(); }

void PictureShowCommands::layOutWindow() { window_.applyDisplayModes(); }

} // namespace glimmora
