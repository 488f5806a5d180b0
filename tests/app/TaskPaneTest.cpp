/*
 * Tests the main window's task pane. Its links are bound to the window's command actions, and a
 * link is visible only while its command has an effect. Links are enabled by the commands' rules
 * whenever the window refreshes them for the selection and screen. The details block follows the
 * current picture and its file on disk. Function plug-ins, whether loaded from the build folder or
 * defined here, add links that share one action with the menu and can change the lists of
 * pictures.
 */
#include "MainWindowFixture.h"

#include "app/commands/ProgramMenu.h"
#include "app/taskpane/PictureDetails.h"
#include "app/taskpane/TaskLink.h"
#include "app/taskpane/TaskPane.h"

#include "catalogue/PluginLoader.h"
#include "support/ScriptedTask.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimmora {
namespace {

namespace S = ScreenValue;
using test::processEventsUntil;

using TaskPaneTest = test::MainWindowFixture;

// The link of the pane that runs this command; null when there is none.
TaskLink* linkTo(MainWindow& window, int command)
{
    // Only these two sections are searched; function plug-in links are read from their own
    // section.
    for (const int section : {TaskPane::PictureTasks, TaskPane::AdvancedTasks}) {
        for (TaskLink* link : window.taskPane().links(section)) {
            // A link belongs to a command when it holds the very action the window keeps for that
            // command.
            if (link->action() == window.command(command))
                return link;
        }
    }
    return nullptr;
}

// Visibility within the pane, so the answer does not depend on whether the window is shown on
// screen.
bool shownInPane(const QWidget& link, const TaskPane& pane) { return link.isVisibleTo(&pane); }

TEST_F(TaskPaneTest, ALinkRunsItsCommandAsTheMenuDoesAndCommandsNotBuiltHaveNone)
{
    auto window = openWindow();
    window->setScreen(S::StandardView);
    select(*window, {firstPicture});
    // The refresh applies the commands' enable rules to the new selection.
    window->updateCommands();

    // The comment command opens its panel from the link as from its key.
    TaskLink* comment = linkTo(*window, Command::Comment);
    ASSERT_NE(comment, nullptr);
    EXPECT_TRUE(shownInPane(*comment, window->taskPane()));
    EXPECT_EQ(comment->text(), QStringLiteral("Change picture comment"));
    comment->click();
    EXPECT_EQ(window->displayState().taskPanel(), 6);
    window->closeTaskPanel();

    // A command the window does not carry out yet shows no link until it does.
    TaskLink* rename = linkTo(*window, Command::Rename);
    ASSERT_NE(rename, nullptr);
    // The link exists from the start, but it stays hidden while its command has no effect.
    EXPECT_FALSE(shownInPane(*rename, window->taskPane()));
    int renamed = 0;
    window->setCommandEffect(Command::Rename, [&renamed] { ++renamed; });
    // Setting an effect shows the link at once, without another refresh.
    EXPECT_TRUE(shownInPane(*rename, window->taskPane()));
    rename->click();
    EXPECT_EQ(renamed, 1);
}

TEST_F(TaskPaneTest, LinksAreEnabledByTheCommandsRulesAsTheSelectionChanges)
{
    auto window = openWindow();
    window->setScreen(S::OverviewPage);
    TaskLink* comment = linkTo(*window, Command::Comment);
    TaskLink* rotate = linkTo(*window, Command::RotateRight);
    ASSERT_NE(comment, nullptr);
    ASSERT_NE(rotate, nullptr);

    // The views change the selection without a word; the pane follows on the window's refresh.
    select(*window, {});
    // The pane changes only on the window's later refresh, so the test waits for it.
    EXPECT_TRUE(processEventsUntil([&] { return !comment->isEnabled(); }));
    EXPECT_FALSE(rotate->isEnabled());
    int commented = 0;
    window->setCommandEffect(Command::Comment, [&commented] { ++commented; });
    comment->click();
    // Clicking a disabled link does not run the command, so the counter stays at 0.
    EXPECT_EQ(commented, 0);

    select(*window, {firstPicture, secondPicture});
    EXPECT_TRUE(processEventsUntil([&] { return comment->isEnabled(); }));
    EXPECT_TRUE(rotate->isEnabled());
    comment->click();
    EXPECT_EQ(commented, 1);

    // Away from the pictures the selection counts for nothing.
    window->setScreen(S::Settings);
    // Changing the screen updates the link at once, without waiting for events.
    EXPECT_FALSE(comment->isEnabled());
}

TEST_F(TaskPaneTest, TheDetailsShowTheCurrentPictureAsItsFileIsNow)
{
    auto window = openWindow();
    const PictureDetails& details = window->taskPane().details();
    window->choosePicture(1);
    // information() holds tab-separated lines, while the labels show the same data as rich text.
    EXPECT_TRUE(details.information().contains(QStringLiteral("Picture name:\tb.jpg")));
    EXPECT_TRUE(details.information().contains(QStringLiteral("16x8")));
    // A line each, the label in bold.
    QStringList shown;
    for (const QLabel* label : details.findChildren<QLabel*>())
        shown.append(label->text());
    EXPECT_TRUE(shown.contains(QStringLiteral("<b>Picture name:</b> b.jpg")));

    window->choosePicture(0);
    EXPECT_TRUE(details.information().contains(QStringLiteral("Picture name:\ta.jpg")));
    // The picture turned on disk: the details read it again.
    root.write(QStringLiteral("pictures/a.jpg"), test::plainJpeg(8, 16));
    // Only the file changed on disk, yet the details pick up the new size without any command.
    EXPECT_TRUE(processEventsUntil([&] { return details.information().contains(QStringLiteral("8x16")); }));

    window->openFolder(root.makeFolder(QStringLiteral("empty")), false, 0);
    // An empty folder leaves no current picture, so the text is cleared and every label removed.
    EXPECT_TRUE(processEventsUntil([&] { return details.information().isEmpty(); }));
    EXPECT_TRUE(details.findChildren<QLabel*>().isEmpty());
}

// Nothing in the pane may be wider than the selection view is by default: it would be cut off at
// the right, links and all.
TEST_F(TaskPaneTest, TheDetailsOfALongNameFitTheNarrowPane)
{
    root.write(QStringLiteral("pictures/0_holiday_at_the_seaside_with_the_whole_family_2004.jpg"), test::plainJpeg());
    auto window = openWindow();
    window->choosePicture(0);
    const TaskPane& pane = window->taskPane();
    ASSERT_TRUE(pane.details().information().contains(QStringLiteral("whole_family")));
    QCoreApplication::processEvents();
    // The content's minimum width must fit the viewport, or the pane would cut it off at the
    // right.
    EXPECT_LE(pane.widget()->minimumSizeHint().width(), pane.viewport()->width());
}

TEST_F(TaskPaneTest, TheShippedFunctionPlugInIsOfferedInThePaneAndTheMenu)
{
    PluginLoader loader;
    FormatRegistry pluginFormats;
    // Loads from the build's binary folder, so the shipped plug-in must already be built.
    loader.loadAll(QStringLiteral(GLIMMORA_BIN_DIR), pluginFormats, settings);
    ASSERT_EQ(loader.functionPlugins().size(), 1);
    // The plug-ins are handed over in the opening callback, so the window builds its links and
    // menu with them.
    auto window = openWindow({}, [&loader](MainWindow& opening) { opening.setFunctionPlugins(loader.functionPlugins()); });
    window->setScreen(S::StandardView);

    const QList<TaskLink*> links = window->taskPane().links(TaskPane::FunctionPlugins);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0]->text(), QStringLiteral("Copy picture paths"));
    EXPECT_EQ(links[0]->toolTip(), QStringLiteral("Copies the paths of the pictures to the clipboard, one a line."));
    QMenu* functions = nullptr;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        if (menu->title() == QStringLiteral("Function plug-ins"))
            functions = menu;
    }
    ASSERT_NE(functions, nullptr);
    // The menu entry and the link share one action, so both run and enable the same way.
    EXPECT_EQ(functions->actions(), QList<QAction*>{links[0]->action()});

    select(*window, {firstPicture, secondPicture});
    window->updateCommands();
    ASSERT_TRUE(links[0]->isEnabled());
    links[0]->click();
    // Every path is followed by a newline, the last one included.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), firstPicture + u'\n' + secondPicture + u'\n');
    // The window is gone before the plug-in's library is released.
    closeWindow(window);
    loader.unloadAll(pluginFormats, settings);
}

// A function that reports the first picture it is given deleted.
class DeletingFunction final : public plugin::PictureFunction {
public:
    // The destructor is private, so the object can be freed only through destroy().
    void destroy() override { delete this; }
    const char16_t* title() override { return u"Delete"; }
    const char16_t* description() override { return u""; }
    void begin(plugin::FunctionRequest& request, void*, const char16_t* const* paths, int count) override
    {
        request.mode = 0;
        // With no paths, deleted_ stays empty and results() reports no entries.
        if (count > 0)
            deleted_ = paths[0];
    }
    const plugin::FunctionResult* results(int& count) override
    {
        // The result points into deleted_, so it stays valid only while this object lives and
        // deleted_ is unchanged.
        result_ = {deleted_.c_str(), plugin::PictureDeleted};
        count = deleted_.empty() ? 0 : 1;
        return &result_;
    }

private:
    ~DeletingFunction() = default;
    std::u16string deleted_;
    plugin::FunctionResult result_{};
};

TEST_F(TaskPaneTest, WhatAFunctionPlugInReportsReachesTheLists)
{
    const QList<FunctionPlugin> functions{
        {QStringLiteral("Delete & go"), QString(), []() -> plugin::PictureFunction* { return new DeletingFunction; }}};
    auto window = openWindow({}, [&functions](MainWindow& opening) { opening.setFunctionPlugins(functions); });
    window->setScreen(S::StandardView);
    const QList<TaskLink*> links = window->taskPane().links(TaskPane::FunctionPlugins);
    ASSERT_EQ(links.size(), 1);
    // The title is shown as it is, its "&" marking no key.
    EXPECT_EQ(links[0]->text(), QStringLiteral("Delete & go"));

    select(*window, {});
    window->updateCommands();
    // With nothing selected the plug-in's link is disabled.
    EXPECT_FALSE(links[0]->isEnabled());

    select(*window, {secondPicture});
    window->updateCommands();
    links[0]->click();
    // The plug-in reports the path of the selected second picture as deleted, which takes it out
    // of the current list and leaves only the first.
    EXPECT_EQ(window->currentList().entries().paths(), QStringList{firstPicture});
}

} // namespace
} // namespace glimmora
