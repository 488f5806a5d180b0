/*
 * Holds the command table. Each entry gives an id, key sequences, an optional mouse button,
 * numbers for strings, and a test of whether the command is enabled. The table is built once,
 * sorted by id, and searched by binary search. The enabled tests read only a CommandState snapshot
 * passed in by the caller, so they hold no state of their own. commandTexts turns a string-table
 * entry into the full menu text and a tool-tip text without & marks.
 */
#include "CommandTable.h"

#include "app/window/ScreenValues.h"

#include "catalogue/PictureFormat.h"
#include "core/StringTable.h"

#include <algorithm>

namespace glimmora {
namespace {

namespace S = ScreenValue;

bool pictures(const CommandState& state)
{
    // True on any of the screens that show pictures.
    return isPictureScreen(state.screen);
}

// One selected picture decides by its format; several always may; none never.
bool capability(const CommandState& state, quint32 bit)
{
    // One selected picture with the bit passes; two or more pass whatever their formats; none
    // fails.
    if (state.selected == 1)
        return (state.selectedPicture.capabilities & bit) != 0;
    return state.selected > 1;
}

// One selected picture decides by the given test; several always may; none never.
template <typename Test>
bool eachSelected(const CommandState& state, Test test)
{
    if (state.selected == 1)
        return test(state.selectedPicture);
    return state.selected > 1;
}

bool always(const CommandState&)
{
    return true;
}

bool advanced(const CommandState& state)
{
    return state.advanced;
}

bool selectionOnPictures(const CommandState& state)
{
    return state.selected > 0 && pictures(state);
}

bool advancedSelectionOnPictures(const CommandState& state)
{
    return state.advanced && selectionOnPictures(state);
}

// The view's buttons act on the picture the standard view shows.
bool pictureInView(const CommandState& state)
{
    return state.screen == ScreenValue::StandardView && state.listed > 0;
}

bool anySelected(const CommandState& state)
{
    return state.selected > 0;
}

bool panelOrSelection(const CommandState& state)
{
    return state.panelShown || state.selected > 0;
}

bool panelOrSelectionOnPictures(const CommandState& state)
{
    return state.panelShown || selectionOnPictures(state);
}

bool panelOrWritableSelectionOnPictures(const CommandState& state)
{
    return state.panelShown || (state.anyWritable && selectionOnPictures(state));
}

bool panelOrListOnPictures(const CommandState& state)
{
    return state.panelShown || (state.listed > 0 && pictures(state));
}

bool advancedPanelOrSelectionOnPictures(const CommandState& state)
{
    return state.advanced && panelOrSelectionOnPictures(state);
}

bool advancedPanelOrListOnPictures(const CommandState& state)
{
    return state.advanced && panelOrListOnPictures(state);
}

bool advancedPanelOrPictures(const CommandState& state)
{
    return state.advanced && (state.panelShown || pictures(state));
}

bool oneSelected(const CommandState& state)
{
    return state.selected == 1;
}

bool showCanRun(const CommandState& state)
{
    // A show needs at least two pictures listed, and neither a zoomed standard view nor cropping.
    return pictures(state) && state.listed > 1 && !state.standardViewZoomedOrCropping;
}

bool browsesPictures(const CommandState& state)
{
    // Screens are bit flags, so this is the picture screens minus the overview page and the detail
    // view, and a screen matches through the bitwise AND.
    constexpr quint64 screensThatBrowse = S::PictureScreens & ~(S::OverviewPage | S::DetailView);
    return state.listed > 1 && (state.screen & screensThatBrowse) != 0;
}

bool markersApply(const CommandState& state)
{
    // Markers apply only with user selection on, something selected, and a current list that is
    // not the marked list.
    return state.userSelect && !state.currentListIsMarked && state.selected > 0;
}

// One instance per screen value, so a table entry can name it directly.
template <quint64 screen>
bool notAlreadyShown(const CommandState& state)
{
    return state.screen != screen;
}

// One instance per capability bit, in the same way as notAlreadyShown.
template <quint32 bit>
bool hasCapability(const CommandState& state)
{
    return capability(state, bit);
}

QList<CommandInfo> buildTable()
{
    using namespace Command;
    const auto ctrl = Qt::ControlModifier;
    const auto alt = Qt::AltModifier;
    const auto shift = Qt::ShiftModifier;
    // Turns a key, or key-and-modifier combination, into a QKeySequence.
    auto key = [](auto combination) { return QKeySequence(combination); };
    // Entry order here does not matter, since commandTable sorts the entries by id.
    return {
        {MarkAll, {}, {}, 401, 0, [](const CommandState& s) { return s.listedMarked < s.listed; }},
        {UnmarkAll, {}, {}, 402, 0, [](const CommandState& s) { return s.listedMarked > 0; }},
        {ResetMarkedList, {}, {}, 403, 0, [](const CommandState& s) { return s.markedListSize > 0; }},
        {StartShow, {key(ctrl | Qt::Key_S)}, {}, 40000, 0, showCanRun},
        {PictureOnly, {key(Qt::Key_F11)}, {}, 40001, 0,
         [](const CommandState& s) {
             // Picture-only is also offered on the DeadPixelImport screen, even when nothing is
             // listed.
             return (s.listed > 0 && pictures(s)) || s.screen == S::DeadPixelImport;
         }},
        {NextPicture, {key(Qt::Key_Forward)}, Qt::ForwardButton, 40002, 0, browsesPictures},
        {PreviousPicture, {key(Qt::Key_Back)}, Qt::BackButton, 40003, 0, browsesPictures},
        {InformationPage, {key(Qt::Key_F1)}, {}, 40004, 0, always},
        {SettingsPage, {key(Qt::Key_F9)}, {}, 40005, 0, always},
        {RestoreOriginal, {key(ctrl | Qt::Key_W)}, {}, 40241, 0,
         [](const CommandState& s) {
             // Several selected always pass; one must be writable on disk and have a backup.
             return eachSelected(s, [](const SelectedPicture& p) { return p.writableOnDisk && p.backupExists; });
         }},
        {Delete, {key(Qt::Key_Delete)}, {}, 40008, 0, panelOrSelection},
        {PictureData, {key(Qt::Key_F10)}, {}, 0, 0,
         [](const CommandState& s) {
             // On picture screens, enabled with none or several selected; one selected picture
             // needs the HasPictureData capability.
             return pictures(s) && (s.selected != 1 || capability(s, FormatCapability::HasPictureData));
         }},
        {HtmlPage, {key(ctrl | Qt::Key_H)}, {}, 40010, 0, pictures},
        {PrintOnStandardPrinter, {key(ctrl | Qt::Key_P)}, {}, 40011, 0, selectionOnPictures},
        {StopShow, {}, {}, 40012, 0, showCanRun},
        {Refresh, {key(Qt::Key_F5)}, {}, 40019, 0, [](const CommandState& s) { return !s.pictureOnly; }},
        {NormalWindow, {}, {}, 40028, 0, always},
        {FullScreenWindow,
         {key(alt | Qt::Key_Return), key(shift | Qt::Key_Return), key(alt | shift | Qt::Key_Return),
          key(alt | Qt::Key_Enter)},
         {}, 40029, 0, always},
        {PictureIndex, {}, {}, 40030, 0, advancedSelectionOnPictures},
        {Minimize, {}, {}, 40039, 0, always},
        {Mail, {key(ctrl | Qt::Key_M)}, {}, 40040, 0, panelOrWritableSelectionOnPictures},
        {Wallpaper, {}, {}, 40041, 0,
         [](const CommandState& s) { return s.panelShown || (s.selected <= 1 && pictures(s)); }},
        {Search, {key(Qt::Key_F3)}, {}, 40060, 0, [](const CommandState& s) { return s.advanced && pictures(s); }},
        {Invert, {key(ctrl | Qt::Key_I)}, {}, 0, 0,
         [](const CommandState& s) { return s.selected == 1 && s.screen == S::StandardView; }},
        {Rename, {key(Qt::Key_F2)}, {}, 40073, 0, panelOrListOnPictures},
        {ZoomMode, {key(ctrl | Qt::Key_Z)}, {}, 40081, 40089, always},
        {PictureInformationOverlay, {key(ctrl | Qt::Key_E)}, {}, 0, 0,
         [](const CommandState& s) {
             // Exactly one picture selected, on the standard view or the side-by-side view.
             return s.selected == 1 && (s.screen == S::StandardView || s.screen == S::SideBySideView);
         }},
        {ExportList, {key(ctrl | Qt::Key_L)}, {}, 0, 0, selectionOnPictures},
        {SplitPanorama, {}, {}, 40128, 0,
         [](const CommandState& s) { return s.advanced && s.selected == 1 && s.anyWritable && pictures(s); }},
        {ChoosePrinterAndPrint, {key(ctrl | alt | Qt::Key_P)}, {}, 40158, 0, advancedSelectionOnPictures},
        {SelectAll, {key(ctrl | Qt::Key_A)}, {}, 40164, 0,
         [](const CommandState& s) { return s.selected != s.listed; }},
        {RotateRight, {key(alt | Qt::Key_2), key(ctrl | alt | Qt::Key_2)}, {}, 40020, 0,
         hasCapability<FormatCapability::CanRotateRight>},
        {Comment, {key(Qt::Key_F4)}, {}, 40166, 0, panelOrSelectionOnPictures},
        {Mirror, {key(alt | Qt::Key_4)}, {}, 40022, 0, hasCapability<FormatCapability::CanMirrorLeftRight>},
        {AutoRotate, {key(alt | Qt::Key_3)}, {}, 40436, 0,
         [](const CommandState& s) {
             // The capability decides first; for a single picture, its orientation must also be
             // readable, while several pass on capability alone.
             return capability(s, FormatCapability::CanAutoRotate) &&
                    (s.selected != 1 || s.selectedPicture.orientationReadable);
         }},
        {RotateLeft, {key(alt | Qt::Key_1), key(ctrl | alt | Qt::Key_1)}, {}, 40021, 0,
         hasCapability<FormatCapability::CanRotateLeft>},
        {BackToNormalView, {}, {}, 40196, 0, always},
        {GammaTest, {key(ctrl | Qt::Key_G)}, {}, 0, 0, advanced},
        {Resize, {key(ctrl | Qt::Key_R)}, {}, 40210, 0, panelOrWritableSelectionOnPictures},
        {Paste, {key(ctrl | Qt::Key_V)}, {}, 0, 0, always},
        {RedEyes, {key(ctrl | Qt::Key_J)}, {}, 33173, 0, advancedSelectionOnPictures},
        {ExecuteAction, {key(Qt::Key_F8)}, {}, 33273, 0, always},
        {SimilarPictures, {}, {}, 33293, 0, advancedPanelOrPictures},
        {Scan, {key(ctrl | Qt::Key_U)}, {}, 33298, 0, advancedPanelOrPictures},
        {Escape, {key(Qt::Key_Escape)}, {}, 0, 0, always},
        {Enter, {key(Qt::Key_Return), key(Qt::Key_Enter)}, {}, 0, 0, always},
        {DropCopy, {}, {}, 40378, 0, always},
        {DropMove, {}, {}, 40380, 0, always},
        {DropCancel, {}, {}, 40382, 0, always},
        {DuplicateNames, {}, {}, 33325, 0, advancedPanelOrPictures},
        {ConvertFormat, {key(ctrl | Qt::Key_F)}, {}, 40402, 0, advancedPanelOrSelectionOnPictures},
        {AnaglyphPictures, {}, {}, 33467, 0, advancedPanelOrListOnPictures},
        {Transfer, {key(ctrl | Qt::Key_O)}, {}, 33486, 0, advanced},
        {MakeCopy, {key(ctrl | Qt::Key_K)}, {}, 33518, 0, advancedPanelOrSelectionOnPictures},
        {Mosaic, {key(ctrl | Qt::Key_B)}, {}, 0, 0, always},
        {Enhance, {}, {}, 40444, 0, panelOrWritableSelectionOnPictures},
        {SwitchFocus, {key(Qt::Key_Tab)}, {}, 0, 0, always},
        {Greyscale, {key(alt | Qt::Key_G)}, {}, 40395, 0, hasCapability<FormatCapability::CanMakeGreyscale>},
        {SetMarker, {key(alt | Qt::Key_S)}, {}, 40458, 0, markersApply},
        {PictureCheck, {}, {}, 33541, 0, advancedPanelOrListOnPictures},
        {ResetMarker, {key(alt | Qt::Key_R)}, {}, 40460, 0, markersApply},
        {SetFileDates, {key(ctrl | Qt::Key_D)}, {}, 0, 0, always},
        {Crop, {key(ctrl | Qt::Key_X)}, {}, 40204, 0, anySelected},
        {ReverseMarker, {key(alt | Qt::Key_T)}, {}, 40484, 0, markersApply},
        {RemovePictureData, {key(alt | Qt::Key_L)}, {}, 40485, 0,
         [](const CommandState& s) {
             // A picture handed to the pane enables the command whatever is selected.
             return s.panePictureHanded ||
                    eachSelected(s, [](const SelectedPicture& p) { return p.writableOnDisk && p.jpegOrThumbnail; });
         }},
        {DirectCopyMove1, {key(ctrl | Qt::Key_1)}, {}, 0, 0, selectionOnPictures},
        {DirectCopyMove2, {key(ctrl | Qt::Key_2)}, {}, 0, 0, selectionOnPictures},
        {DirectCopyMove3, {key(ctrl | Qt::Key_3)}, {}, 0, 0, selectionOnPictures},
        {DirectCopyMove4, {key(ctrl | Qt::Key_4)}, {}, 0, 0, selectionOnPictures},
        {Properties, {}, {}, 40497, 0, anySelected},
        {SetOrientation, {key(alt | Qt::Key_O)}, {}, 40506, 0,
         [](const CommandState& s) {
             return s.panePictureHanded || eachSelected(s, [](const SelectedPicture& p) {
                        // A single picture must be writable, have an orientation flag, and have a
                        // readable orientation.
                        return p.writableOnDisk && (p.capabilities & FormatCapability::HasOrientationFlag) &&
                               p.orientationReadable;
                    });
         }},
        {ShowFolderView, {}, {}, 40508, 0, always},
        {StandardView, {key(alt | Qt::Key_7)}, {}, 40516, 0, notAlreadyShown<S::StandardView>},
        {OverviewPage, {key(alt | Qt::Key_8)}, {}, 40517, 0, notAlreadyShown<S::OverviewPage>},
        {DetailView, {key(alt | Qt::Key_9)}, {}, 40518, 0, notAlreadyShown<S::DetailView>},
        {SideBySideView, {key(alt | Qt::Key_0)}, {}, 40519, 0, notAlreadyShown<S::SideBySideView>},
        {HoldPicture, {}, {}, 40522, 0, [](const CommandState& s) { return s.listed >= 3; }},
        {ControlButtons, {key(Qt::Key_F12)}, {}, 40523, 0,
         [](const CommandState& s) { return s.screen == S::StandardView; }},
        {PauseShow, {key(Qt::Key_Pause)}, {}, 40527, 0,
         [](const CommandState& s) { return s.screen == S::StandardView && s.showOrMediaRunning; }},
        {DisplayInFullScreen, {key(ctrl | Qt::Key_T)}, {}, 40537, 0, oneSelected},
        {Exit, {key(alt | Qt::Key_F4)}, {}, 57665, 0, always},
        // The view's buttons show their own tips; no menu offers them.
        {ViewRotateRight, {}, {}, 0, 0, pictureInView},
        {ViewRotateLeft, {}, {}, 0, 0, pictureInView},
        {ViewMirrorLeftRight, {}, {}, 0, 0, pictureInView},
        {ViewMirrorTopBottom, {}, {}, 0, 0, pictureInView},
        {ViewMirrorMainDiagonal, {}, {}, 0, 0, pictureInView},
        {ViewMirrorSubDiagonal, {}, {}, 0, 0, pictureInView},
        {ViewGreyscale, {}, {}, 0, 0, pictureInView},
        {ViewAutoRotate, {}, {}, 0, 0, pictureInView},
    };
}

QList<CommandInfo> sortedByNumber(QList<CommandInfo> table)
{
    // Sorting by id is what lets findCommand use binary search.
    std::sort(table.begin(), table.end(), [](const CommandInfo& a, const CommandInfo& b) { return a.id < b.id; });
    return table;
}

} // namespace

CommandTexts commandTexts(int textNumber)
{
    // Text number 0, or a text that is blank, gives empty texts.
    if (textNumber == 0)
        return {};
    const QString whole = text(textNumber);
    if (whole.trimmed().isEmpty())
        return {};
    // Only the text before the first tab is kept; "Save && &Close\tCtrl+W" gives "Save \1 &Close",
    // then "Save \1 Close", then "Save & Close".
    QString tip = whole.section(QLatin1Char('\t'), 0, 0);
    // "&&" stands for one "&"; a single one marks the key of the menu item.
    tip.replace(QStringLiteral("&&"), QChar(1));
    tip.remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
    return {whole, tip};
}

const QList<CommandInfo>& commandTable()
{
    // Built and sorted only on the first call; later calls return the same table.
    static const QList<CommandInfo> table = sortedByNumber(buildTable());
    return table;
}

const CommandInfo* findCommand(int id)
{
    const QList<CommandInfo>& table = commandTable();
    // Relies on the id order set up in commandTable.
    const auto found = std::lower_bound(table.begin(), table.end(), id,
                                        [](const CommandInfo& command, int number) { return command.id < number; });
    // Null when the id is larger than every entry, or when the nearest entry has a different id.
    return found == table.end() || found->id != id ? nullptr : &*found;
}

bool commandEnabled(int id, const CommandState& state)
{
    const CommandInfo* command = findCommand(id);
    // An unknown id always counts as disabled.
    return command && command->enabled(state);
}

// Function plugins follow the same rule as selection on picture screens.
bool functionPluginsEnabled(const CommandState& state) { return selectionOnPictures(state); }

} // namespace glimmora
