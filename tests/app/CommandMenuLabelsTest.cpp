// Menu items carry short labels; keys stand in the shortcut column, help sentences in the tips.

#include "app/commands/CommandTable.h"
#include "app/commands/ProgramMenu.h"
#include "app/commands/WindowCommands.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace glimmora {
namespace {

// The label is the first line with any tab-separated key, or a final parenthesised key and its
// full stop, removed. For example, "Crop picture (lossless) (Ctrl+X)." becomes "Crop picture
// (lossless)". Parentheses naming no key, as in "(lossless)" or "(s)", stay, as does an "&"
// marking the accelerator.
TEST(CommandMenuLabelsTest, TheLabelIsTheFirstLineWithoutTheKeyItNames)
{
    const struct {
        const char16_t* whole;
        const char16_t* label;
    } cases[] = {
        {u"Crop picture (lossless) (Ctrl+X).\nSelect the area with the mouse.", u"Crop picture (lossless)"},
        {u"Rotate picture right (Alt+2)", u"Rotate picture right"},
        {u"Select &all\tCtrl+A", u"Select &all"},
        {u"Continue with the picture show (Pause).", u"Continue with the picture show"},
        {u"Display picture only (F11)", u"Display picture only"},
        {u"Select printer (Ctrl+Alt+P)", u"Select printer"},
        {u"Save color &profile...", u"Save color &profile..."},
        {u"Resize picture(s)", u"Resize picture(s)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(menuLabel(QString::fromUtf16(c.whole)), QString::fromUtf16(c.label)) << QString::fromUtf16(c.whole).toStdString();
}

// Every item of the menu and its submenus.
QList<QAction*> menuItems(const QMenu& menu)
{
    // Descends into submenus and skips separators, so only command items are returned.
    QList<QAction*> items;
    for (QAction* action : menu.actions()) {
        if (action->menu())
            items += menuItems(*action->menu());
        else if (!action->isSeparator())
            items.append(action);
    }
    return items;
}

// Builds the program, picture and marker menus from commands with no effect and an empty command
// state. Each item must map to a table command and carry a one-line text naming no key. The
// command's first key goes in the shortcut column.
TEST(CommandMenuLabelsTest, EveryItemShowsItsKeyInTheShortcutColumnOnly)
{
    QWidget window;
    WindowCommands commands(window, [](int) {}, [] { return CommandState{}; });
    const CommandActions actions = [&commands](int number) { return commands.action(number); };
    const std::unique_ptr<QMenu> programMenu(createProgramMenu(actions, [] {}, nullptr));
    const std::unique_ptr<QMenu> pictureMenu(createCommandMenu({}, pictureMenuCommands(true), actions, [] {}, nullptr));
    const std::unique_ptr<QMenu> markerMenu(createCommandMenu({}, markerMenuCommands(), actions, [] {}, nullptr));
    // Matches an opening parenthesis followed by Ctrl, Alt, Shift, F and a digit, Del or Pause, as
    // in the key names the labels drop.
    const QRegularExpression namedKey(QStringLiteral(R"(\((Ctrl|Alt|Shift|F\d|Del|Pause))"));
    for (const QMenu* menu : {programMenu.get(), pictureMenu.get(), markerMenu.get()}) {
        for (const QAction* item : menuItems(*menu)) {
            const CommandInfo* command = findCommand(item->property("command").toInt());
            ASSERT_NE(command, nullptr);
            const std::string what = item->text().toStdString();
            EXPECT_FALSE(item->text().contains(u'\t') || item->text().contains(u'\n')) << what;
            EXPECT_FALSE(item->text().contains(namedKey)) << what;
            EXPECT_TRUE(item->isShortcutVisibleInContextMenu()) << what;
            // keys.value(0) is an empty sequence for a command without keys, so such items show no
            // shortcut.
            EXPECT_EQ(item->shortcut(), command->keys.value(0)) << what;
        }
    }
    // The action's text is the short label, while the tool tip and status tip keep the whole help
    // text.
    EXPECT_EQ(commands.action(Command::Crop)->text(), QStringLiteral("Crop picture (lossless)"));
    EXPECT_TRUE(commands.action(Command::Crop)->toolTip().contains(QStringLiteral("double click")))
        << "the help sentence stays in the tip";
    EXPECT_EQ(commands.action(Command::Crop)->statusTip(), commands.action(Command::Crop)->toolTip());
}

// Finds the &Picture submenu. It must be narrower than the second line of the crop command's tip,
// which shows that the labels, not the help sentences, set its width.
TEST(CommandMenuLabelsTest, ThePictureMenuIsAsNarrowAsItsLabels)
{
    QWidget window;
    WindowCommands commands(window, [](int) {}, [] { return CommandState{}; });
    const std::unique_ptr<QMenu> programMenu(
        createProgramMenu([&commands](int number) { return commands.action(number); }, [] {}, nullptr));
    const QMenu* pictures = nullptr;
    for (const QAction* action : programMenu->actions()) {
        if (action->menu() && action->text() == QStringLiteral("&Picture"))
            pictures = action->menu();
    }
    ASSERT_NE(pictures, nullptr);
    // The crop item's help sentence alone is wider than this.
    const int helpSentence = pictures->fontMetrics().horizontalAdvance(commands.action(Command::Crop)->toolTip().section(u'\n', 1));
    EXPECT_LT(pictures->sizeHint().width(), helpSentence);
}

} // namespace
} // namespace glimmora
