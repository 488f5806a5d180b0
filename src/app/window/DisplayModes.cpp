/*
 * Carries out the window's display-mode changes. Each public mode method first updates
 * DisplayState, then calls apply(), which refreshes background, title, layout and commands in that
 * order. Entering full screen saves the window geometry into the state before the full-screen flag
 * is set, so leaving can restore it. restorePlacement falls back to a rectangle on the primary
 * screen. The full-screen background colour is read again whenever a settings page stores its key.
 */
#include "DisplayModes.h"

#include "DisplayState.h"
#include "MainWindow.h"
#include "ScreenValues.h"

#include "views/SettingColour.h"

#include "core/SettingsStore.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <optional>
#include <utility>

namespace glimmora {
namespace {

const QString fullScreenBackgroundKey = QStringLiteral("BackgroundColorFullScreen");

} // namespace

DisplayModes::DisplayModes(MainWindow& window, DisplayState& state, SettingsStore& settings,
                           std::function<void()> layOut, std::function<bool()> showTakesPictureOnlyKey)
    : window_(window), state_(state), settings_(settings), layOut_(std::move(layOut)),
      showTakesPictureOnlyKey_(std::move(showTakesPictureOnlyKey))
{
}

void DisplayModes::apply()
{
    updateBackground();
    updateTitle();
    layOut_();
    window_.updateCommands();
}

void DisplayModes::settingStored(const QString& key)
{
    if (key == fullScreenBackgroundKey)
        updateBackground();
}

// The window's own background shows wherever its widgets paint none.
void DisplayModes::updateBackground()
{
    // A palette with no roles set leaves the window on its inherited colours; only the full-screen
    // background sets the Window role.
    QPalette colours;
    if (state_.fullScreenBackground())
        colours.setColor(QPalette::Window, settingColour(settings_, fullScreenBackgroundKey));
    window_.setPalette(colours);
}

void DisplayModes::updateTitle()
{
    // Outside the full-screen window the title is rewritten; inside it title() is empty and the
    // current title stays.
    if (const std::optional<QString> title = state_.title())
        window_.setWindowTitle(*title);
}

void DisplayModes::restorePlacement(const QByteArray& placement)
{
    // restoreGeometry fails on empty or unusable data, as when no placement was ever saved.
    if (!window_.restoreGeometry(placement))
        window_.setGeometry(defaultArea());
}

QRect DisplayModes::defaultArea() const
{
    const QScreen* shownOn = QGuiApplication::primaryScreen();
    // With no primary screen the window keeps its current geometry.
    if (!shownOn)
        return window_.geometry();
    const QRect area = shownOn->geometry();
    // For a 1920×1080 screen at the origin, the corners are (320,90) and (1600,810): the middle
    // two thirds of the width, from one twelfth to three quarters of the height.
    return QRect(QPoint(area.x() + area.width() / 6, area.y() + area.height() / 12),
                 QPoint(area.x() + area.width() * 5 / 6, area.y() + area.height() * 9 / 12));
}

void DisplayModes::setPictureOnly(bool on)
{
    state_.setPictureOnly(on);
    apply();
}

void DisplayModes::togglePictureOnly()
{
    // A running show takes the key first; when it does, the mode stays as it is.
    if (showTakesPictureOnlyKey_())
        return;
    if (state_.pictureOnly())
        backToNormalView();
    else
        setPictureOnly(true);
}

void DisplayModes::backToNormalView()
{
    state_.backToNormalView();
    apply();
}

void DisplayModes::showFolderView()
{
    state_.showFolderView();
    apply();
}

void DisplayModes::enterFullScreenWindow()
{
    // Re-entering would save the full-screen geometry over the placement to return to.
    if (state_.fullScreenWindow())
        return;
    state_.enterFullScreenWindow(window_.saveGeometry());
    window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    apply();
}

void DisplayModes::displayInFullScreen()
{
    window_.setScreen(ScreenValue::StandardView, false);
    // The geometry saved here is ignored by the state when the window is already full screen, so
    // the earlier placement is kept.
    state_.displayInFullScreen(window_.saveGeometry());
    window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    apply();
}

void DisplayModes::leaveFullScreenWindow()
{
    if (!state_.fullScreenWindow())
        return;
    const std::optional<QByteArray> placement = state_.leaveFullScreenWindow();
    // The full-screen bit is cleared first, then the saved or default placement is applied to the
    // normal window.
    window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    // No saved placement becomes an empty array, which restorePlacement answers with the default
    // area.
    restorePlacement(placement.value_or(QByteArray()));
    apply();
}

} // namespace glimmora
