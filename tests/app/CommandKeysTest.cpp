/*
 * Checks that the window's keys, mouse buttons and menu reach the commands of the command table,
 * and that the rules deciding whether a command may run get their facts from the window.
 * recordEveryCommand swaps each command's effect for one that appends its id, so a key test checks
 * only which command ran, not what it would do. For each command with keys, the key test moves the
 * window through a list of situations until commandEnabled allows the command, then presses each
 * of its keys. Other tests run commands for real and check the screen, the marked list, the
 * picture information setting and the prompts they cause.
 */
#include "MainWindowFixture.h"

#include "app/commands/CommandTable.h"
#include "app/commands/ProgramMenu.h"

#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QSet>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace S = ScreenValue;

using CommandKeysTest = test::MainWindowFixture;

// A state of the window in which a command's rule may hold.
struct Situation {
    // A ScreenValue for the window to switch to.
    quint64 screen;
    int selected; // of the three pictures in the folder
};

// Every command that has keys gets an effect that records it, so that a key is seen to reach
// its command whatever the command will do.
QList<int> recordEveryCommand(MainWindow& window, QList<int>& ran)
{
    // Every command in the table gets the recorder, but only those with keys are returned.
    QList<int> withKeys;
    for (const CommandInfo& info : commandTable()) {
        // The effect holds a reference to ran, so ran must stay alive while the window can still
        // run commands.
        window.setCommandEffect(info.id, [&ran, id = info.id] { ran.append(id); });
        if (!info.keys.isEmpty())
            withKeys.append(info.id);
    }
    return withKeys;
}

// PauseShow is pressed first, while a show runs. A screen change then stops the show, and every
// other command with keys is pressed in the first situation whose rules allow it. Each press must
// record exactly its own id.
TEST_F(CommandKeysTest, EveryKeyReachesItsCommandInTheWindow)
{
    settings.setBool(QStringLiteral("ExpertMode"), true, false);
    const QString thirdPicture = root.write(QStringLiteral("pictures/c.jpg"), test::plainJpeg());
    const QStringList all{firstPicture, secondPicture, thirdPicture};
    const Situation situations[] = {
        {S::StandardView, 1}, {S::OverviewPage, 2}, {S::SideBySideView, 1}, {S::StandardView, 0}};

    auto window = openWindow();
    activate(*window);
    // Pause needs a running show: one runs until the first other screen is chosen.
    ASSERT_TRUE(window->runCommand(Command::StartShow));
    QList<int> ran;
    const QList<int> withKeys = recordEveryCommand(*window, ran);
    int pressed = 0;
    for (const QKeySequence& key : findCommand(Command::PauseShow)->keys) {
        window->setFocus();
        // Only the first key combination of each sequence is pressed.
        pressKey(*window, key[0].key(), 1'000'000, key[0].keyboardModifiers());
        EXPECT_EQ(ran, QList<int>{Command::PauseShow}) << key.toString().toStdString();
        ran.clear();
        ++pressed;
    }
    window->setScreen(S::OverviewPage);
    // After this the show is stopped, so PauseShow is skipped below.
    ASSERT_FALSE(window->commandState().showOrMediaRunning) << "another screen stops the show";
    for (const int id : withKeys) {
        if (id == Command::PauseShow)
            continue;
        bool placed = false;
        for (const Situation& situation : situations) {
            window->setScreen(situation.screen);
            // Selects the first `selected` pictures of the three; 0 selects none.
            select(*window, all.mid(0, situation.selected));
            if (commandEnabled(id, window->commandState())) {
                placed = true;
                break;
            }
        }
        // Fails for a command with keys that no situation allows, naming its id.
        ASSERT_TRUE(placed) << id;
        for (const QKeySequence& key : findCommand(id)->keys) {
            const QKeyCombination combination = key[0];
            window->setFocus();
            // Cleared before each press so ran holds only what this key caused.
            ran.clear();
            pressKey(*window, combination.key(), 1'000'000, combination.keyboardModifiers());
            EXPECT_EQ(ran, QList<int>{id}) << id << " " << key.toString().toStdString();
            ++pressed;
        }
    }
    // Guards against passing with no key pressed at all.
    EXPECT_GT(pressed, 0);
}

// The window hands the rules what its lists and files say: the selection of the current list
// (the action list, which the work later takes first, does not count), the user mode, and the
// capabilities and file facts of the one selected picture.
TEST_F(CommandKeysTest, TheWindowFeedsTheRulesFromItsListsAndFiles)
{
    // With .bmp readable, the bitmap file is listed beside the JPEGs.
    extensions.setReadable({QStringLiteral(".jpg"), QStringLiteral(".bmp")});
    const QString bitmap = pictures + QStringLiteral("/c.bmp");
    QImage pixels(4, 4, QImage::Format_RGB32);
    pixels.fill(Qt::gray);
    ASSERT_TRUE(pixels.save(bitmap, "BMP"));
    // Only the first JPEG gets a backup copy beside it. The JpegWithoutBackup row uses the second,
    // which has none, so RestoreOriginal stays off there.
    ASSERT_TRUE(QFile::copy(firstPicture, firstPicture + QStringLiteral(".original")));

    // The rows give the expected state of five commands. Search follows the user mode alone;
    // rotate needs a JPEG; delete and mail need any selection. A filled action list changes
    // nothing, as the first two None rows show.
    enum Selection { None, Jpeg, Bitmap, JpegAndBitmap, JpegWithoutBackup };
    const struct {
        Selection selection;
        bool actionListFilled;
        bool advanced;
        bool rotate, search, remove, restore, mail;
    } cases[] = {
        {None, false, false, false, false, false, false, false},
        {None, true, false, false, false, false, false, false},
        {None, false, true, false, true, false, false, false},
        {Jpeg, false, false, true, false, true, true, true},
        {Jpeg, true, true, true, true, true, true, true},
        {JpegWithoutBackup, false, false, true, false, true, false, true},
        {Bitmap, false, false, false, false, true, false, true},
        {Bitmap, true, true, false, true, true, false, true},
        {JpegAndBitmap, false, false, true, false, true, true, true},
    };
    for (const auto& c : cases) {
        settings.setBool(QStringLiteral("ExpertMode"), c.advanced, false);
        // A new window per case, opened after ExpertMode is set.
        auto window = openWindow();
        window->setScreen(S::OverviewPage);
        const QStringList chosen = c.selection == Jpeg                ? QStringList{firstPicture}
                                   : c.selection == JpegWithoutBackup ? QStringList{secondPicture}
                                   : c.selection == Bitmap            ? QStringList{bitmap}
                                   : c.selection == JpegAndBitmap     ? QStringList{firstPicture, bitmap}
                                                                      : QStringList{};
        select(*window, chosen);
        // The action list is emptied and then holds the second picture only when the case asks for
        // it.
        window->actionList().entries().clear();
        if (c.actionListFilled)
            window->actionList().entries().add(secondPicture);
        const CommandState state = window->commandState();
        const std::string what = chosen.join(u' ').toStdString() + (c.actionListFilled ? " with action list" : "") +
                                 (c.advanced ? " advanced" : "");
        EXPECT_EQ(commandEnabled(Command::RotateRight, state), c.rotate) << what;
        EXPECT_EQ(commandEnabled(Command::Search, state), c.search) << what;
        EXPECT_EQ(commandEnabled(Command::Delete, state), c.remove) << what;
        EXPECT_EQ(commandEnabled(Command::RestoreOriginal, state), c.restore) << what;
        EXPECT_EQ(commandEnabled(Command::Mail, state), c.mail) << what;
    }
}

// Alt+7 leaves the window on the standard view, whose command is disabled there. Alt+8 switches to
// the overview page, after which running that same command returns false.
TEST_F(CommandKeysTest, ADisabledCommandDoesNothingAndLaterCommandsShowTheirTexts)
{
    auto window = openWindow();
    activate(*window);
    window->setScreen(S::StandardView);
    pressKey(*window, Qt::Key_7, 1'000'000, Qt::AltModifier);
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
    EXPECT_FALSE(window->command(Command::StandardView)->isEnabled());
    pressKey(*window, Qt::Key_8, 2'000'000, Qt::AltModifier);
    EXPECT_EQ(window->displayState().screen(), S::OverviewPage);
    EXPECT_FALSE(window->runCommand(Command::OverviewPage));

    // The HTML pages come later: the command is there with its text, but cannot run.
    QAction* html = window->command(Command::HtmlPage);
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->text(), QStringLiteral("Create a HTML page"));
    EXPECT_FALSE(html->isEnabled());
    EXPECT_EQ(window->command(Command::SelectAll)->text(), QStringLiteral("Select &all"));
    EXPECT_EQ(window->command(Command::SelectAll)->toolTip(), QStringLiteral("Select all"));
    // A number with no command gives a null action.
    EXPECT_EQ(window->command(40488), nullptr);
}

// Back and Forward run PreviousPicture and NextPicture on the standard view. On the overview page
// they run nothing.
TEST_F(CommandKeysTest, TheExtraMouseButtonsBrowse)
{
    const QString thirdPicture = root.write(QStringLiteral("pictures/c.jpg"), test::plainJpeg());
    auto window = openWindow();
    activate(*window);
    QList<int> ran;
    recordEveryCommand(*window, ran);
    const auto click = [&window](Qt::MouseButton button) {
        const QPoint local(window->width() / 2, window->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, local, window->mapToGlobal(local), button, button, Qt::NoModifier);
        // The press goes to the window's QWindow at its centre rather than to a widget.
        QApplication::sendEvent(window->windowHandle(), &press);
    };
    click(Qt::BackButton);
    click(Qt::ForwardButton);
    EXPECT_EQ(ran, (QList<int>{Command::PreviousPicture, Command::NextPicture}));

    // Not in the overview page, which shows many pictures at once.
    window->setScreen(S::OverviewPage);
    ran.clear();
    click(Qt::ForwardButton);
    EXPECT_TRUE(ran.isEmpty());
}

// Each Ctrl+E steps the setting by one modulo 3. For example, a first value of 1 gives 2, 0, 1, so
// the third press restores it.
TEST_F(CommandKeysTest, CtrlEThreeTimesReturnsThePictureInformationToItsFirstSetting)
{
    auto window = openWindow();
    activate(*window);
    window->setScreen(S::StandardView);
    select(*window, {firstPicture});
    const int first = window->displayState().exifInfoInPicture();
    QList<int> seen;
    for (quint64 time = 1; time <= 3; ++time) {
        pressKey(*window, Qt::Key_E, time * 1'000'000, Qt::ControlModifier);
        seen.append(window->displayState().exifInfoInPicture());
    }
    EXPECT_EQ(seen, (QList<int>{(first + 1) % 3, (first + 2) % 3, first}));
}

// The 16 × 32 picture is exactly twice as high as wide. It is refused with a prompt and the screen
// stays, though runCommand still returns true. The 64 × 16 picture opens the split screen with no
// further prompt.
TEST_F(CommandKeysTest, SplitPanoramaOpensItsScreenOnlyForPicturesNotTwiceAsHighAsWide)
{
    settings.setBool(QStringLiteral("ExpertMode"), true, false);
    const QString wide = root.write(QStringLiteral("pictures/wide.jpg"), test::plainJpeg(64, 16));
    const QString tall = root.write(QStringLiteral("pictures/tall.jpg"), test::plainJpeg(16, 32));
    test::ScriptedPrompts prompts;
    auto window = openWindow();
    window->setPrompts(prompts);
    window->setScreen(S::StandardView);

    select(*window, {tall});
    EXPECT_TRUE(window->runCommand(Command::SplitPanorama));
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("This picture has a vertical alignment.\nRotate the picture first."));

    select(*window, {wide});
    EXPECT_TRUE(window->runCommand(Command::SplitPanorama));
    EXPECT_EQ(window->displayState().screen(), S::PanoramaSplit);
    EXPECT_EQ(prompts.asked().size(), 1);
}

TEST_F(CommandKeysTest, MarkersFollowTheSelectionAndTheRulesOfTheMarkedList)
{
    auto window = openWindow();
    activate(*window);
    window->setScreen(S::StandardView);
    select(*window, {firstPicture});
    // Alt+S marks the selected picture.
    pressKey(*window, Qt::Key_S, 1'000'000, Qt::AltModifier);
    EXPECT_EQ(window->markedList().entries().paths(), QStringList{firstPicture});
    EXPECT_TRUE(window->runCommand(Command::MarkAll));
    EXPECT_EQ(window->markedList().count(), 2);
    // With both pictures already marked, MarkAll has nothing left to do and returns false.
    EXPECT_FALSE(window->runCommand(Command::MarkAll));
    // Alt+T leaves only the second picture marked.
    pressKey(*window, Qt::Key_T, 2'000'000, Qt::AltModifier);
    EXPECT_EQ(window->markedList().entries().paths(), QStringList{secondPicture});
    EXPECT_TRUE(window->runCommand(Command::ResetMarkedList));
    EXPECT_EQ(window->markedList().count(), 0);
    // UnmarkAll on an empty list returns false.
    EXPECT_FALSE(window->runCommand(Command::UnmarkAll));
}

// Compares the ids in the program menu with the table's commands that have a menu text, except the
// three drop menu commands, both ways. Every such command must appear, and no other. The enabled
// states follow the standard view that is showing.
TEST_F(CommandKeysTest, TheProgramMenuHoldsEveryCommandWithATextAndFollowsTheRules)
{
    auto window = openWindow();
    window->setScreen(S::StandardView);
    QMenu* menu = createProgramMenu([&window](int number) { return window->command(number); }, [] {}, window.get());
    QSet<int> shown;
    // A std::function so the lambda can call itself for submenus.
    const std::function<void(QMenu&)> collect = [&](QMenu& from) {
        for (QAction* action : from.actions()) {
            if (action->menu())
                collect(*action->menu());
            else if (!action->isSeparator())
                shown.insert(action->property("command").toInt());
        }
    };
    collect(*menu);
    QSet<int> withTexts;
    for (const CommandInfo& info : commandTable()) {
        // The drop menu belongs to dragging pictures onto a folder.
        const bool dropMenu = info.id == Command::DropCopy || info.id == Command::DropMove || info.id == Command::DropCancel;
        if (!commandTexts(info.textNumber).menu.isEmpty() && !dropMenu)
            withTexts.insert(info.id);
    }
    // Each subtraction must be empty: the first finds commands missing from the menu, the second
    // finds items with no menu text.
    EXPECT_EQ(QSet<int>(withTexts).subtract(shown), QSet<int>());
    EXPECT_EQ(QSet<int>(shown).subtract(withTexts), QSet<int>());
    EXPECT_FALSE(window->command(Command::StandardView)->isEnabled());
    EXPECT_TRUE(window->command(Command::OverviewPage)->isEnabled());
}

} // namespace
} // namespace glimmora
