/*
 * Builds the program's menus from lists of command numbers, where 0 marks a separator. For each
 * number it asks the window's CommandActions callback for the action, and leaves the item out when
 * that action is null or has no text. Menus collapse the doubled or edge separators that this
 * leaves behind. Each menu hooks aboutToShow to refresh, so the shared actions are enabled for the
 * state at the moment the menu opens. The program menu is the fixed groups as submenus, then a
 * separator, then settings, information and exit, and the plug-in submenu is slotted in after the
 * groups.
 */
#include "ProgramMenu.h"

#include "CommandTable.h"
#include "app/files/PictureDataSaving.h"

#include "core/StringTable.h"

#include <QAction>
#include <QMenu>

namespace glimmora {
namespace {

using namespace Command;

// Text numbers passed to text() for the tile menu's own items, which call PictureDataSaving
// directly rather than going through a window command.
constexpr int saveThumbnailText = 352;
constexpr int saveAudioText = 40145;
constexpr int mailAudioText = 40146;
constexpr int saveColourProfileText = 40417;

struct MenuGroup {
    const char* title;
    QList<int> numbers;
};

// Built once, on the first call. Its size is also the count of submenus at the head of the program
// menu, and addFunctionPluginMenu relies on that count.
const QList<MenuGroup>& programMenuGroups()
{
    static const QList<MenuGroup> groups{
        {"&View",
         {StandardView, OverviewPage, DetailView, SideBySideView, 0, PictureOnly, DisplayInFullScreen, BackToNormalView,
          ShowFolderView, ZoomMode, 0, FullScreenWindow, NormalWindow, Minimize, 0, ControlButtons, HoldPicture, 0, Refresh}},
        {"&Show", {StartShow, StopShow, PauseShow, 0, PreviousPicture, NextPicture}},
        {"&Picture",
         {RotateLeft, RotateRight, Mirror, AutoRotate, Greyscale, Crop, 0, SetOrientation, RemovePictureData,
          RestoreOriginal, 0, RedEyes, Enhance, SplitPanorama, AnaglyphPictures}},
        {"S&election",
         {SelectAll, Comment, Rename, Resize, ConvertFormat, MakeCopy, Mail, Wallpaper, 0, Delete, Properties}},
        {"&Output", {HtmlPage, PictureIndex, PrintOnStandardPrinter, ChoosePrinterAndPrint}},
        {"&Tools", {Search, SimilarPictures, DuplicateNames, PictureCheck, 0, Transfer, Scan}},
        {"&Markers", {SetMarker, ResetMarker, ReverseMarker, 0, ExecuteAction, MarkAll, UnmarkAll, ResetMarkedList}},
    };
    return groups;
}

void addCommands(QMenu& menu, const QList<int>& numbers, const CommandActions& actions)
{
    for (const int number : numbers) {
        if (number == 0) {
            // Collapsed when the commands around it are left out.
            menu.addSeparator();
            continue;
        }
        QAction* action = actions(number);
        if (action && !action->text().isEmpty())
            menu.addAction(action);
    }
}

} // namespace

QMenu* createCommandMenu(const QString& title, const QList<int>& numbers, const CommandActions& actions,
                         const std::function<void()>& refresh, QWidget* parent)
{
    auto* menu = new QMenu(title, parent);
    menu->setSeparatorsCollapsible(true);
    addCommands(*menu, numbers, actions);
    QObject::connect(menu, &QMenu::aboutToShow, menu, refresh);
    return menu;
}

QMenu* createProgramMenu(const CommandActions& actions, const std::function<void()>& refresh, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setSeparatorsCollapsible(true);
    for (const MenuGroup& group : programMenuGroups())
        menu->addMenu(createCommandMenu(QString::fromUtf8(group.title), group.numbers, actions, refresh, menu));
    menu->addSeparator();
    addCommands(*menu, {SettingsPage, InformationPage, 0, Exit}, actions);
    QObject::connect(menu, &QMenu::aboutToShow, menu, refresh);
    return menu;
}

void addFunctionPluginMenu(QMenu& programMenu, const QList<QAction*>& functions)
{
    if (functions.isEmpty())
        return;
    auto* menu = new QMenu(text(33607), &programMenu);
    menu->addActions(functions);
    // The groups' menus come first, then the separator before the window's own items.
    QAction* afterGroups = programMenu.actions().value(programMenuGroups().size());
    programMenu.insertMenu(afterGroups, menu);
}

QList<int> pictureMenuCommands(bool withSelectAll)
{
    QList<int> numbers{RotateLeft,   RotateRight, AutoRotate, Mirror,      Greyscale,     0,
                       SetOrientation, RemovePictureData, 0,  SetMarker,   ResetMarker,   ReverseMarker, 0};
    // Select all goes between the marker group's closing separator and HoldPicture.
    if (withSelectAll)
        numbers << SelectAll;
    numbers << HoldPicture << RestoreOriginal << Delete << 0 << DisplayInFullScreen << Properties;
    return numbers;
}

QMenu* createTileMenu(const QString& picture, PictureDataSaving& saving, const CommandActions& actions,
                      const std::function<void()>& refresh, QWidget* parent)
{
    // The first shared item is taken before anything is inserted. Each new item goes before it, so
    // the four end up in insertion order ahead of SetOrientation and RemovePictureData. If neither
    // command is present, first is null and the items are appended.
    QMenu* menu = createCommandMenu({}, {SetOrientation, RemovePictureData}, actions, refresh, parent);
    QAction* first = menu->actions().value(0);
    const auto insert = [&](int textNumber, bool enabled, std::function<void()> effect) {
        auto* action = new QAction(text(textNumber), menu);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, menu, std::move(effect));
        menu->insertAction(first, action);
    };
    // hasAudio is asked once for both audio items, and the colour profile item is enabled without
    // a check. The effects hold saving by reference, so it has to outlive the menu.
    const bool hasAudio = saving.hasAudio(picture);
    insert(saveThumbnailText, saving.hasThumbnail(picture), [&saving, picture] { saving.saveThumbnail(picture); });
    insert(mailAudioText, hasAudio, [&saving, picture] { saving.mailAudio(picture); });
    insert(saveAudioText, hasAudio, [&saving, picture] { saving.saveAudio(picture); });
    insert(saveColourProfileText, true, [&saving, picture] { saving.saveColourProfile(picture); });
    return menu;
}

QList<int> markerMenuCommands() { return {ExecuteAction, 0, MarkAll, UnmarkAll, ResetMarkedList}; }

QList<int> holdMenuCommands() { return {HoldPicture}; }

} // namespace glimmora
