/*
 * Tests the pane that shows one row for each task in a TaskList. A row has its title, its
 * description, a progress bar or an activity indicator, and a cancel or dismiss button. The tasks
 * are ScriptedTask jobs that run while the test thread processes events, and they keep running
 * until the fixture's atomic flags release them or they are cancelled. The helper shown<> collects
 * the pane's visible children of one type, sorted from the top, and every check reads the pane
 * through it. The tests also cover the indicator's square counting, its fill pattern and its
 * painting.
 */
#include "app/shared/ActivityIndicator.h"
#include "app/taskpane/TaskListPane.h"

#include "support/ScriptedTask.h"
#include "core/StringTable.h"
#include "core/TaskList.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>

namespace glimmora {
namespace {

using test::processEventsUntil;
using test::ScriptedTask;

// Announces itself, takes the given steps and then waits until it is released or cancelled.
ScriptedTask::Job stepAndWait(std::atomic_bool& released, QStringList stepTexts = {})
{
    // The flag is captured by reference, so it must outlive the job. The step texts are copied,
    // because the job may run after the caller's list is gone.
    return [&released, stepTexts](ScriptedTask& task) {
        // Ten announced steps become the bar's maximum, as the progress test checks.
        task.announce(10);
        // Each text is one step. An empty QString advances without changing the description, which
        // the step-text test relies on.
        for (const QString& stepText : stepTexts)
            task.advance(stepText);
        // Polls every millisecond, so a cancel is noticed promptly even when the flag is never
        // set.
        while (!released && !task.isCancelled())
            QThread::msleep(1);
        // The job always ends in success, so releasing it makes its row go away rather than turn
        // into a failure row.
        return Outcome::success();
    };
}


QRect geometryInPane(const QWidget& widget, const TaskListPane& pane)
{
    return {widget.mapTo(&pane, QPoint(0, 0)), widget.size()};
}

// The pane's children of a type that the user sees, from the top down.
template <typename Widget> QList<Widget*> shown(const TaskListPane& pane)
{
    // findChildren also returns hidden widgets, for example those of rows already removed, so they
    // are filtered out by their visibility within the pane.
    QList<Widget*> widgets = pane.findChildren<Widget*>();
    widgets.removeIf([&](const Widget* widget) { return !widget->isVisibleTo(&pane); });
    // Sorting is by top edge only, and std::ranges::sort is not stable, so widgets sharing a top
    // edge come in no fixed order.
    std::ranges::sort(widgets, [&](const Widget* above, const Widget* below) {
        return geometryInPane(*above, pane).top() < geometryInPane(*below, pane).top();
    });
    return widgets;
}

// The texts in one line, so that a failed comparison reads well.
std::string joined(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

std::string shownTexts(const TaskListPane& pane)
{
    QStringList texts;
    for (const QLabel* label : shown<QLabel>(pane))
        texts.append(label->text());
    return joined(texts);
}

class TaskListPaneTest : public ::testing::Test {
protected:
    // Showing the pane at a fixed size lets the layouts settle, so geometries and grabs give real
    // pixels.
    TaskListPaneTest()
    {
        pane.resize(260, 400);
        pane.show();
    }

    void start(TaskKind kind, const QString& description, ScriptedTask::Job job)
    {
        tasks.start(std::make_unique<ScriptedTask>(std::move(job), kind, description));
    }

    // Rows come in the order the tasks announce themselves: one task at a time keeps it known.
    void startAndWaitForItsRow(TaskKind kind, const QString& description, ScriptedTask::Job job)
    {
        // Every row has exactly one button, cancel or dismiss, so the number of visible buttons is
        // the number of rows.
        const qsizetype rowsBefore = shown<QPushButton>(pane).size();
        start(kind, description, std::move(job));
        ASSERT_TRUE(waitForShownRows(int(rowsBefore) + 1));
    }

    bool waitForShownRows(int count)
    {
        // The helper returns false if the count is not reached, and the callers turn that into a
        // failed assertion.
        return processEventsUntil([&] { return shown<QPushButton>(pane).size() == count; });
    }

    // Declared before the task list, so that they outlive the jobs that read them.
    std::atomic_bool released = false;
    std::atomic_bool secondReleased = false;
    TaskList tasks;
    // The pane is built after the list it watches, so it is destroyed before that list.
    TaskListPane pane{tasks};
};

TEST_F(TaskListPaneTest, RowsComeAndGoWithTheirTasks)
{
    const int emptyHeight = pane.sizeHint().height();
    startAndWaitForItsRow(TaskKind::ResizePictures, QStringLiteral("/home/me/Album"), stepAndWait(released));
    startAndWaitForItsRow(TaskKind::SearchPictures, QStringLiteral("/home/me"), stepAndWait(secondReleased));

    EXPECT_EQ(shownTexts(pane), joined({taskTitle(TaskKind::ResizePictures), QStringLiteral("/home/me/Album"),
                                             taskTitle(TaskKind::SearchPictures), QStringLiteral("/home/me")}));
    // Both jobs announce ten steps, yet only one bar and one indicator appear: here the resize row
    // gets the bar and the search row the indicator.
    EXPECT_EQ(shown<QProgressBar>(pane).size(), 1);
    EXPECT_EQ(shown<ActivityIndicator>(pane).size(), 1);
    const int twoRowsHeight = pane.sizeHint().height();

    secondReleased = true;
    // Releasing the second task removes only its own row; the first row keeps its place.
    ASSERT_TRUE(waitForShownRows(1));
    EXPECT_EQ(shownTexts(pane), joined({taskTitle(TaskKind::ResizePictures), QStringLiteral("/home/me/Album")}));
    EXPECT_TRUE(shown<ActivityIndicator>(pane).isEmpty());
    const int oneRowHeight = pane.sizeHint().height();
    EXPECT_LT(emptyHeight, oneRowHeight);
    EXPECT_LT(oneRowHeight, twoRowsHeight);

    released = true;
    ASSERT_TRUE(waitForShownRows(0));
    // Once no rows remain, the size hint falls back to exactly the empty pane's height.
    EXPECT_EQ(pane.sizeHint().height(), emptyHeight);
}

TEST_F(TaskListPaneTest, AStepWithTextReplacesTheDescriptionAndAStepWithoutKeepsIt)
{
    start(TaskKind::SearchPictures, QStringLiteral("/home/me"),
          stepAndWait(released, {QStringLiteral("/home/me/Holiday & Friends"), QString()}));
    // Progress reaches 2 after both steps, including the empty one, so the description can be
    // checked only once both have run.
    ASSERT_TRUE(processEventsUntil([&] { return tasks.data(tasks.index(0), TaskList::ProgressRole).toInt() == 2; }));

    EXPECT_EQ(shownTexts(pane),
              joined({taskTitle(TaskKind::SearchPictures), QStringLiteral("/home/me/Holiday & Friends")}));
    // The indicator's step follows the task's progress count.
    EXPECT_EQ(shown<ActivityIndicator>(pane).value(0)->step(), 2);
}

TEST_F(TaskListPaneTest, ProgressBarsCountTheStepsUpToTheTotal)
{
    // QStringList(3) holds three empty strings: three steps that leave the empty description as it
    // is.
    start(TaskKind::ConvertFormat, QString(), stepAndWait(released, QStringList(3)));
    ASSERT_TRUE(processEventsUntil([&] { return tasks.data(tasks.index(0), TaskList::ProgressRole).toInt() == 3; }));

    const QProgressBar* bar = shown<QProgressBar>(pane).value(0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 3);
}

TEST_F(TaskListPaneTest, CancelStopsTheTaskOfItsOwnRow)
{
    startAndWaitForItsRow(TaskKind::HtmlPages, QStringLiteral("/home/me/Web"), stepAndWait(released));
    startAndWaitForItsRow(TaskKind::Print, QStringLiteral("3 pictures"), stepAndWait(secondReleased));
    const int first = tasks.data(tasks.index(0), TaskList::IdRole).toInt();
    int endedId = 0;
    QObject::connect(&tasks, &TaskList::taskEnded, [&](int id) { endedId = id; });

    QPushButton* cancel = shown<QPushButton>(pane).value(0);
    // The button's text comes from the string table through text(), while the tooltip is a fixed
    // string.
    EXPECT_EQ(cancel->text(), text(32819));
    EXPECT_EQ(cancel->toolTip(), QStringLiteral("Click here to cancel this operation."));
    cancel->click();

    // The row disappears as soon as the button is clicked, before the job has noticed the cancel
    // and stopped.
    EXPECT_EQ(shownTexts(pane), joined({taskTitle(TaskKind::Print), QStringLiteral("3 pictures")}))
        << "the row goes at once";
    // taskEnded arrives later, once the job's loop sees isCancelled.
    EXPECT_TRUE(processEventsUntil([&] { return endedId == first; }));
    EXPECT_EQ(tasks.taskCount(), 1);
}

TEST_F(TaskListPaneTest, AFailedTaskShowsWhyUntilItsRowIsDismissed)
{
    start(TaskKind::IndexSheets, QStringLiteral("/home/me/Index"), [](ScriptedTask& task) {
        task.announce(4);
        task.advance();
        return Outcome::failure(QStringLiteral("No space left on device"));
    });
    ASSERT_TRUE(processEventsUntil([&] { return tasks.taskCount() == 0; }));

    EXPECT_EQ(shownTexts(pane), joined({taskTitle(TaskKind::IndexSheets), QStringLiteral("/home/me/Index"),
                                             QStringLiteral("No space left on device")}));
    EXPECT_TRUE(shown<QProgressBar>(pane).isEmpty()) << "the failure takes the bar's place";
    const QRect failure = geometryInPane(*shown<QLabel>(pane).last(), pane);
    const QRect dismiss = geometryInPane(*shown<QPushButton>(pane).value(0), pane);
    // The dismiss button sits below the failure text rather than beside it.
    EXPECT_GT(dismiss.top(), failure.bottom());

    shown<QPushButton>(pane).value(0)->click();
    EXPECT_TRUE(shown<QPushButton>(pane).isEmpty());
    EXPECT_EQ(tasks.rowCount(), 0);
}

TEST_F(TaskListPaneTest, RowsStackFromTheTopWithALineBetweenThem)
{
    startAndWaitForItsRow(TaskKind::ResizePictures, QStringLiteral("/home/me/Album"), stepAndWait(released));
    startAndWaitForItsRow(TaskKind::SearchPictures, QStringLiteral("/home/me"), stepAndWait(released));

    const QList<QLabel*> labels = shown<QLabel>(pane);
    const QRect firstTitle = geometryInPane(*labels[0], pane);
    const QRect firstDescription = geometryInPane(*labels[1], pane);
    const QRect secondTitle = geometryInPane(*labels[2], pane);
    const QRect secondDescription = geometryInPane(*labels[3], pane);
    const QRect bar = geometryInPane(*shown<QProgressBar>(pane).value(0), pane);
    const QRect indicator = geometryInPane(*shown<ActivityIndicator>(pane).value(0), pane);
    const QList<QPushButton*> buttons = shown<QPushButton>(pane);
    const QRect firstCancel = geometryInPane(*buttons[0], pane);
    const QRect secondCancel = geometryInPane(*buttons[1], pane);
    const QFontMetrics buttonMetrics = buttons[0]->fontMetrics();

    EXPECT_EQ(firstTitle.top(), 0);
    EXPECT_TRUE(labels[0]->font().bold());
    EXPECT_EQ(firstTitle.width(), pane.width());
    EXPECT_EQ(firstDescription.top(), firstTitle.bottom() + 1);
    // QRect's bottom is inclusive, so bottom()+1 is the first pixel below the description. The bar
    // therefore begins two pixels further down.
    EXPECT_EQ(bar.top(), firstDescription.bottom() + 1 + 2);
    EXPECT_EQ(bar.height(), 12);
    EXPECT_EQ(firstCancel.top(), bar.top() + 15);
    // The cancel button is its text's width plus 16 wide and the font height plus 8 high. With a
    // 14-pixel font, for example, it is 22 pixels high.
    EXPECT_EQ(firstCancel.size(), QSize(buttonMetrics.horizontalAdvance(text(32819)) + 16, buttonMetrics.height() + 8));
    // Ten pixels separate one row's button from the next row's title, and the separating line is
    // drawn in that gap.
    EXPECT_EQ(secondTitle.top(), firstCancel.bottom() + 1 + 10);
    EXPECT_EQ(indicator.top(), secondDescription.bottom() + 1 + 2);
    EXPECT_EQ(indicator.height(), 8);
    EXPECT_EQ(secondCancel.top(), indicator.top() + 15);
    // The size hint ends exactly at the last row's button, with no bottom margin.
    EXPECT_EQ(pane.sizeHint().height(), secondCancel.bottom() + 1);

    const QImage picture = pane.grab().toImage();
    // The sample is taken at the right edge, just below the first button, which is background
    // inside the gap.
    const QColor background = picture.pixelColor(pane.width() - 1, firstCancel.bottom() + 2);
    EXPECT_NE(picture.pixelColor(pane.width() / 2, secondTitle.top() - 4), background) << "a line between the rows";
    // Four pixels above the second title the colour differs from the background, but three above
    // it does not, so the line ends at that row.
    EXPECT_EQ(picture.pixelColor(pane.width() / 2, secondTitle.top() - 3), background);
}

// A step number with the expected pattern of four squares.
struct FillCase {
    int step;
    const char* squares; // '#' filled, '.' empty
};

// Prints only the step in gtest's messages, so each case is named by its step.
void PrintTo(const FillCase& given, std::ostream* out)
{
    *out << "step " << given.step;
}

class ActivityFillTest : public ::testing::TestWithParam<FillCase> {};

std::string squaresText(const std::vector<bool>& filled)
{
    std::string text;
    for (const bool square : filled)
        text += square ? '#' : '.';
    return text;
}

TEST_P(ActivityFillTest, EachStepFillsOrEmptiesTheNextSquare)
{
    EXPECT_EQ(squaresText(filledActivitySquares(GetParam().step, 4)), GetParam().squares);
}

// Steps 1 to 4 fill the squares one at a time and steps 5 to 7 empty them from the left. Step 8 is
// empty again, so the cycle is twice the square count: step 9 matches step 1, and step 13 matches
// step 5.
INSTANTIATE_TEST_SUITE_P(FourSquares, ActivityFillTest,
                         ::testing::Values(FillCase{0, "...."}, FillCase{1, "#..."}, FillCase{3, "###."},
                                           FillCase{4, "####"}, FillCase{5, ".###"}, FillCase{7, "...#"},
                                           FillCase{8, "...."}, FillCase{9, "#..."}, FillCase{13, ".###"}));

TEST(ActivityIndicator, SquaresAreAsHighAsTheControlAndOneAndAHalfOfTheirSizeApart)
{
    struct Case {
        QSize size;
        int squares;
    };
    // The squares are as high as the control and 1.5 heights apart. The expected counts match the
    // width divided by that pitch, rounded down, less one. At height 8 the pitch is 12, so a width
    // of 200 gives 16−1=15, a width of 24 gives 1 and a width of 23 gives 0. At height 9 a width
    // of 100 gives 7−1=6.
    for (const Case& example : {Case{{200, 8}, 15}, Case{{24, 8}, 1}, Case{{23, 8}, 0}, Case{{100, 9}, 6},
                                Case{{0, 8}, 0}, Case{{100, 0}, 0}})
        EXPECT_EQ(activitySquareCount(example.size), example.squares) << example.size.width() << "x" << example.size.height();
    // A count of zero yields no squares at all, whatever the step.
    EXPECT_TRUE(filledActivitySquares(3, 0).empty());
}

TEST(ActivityIndicator, FilledSquaresArePaintedAndEmptyOnesOutlined)
{
    ActivityIndicator indicator;
    QPalette colours = indicator.palette();
    colours.setColor(QPalette::Highlight, Qt::blue);
    colours.setColor(QPalette::Window, Qt::white);
    indicator.setPalette(colours);
    indicator.setAutoFillBackground(true);
    indicator.resize(60, 8); // four squares, 12 pixels apart
    indicator.setStep(2);

    const QImage picture = indicator.grab().toImage();
    for (const int square : {0, 1})
        EXPECT_EQ(picture.pixelColor(square * 12 + 4, 4), QColor(Qt::blue)) << "square " << square;
    for (const int square : {2, 3}) {
        EXPECT_EQ(picture.pixelColor(square * 12 + 4, 4), QColor(Qt::white)) << "square " << square;
        // An empty square is white inside, but its left edge carries the blue outline.
        EXPECT_EQ(picture.pixelColor(square * 12, 4), QColor(Qt::blue)) << "square " << square;
    }
    // With 8-pixel squares at a 12-pixel pitch, x=10 falls in the gap after square 0.
    EXPECT_EQ(picture.pixelColor(10, 4), QColor(Qt::white)) << "between the squares";
}

} // namespace
} // namespace glimmora
