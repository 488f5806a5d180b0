/*
 * Holds the main window's display state and carries it to and from the settings. read() corrects
 * stored screen values that make no sense, and store() writes each field with the default read()
 * uses. setScreen records the last picture screen and list style and reports what a switch means.
 * The selection view keeps separate sizes for the normal and the full-screen window, chosen by
 * fullScreenWindow_. escapeStep and selectionViewForPointer answer the window's questions from
 * this state alone.
 */
#include "DisplayState.h"

#include "ScreenValues.h"

#include "core/SettingsStore.h"
#include "core/StringTable.h"

namespace glimmora {
namespace {

const QString screenKey = QStringLiteral("Screen");
const QString lastPictureScreenKey = QStringLiteral("JpegMode");
const QString lastListStyleKey = QStringLiteral("JpegDisplayMode");
const QString pictureOnlyKey = QStringLiteral("FullScreen");
const QString fullScreenWindowKey = QStringLiteral("AppFullScreenMode");
const QString selectionViewVisibleKey = QStringLiteral("SelectionViewVisible");
const QString toolbarVisibleKey = QStringLiteral("ToolbarVisible");
const QString autoSelectionViewKey = QStringLiteral("AutoSelectionView");
const QString expertModeKey = QStringLiteral("ExpertMode");
const QString autoShowKey = QStringLiteral("AutoShow");
const QString exifInfoKey = QStringLiteral("ExifInfoInPicture");
const QString widthKey = QStringLiteral("SelectionViewWidth");
const QString widthFullScreenKey = QStringLiteral("SelectionViewWidthFullScreen");
const QString heightKey = QStringLiteral("SelectionViewHeight");
const QString heightFullScreenKey = QStringLiteral("SelectionViewHeightFullScreen");
const QString placementKey = QStringLiteral("WindowPlacement");

constexpr int defaultWidth = 200;
// The tree's share of the height in ten-thousandths: 5000 gives it half.
constexpr int defaultSplit = 5000;

} // namespace

DisplayState DisplayState::read(SettingsStore& settings)
{
    DisplayState state;
    state.windowPlacement_ = settings.getBinary(placementKey);
    state.selectionViewVisible_ = settings.getBool(selectionViewVisibleKey, true);
    // The momentary shown state starts as the user's choice.
    state.selectionViewShown_ = state.selectionViewVisible_;
    state.toolbarVisible_ = settings.getBool(toolbarVisibleKey, true);
    state.pictureOnly_ = settings.getBool(pictureOnlyKey, false);
    state.fullScreenWindow_ = settings.getBool(fullScreenWindowKey, false);
    state.autoShow_ = settings.getBool(autoShowKey, false);
    state.autoSelectionView_ = settings.getBool(autoSelectionViewKey, false);
    state.expertMode_ = settings.getBool(expertModeKey, false);
    state.exifInfoInPicture_ = settings.getInt(exifInfoKey, 2);

    const quint64 lastPictureScreen = settings.getBits(lastPictureScreenKey, ScreenValue::StandardView);
    // A stored value that is not a picture screen falls back to the standard view; the list style
    // below is checked the same way.
    state.lastPictureScreen_ = isPictureScreen(lastPictureScreen) ? lastPictureScreen : ScreenValue::StandardView;
    const quint64 lastListStyle = settings.getBits(lastListStyleKey, ScreenValue::StandardView);
    state.lastListStyle_ = isListStyle(lastListStyle) ? lastListStyle : ScreenValue::StandardView;
    state.initialScreen_ = validStoredScreen(settings.getBits(screenKey, ScreenValue::StandardView));

    const auto validated = SettingsStore::Validate::Yes;
    state.selectionViewWidth_ = settings.getInt(widthKey, defaultWidth, validated);
    state.selectionViewWidthFullScreen_ = settings.getInt(widthFullScreenKey, defaultWidth, validated);
    state.selectionViewHeight_ = settings.getInt(heightKey, defaultSplit, validated);
    state.selectionViewHeightFullScreen_ = settings.getInt(heightFullScreenKey, defaultSplit, validated);
    return state;
}

void DisplayState::store(SettingsStore& settings, const QByteArray& currentPlacement) const
{
    // In the full-screen window currentPlacement is the full-screen geometry, so the placement
    // saved on entry is written instead.
    settings.setBinary(placementKey, fullScreenWindow_ ? windowPlacement_ : currentPlacement);
    settings.setBool(selectionViewVisibleKey, selectionViewVisible_, true);
    settings.setBool(toolbarVisibleKey, toolbarVisible_, true);
    settings.setBool(autoSelectionViewKey, autoSelectionView_, false);
    settings.setBool(pictureOnlyKey, pictureOnly_, false);
    settings.setBool(fullScreenWindowKey, fullScreenWindow_, false);
    settings.setBool(expertModeKey, expertMode_, false);
    // screen_ is 0 until setScreen first runs, so closing before any switch keeps the opening
    // screen.
    settings.setBits(screenKey, screen_ ? screen_ : initialScreen_, ScreenValue::StandardView);
    settings.setBits(lastPictureScreenKey, lastPictureScreen_, ScreenValue::StandardView);
    settings.setBits(lastListStyleKey, lastListStyle_, ScreenValue::StandardView);
    settings.setInt(exifInfoKey, exifInfoInPicture_, 2);
    settings.setInt(widthKey, selectionViewWidth_, defaultWidth);
    settings.setInt(widthFullScreenKey, selectionViewWidthFullScreen_, defaultWidth);
    settings.setInt(heightKey, selectionViewHeight_, defaultSplit);
    settings.setInt(heightFullScreenKey, selectionViewHeightFullScreen_, defaultSplit);
    // Only the command line starts a show at launch.
    settings.setBool(autoShowKey, false, false);
}

quint64 DisplayState::validStoredScreen(quint64 value)
{
    const quint64 reopened = ScreenValue::PictureScreens | ScreenValue::SettingsPages | ScreenValue::PictureSearch;
    // A value sharing no bit with the picture, settings or search mask reopens as the standard
    // view.
    return (value & reopened) ? value : ScreenValue::StandardView;
}

ScreenChange DisplayState::setScreen(quint64 value)
{
    if ((value & ScreenValue::AllScreens) == 0)
        value = ScreenValue::StandardView;
    // from is the old screen; changed stays false when the value repeats.
    ScreenChange change{.from = screen_, .to = value};
    if (value == screen_)
        return change;

    // The last picture screen and list style change only on a real switch, after the early return.
    if (isPictureScreen(value))
        lastPictureScreen_ = value;
    if (isListStyle(value))
        lastListStyle_ = value;
    change.changed = true;
    change.keepsScreenObject =
        (screen_ & ScreenValue::StandardViewFamily) && (value & ScreenValue::StandardViewFamily);
    change.leavesPictureScreens = isPictureScreen(screen_) && !isPictureScreen(value);
    // A target with the PictureSearch bit never counts as a return to the picture screens.
    change.returnsToPictureScreens =
        !isPictureScreen(screen_) && isPictureScreen(value) && !(value & ScreenValue::PictureSearch);
    // Assigned last, because every flag above compares against the old screen_.
    screen_ = value;
    return change;
}

void DisplayState::setPictureOnly(bool on)
{
    pictureOnly_ = on;
    // Leaving picture only also ends the full-screen background; turning it on leaves that flag
    // alone.
    if (!on)
        fullScreenBackground_ = false;
}

void DisplayState::backToNormalView()
{
    setPictureOnly(false);
    // Undoes any automatic hiding by going back to the user's choice.
    selectionViewShown_ = selectionViewVisible_;
}

void DisplayState::showFolderView()
{
    setPictureOnly(false);
    setSelectionViewVisible(true);
}

void DisplayState::enterFullScreenWindow(const QByteArray& currentPlacement)
{
    // A second entry keeps the first placement rather than the full-screen geometry.
    if (fullScreenWindow_)
        return;
    windowPlacement_ = currentPlacement;
    fullScreenWindow_ = true;
}

std::optional<QByteArray> DisplayState::leaveFullScreenWindow()
{
    // Both flags are cleared in every case; only the placement can be missing.
    fullScreenWindow_ = false;
    fullScreenBackground_ = false;
    if (windowPlacement_.isEmpty())
        return std::nullopt;
    return windowPlacement_;
}

void DisplayState::displayInFullScreen(const QByteArray& currentPlacement)
{
    enterFullScreenWindow(currentPlacement);
    setPictureOnly(true);
    // Set after setPictureOnly(true), which leaves it alone, so the background holds until picture
    // only or the full-screen window ends.
    fullScreenBackground_ = true;
}

void DisplayState::setSelectionViewVisible(bool visible)
{
    selectionViewVisible_ = visible;
    selectionViewShown_ = visible;
}

int DisplayState::selectionViewWidth() const
{
    // For example, picture only gives 0 even with a stored width of 200.
    if (pictureOnly_ || !selectionViewShown_)
        return 0;
    return storedSelectionViewWidth();
}

int DisplayState::storedSelectionViewWidth() const
{
    return fullScreenWindow_ ? selectionViewWidthFullScreen_ : selectionViewWidth_;
}

// The conditional picks which member is written, so a width set in the full-screen window leaves
// the normal one untouched.
void DisplayState::setSelectionViewWidth(int width)
{
    (fullScreenWindow_ ? selectionViewWidthFullScreen_ : selectionViewWidth_) = width;
}

int DisplayState::selectionViewSplit() const
{
    return fullScreenWindow_ ? selectionViewHeightFullScreen_ : selectionViewHeight_;
}

// The split follows the same rule as the width: one slot per window mode.
void DisplayState::setSelectionViewSplit(int split)
{
    (fullScreenWindow_ ? selectionViewHeightFullScreen_ : selectionViewHeight_) = split;
}

// The toolbar strip is 23 pixels, or 0 in picture only or when hidden.
int DisplayState::toolbarHeight() const { return pictureOnly_ || !toolbarVisible_ ? 0 : toolbarStripHeight; }

bool DisplayState::hidesSelectionViewAtOpening(bool listEmpty) const
{
    // Only the user's visible choice counts here, not the momentary shown state.
    return autoSelectionView_ && selectionViewVisible_ && !pictureOnly_ && !listEmpty;
}

std::optional<bool> DisplayState::selectionViewForPointer(int x, bool listEmpty) const
{
    // The automatic view applies only on picture screens with a non-empty list outside picture
    // only.
    if (!autoSelectionView_ || !isPictureScreen(screen_) || listEmpty || pictureOnly_)
        return std::nullopt;
    // Within 50 pixels of the left edge the view is shown.
    if (x < autoSelectionViewEdge)
        return true;
    // Once shown, it stays while the pointer is over it.
    if (selectionViewShown_ && x < storedSelectionViewWidth())
        return std::nullopt;
    // For example, with a shown view of width 200: x=120 gives no change and x=250 hides it. With
    // the view hidden, x=120 also gives false.
    return false;
}

std::optional<QString> DisplayState::title() const
{
    if (fullScreenWindow_)
        return std::nullopt;
    // The title chooses between two string-table entries by expert mode.
    return QStringLiteral(" Glimmora - ") + text(expertMode_ ? 33105 : 33104);
}

EscapeStep DisplayState::escapeStep(const EscapeFacts& facts) const
{
    // Checked in priority order, so an open drop-down or zoom is handled before any screen change.
    if (facts.toolbarDropDownOpen)
        return EscapeStep::CloseToolbarDropDown;
    if (facts.zoomed)
        return EscapeStep::LeaveZoom;
    // Task panel number 0 means no panel is open.
    if (taskPanel_ != 0)
        return EscapeStep::CloseTaskPanel;
    if (screen_ & ScreenValue::InformationPages)
        return EscapeStep::ReturnToListStyle;
    if (facts.overlaysShown)
        return EscapeStep::HideOverlays;
    if (pictureOnly_)
        return EscapeStep::LeavePictureOnly;
    if (!isPictureScreen(screen_))
        return EscapeStep::CloseScreen;
    // On a picture screen with nothing else to undo, only the full-screen window remains to leave.
    return fullScreenWindow_ ? EscapeStep::LeaveFullScreenWindow : EscapeStep::Nothing;
}

} // namespace glimmora
