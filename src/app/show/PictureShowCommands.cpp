/*
 * Links the main window to an AutoShow picture show. It maps the window's show, zoom and paging
 * commands onto the show and the standard view, and answers the show's host questions from the
 * window's state. A single-shot timer drives the show: after each change that can move the next
 * tick, scheduleTick rearms the timer from millisecondsToNextTick or stops it. Each timeout
 * advances the show once. The standard view is held through a QPointer, and the members that use
 * it check it first, so they do nothing before attachStandardView or after the view is destroyed.
 */
#include "PictureShowCommands.h"

#include "app/commands/CommandTable.h"
#include "app/window/MainWindow.h"
#include "app/window/ScreenValues.h"

#include "catalogue/CommentStore.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/thumbnails/DetailColumns.h"
#include "views/ControlButtonBar.h"
#include "views/PictureView.h"
#include "views/ShowSettings.h"
#include "views/StandardViewScreen.h"

#include <QFileInfo>
#include <QMenu>

namespace glimmora {
namespace {

// "&Format settings..."
constexpr int formatSettingsText = 348;

// The comment band's texts: the file's own two comments as the detail view reads them, then the
// comment the program keeps. Safe on the picture loader's thread.
QStringList commentBandTexts(const QString& path, const FormatRegistry& formats, CommentStore& comments)
{
    // Without a summary only the kept comment is added, so the list holds either one text or
    // three.
    const PictureFacts facts = readPictureFacts(path, formats, comments);
    QStringList texts;
    if (facts.summary)
        texts << QString::fromUtf16(facts.summary->comment) << QString::fromUtf16(facts.summary->userComment);
    texts << facts.keptComment;
    return texts;
}

} // namespace

PictureShowCommands::PictureShowCommands(MainWindow& window, SettingsStore& settings, const FormatRegistry& formats,
                                         CommentStore& comments, std::function<void(int)> choosePicture)
    : window_(window),
      settings_(settings),
      formats_(formats),
      comments_(comments),
      formatSettings_(formats, settings, window.prompts(), [&window] { window.broadcaster().refreshAll(true); }),
      choosePicture_(std::move(choosePicture)),
      show_(*this, [this] { return clock_.elapsed(); })
{
    // The show measures its delays on this clock, which is started here once and never restarted.
    clock_.start();
    // The timer is single-shot because every timeout calls showRunningChanged, which rearms it
    // with the show's next wait.
    tickTimer_.setSingleShot(true);
    connect(&tickTimer_, &QTimer::timeout, this, [this] {
        show_.advance();
        // The last tick may have stopped the show.
        showRunningChanged();
    });
}

void PictureShowCommands::addCommandEffects()
{
    // Start and stop share one toggle, and the show decides from its own state which of the two
    // happens.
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
    view.setCommentSource([this](const QString& path) { return commentBandTexts(path, formats_, comments_); });
    connect(screen, &StandardViewScreen::pictureMenuRequested, this, &PictureShowCommands::showPictureMenu);
    // A hand scroll is passed to the show and may move its next tick, so the timer is rearmed.
    connect(&view, &PictureView::userScrolled, this, [this] {
        show_.userScrolled();
        scheduleTick();
    });
    connect(&view, &PictureView::informationBoxClicked, this,
            [this] { window_.runCommand(Command::PictureInformationOverlay); });
    informationModeChanged();
}

bool PictureShowCommands::isZoomed() const { return standardView_ && standardView_->pictureView().isZoomed(); }

bool PictureShowCommands::handlePictureOnlyKey()
{
    // The view's running state and the timer need updating only when the key actually stopped the
    // show.
    const bool stopped = show_.handlePictureOnlyKey();
    if (stopped)
        showRunningChanged();
    return stopped;
}

void PictureShowCommands::informationModeChanged()
{
    if (standardView_)
        standardView_->pictureView().setInformationMode(window_.displayState().exifInfoInPicture());
}

void PictureShowCommands::stopShow()
{
    if (!show_.isRunning())
        return;
    show_.stop();
    showRunningChanged();
}

void PictureShowCommands::pauseForKey()
{
    show_.pause();
    scheduleTick();
}

bool PictureShowCommands::openFormatSettings()
{
    if (!standardView_ || standardView_->pictureView().path().isEmpty())
        return false;
    // For a shown picture "a/b.JPG", the settings are opened for ".JPG", with the case kept as in
    // the file name.
    return formatSettings_.run(u'.' + QFileInfo(standardView_->pictureView().path()).suffix(), &window_);
}

void PictureShowCommands::showPictureMenu(QPoint at)
{
    QMenu menu(&window_);
    const QAction* formatSettings = menu.addAction(text(formatSettingsText));
    // The dialog opens only when the chosen action is the one added here; dismissing the menu
    // returns no action.
    if (menu.exec(at) == formatSettings)
        openFormatSettings();
}

void PictureShowCommands::startOrStop()
{
    // The delay is read from the settings on every start, so a changed delay applies to the next
    // show.
    show_.startOrStop(ShowSettings::read(settings_).autoShowDelaySeconds);
    showRunningChanged();
}

void PictureShowCommands::togglePause()
{
    show_.togglePause();
    scheduleTick();
}

void PictureShowCommands::toggleZoomMode()
{
    // Zoom mode flips from the view's present zoom, not from a stored flag.
    if (standardView_)
        standardView_->setZoomMode(!standardView_->pictureView().isZoomed());
}

// Pages through the current list; the show comes back to the first picture after the last.
void PictureShowCommands::stepPicture(int step)
{
    const int count = pictureCount();
    if (count == 0)
        return;
    const int current = window_.currentList().entries().currentIndex();
    // The double modulo keeps negative steps in range. With 5 pictures at index 0, step -1 gives
    // (-1 % 5 + 5) % 5 = 4, the last picture.
    choosePicture_(((current + step) % count + count) % count);
}

void PictureShowCommands::scheduleTick()
{
    // When there is no value, the show needs no tick, so any pending timeout is cancelled.
    if (const std::optional<qint64> wait = show_.millisecondsToNextTick())
        tickTimer_.start(int(*wait));
    else
        tickTimer_.stop();
}

void PictureShowCommands::showRunningChanged()
{
    if (standardView_)
        standardView_->setShowRunning(show_.isRunning());
    scheduleTick();
}

int PictureShowCommands::pictureCount() const { return window_.currentList().count(); }

bool PictureShowCommands::fullScreenWindowOn() const { return window_.displayState().fullScreenWindow(); }

bool PictureShowCommands::pictureOnlyOn() const { return window_.displayState().pictureOnly(); }

bool PictureShowCommands::holdsShowBack() const
{
    // The show waits while the view scrolls a panorama or runs a transition, or while a picture's
    // sound plays.
    const bool viewBusy = standardView_ && (standardView_->pictureView().isPanoramaScrolling() ||
                                            standardView_->pictureView().isTransitionRunning());
    return viewBusy || window_.isSoundPlaying();
}

void PictureShowCommands::saveWindowPlacement()
{
    settings_.setBinary(QStringLiteral("WindowPlacement"), window_.saveGeometry());
}

void PictureShowCommands::showStandardView() { window_.setScreen(ScreenValue::StandardView); }

// Turning picture-only off goes back to the normal view rather than clearing the flag alone.
void PictureShowCommands::setPictureOnly(bool on)
{
    if (on)
        window_.setPictureOnly(true);
    else
        window_.backToNormalView();
}

void PictureShowCommands::showNextPicture() { stepPicture(1); }

void PictureShowCommands::showPausedState(bool paused)
{
    if (standardView_)
        standardView_->controlButtons().setPaused(paused);
}

void PictureShowCommands::leaveFullScreenWindow() { window_.leaveFullScreenWindow(); }

void PictureShowCommands::layOutWindow() { window_.applyDisplayModes(); }

} // namespace glimmora
