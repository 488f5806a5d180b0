#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace glimmora {

// The numbers of the main window's commands. Keys, toolbar buttons, menu items and task-panel
// links send the same number for the same action.
namespace Command {
inline constexpr int MarkAll = 401;
inline constexpr int UnmarkAll = 402;
inline constexpr int ResetMarkedList = 403;
inline constexpr int StartShow = 40000;
inline constexpr int PictureOnly = 40001;
inline constexpr int NextPicture = 40002;
inline constexpr int PreviousPicture = 40003;
inline constexpr int InformationPage = 40004;
inline constexpr int SettingsPage = 40005;
inline constexpr int RestoreOriginal = 40006;
inline constexpr int Delete = 40008;
inline constexpr int PictureData = 40009;
inline constexpr int HtmlPage = 40010;
inline constexpr int PrintOnStandardPrinter = 40011;
inline constexpr int StopShow = 40012;
inline constexpr int Refresh = 40019;
inline constexpr int NormalWindow = 40028;
inline constexpr int FullScreenWindow = 40029;
inline constexpr int PictureIndex = 40030;
inline constexpr int Minimize = 40039;
inline constexpr int Mail = 40040;
inline constexpr int Wallpaper = 40041;
inline constexpr int Search = 40060;
inline constexpr int Invert = 40071;
inline constexpr int Rename = 40073;
inline constexpr int ZoomMode = 40093;
inline constexpr int PictureInformationOverlay = 40124;
inline constexpr int ExportList = 40126;
inline constexpr int SplitPanorama = 40128;
inline constexpr int ChoosePrinterAndPrint = 40158;
inline constexpr int SelectAll = 40164;
inline constexpr int RotateRight = 40165;
inline constexpr int Comment = 40166;
inline constexpr int Mirror = 40167;
inline constexpr int AutoRotate = 40168;
inline constexpr int RotateLeft = 40175;
inline constexpr int BackToNormalView = 40196;
inline constexpr int GammaTest = 40199;
inline constexpr int Resize = 40210;
inline constexpr int Paste = 40261;
inline constexpr int RedEyes = 40302;
inline constexpr int ExecuteAction = 40360;
inline constexpr int SimilarPictures = 40366;
inline constexpr int Scan = 40367;
inline constexpr int Escape = 40373;
inline constexpr int Enter = 40375;
inline constexpr int DropCopy = 40378;
inline constexpr int DropMove = 40380;
inline constexpr int DropCancel = 40382;
inline constexpr int DuplicateNames = 40383;
inline constexpr int ConvertFormat = 40402;
inline constexpr int AnaglyphPictures = 40416;
inline constexpr int Transfer = 40425;
inline constexpr int MakeCopy = 40439;
inline constexpr int Mosaic = 40443;
inline constexpr int Enhance = 40444;
inline constexpr int SwitchFocus = 40445;
inline constexpr int Greyscale = 40451;
inline constexpr int SetMarker = 40458;
inline constexpr int PictureCheck = 40459;
inline constexpr int ResetMarker = 40460;
inline constexpr int SetFileDates = 40470;
inline constexpr int Crop = 40476;
inline constexpr int ReverseMarker = 40484;
inline constexpr int RemovePictureData = 40485;
inline constexpr int DirectCopyMove1 = 40489;
inline constexpr int DirectCopyMove2 = 40491;
inline constexpr int DirectCopyMove3 = 40493;
inline constexpr int DirectCopyMove4 = 40495;
inline constexpr int Properties = 40497;
inline constexpr int SetOrientation = 40506;
inline constexpr int ShowFolderView = 40508;
inline constexpr int StandardView = 40516;
inline constexpr int OverviewPage = 40517;
inline constexpr int DetailView = 40518;
inline constexpr int SideBySideView = 40519;
inline constexpr int HoldPicture = 40522;
inline constexpr int ControlButtons = 40523;
inline constexpr int PauseShow = 40527;
inline constexpr int DisplayInFullScreen = 40537;
inline constexpr int Exit = 57665;
// The picture view's control buttons for the lossless operations.
inline constexpr int ViewRotateRight = 40020;
inline constexpr int ViewRotateLeft = 40021;
inline constexpr int ViewMirrorLeftRight = 40022;
inline constexpr int ViewMirrorTopBottom = 40023;
inline constexpr int ViewMirrorMainDiagonal = 40024;
inline constexpr int ViewMirrorSubDiagonal = 40025;
inline constexpr int ViewGreyscale = 40395;
inline constexpr int ViewAutoRotate = 40436;
} // namespace Command

// What the one selected picture allows; read only while exactly one picture is selected.
struct SelectedPicture {
    quint32 capabilities = 0;         // of its format (FormatCapability bits)
    bool writableOnDisk = false;      // the file is not write protected
    bool backupExists = false;        // its ".original" copy is there
    bool orientationReadable = false; // its format reads an orientation flag of 1 to 8 from it
    bool jpegOrThumbnail = false;     // a JPEG or THM picture
};

// The facts of the main window that the enabling rules read.
struct CommandState {
    quint64 screen = 0;       // the ScreenValue shown
    bool advanced = false;    // advanced user mode
    bool panelShown = false;  // a task panel is shown
    int selected = 0;         // selected pictures of the current list
    int listed = 0;           // pictures of the current list
    bool anyWritable = false; // a selected picture's format can write
    SelectedPicture selectedPicture{};
    bool panePictureHanded = false; // the information pane names the picture its menu acts on
    bool pictureOnly = false;
    bool standardViewZoomedOrCropping = false;
    bool showOrMediaRunning = false; // the auto show runs or the media player plays
    bool userSelect = false;         // markers are in use
    bool currentListIsMarked = false;
    int listedMarked = 0;    // pictures of the current list that are marked
    int markedListSize = 0;  // pictures in the marked list
};

// One command of the main window.
struct CommandInfo {
    int id = 0;
    QList<QKeySequence> keys;
    Qt::MouseButtons mouseButtons;  // the extra mouse buttons that send it too
    int textNumber = 0;             // tool tip or menu text; 0 when none
    int textNumberWhileOn = 0;      // for a toggle whose text says how to turn it off; 0 when none
    bool (*enabled)(const CommandState&) = nullptr;
};

// How a command presents itself: the text of its menu item (with its "&" mark and the key after
// a tab, where the text names one) and its tool tip (the text before the tab, without "&"). A
// text of a single blank means no tip.
struct CommandTexts {
    QString menu;
    QString tip;
};
CommandTexts commandTexts(int textNumber);

// Every command of the main window, in number order.
const QList<CommandInfo>& commandTable();

// The command with this number, or nullptr.
const CommandInfo* findCommand(int id);

// Whether the command is available in this state. Unknown commands never are.
bool commandEnabled(int id, const CommandState& state);

// Whether the functions of the function plug-ins are available: they work on the selection.
bool functionPluginsEnabled(const CommandState& state);

} // namespace glimmora
