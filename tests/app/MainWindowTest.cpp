/*
 * Tests the main window as the user meets it, each on a window built by the fixture's openWindow,
 * which puts placeholder screens in place of the display styles so that the screen shown can be
 * read back as text. The fixture's one settings store outlives each window in a test, so a closed
 * window's stored values are what the next window opens with. Most tests drive the window through
 * its command actions, key presses sent to the focused widget, or mouse and wheel events sent to
 * the window-system window. They then check the display state, the current list and which actions
 * are enabled.
 */
#include "MainWindowFixture.h"

#include "app/taskpane/TaskPane.h"

#include "core/TextFile.h"

#include "support/WaitUntil.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace glimmora {
namespace {

namespace S = ScreenValue;

using MainWindowTest = test::MainWindowFixture;
using test::InputRecordingScreen;

TEST_F(MainWindowTest, OpensTheStoredScreenOrTheStandardView)
{
    // The text the placeholder's title callback gives for the fixture's folder, which holds the
    // two pictures a.jpg and b.jpg.
    const QString folderTitle = QStringLiteral("2 picture(s) in \"%1\"").arg(pictures);
    // Each case stores a screen as the index of its bit and names the screen expected to open.
    // Index 0 gives the standard view, 2 the detail view and 11 Transfer, while the case with 16
    // expects the standard view.
    const struct {
        int stored; // Screen, as the index of its bit
        quint64 opened;
        QStringList shows;
    } cases[] = {
        {0, S::StandardView, {QStringLiteral("Standard view (Alt+7)"), folderTitle}},
        {2, S::DetailView, {QStringLiteral("Detail view (Alt+9)"), folderTitle}},
        {11, S::Transfer, {QStringLiteral("Transfer")}},
        {16, S::StandardView, {QStringLiteral("Standard view (Alt+7)"), folderTitle}},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same setting before a fresh window reads it.
        settings.setInt(QStringLiteral("Screen"), c.stored, -1);
        auto window = openWindow();
        EXPECT_EQ(window->displayState().screen(), c.opened) << c.stored;
        // The placeholder's lines are joined by blank lines and end with "not available yet". For
        // Transfer that gives "Transfer\n\nnot available yet", with no folder title.
        EXPECT_EQ(shownText(*window), (c.shows + QStringList{QStringLiteral("not available yet")}).join(u"\n\n"));
        // The title stays the same whichever screen opened.
        EXPECT_EQ(window->windowTitle(), QStringLiteral(" Glimmora - Standard user mode"));
    }
}

TEST_F(MainWindowTest, OpensTheFolderLastUsedAtThePictureLastChosen)
{
    // Index 1 is b.jpg, since the folder's entries list a.jpg first. The chosen picture is also
    // expected to be the one selected.
    settings.setInt(QStringLiteral("LastPictureIndex"), 1, 0);
    auto window = openWindow();
    EXPECT_EQ(window->currentFolder(), pictures);
    EXPECT_EQ(window->currentList().entries().paths(), QStringList({firstPicture, secondPicture}));
    EXPECT_EQ(window->currentList().entries().currentIndex(), 1);
    EXPECT_EQ(window->currentList().selection().paths(), QStringList{secondPicture});
}

TEST_F(MainWindowTest, OnePictureFromTheCommandLineOpensItsFolderAtThatPicture)
{
    // The stored folder points elsewhere, so only the command-line picture can decide which folder
    // opens.
    settings.setText(QStringLiteral("LastUsedFolder"), root.makeFolder(QStringLiteral("elsewhere")));
    StartRequests requests;
    requests.commandLineList.entries().add(secondPicture);
    auto window = openWindow(std::move(requests));
    EXPECT_EQ(window->currentList().kind(), ListKind::Folder);
    // Both pictures of b.jpg's folder are listed, and index 1 puts b.jpg current.
    EXPECT_EQ(window->currentList().count(), 2);
    EXPECT_EQ(window->currentList().entries().currentIndex(), 1);
    EXPECT_FALSE(window->opensWithSplash());
}

TEST_F(MainWindowTest, PicturesFromTheCommandLineOpenWithTheShownPictureSelected)
{
    // With two pictures the command-line list itself stays the current list, instead of a folder
    // being opened.
    StartRequests requests;
    requests.commandLineList.entries().add(firstPicture);
    requests.commandLineList.entries().add(secondPicture);
    auto window = openWindow(std::move(requests));
    // Activated and updated first, so the enabled states below reflect the selection as the window
    // has it.
    activate(*window);
    window->updateCommands();
    EXPECT_EQ(window->currentList().kind(), ListKind::CommandLine);
    EXPECT_EQ(window->currentList().selection().paths(), QStringList{firstPicture});
    // The commands work on the picture shown, without a click first.
    EXPECT_TRUE(window->command(Command::RotateRight)->isEnabled());
}

// Whether the key would be kept from the commands' keys: Qt looks them up only when the focused
// widget leaves its shortcut override unaccepted.
bool keptFromCommands(MainWindow& window, int key)
{
    // A QEvent starts out accepted, so it is ignored first. Afterwards isAccepted can only mean
    // that the receiver took the key.
    QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier);
    override.ignore();
    // Picks the same receiver that pressKey uses: the focused widget, or else the window.
    QWidget* focus = QApplication::focusWidget();
    QApplication::sendEvent(focus ? focus : &window, &override);
    return override.isAccepted();
}

TEST_F(MainWindowTest, TheDeleteKeyDeletesPicturesOnlyOnThePictureScreens)
{
    auto window = openWindow();
    activate(*window);
    // A picture is chosen so that Delete has something to work on.
    window->choosePicture(0);
    window->setScreen(S::StandardView);
    // On a picture screen the override stays unaccepted, so Delete reaches its command.
    EXPECT_FALSE(keptFromCommands(*window, Qt::Key_Delete));
    window->setScreen(S::Settings);
    // On the Settings screen the focused widget accepts the override and keeps Delete for itself.
    EXPECT_TRUE(keptFromCommands(*window, Qt::Key_Delete));
    // The menu's Delete still works on the selection there.
    EXPECT_TRUE(window->command(Command::Delete)->isEnabled());
}

TEST_F(MainWindowTest, ListCommandsSwitchTheScreenAndEscapeReturnsToTheLastListStyle)
{
    auto window = openWindow();
    QAction* standardView = window->command(Command::StandardView);
    EXPECT_EQ(standardView->shortcut(), QKeySequence(QStringLiteral("Alt+7")));
    // A list command is disabled while its own screen is shown, as the overview page check below
    // shows as well.
    EXPECT_FALSE(standardView->isEnabled());

    QAction* overviewPage = window->command(Command::OverviewPage);
    EXPECT_EQ(overviewPage->shortcut(), QKeySequence(QStringLiteral("Alt+8")));
    overviewPage->trigger();
    EXPECT_EQ(window->displayState().screen(), S::OverviewPage);
    EXPECT_TRUE(standardView->isEnabled());
    EXPECT_FALSE(overviewPage->isEnabled());

    // Picture data is not a list style, so Escape goes back to the overview page chosen last
    // rather than to the standard view.
    window->setScreen(S::PictureData);
    EXPECT_EQ(window->command(Command::Escape)->shortcut(), QKeySequence(Qt::Key_Escape));
    window->command(Command::Escape)->trigger();
    EXPECT_EQ(window->displayState().screen(), S::OverviewPage);
}

TEST_F(MainWindowTest, ScreensAreMadeOnceAndTheStandardViewFamilySharesOne)
{
    auto window = openWindow();
    ContentScreen* pictureScreen = window->currentScreen();
    // The histogram reuses the standard view's screen object instead of making one.
    window->setScreen(S::Histogram);
    EXPECT_EQ(window->currentScreen(), pictureScreen);
    window->setScreen(S::DetailView);
    ContentScreen* detailView = window->currentScreen();
    EXPECT_NE(detailView, pictureScreen);
    window->setScreen(S::StandardView);
    window->setScreen(S::DetailView);
    // Pointer equality shows that the detail view was kept and not rebuilt on return.
    EXPECT_EQ(window->currentScreen(), detailView);
}

TEST_F(MainWindowTest, SettingsPagesShareATabBarAndEscapeClosesThem)
{
    auto window = openWindow();
    // Starting from side-by-side makes Escape's return target different from the default screen.
    window->setScreen(S::SideBySideView);
    window->command(Command::SettingsPage)->trigger();
    EXPECT_EQ(window->displayState().screen(), S::Settings);
    // windowTabBar skips the picture pages' bar, so this finds the settings pages' bar.
    ScreenTabBar* tabs = windowTabBar(*window);
    ASSERT_NE(tabs, nullptr);
    // All seven settings pages share this bar, with Settings as the first tab.
    EXPECT_EQ(tabs->count(), 7);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Settings"));

    // Choosing tab 2 switches the window's screen, not just the tab.
    tabs->setCurrentIndex(2);
    EXPECT_EQ(window->displayState().screen(), S::Transfer);
    EXPECT_EQ(shownText(*window), QStringLiteral("Transfer\n\nnot available yet"));

    window->command(Command::Escape)->trigger();
    EXPECT_EQ(window->displayState().screen(), S::SideBySideView);
    // Once the settings pages are left, their tab bar no longer exists.
    EXPECT_EQ(windowTabBar(*window), nullptr);

    // F9 returns to the page shown last.
    window->command(Command::SettingsPage)->trigger();
    EXPECT_EQ(window->displayState().screen(), S::Transfer);
}

TEST_F(MainWindowTest, EscapeClosesTheTaskPanelFirst)
{
    auto window = openWindow();
    window->setScreen(S::QualityLevel);
    QPointer<QLabel> panel = new QLabel(QStringLiteral("panel"));
    // The panel number is kept in the display state, and the panel replaces the task pane while it
    // is shown.
    window->showTaskPanel(3, panel);
    EXPECT_EQ(window->displayState().taskPanel(), 3);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(window->taskPane().isVisible());

    // Escape closes only the panel; the screen underneath stays.
    window->escape();
    EXPECT_EQ(window->displayState().taskPanel(), 0);
    EXPECT_EQ(window->displayState().screen(), S::QualityLevel);
    EXPECT_TRUE(window->taskPane().isVisible());

    // The same panel's command again closes it.
    window->showTaskPanel(6, new QLabel);
    // Showing the same panel number a second time toggles it off.
    window->showTaskPanel(6, new QLabel);
    EXPECT_EQ(window->displayState().taskPanel(), 0);
}

TEST_F(MainWindowTest, PictureOnlyHidesToolbarAndSelectionViewAndBringsThemBack)
{
    // A stored width of 260, unlike the default 200, shows that the stored value is the one
    // restored.
    settings.setInt(QStringLiteral("SelectionViewWidth"), 260, 200);
    auto window = openWindow();
    auto* toolbar = window->findChild<QWidget*>(QStringLiteral("toolbarStrip"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(window->selectionView().width(), 260);
    // Recorded to show that picture only hides parts without resizing the window.
    const QRect geometry = window->geometry();

    QAction* pictureOnly = window->command(Command::PictureOnly);
    EXPECT_EQ(pictureOnly->shortcut(), QKeySequence(Qt::Key_F11));
    pictureOnly->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(window->selectionView().isVisible());
    EXPECT_EQ(window->geometry(), geometry);

    window->command(Command::Escape)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(window->selectionView().isVisible());
    // The selection view comes back at its earlier width, not at the width of the default.
    EXPECT_EQ(window->selectionView().width(), 260);
    EXPECT_EQ(window->geometry(), geometry);
}

TEST_F(MainWindowTest, PictureOnlyNeedsPicturesOnAPictureScreen)
{
    // An empty folder gives the window no pictures, so picture only has nothing to show.
    settings.setText(QStringLiteral("LastUsedFolder"), root.makeFolder(QStringLiteral("empty")));
    auto window = openWindow();
    EXPECT_FALSE(window->command(Command::PictureOnly)->isEnabled());
    window->openFolder(pictures, false, 0);
    EXPECT_TRUE(window->command(Command::PictureOnly)->isEnabled());
    window->setScreen(S::Settings);
    // A settings screen disables picture only again, even with pictures in the list.
    EXPECT_FALSE(window->command(Command::PictureOnly)->isEnabled());
}

TEST_F(MainWindowTest, TheFullScreenWindowReturnsToThePlacementBefore)
{
    auto window = openWindow();
    // The geometry is applied and the events processed before the normal placement is recorded.
    window->setGeometry(40, 60, 500, 400);
    QCoreApplication::processEvents();
    const QRect normal = window->geometry();

    // The command can have more than one shortcut; the first one is Alt+Return.
    EXPECT_EQ(window->command(Command::FullScreenWindow)->shortcuts().constFirst(),
              QKeySequence(QStringLiteral("Alt+Return")));
    window->command(Command::FullScreenWindow)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Glimmora - Standard user mode"));

    // In a picture screen Escape leaves the full-screen window.
    window->command(Command::Escape)->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isFullScreen());
    // Leaving full screen restores the exact placement from before.
    EXPECT_EQ(window->geometry(), normal);
}

TEST_F(MainWindowTest, OpenedFullScreenItLeavesToTheStoredPlacementOrTheCentredRectangle)
{
    // The first window exists only so that closing it stores a known placement.
    auto first = openWindow();
    first->setGeometry(30, 40, 420, 300);
    QCoreApplication::processEvents();
    const QRect stored = first->geometry();
    closeWindow(first);

    // Opening full screen is taken from this setting, not from a command.
    settings.setBool(QStringLiteral("AppFullScreenMode"), true, false);
    auto window = openWindow();
    EXPECT_TRUE(window->isFullScreen());
    window->leaveFullScreenWindow();
    QCoreApplication::processEvents();
    // Leaving full screen uses the placement stored by the earlier window.
    EXPECT_EQ(window->geometry(), stored);
    closeWindow(window);

    // An empty placement leaves nothing to restore.
    settings.setBinary(QStringLiteral("WindowPlacement"), {});
    // Set again before this open as well.
    settings.setBool(QStringLiteral("AppFullScreenMode"), true, false);
    auto unplaced = openWindow();
    unplaced->leaveFullScreenWindow();
    QCoreApplication::processEvents();
    const QRect screen = unplaced->screen()->geometry();
    // Without a placement the window's top left is a sixth of the screen width and a twelfth of
    // its height. On a 1920x1080 screen that is (320, 90).
    EXPECT_EQ(unplaced->geometry().topLeft(), QPoint(screen.width() / 6, screen.height() / 12));
}

TEST_F(MainWindowTest, ClosingStoresWhatTheNextWindowRestores)
{
    auto window = openWindow();
    window->setGeometry(50, 70, 640, 420);
    window->setScreen(S::DetailView);
    // Section 1 is closed so that its state shows up in the stored sections text.
    window->taskPane().setSectionOpen(1, false);
    window->markedList().entries().add(firstPicture);
    QCoreApplication::processEvents();
    // The user drags the selection view wider.
    auto* columns = qobject_cast<QSplitter*>(window->selectionView().parentWidget());
    ASSERT_NE(columns, nullptr);
    // The drag sends a press, a move and a release to the splitter's first handle, as the mouse
    // does, so the window sees the change as a user's.
    dragSplitter(*columns, 280);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->selectionView().width(), 280);
    const QRect geometry = window->geometry();
    closeWindow(window);

    EXPECT_EQ(settings.getInt(QStringLiteral("SelectionViewWidth"), -1), 280);
    // The detail view is stored as 2, its bit index, as in the first test's cases.
    EXPECT_EQ(settings.getInt(QStringLiteral("Screen"), -1), 2);
    EXPECT_FALSE(settings.getBinary(QStringLiteral("WindowPlacement")).isEmpty());
    // Five sections, each written as "1" for open or "0" for closed and followed by ";". Only
    // section 1 is closed.
    EXPECT_EQ(settings.getText(QStringLiteral("StartSections")), QStringLiteral("1;0;1;1;1;"));
    // The marked list is written to its own text file in the personal folder.
    QFile marked(settings.personalFolder() + QStringLiteral("Glimmora_se.txt"));
    ASSERT_TRUE(marked.open(QIODevice::ReadOnly));
    EXPECT_TRUE(marked.readAll().contains(firstPicture.toUtf8()));

    auto reopened = openWindow();
    EXPECT_EQ(reopened->geometry(), geometry);
    EXPECT_EQ(reopened->displayState().screen(), S::DetailView);
    EXPECT_EQ(reopened->selectionView().width(), 280);
    EXPECT_FALSE(reopened->taskPane().isSectionOpen(1));
    EXPECT_TRUE(reopened->taskPane().isSectionOpen(2));
    // Each value stored on close is checked in the reopened window.
    EXPECT_EQ(reopened->markedList().entries().paths(), QStringList{firstPicture});
}

TEST_F(MainWindowTest, MarkedPicturesReachTheirFileAMomentAfterTheChange)
{
    auto window = openWindow();
    const QString markedFile = settings.personalFolder() + QStringLiteral("Glimmora_se.txt");
    window->markedList().entries().add(firstPicture);
    window->markedList().entries().add(secondPicture);
    // Read while the window stays open, as after a crash.
    const auto fileHolds = [&markedFile](const QByteArray& expected) {
        // The file is written a moment after the change, so the test polls for it instead of
        // reading it once.
        return test::waitUntil([&] {
            QFile file(markedFile);
            return file.open(QIODevice::ReadOnly) && file.readAll() == expected;
        });
    };
    // Each marked path is followed by CR LF and then encoded by encodeText before the comparison.
    EXPECT_TRUE(fileHolds(encodeText(firstPicture + QStringLiteral("\r\n") + secondPicture + QStringLiteral("\r\n"))));
    EXPECT_TRUE(window->runCommand(Command::ResetMarkedList));
    // Resetting the marked list removes the file instead of leaving an empty one.
    EXPECT_TRUE(test::waitUntil([&markedFile] { return !QFile::exists(markedFile); }));
}

TEST_F(MainWindowTest, DroppedFilesBecomeTheCurrentListOnAPictureScreen)
{
    auto window = openWindow();
    // The Printer screen shows that a drop switches the window to the standard view.
    window->setScreen(S::Printer);
    // Only .jpg is readable, so notes.txt is left out of the dropped list.
    window->addDroppedFiles({secondPicture, root.write(QStringLiteral("notes.txt"), "text")});
    EXPECT_EQ(window->currentList().kind(), ListKind::DragAndDrop);
    EXPECT_EQ(window->currentList().entries().paths(), QStringList{secondPicture});
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
    EXPECT_TRUE(shownText(*window).contains(QStringLiteral("1 picture(s) from Drag&Drop")));

    // Nothing usable changes nothing.
    window->setScreen(S::Printer);
    // No file at this path is a readable picture, so the list and the screen stay as they were.
    window->addDroppedFiles({root.file(QStringLiteral("missing.jpg.txt"))});
    EXPECT_EQ(window->currentList().entries().paths(), QStringList{secondPicture});
    EXPECT_EQ(window->displayState().screen(), S::Printer);
}

TEST_F(MainWindowTest, TasksReportToTheCurrentList)
{
    auto window = openWindow();
    const QString made = root.write(QStringLiteral("pictures/c.jpg"), test::plainJpeg());
    // A picture written into the current folder joins the folder's list, bringing it from 2 to 3.
    emit window->tasks().pictureWritten(made, 0);
    EXPECT_EQ(window->currentList().count(), 3);

    // The drop makes the drag-and-drop list current.
    window->addDroppedFiles({firstPicture});
    emit window->tasks().pictureWritten(made, 0);
    // The written picture is appended to the drag-and-drop list, though it lies in the folder that
    // is no longer current.
    EXPECT_EQ(window->currentList().entries().paths(), QStringList({firstPicture, made}));
}

TEST_F(MainWindowTest, KeysReachThePictureScreenBeforeTheCommands)
{
    InputRecordingScreen* screen = nullptr;
    auto window = openWindowWithRecordingScreen(screen);
    ASSERT_NE(screen, nullptr);
    // Both keys have commands, F11 for picture only, so whether they are taken decides whether a
    // command runs.
    const QList<int> offerable = {Qt::Key_F11, Qt::Key_Right};

    // The screen takes F11: picture only, the command of F11, does not come.
    screen->takenKeys = offerable;
    // Timestamps a second apart, so no press counts as made while the screen was navigating,
    // unlike in the next test.
    pressKey(*window, Qt::Key_F11, 1'000'000);
    EXPECT_EQ(screen->offeredKeys, QList<int>{Qt::Key_F11});
    EXPECT_FALSE(window->displayState().pictureOnly());

    // Left to the commands, F11 is picture only. Shift alone is no key.
    screen->takenKeys.clear();
    pressKey(*window, Qt::Key_F11, 2'000'000);
    // Shift with only its modifier is never offered to the screen.
    pressKey(*window, Qt::Key_Shift, 3'000'000, Qt::ShiftModifier);
    EXPECT_EQ(screen->offeredKeys, QList<int>({Qt::Key_F11, Qt::Key_F11}));
    EXPECT_TRUE(window->displayState().pictureOnly());
    // Ends picture only so the next part starts from the normal view.
    window->backToNormalView();

    // An edit box keeps its keys.
    screen->takenKeys = offerable;
    screen->edit->setFocus();
    pressKey(*window, Qt::Key_Right, 4'000'000);
    // With the edit box focused the screen is not asked, so its count stays at 2.
    EXPECT_EQ(screen->offeredKeys.size(), 2);
    screen->edit->clearFocus();

    // Other screens are not asked.
    window->setScreen(S::Settings);
    // The screen still exists but is not shown, and it is not offered the key.
    pressKey(*window, Qt::Key_Right, 5'000'000);
    EXPECT_EQ(screen->offeredKeys.size(), 2);
}

TEST_F(MainWindowTest, KeysPressedWhileTheScreenNavigatedAreDropped)
{
    InputRecordingScreen* screen = nullptr;
    auto window = openWindowWithRecordingScreen(screen);
    ASSERT_NE(screen, nullptr);
    // A taken Right key makes the screen navigate.
    screen->takenKeys = {Qt::Key_Right};

    pressKey(*window, Qt::Key_Right, 1'000'000);
    // Pressed at the same moment: it waited while the screen navigated, and reaches neither
    // the screen nor the commands.
    pressKey(*window, Qt::Key_Right, 1'000'000);
    pressKey(*window, Qt::Key_F11, 1'000'000);
    // Only the first Right reached the screen. The F11 with the same timestamp was dropped as
    // well, so picture only stays off.
    EXPECT_EQ(screen->offeredKeys, QList<int>{Qt::Key_Right});
    EXPECT_FALSE(window->displayState().pictureOnly());

    // Pressed later, it is a key again.
    pressKey(*window, Qt::Key_Right, 2'000'000);
    EXPECT_EQ(screen->offeredKeys, QList<int>({Qt::Key_Right, Qt::Key_Right}));
}

TEST_F(MainWindowTest, TheWheelTurnsThePictureScreenExceptOverTheSelectionView)
{
    InputRecordingScreen* screen = nullptr;
    auto window = openWindowWithRecordingScreen(screen);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(window->selectionView().isVisible());

    // Twenty pixels from the right edge lies over the picture screen.
    turnWheel(*window, window->width() - 20);
    EXPECT_EQ(screen->wheelTurns, 1);
    // Half the selection view's width lies over the selection view, which keeps the wheel from the
    // screen.
    turnWheel(*window, window->selectionView().width() / 2);
    EXPECT_EQ(screen->wheelTurns, 1);

    window->setScreen(S::Settings);
    turnWheel(*window, window->width() - 20);
    // The recording screen is not shown on Settings, so its count stays at 1.
    EXPECT_EQ(screen->wheelTurns, 1);
}

TEST_F(MainWindowTest, TheAutomaticSelectionViewFollowsThePointerAtTheLeftEdge)
{
    // With the automatic selection view on, it starts out hidden.
    settings.setBool(QStringLiteral("AutoSelectionView"), true, false);
    auto window = openWindow();
    QWidget& selectionView = window->selectionView();
    EXPECT_FALSE(selectionView.isVisible());

    // Ten pixels from the left edge counts as the left edge.
    movePointer(*window, 10);
    EXPECT_TRUE(selectionView.isVisible());
    // Over the selection view it stays; further right it goes.
    movePointer(*window, selectionView.width() - 10);
    EXPECT_TRUE(selectionView.isVisible());
    movePointer(*window, selectionView.width() + 40);
    EXPECT_FALSE(selectionView.isVisible());

    // While picture only is on, the left edge does not bring the view back.
    window->setPictureOnly(true);
    movePointer(*window, 10);
    EXPECT_FALSE(selectionView.isVisible());
    window->setPictureOnly(false);

    // With no pictures in the list the view does not appear either.
    window->openFolder(root.makeFolder(QStringLiteral("empty")), false, 0);
    movePointer(*window, 10);
    EXPECT_FALSE(selectionView.isVisible());
}

TEST_F(MainWindowTest, TheMouseHideTimerHidesThePointerUntilItMoves)
{
    auto window = openWindow();
    activate(*window);
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A delay of 0, then up to 100 rounds of 10 ms each until the blank cursor is set as the
    // override.
    window->startMouseHideTimer(0);
    for (int turn = 0; turn < 100 && !QGuiApplication::overrideCursor(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);

    movePointer(*window, window->width() / 2);
    // Moving the pointer removes the override at once, without processing further events.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, DisplayInFullScreenNeedsExactlyOneSelectedPicture)
{
    // Ctrl+T with none, one or two pictures selected. Only one selected picture enables it; when
    // it runs, the window goes picture only, full screen and back to the standard view.
    const struct {
        QStringList selected;
        bool enabled;
    } cases[] = {
        {{}, false},
        {{secondPicture}, true},
        {{firstPicture, secondPicture}, false},
    };
    for (const auto& c : cases) {
        auto window = openWindow();
        window->setScreen(S::OverviewPage);
        activate(*window);
        select(*window, c.selected);
        pressKey(*window, Qt::Key_T, 1'000'000, Qt::ControlModifier);
        EXPECT_EQ(window->command(Command::DisplayInFullScreen)->isEnabled(), c.enabled) << c.selected.size();
        EXPECT_EQ(window->displayState().pictureOnly(), c.enabled) << c.selected.size();
        EXPECT_EQ(window->isFullScreen(), c.enabled) << c.selected.size();
        EXPECT_EQ(window->displayState().screen(), c.enabled ? S::StandardView : S::OverviewPage);
    }
}

TEST_F(MainWindowTest, DisplayInFullScreenShowsTheStandardViewAloneAndEscapeStepsBack)
{
    auto window = openWindow();
    window->setGeometry(40, 60, 500, 400);
    window->setScreen(S::DetailView);
    activate(*window);
    QCoreApplication::processEvents();
    const QRect normal = window->geometry();
    QWidget* toolbar = toolbarStrip(*window);
    ASSERT_NE(toolbar, nullptr);

    EXPECT_EQ(window->command(Command::DisplayInFullScreen)->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    // Pressed from the detail view, Ctrl+T switches the screen to the standard view.
    pressKey(*window, Qt::Key_T, 1'000'000, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
    EXPECT_TRUE(window->displayState().pictureOnly());
    EXPECT_TRUE(window->displayState().fullScreenWindow());
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(window->selectionView().isVisible());

    // Picture only ends first, then the full-screen window.
    pressKey(*window, Qt::Key_Escape, 2'000'000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->displayState().pictureOnly());
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(window->selectionView().isVisible());

    pressKey(*window, Qt::Key_Escape, 3'000'000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->geometry(), normal);
    // Leaving full screen keeps the standard view instead of going back to the detail view.
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
}

TEST_F(MainWindowTest, DisplayInFullScreenFillsTheWindowWithTheFullScreenBackgroundUntilItIsLeft)
{
    const struct {
        int stored;
        QColor shown;
    } cases[] = {
        {-1, Qt::black},                      // unset
        {0x0080FF, QColor(0xFF, 0x80, 0x00)}, // red in the lowest byte
    };
    for (const auto& c : cases) {
        // -1 leaves the setting unset. For 0x0080FF the bytes from lowest to highest are 0xFF,
        // 0x80 and 0x00, read as red, green and blue.
        settings.setInt(QStringLiteral("BackgroundColorFullScreen"), c.stored, -1);
        auto window = openWindow();
        window->setGeometry(40, 60, 500, 400);
        activate(*window);
        QCoreApplication::processEvents();
        const QRect normal = window->geometry();
        const QColor normalBackground = window->palette().color(QPalette::Window);

        pressKey(*window, Qt::Key_T, 1'000'000, Qt::ControlModifier);
        QCoreApplication::processEvents();
        const QImage shown = window->grab().toImage();
        // A pixel three pixels in from the bottom-right corner of the grabbed window is sampled.
        EXPECT_EQ(shown.pixelColor(shown.width() - 3, shown.height() - 3), c.shown) << c.stored;

        // The normal window mode leaves the full-screen window, and its background with it.
        window->command(Command::NormalWindow)->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isFullScreen());
        EXPECT_EQ(window->geometry(), normal);
        EXPECT_EQ(window->palette().color(QPalette::Window), normalBackground) << c.stored;
        EXPECT_TRUE(window->displayState().pictureOnly());
    }
}

TEST_F(MainWindowTest, F10SwitchesBetweenThePictureDataAndTheStandardView)
{
    auto window = openWindow();
    window->setScreen(S::OverviewPage);
    activate(*window);
    EXPECT_EQ(window->command(Command::PictureData)->shortcut(), QKeySequence(Qt::Key_F10));

    // F10 from the overview page opens the picture data screen.
    pressKey(*window, Qt::Key_F10, 1'000'000);
    EXPECT_EQ(window->displayState().screen(), S::PictureData);
    EXPECT_TRUE(shownText(*window).startsWith(QStringLiteral("Picture data")));
    // Escape returns to the list style shown before, here the overview page.
    pressKey(*window, Qt::Key_Escape, 2'000'000);
    EXPECT_EQ(window->displayState().screen(), S::OverviewPage);

    pressKey(*window, Qt::Key_F10, 3'000'000);
    // A second F10 on the picture data screen goes to the standard view, not to the overview page.
    pressKey(*window, Qt::Key_F10, 4'000'000);
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
}

TEST_F(MainWindowTest, F10NeedsAPictureScreenAndOnePictureWhoseFormatHasPictureData)
{
    // BMP is made readable so that a bitmap can be listed next to the JPEGs.
    extensions.setReadable({QStringLiteral(".jpg"), QStringLiteral(".bmp")});
    const QString bitmaps = root.makeFolder(QStringLiteral("bitmaps"));
    const QString bitmap = bitmaps + QStringLiteral("/c.bmp");
    // A 4x4 gray bitmap is written as the test's BMP picture.
    QImage pixels(4, 4, QImage::Format_RGB32);
    pixels.fill(Qt::gray);
    ASSERT_TRUE(pixels.save(bitmap, "BMP"));

    // One or two JPEGs selected on the overview page, and none on the detail view, enable F10. The
    // bitmap, and the Settings screen, disable it; when disabled the screen stays unchanged.
    const struct {
        QString folder;
        QStringList selected;
        quint64 screen;
        bool enabled;
    } cases[] = {
        {pictures, {firstPicture}, S::OverviewPage, true},
        {pictures, {firstPicture, secondPicture}, S::OverviewPage, true},
        {pictures, {}, S::DetailView, true},
        {bitmaps, {bitmap}, S::OverviewPage, false},
        {pictures, {firstPicture}, S::Settings, false},
    };
    for (const auto& c : cases) {
        auto window = openWindow();
        window->openFolder(c.folder, false, 0);
        window->setScreen(c.screen);
        activate(*window);
        select(*window, c.selected);
        pressKey(*window, Qt::Key_F10, 1'000'000);
        EXPECT_EQ(window->command(Command::PictureData)->isEnabled(), c.enabled) << c.selected.join(u' ').toStdString();
        EXPECT_EQ(window->displayState().screen(), c.enabled ? S::PictureData : c.screen);
    }
}

// A small screen's full-screen window must still fit: the toolbar strip is cut off at the right
// instead of widening the window.
TEST_F(MainWindowTest, TheToolbarDoesNotDecideTheWindowsWidth)
{
    auto window = openWindow();
    // The strip asks for more than 640 pixels while the window's minimum stays below 640, so the
    // strip gets cut off.
    EXPECT_GT(toolbarStrip(*window)->sizeHint().width(), 640);
    EXPECT_LT(window->minimumSizeHint().width(), 640);
}

TEST(TaskPaneSections, StartSectionsOpenWhatIsNotClosed)
{
    const struct {
        QStringList items;
        QList<bool> open;
    } cases[] = {
        {{}, {true, true, true, true, true}},
        {{"0", "1", "", "0"}, {false, true, true, false, true}},
        {{"0", "x", "1", "1", "0", "0"}, {false, true, true, true, false}},
    };
    // With 5 sections, an item of "0" closes its section while any other item, including "" and
    // "x", opens it. Missing items open, and items past the fifth are ignored.
    for (const auto& c : cases)
        EXPECT_EQ(openSectionsFrom(c.items, 5), c.open) << c.items.join(u';').toStdString();
    // Sections convert back one to one, "1" for open and "0" for closed.
    EXPECT_EQ(startSectionsOf({true, false}), QStringList({"1", "0"}));
}

} // namespace
} // namespace glimmora
