#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace glimmora {

class SettingsStore;

// What a switch of the content area means for the rest of the window.
struct ScreenChange {
    quint64 from = 0;
    quint64 to = 0;
    bool changed = false;
    // The standard view and its information pages share one object, which stays active.
    bool keepsScreenObject = false;
    // The folder tree remembers its folder when the picture screens are left, and chooses it
    // again when they are entered from elsewhere.
    bool leavesPictureScreens = false;
    bool returnsToPictureScreens = false;
};

// What Escape does: the first of these that applies, in this order.
enum class EscapeStep {
    CloseToolbarDropDown,
    LeaveZoom,
    CloseTaskPanel,
    ReturnToListStyle,
    HideOverlays,
    LeavePictureOnly,
    LeaveFullScreenWindow,
    CloseScreen,
    Nothing,
};

// What the screens know and the display state does not.
struct EscapeFacts {
    bool toolbarDropDownOpen = false;
    bool zoomed = false;
    bool overlaysShown = false;
};

// The main window's display state without the widgets: which screen is shown, which one to go
// back to, picture only, the full-screen window, the selection view and its sizes, the task
// panel, and the window placement to restore. The window asks it what to do and does it.
class DisplayState {
public:
    static constexpr int toolbarStripHeight = 23;
    // How near the left edge the pointer brings the automatic selection view.
    static constexpr int autoSelectionViewEdge = 50;

    // The state a window opens with, from the settings; a stored screen or list style that
    // makes no sense is corrected.
    static DisplayState read(SettingsStore& settings);
    // What a closing window keeps. currentPlacement is the window's placement now; in the
    // full-screen window the placement it will return to is kept instead.
    void store(SettingsStore& settings, const QByteArray& currentPlacement) const;

    // The screen to open with: the stored one, or the standard view when it has neither a
    // picture, a settings nor the search bit.
    quint64 initialScreen() const { return initialScreen_; }
    static quint64 validStoredScreen(quint64 value);

    quint64 screen() const { return screen_; }
    // The last screen that showed pictures, and the last of the four list styles.
    quint64 lastPictureScreen() const { return lastPictureScreen_; }
    quint64 lastListStyle() const { return lastListStyle_; }
    // A value without any screen bit means the standard view; the same value changes nothing.
    ScreenChange setScreen(quint64 value);

    bool pictureOnly() const { return pictureOnly_; }
    void setPictureOnly(bool on);
    // "Back to the normal view": picture only ends and the selection view comes back when the
    // user keeps it visible.
    void backToNormalView();
    // "Show folder view": picture only ends and the selection view is shown in any case.
    void showFolderView();

    bool fullScreenWindow() const { return fullScreenWindow_; }
    // Remembers the placement to return to.
    void enterFullScreenWindow(const QByteArray& currentPlacement);
    // The placement to restore; none when none was ever known (the window then takes the
    // centred default rectangle).
    std::optional<QByteArray> leaveFullScreenWindow();

    // "Display in full screen": the full-screen window and picture only at once, on the
    // full-screen background.
    void displayInFullScreen(const QByteArray& currentPlacement);
    // Whether the window is filled with the full-screen background: from "Display in full
    // screen" until picture only or the full-screen window ends.
    bool fullScreenBackground() const { return fullScreenBackground_; }

    // The user's choice, kept across runs.
    bool selectionViewVisible() const { return selectionViewVisible_; }
    void setSelectionViewVisible(bool visible);
    // Shown or hidden for the moment, as the automatic selection view does it.
    bool selectionViewShown() const { return selectionViewShown_; }
    void setSelectionViewShown(bool shown) { selectionViewShown_ = shown; }
    // The width the layout gives the selection view: 0 while picture only or hidden.
    int selectionViewWidth() const;
    // The width and the tree's share of the height (in ten-thousandths) of the window mode now.
    int storedSelectionViewWidth() const;
    void setSelectionViewWidth(int width);
    int selectionViewSplit() const;
    void setSelectionViewSplit(int split);

    int toolbarHeight() const;

    bool autoSelectionView() const { return autoSelectionView_; }
    void setAutoSelectionView(bool on) { autoSelectionView_ = on; }
    // At opening the automatic selection view starts hidden when there is something to show.
    bool hidesSelectionViewAtOpening(bool listEmpty) const;
    // Whether the pointer at x (from the window's left edge) shows or hides the selection
    // view; nothing when the automatic selection view does not apply.
    std::optional<bool> selectionViewForPointer(int x, bool listEmpty) const;

    bool expertMode() const { return expertMode_; }
    void setExpertMode(bool on) { expertMode_ = on; }
    // The window title; nothing in the full-screen window, whose title stays as it was.
    std::optional<QString> title() const;

    // What the picture views write into the upper left corner of the picture: 0, 1 or 2.
    int exifInfoInPicture() const { return exifInfoInPicture_; }
    void nextExifInfoInPicture() { exifInfoInPicture_ = (exifInfoInPicture_ + 1) % 3; }

    int taskPanel() const { return taskPanel_; }
    void setTaskPanel(int number) { taskPanel_ = number; }

    bool startsWithAutoShow() const { return autoShow_; }

    EscapeStep escapeStep(const EscapeFacts& facts) const;

private:
    quint64 screen_ = 0;
    quint64 initialScreen_ = 1;
    quint64 lastPictureScreen_ = 1;
    quint64 lastListStyle_ = 1;
    bool pictureOnly_ = false;
    bool fullScreenWindow_ = false;
    bool fullScreenBackground_ = false;
    bool selectionViewVisible_ = true;
    bool selectionViewShown_ = true;
    bool toolbarVisible_ = true;
    bool autoSelectionView_ = false;
    bool expertMode_ = false;
    bool autoShow_ = false;
    int exifInfoInPicture_ = 2;
    int taskPanel_ = 0;
    int selectionViewWidth_ = 200;
    int selectionViewWidthFullScreen_ = 200;
    int selectionViewHeight_ = 5000;
    int selectionViewHeightFullScreen_ = 5000;
    QByteArray windowPlacement_;
};

} // namespace glimmora
