/*
 * Checks the slide show, zoom, strip tooltips, the picture's context menu and the comment band in
 * the main window. Each test sets settings, opens a window through the fixture (with its pictures
 * folder and its first and second pictures), then drives it with key presses or runCommand.
 * Results are read from the command state's running flag and from the display state. Timed
 * behaviour is awaited with waitUntil, which keeps polling until the condition holds.
 */
#include "MainWindowFixture.h"

#include "app/commands/CommandTable.h"
#include "app/information/PicturePagesScreen.h"
#include "core/StringTable.h"
#include "views/ControlButtonBar.h"
#include "views/PictureView.h"
#include "views/PreviewStrip.h"
#include "views/StandardViewScreen.h"

#include "support/ScriptedPrompts.h"
#include "support/WaitUntil.h"

#include <QHelpEvent>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace S = ScreenValue;

using PictureShowTest = test::MainWindowFixture;

using test::waitUntil;

// A show counts as running while the command state's combined show-or-media flag is set.
bool showRunning(MainWindow& window) { return window.commandState().showOrMediaRunning; }

// Switches to the standard view first so the cast to PicturePagesScreen holds; a failed
// dynamic_cast on a reference throws std::bad_cast.
StandardViewScreen& standardView(MainWindow& window)
{
    window.setScreen(S::StandardView);
    return dynamic_cast<PicturePagesScreen&>(*window.currentScreen()).standardView();
}

// Chooses the first entry of the menu that is about to open, as the user does.
void chooseFirstMenuEntry()
{
    // The click that follows opens the menu in its own event loop, so the choice is queued with a
    // zero-delay timer and runs once the popup is active.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Return on the active action triggers it, as a user's Enter would.
        menu->setActiveAction(menu->actions().first());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
}

TEST_F(PictureShowTest, CtrlSStartsAShowThatMovesOnWithTheTimerAndF11StopsIt)
{
    // A delay of 0 seconds: every turn of the timer is due.
    settings.setInt(QStringLiteral("AutoShowDelay"), 0, 10);
    settings.setBool(QStringLiteral("Transitions"), false, true);
    auto window = openWindow({}, {}, true);
    activate(*window);
    // Two pictures are needed, since a list of one does not start a show (see the next test).
    ASSERT_EQ(window->currentList().count(), 2);
    const int first = window->currentList().entries().currentIndex();

    window->setFocus();
    pressKey(*window, Qt::Key_S, 1'000'000, Qt::ControlModifier);
    ASSERT_TRUE(showRunning(*window));
    EXPECT_TRUE(window->displayState().pictureOnly());
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
    // The show has moved on once the index leaves the first picture.
    ASSERT_TRUE(waitUntil([&] { return window->currentList().entries().currentIndex() != first; }));

    StandardViewScreen* screen = &standardView(*window);
    EXPECT_TRUE(screen->pictureView().isPictureOnly());

    // F11 while the show runs ends both the show and picture only, rather than toggling picture
    // only on.
    pressKey(*window, Qt::Key_F11, 2'000'000);
    EXPECT_FALSE(showRunning(*window));
    EXPECT_FALSE(window->displayState().pictureOnly()) << "F11 stops the show and does not enter picture only";
    EXPECT_FALSE(screen->pictureView().isPictureOnly());
}

TEST_F(PictureShowTest, PauseHoldsTheShowAndAListOfOnePictureDoesNotStartOne)
{
    settings.setInt(QStringLiteral("AutoShowDelay"), 0, 10);
    auto window = openWindow({}, {}, true);
    activate(*window);
    ASSERT_TRUE(window->runCommand(Command::StartShow));
    ASSERT_TRUE(window->runCommand(Command::PauseShow));
    const int paused = window->currentList().entries().currentIndex();
    // Fifty rounds of event processing give a zero-delay timer many chances to fire, yet the index
    // must not move while paused.
    for (int turn = 0; turn < 50; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(window->currentList().entries().currentIndex(), paused);
    ASSERT_TRUE(window->runCommand(Command::StopShow));
    EXPECT_FALSE(showRunning(*window));

    // Deleting the second file and refreshing leaves one picture. StartShow's result is then
    // ignored, and only the running flag is checked.
    ASSERT_TRUE(QFile::remove(secondPicture));
    ASSERT_TRUE(window->runCommand(Command::Refresh));
    ASSERT_EQ(window->currentList().count(), 1);
    window->runCommand(Command::StartShow);
    EXPECT_FALSE(showRunning(*window));
}

TEST_F(PictureShowTest, TheWindowOpensWithAShowWhenAsked)
{
    // With AutoShow stored before the window opens, the window starts in a show with picture only,
    // without activate or a command.
    settings.setBool(QStringLiteral("AutoShow"), true, false);
    auto window = openWindow({}, {}, true);
    EXPECT_TRUE(showRunning(*window));
    EXPECT_TRUE(window->displayState().pictureOnly());
}

TEST_F(PictureShowTest, CtrlZSwitchesTheStandardViewsZoomMode)
{
    auto window = openWindow({}, {}, true);
    activate(*window);
    window->setScreen(S::StandardView);
    StandardViewScreen* screen = &standardView(*window);
    ASSERT_TRUE(window->runCommand(Command::ZoomMode));
    EXPECT_TRUE(screen->pictureView().isZoomed());
    // While zoomed, the command state disables StartShow.
    EXPECT_FALSE(commandEnabled(Command::StartShow, window->commandState())) << "no show while zoomed";
    ASSERT_TRUE(window->runCommand(Command::ZoomMode));
    EXPECT_FALSE(screen->pictureView().isZoomed());
}

TEST_F(PictureShowTest, AKeyPausesTheShowBeforeItsOwnWorkAndAnotherScreenStopsIt)
{
    auto window = openWindow({}, {}, true);
    activate(*window);
    ASSERT_TRUE(window->runCommand(Command::StartShow));
    StandardViewScreen& screen = standardView(*window);
    // The control bar's pause button shows the paused state through its checked state.
    const QToolButton* pause = screen.controlButtons().button(Command::PauseShow);
    ASSERT_NE(pause, nullptr);
    const int first = window->currentList().entries().currentIndex();

    window->setFocus();
    // Right during a show first pauses it, keeping it running, then does its own step to the next
    // picture.
    pressKey(*window, Qt::Key_Right, 1'000'000);
    EXPECT_TRUE(showRunning(*window));
    EXPECT_TRUE(pause->isChecked()) << "paused first";
    EXPECT_NE(window->currentList().entries().currentIndex(), first) << "then the next picture";
    // Pause pressed while paused lets the show go on.
    pressKey(*window, Qt::Key_Pause, 2'000'000);
    EXPECT_FALSE(pause->isChecked()) << "Pause itself continues";

    // Leaving the picture screens stops the show and leaves picture only.
    window->setScreen(S::OverviewPage);
    EXPECT_FALSE(showRunning(*window));
    EXPECT_FALSE(window->displayState().pictureOnly());
    EXPECT_EQ(window->displayState().screen(), S::OverviewPage);
}

TEST_F(PictureShowTest, AShowStopsAtTheNextTickWhenTheListIsDownToOnePicture)
{
    settings.setInt(QStringLiteral("AutoShowDelay"), 0, 10);
    settings.setBool(QStringLiteral("Transitions"), false, true);
    auto window = openWindow({}, {}, true);
    activate(*window);
    ASSERT_TRUE(window->runCommand(Command::StartShow));
    // The removal is announced through the broadcaster, and the list drops to one at once. The
    // show ends later, when its timer next fires.
    window->broadcaster().pictureRemoved(secondPicture);
    ASSERT_EQ(window->currentList().count(), 1);
    ASSERT_TRUE(waitUntil([&] { return !showRunning(*window); }));
    EXPECT_FALSE(window->displayState().pictureOnly());
}

TEST_F(PictureShowTest, ThePreviewStripShowsNoToolTipWhileTheShowRuns)
{
    auto window = openWindow({}, {}, true);
    activate(*window);
    PreviewStrip& strip = standardView(*window).strip();
    const QPoint tile = strip.tileRect(0).center();
    // Sends a ToolTip help event at the centre of tile 0 and returns the tile the strip shows a
    // tooltip for, or -1 for none.
    const auto askForToolTip = [&strip, tile] {
        QHelpEvent help(QEvent::ToolTip, tile, strip.mapToGlobal(tile));
        QApplication::sendEvent(&strip, &help);
        return strip.tooltipIndex();
    };
    EXPECT_EQ(askForToolTip(), 0);
    ASSERT_TRUE(window->runCommand(Command::StartShow));
    // Starting the show hides the tooltip already shown for tile 0, before any new request.
    EXPECT_EQ(strip.tooltipIndex(), -1);
    EXPECT_EQ(askForToolTip(), -1);
    ASSERT_TRUE(window->runCommand(Command::StopShow));
    EXPECT_EQ(askForToolTip(), 0);
}

TEST_F(PictureShowTest, ARightClickInThePictureOffersTheFormatSettingsOfItsFormat)
{
    // Making .bmp readable lets the bitmap join the list beside the JPEGs.
    extensions.setReadable({QStringLiteral(".jpg"), QStringLiteral(".bmp")});
    QImage pixels(8, 8, QImage::Format_RGB32);
    pixels.fill(Qt::gray);
    const QString bitmap = pictures + QStringLiteral("/c.bmp");
    ASSERT_TRUE(pixels.save(bitmap, "BMP"));
    test::ScriptedPrompts prompts;
    auto window = openWindow({}, {}, true);
    // The scripted prompts record the dialog that the menu entry opens instead of showing it.
    window->setPrompts(prompts);
    PictureView& view = standardView(*window).pictureView();
    // The folder is reopened with the bitmap, found by its path in the list, as the current
    // picture.
    window->openFolder(pictures, false, window->currentList().entries().find(bitmap));
    ASSERT_TRUE(waitUntil([&] { return view.path() == bitmap && view.isPictureThere(); }));

    // Queued before the press, because the right click opens the menu.
    chooseFirstMenuEntry();
    const QPoint at(view.width() / 2, view.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    // Exactly one prompt is asked, and its text is the BMP format's entry in the string table.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().first().text, text(33418)) << "the BMP format's property text";
}

TEST_F(PictureShowTest, TheCommentBandHasTheFilesCommentAndTheKeptOne)
{
    // The first picture is rewritten with one extra segment carrying the text that the band must
    // show first.
    root.write(QStringLiteral("pictures/a.jpg"),
               test::jpegWithSegments({test::segment(0xFE, QByteArray("from the file"))}));
    // A kept comment is stored for the same path in the comment list.
    comments.setComment(firstPicture, QStringLiteral("kept"));
    auto window = openWindow({}, {}, true);
    PictureView& view = standardView(*window).pictureView();
    window->openFolder(pictures, false, 0);
    ASSERT_TRUE(waitUntil([&] { return view.path() == firstPicture && view.isPictureThere(); }));
    // The file's text comes first, then the kept comment, joined by a spaced bar.
    EXPECT_EQ(view.commentText(), QStringLiteral("from the file | kept"));
}

} // namespace
} // namespace glimmora
