#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <functional>

namespace glimmora {

class DisplayState;
class MainWindow;
class SettingsStore;

// The window's display modes: picture only, the full-screen window, the display of a picture in
// full screen and the ways back from them. Each change goes into the display state and then to
// the window: its placement, title, background, layout and commands.
class DisplayModes {
public:
    // layOut lays the window's parts out for the display state; showTakesPictureOnlyKey gives a
    // running show the picture-only key first and says whether it took it.
    DisplayModes(MainWindow& window, DisplayState& state, SettingsStore& settings, std::function<void()> layOut,
                 std::function<bool()> showTakesPictureOnlyKey);

    // Lays the window out again for its display modes, with title, background and commands.
    void apply();
    // A settings page stored the option: the background follows its colour.
    void settingStored(const QString& key);
    // Puts the window where the placement says; an empty or unusable placement puts it in the
    // middle of the primary screen.
    void restorePlacement(const QByteArray& placement);

    void setPictureOnly(bool on);
    void togglePictureOnly();
    void backToNormalView();
    void showFolderView();
    void enterFullScreenWindow();
    void displayInFullScreen();
    void leaveFullScreenWindow();

private:
    void updateBackground();
    void updateTitle();
    QRect defaultArea() const;

    MainWindow& window_;
    DisplayState& state_;
    SettingsStore& settings_;
    std::function<void()> layOut_;
    std::function<bool()> showTakesPictureOnlyKey_;
};

} // namespace glimmora
