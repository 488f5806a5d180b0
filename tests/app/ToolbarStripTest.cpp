/*
 * Tests the toolbar strip's command buttons, the dialog that assigns a command to its assignable
 * buttons, the coloured button tips and the wrapping of tip text. The fixture makes one QAction
 * per command-table entry. Each strip is built with two callbacks: a lookup that hands out those
 * actions, and a run callback that records the command number and returns ownerHandles, so a test
 * decides whether the owner takes a command. Assignments are kept in a SettingsStore rooted in a
 * temporary folder. Modal dialogs are answered by a zero-delay timer queued before the click,
 * which fires inside the dialog's own event loop.
 */
#include "app/commands/AssignCommandDialog.h"
#include "app/commands/AssignableButton.h"
#include "app/commands/CommandTable.h"
#include "app/commands/StripButton.h"
#include "app/commands/ToolbarStrip.h"

#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace glimmora {
namespace {

using test::TempFolder;

// Settings keys that the tests expect to hold the commands given to the first and second
// assignable buttons; unassignedCommand is passed as the default when a key is absent.
const QString firstKey = QStringLiteral("CustomID1");
const QString secondKey = QStringLiteral("CustomID2");

// What the user does in the assignment dialog; it must end the dialog.
using DialogAction = std::function<void(AssignCommandDialog&)>;

// Takes the first list widget found in the dialog and assumes there is one, since the result is
// dereferenced at once.
QListWidget& listOf(AssignCommandDialog& dialog)
{
    return *dialog.findChild<QListWidget*>();
}

// Clicks the chosen standard button of the dialog's button box as a user would, so the dialog's
// own accept or reject path runs.
void press(AssignCommandDialog& dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

// The label that shows the tool tip now.
QLabel* shownTip()
{
    // Tips live in their own top-level window of type Qt::ToolTip, and a hidden one can stay among
    // the top-level widgets after an earlier tip, so only a visible one counts; qobject_cast gives
    // null if that window is not a QLabel.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && !widget->isHidden())
            return qobject_cast<QLabel*>(widget);
    }
    return nullptr;
}

// Each test gets a fresh temporary root, settings, action set and run log, so assignments stored
// in one test never reach another.
class ToolbarStripTest : public ::testing::Test {
protected:
    ToolbarStripTest()
    {
        // Every command gets an action owned by actionOwner, so it is deleted with the fixture;
        // its tip is the command's text, which the buttons are expected to take over.
        for (const CommandInfo& command : commandTable()) {
            auto* action = new QAction(&actionOwner);
            action->setToolTip(text(command.textNumber));
            actions[command.id] = action;
        }
    }

    SettingsStore makeSettings() const
    {
        ProgramFolders folders;
        folders.programFile = root.file(QStringLiteral("program/glimmora"));
        folders.programFolder = root.makeFolder(QStringLiteral("program"));
        folders.personalFolder = root.makeFolder(QStringLiteral("personal"));
        return SettingsStore(folders);
    }

    // The lookup returns null for numbers a test erased from actions, and such commands get no
    // button; the run callback logs every command in order and returns ownerHandles as the owner's
    // answer.
    ToolbarStrip makeStrip()
    {
        return ToolbarStrip(
            settings, [this](int number) { return actions.contains(number) ? actions.at(number) : nullptr; },
            [this](int number) {
                commandsRun << number;
                return ownerHandles;
            });
    }

    AssignableButton& assignable(ToolbarStrip& strip, int number)
    {
        // Assumes the button for this number is an AssignableButton; for any other kind
        // qobject_cast gives null and the dereference fails.
        return *qobject_cast<AssignableButton*>(strip.button(number));
    }

    // Does what the user does: the dialog, when one opens, gets the action.
    void withDialog(const DialogAction& action, const std::function<void()>& userInput)
    {
        // Queued before userInput, so it runs inside the modal loop the click starts; every
        // visible AssignCommandDialog at that moment is counted and passed to action, which must
        // close it or the click would never return.
        QTimer::singleShot(0, [this, action] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<AssignCommandDialog*>(widget); dialog && dialog->isVisible()) {
                    ++dialogsOpened;
                    action(*dialog);
                }
            }
        });
        userInput();
        // Without a dialog the timer is still waiting.
        QCoreApplication::processEvents();
    }

    TempFolder root;
    // Built in its initializer from root, which makeSettings reads, so root must stay declared
    // above it.
    SettingsStore settings = makeSettings();
    QObject actionOwner;
    std::map<int, QAction*> actions;
    QList<int> commandsRun;
    // Returned by the run callback; a test sets it false to see the strip fall back to the
    // assignment dialog.
    bool ownerHandles = true;
    // Raised by withDialog's timer; tests that loop over cases reset it each round.
    int dialogsOpened = 0;
};

TEST_F(ToolbarStripTest, ButtonsFollowTheirActions)
{
    ToolbarStrip strip = makeStrip();
    // Commands from across the strip; each button must carry an icon and follow its action's
    // enabled state and tip as they change later, not only as they were at construction.
    for (const int number : {Command::StandardView, Command::Delete, Command::RotateLeft, Command::InformationPage}) {
        SCOPED_TRACE(number);
        QAction* action = actions.at(number);
        QToolButton* button = strip.button(number);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->icon().isNull());

        action->setEnabled(false);
        EXPECT_FALSE(button->isEnabled());
        action->setEnabled(true);
        EXPECT_TRUE(button->isEnabled());

        action->setToolTip(QStringLiteral("Changed tip"));
        EXPECT_EQ(button->toolTip(), QStringLiteral("Changed tip"));
    }
}

TEST_F(ToolbarStripTest, CommandsWithoutActionGetNoButton)
{
    // With these actions gone the lookup yields null, so the strip must leave out just these two
    // buttons while the others, such as Refresh, stay.
    actions.erase(Command::Search);
    actions.erase(Command::Transfer);
    ToolbarStrip strip = makeStrip();
    EXPECT_EQ(strip.button(Command::Search), nullptr);
    EXPECT_EQ(strip.button(Command::Transfer), nullptr);
    EXPECT_NE(strip.button(Command::Refresh), nullptr);
}

TEST_F(ToolbarStripTest, EveryCommandButtonHasAGlyphOfItsOwn)
{
    ToolbarStrip strip = makeStrip();
    std::map<int, QImage> glyphs;
    // Only commands that got a button take part; each glyph is rendered at 16×16 for comparison.
    for (const auto& [number, action] : actions) {
        if (QToolButton* button = strip.button(number))
            glyphs[number] = button->icon().pixmap(16, 16).toImage();
    }
    ASSERT_FALSE(glyphs.empty());
    // Every pair is compared once, so n glyphs give n(n-1)/2 checks, e.g. 4 glyphs give 6; a
    // shared icon fails with both numbers printed.
    for (auto first = glyphs.begin(); first != glyphs.end(); ++first) {
        EXPECT_FALSE(first->second.isNull()) << first->first;
        for (auto second = std::next(first); second != glyphs.end(); ++second)
            EXPECT_NE(first->second, second->second) << first->first << " and " << second->first;
    }
}

// One dialog scenario: the command already assigned, or none, and the list row expected to be
// current when the dialog opens.
struct DialogCase {
    const char* what;
    std::optional<int> current;
    int chosenRow;
};

TEST_F(ToolbarStripTest, DialogOffersTheAssignableCommandsWithTheCurrentOneChosen)
{
    // The list must show exactly these twelve entries in this order; the rows in cases index into
    // it, e.g. Resize is row 6 and SplitPanorama row 11.
    const QStringList offered = {
        QStringLiteral("Send picture selection as EMail"),
        QStringLiteral("Print picture selection on standard printer"),
        QStringLiteral("Select printer and print picture selection"),
        QStringLiteral("Remove red eyes (Ctrl+J)"),
        QStringLiteral("Rename picture selection"),
        QStringLiteral("Change picture comment"),
        QStringLiteral("Resize picture(s)"),
        QStringLiteral("Make picture copy (Ctrl+K)"),
        QStringLiteral("Set as background image"),
        QStringLiteral("Convert picture format"),
        QStringLiteral("Enhance picture quality"),
        QStringLiteral("Split panorama"),
    };
    // No assignment and a command missing from the offered list (Delete) both fall back to row 0.
    const DialogCase cases[] = {
        {"nothing assigned", std::nullopt, 0},
        {"the first", Command::Mail, 0},
        {"one in the middle", Command::Resize, 6},
        {"the last", Command::SplitPanorama, 11},
        {"a command that may not be assigned", Command::Delete, 0},
    };
    for (const DialogCase& row : cases) {
        SCOPED_TRACE(row.what);
        AssignCommandDialog dialog(row.current);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Assign a picture function"));
        QListWidget& list = listOf(dialog);
        QStringList shown;
        for (int index = 0; index < list.count(); ++index)
            shown << list.item(index)->text();
        EXPECT_EQ(shown, offered);
        EXPECT_EQ(list.currentRow(), row.chosenRow);
        // Checked against assignableCommands(), so that table's order must match the order of the
        // shown list.
        EXPECT_EQ(dialog.chosenCommand(), assignableCommands().at(row.chosenRow));
    }
}

TEST_F(ToolbarStripTest, UnassignedButtonAsksAndKeepsTheChoice)
{
    ToolbarStrip strip = makeStrip();
    // With fresh settings the first assignable button starts unassigned and shows the unassigned
    // command's text as its tip.
    AssignableButton& button = assignable(strip, ToolbarStrip::firstAssignableButton);
    EXPECT_EQ(button.toolTip(), text(unassignedCommand));

    int rowWhenOpened = -1;
    // Clicking an unassigned button opens the dialog instead of running anything; it starts on row
    // 0, the answer picks row 6 (Resize) and OK stores it.
    withDialog(
        [&rowWhenOpened](AssignCommandDialog& dialog) {
            rowWhenOpened = listOf(dialog).currentRow();
            listOf(dialog).setCurrentRow(6);
            press(dialog, QDialogButtonBox::Ok);
        },
        [&button] { button.click(); });

    EXPECT_EQ(dialogsOpened, 1);
    EXPECT_EQ(rowWhenOpened, 0);
    EXPECT_TRUE(commandsRun.isEmpty());
    // Only the first button's key changes; the second keeps its default.
    EXPECT_EQ(settings.getInt(firstKey, unassignedCommand), Command::Resize);
    EXPECT_EQ(settings.getInt(secondKey, unassignedCommand), unassignedCommand);
    EXPECT_EQ(button.assignedCommand(), Command::Resize);
    EXPECT_EQ(button.toolTip(), QStringLiteral("Resize picture(s)"));
}

enum class Press { Left, Right };

struct AssignedCase {
    const char* what;
    Press press;
    bool ownerHandles;
    QList<int> commandsRun;
    int dialogsOpened;
};

TEST_F(ToolbarStripTest, AssignedButtonSendsItsCommandAndAsksWhenNotHandled)
{
    // A left click runs the assigned Comment through the callback, and when the callback answers
    // false the dialog opens as well; a right click only opens the dialog.
    const AssignedCase cases[] = {
        {"handled click", Press::Left, true, {Command::Comment}, 0},
        {"unhandled click", Press::Left, false, {Command::Comment}, 1},
        {"right click", Press::Right, true, {}, 1},
    };
    for (const AssignedCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Stored before each strip is built, so every round starts with Comment on the second
        // button and no round depends on the one before.
        settings.setInt(secondKey, Command::Comment, unassignedCommand);
        ownerHandles = row.ownerHandles;
        commandsRun.clear();
        dialogsOpened = 0;
        ToolbarStrip strip = makeStrip();
        AssignableButton& button = assignable(strip, ToolbarStrip::secondAssignableButton);
        EXPECT_EQ(button.toolTip(), QStringLiteral("Change picture comment"));

        int rowWhenOpened = -1;
        withDialog(
            [&rowWhenOpened](AssignCommandDialog& dialog) {
                rowWhenOpened = listOf(dialog).currentRow();
                press(dialog, QDialogButtonBox::Cancel);
            },
            [&button, &row] {
                if (row.press == Press::Left) {
                    button.click();
                } else {
                    // A right click reaches the button as a context menu event, so that event is
                    // sent directly with the same spot given in local and global coordinates.
                    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                                 button.mapToGlobal(QPoint(2, 2)));
                    QApplication::sendEvent(&button, &rightClick);
                }
            });

        // As vectors: comparing two empty QLists trips the undefined-behaviour checker inside Qt.
        EXPECT_EQ(std::vector<int>(commandsRun.cbegin(), commandsRun.cend()),
                  std::vector<int>(row.commandsRun.cbegin(), row.commandsRun.cend()));
        EXPECT_EQ(dialogsOpened, row.dialogsOpened);
        if (row.dialogsOpened > 0) {
            // Row 5 is Change picture comment, so the dialog opens on the current assignment.
            EXPECT_EQ(rowWhenOpened, 5);
        }
        // Cancel keeps the assignment.
        EXPECT_EQ(settings.getInt(secondKey, unassignedCommand), Command::Comment);
    }
}

TEST_F(ToolbarStripTest, StoredNumbersThatMayNotBeAssignedCountAsUnassigned)
{
    // Delete is a real command but not an assignable one; stored here, it must leave the button
    // unassigned, and a click asks instead of running Delete.
    settings.setInt(firstKey, Command::Delete, unassignedCommand);
    ToolbarStrip strip = makeStrip();
    AssignableButton& button = assignable(strip, ToolbarStrip::firstAssignableButton);
    EXPECT_EQ(button.assignedCommand(), std::nullopt);
    EXPECT_EQ(button.toolTip(), text(unassignedCommand));

    withDialog([](AssignCommandDialog& dialog) { press(dialog, QDialogButtonBox::Cancel); },
               [&button] { button.click(); });
    EXPECT_TRUE(commandsRun.isEmpty());
    EXPECT_EQ(dialogsOpened, 1);
}

struct TipCase {
    const char* what;
    int number;
    // When a colour is absent, the expected value is the system tip palette's colour.
    std::optional<QColor> text;  // the system's colours when none
    std::optional<QColor> background;
};

TEST_F(ToolbarStripTest, TipsShowInTheirColoursWrappedToTheTipWidth)
{
    ToolbarStrip strip = makeStrip();
    // Shown so that tip events bring up a visible tip window.
    strip.show();
    // Refresh follows Delete to show that the warning colours do not stay on the shared tip
    // window.
    const TipCase cases[] = {
        {"delete warns", Command::Delete, QColor(0xFF, 0, 0), QColor(0xFF, 0xFF, 0xE7)},
        {"an assignable button", ToolbarStrip::firstAssignableButton, std::nullopt, std::nullopt},
        {"the system's colours come back after the warning", Command::Refresh, std::nullopt, std::nullopt},
    };
    // Lines are measured in the tip font, since wrapping is judged by how wide each line would be
    // drawn in it.
    const QFontMetrics metrics(QToolTip::font());
    for (const TipCase& row : cases) {
        SCOPED_TRACE(row.what);
        QToolButton* button = strip.button(row.number);
        // A tool tip event sent straight to the button shows its tip at once, without the hover
        // delay.
        QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &hover);

        const QLabel* tip = shownTip();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->palette().color(QPalette::ToolTipText).name(),
                  row.text.value_or(QToolTip::palette().color(QPalette::ToolTipText)).name());
        EXPECT_EQ(tip->palette().color(QPalette::ToolTipBase).name(),
                  row.background.value_or(QToolTip::palette().color(QPalette::ToolTipBase)).name());
        // simplified() turns the added line breaks into spaces, so the shown tip must keep every
        // word of the button's tip.
        EXPECT_EQ(tip->text().simplified(), button->toolTip().simplified());
        for (const QString& line : tip->text().split(QLatin1Char('\n')))
            EXPECT_LE(metrics.horizontalAdvance(line), StripButton::tipWidth) << line.toStdString();
    }
    // Hides the last tip so that no visible tip window is left behind for later tests.
    QToolTip::hideText();
}

struct WrapCase {
    const char* what;
    QString text;
    int width;
};

TEST(TipWrapTest, LinesFitTheWidthAndKeepTheirWords)
{
    const QFont font = QToolTip::font();
    // The cases are a text that fits, one that must wrap, one with its own breaks, and a word
    // wider than the width, which must stand alone rather than be split.
    const WrapCase cases[] = {
        {"short", QStringLiteral("Update (F5)"), 256},
        {"long", text(unassignedCommand), 256},
        {"own line breaks", QStringLiteral("Crop picture (lossless) (Ctrl+X).\nSelect the area with the mouse."), 256},
        {"a word wider than the width", QStringLiteral("a Unbreakablewordthatiswide b"), 20},
    };
    const QFontMetrics metrics(font);
    for (const WrapCase& row : cases) {
        SCOPED_TRACE(row.what);
        const QString wrapped = wrapTipText(row.text, font, row.width);
        // Putting the breaks back as spaces must give the same words in the same order: wrapping
        // neither drops nor splits words.
        EXPECT_EQ(QString(wrapped).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(), row.text.simplified());
        // Breaks already in the text are kept, so there are at least as many as before.
        EXPECT_GE(wrapped.count(QLatin1Char('\n')), row.text.count(QLatin1Char('\n')));
        for (const QString& line : wrapped.split(QLatin1Char('\n'))) {
            // Only lines of several words must fit; a single word wider than the width has to
            // overflow.
            if (line.contains(QLatin1Char(' '))) {
                EXPECT_LE(metrics.horizontalAdvance(line), row.width) << line.toStdString();
            }
        }
    }
    // A text that fits comes back unchanged, with no break added.
    EXPECT_EQ(wrapTipText(QStringLiteral("Update (F5)"), font, 256), QStringLiteral("Update (F5)"));
    EXPECT_EQ(wrapTipText(QStringLiteral("a Unbreakablewordthatiswide b"), font, 20).split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("a"), QStringLiteral("Unbreakablewordthatiswide"), QStringLiteral("b")}));
}

} // namespace
} // namespace glimmora
