/*
 * Tests TaskList, which runs each ScriptedTask job off the user interface thread and re-emits the
 * job's signals on it. While a task runs or after it fails, TaskList keeps one model row for it,
 * with title, description, progress, total, activity and failure roles. TaskRegistry counts
 * running tasks and tells whether a target folder is in use. ScriptedTask runs a given job
 * function, which announces a total, advances steps and returns an Outcome. The tests cover
 * message order and thread, progress display, cancelling, destroying the list mid-run, refusing a
 * duplicate target and showing failures.
 */
#include "support/ScriptedTask.h"
#include "core/TaskList.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace glimmora;

namespace {

using test::processEventsUntil;
using test::ScriptedTask;

// A job that announces itself and then works until it is cancelled.
Outcome workUntilCancelled(ScriptedTask& task)
{
    task.announce(1000);
    while (!task.isCancelled()) {
        task.advance();
        // The short sleep keeps the loop from spinning a core while it waits for a cancel request.
        QThread::msleep(2);
    }
    return Outcome::success();
}

QString rowText(const TaskList& list, int row, TaskList::Role role)
{
    // Reads one role of one row as text, for the roles that hold strings.
    return list.data(list.index(row), role).toString();
}

} // namespace

TEST(BackgroundTaskTest, MessagesReachTheUserInterfaceThreadInOrder)
{
    TaskList list;
    QStringList heard;
    bool allOnMainThread = true;
    const auto hear = [&](const QString& message) {
        // Each signal handler records whether it ran on the application's thread, so one stray
        // message from the worker fails the test.
        allOnMainThread = allOnMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        heard.append(message);
    };
    QObject::connect(&list, &TaskList::pictureWritten, [&](const QString& path, quint32 flags) {
        hear(QStringLiteral("written %1 %2").arg(path).arg(flags));
    });
    QObject::connect(&list, &TaskList::pictureRenamed, [&](const QString& from, const QString& to, bool final) {
        hear(QStringLiteral("renamed %1 %2 %3").arg(from, to).arg(final));
    });
    // 40 pictures each send a rename and a write, and the run-end message adds one more, which
    // gives the 81 messages checked below.
    QObject::connect(&list, &TaskList::renamingRunEnded, [&] { hear(QStringLiteral("run ended")); });
    QStringList descriptions;
    // Each advance that carries text changes the row, so the 40 descriptions run from "step 0" to
    // "step 39".
    QObject::connect(&list, &TaskList::dataChanged, [&](const QModelIndex& changed) {
        descriptions.append(rowText(list, changed.row(), TaskList::DescriptionRole));
    });
    int endedId = 0;
    QObject::connect(&list, &TaskList::taskEnded, [&](int id) { endedId = id; });

    auto task = std::make_unique<ScriptedTask>([](ScriptedTask& job) {
        job.announce(40);
        for (int picture = 0; picture < 40; ++picture) {
            emit job.pictureRenamed(QStringLiteral("/p/%1.jpg").arg(picture), QStringLiteral("/p/~%1.jpg").arg(picture),
                                    false);
            emit job.pictureWritten(QStringLiteral("/p/%1.jpg").arg(picture), 1);
            job.advance(QStringLiteral("step %1").arg(picture));
        }
        emit job.renamingRunEnded();
        return Outcome::success();
    });
    const int id = task->id();
    list.start(std::move(task));
    ASSERT_TRUE(processEventsUntil([&] { return endedId == id; }));

    EXPECT_TRUE(allOnMainThread);
    ASSERT_EQ(heard.size(), 81);
    for (int picture = 0; picture < 40; ++picture) {
        EXPECT_EQ(heard[2 * picture], QStringLiteral("renamed /p/%1.jpg /p/~%1.jpg 0").arg(picture));
        EXPECT_EQ(heard[2 * picture + 1], QStringLiteral("written /p/%1.jpg 1").arg(picture));
    }
    EXPECT_EQ(heard.last(), "run ended");
    ASSERT_EQ(descriptions.size(), 40);
    EXPECT_EQ(descriptions.first(), "step 0");
    EXPECT_EQ(descriptions.last(), "step 39");
    // Once the task has ended, its row and its count are both gone, because it finished without
    // failing.
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.taskCount(), 0);
}

TEST(BackgroundTaskTest, RowsShowProgressAndKeepTheirDescriptionOnStepsWithoutText)
{
    struct Case {
        TaskKind kind;
        int steps;
        int expectedProgress;
    };
    // A progress bar stops at its end; an activity indicator counts on.
    for (const Case& example : {Case{TaskKind::ResizePictures, 7, 5}, Case{TaskKind::SearchPictures, 7, 7}}) {
        TaskList list;
        // The flag is atomic because the worker reads it while the test thread sets it. It keeps
        // the task alive so that its row can be inspected.
        std::atomic_bool release = false;
        auto task = std::make_unique<ScriptedTask>(
            [&](ScriptedTask& job) {
                job.announce(5);
                job.advance(QStringLiteral("first"));
                for (int step = 1; step < example.steps; ++step)
                    job.advance();
                while (!release && !job.isCancelled())
                    QThread::msleep(1);
                return Outcome::success();
            },
            example.kind, QStringLiteral("/target"));
        list.start(std::move(task));
        ASSERT_TRUE(processEventsUntil([&] {
            return list.rowCount() == 1 && list.data(list.index(0), TaskList::ProgressRole).toInt() == example.expectedProgress;
        }));
        EXPECT_EQ(rowText(list, 0, TaskList::TitleRole), taskTitle(example.kind));
        EXPECT_EQ(rowText(list, 0, TaskList::DescriptionRole), "first");
        EXPECT_EQ(list.data(list.index(0), TaskList::TotalRole).toInt(), 5);
        EXPECT_EQ(list.data(list.index(0), TaskList::ShowsActivityRole).toBool(), example.kind == TaskKind::SearchPictures);
        release = true;
        ASSERT_TRUE(processEventsUntil([&] { return list.taskCount() == 0; }));
        EXPECT_EQ(list.rowCount(), 0);
    }
}

TEST(BackgroundTaskTest, CancelEndsARunningTaskWithinTwoSeconds)
{
    TaskList list;
    auto task = std::make_unique<ScriptedTask>(workUntilCancelled);
    const int id = task->id();
    list.start(std::move(task));
    ASSERT_TRUE(processEventsUntil([&] { return list.rowCount() == 1; }));

    bool ended = false;
    QObject::connect(&list, &TaskList::taskEnded, [&](int endedId) { ended = endedId == id; });
    list.cancel(id);
    // Cancel removes the row before the worker has finished, and the task itself must still report
    // its end within 2000 ms.
    EXPECT_EQ(list.rowCount(), 0) << "the row goes at once";
    EXPECT_TRUE(processEventsUntil([&] { return ended; }, 2000));
    EXPECT_EQ(list.taskCount(), 0);
}

TEST(BackgroundTaskTest, DestroyingTheTaskListWhileTasksRunWaitsForThem)
{
    const int before = TaskRegistry::count();
    auto list = std::make_unique<TaskList>();
    int written = 0;
    QObject::connect(list.get(), &TaskList::pictureWritten, [&] { ++written; });
    for (int task = 0; task < 3; ++task)
        list->start(std::make_unique<ScriptedTask>([](ScriptedTask& job) {
            job.announce(1000000);
            while (!job.isCancelled()) {
                emit job.pictureWritten(QStringLiteral("/p/a.jpg"), 0);
                job.advance(QStringLiteral("busy"));
            }
            return Outcome::success();
        }));
    ASSERT_TRUE(processEventsUntil([&] { return list->rowCount() == 3 && written > 10; }));

    // Destroying the list must wait for all three busy tasks, after which the registry count is
    // back to its starting value.
    list.reset();
    EXPECT_EQ(TaskRegistry::count(), before);
    // Messages still on their way must find nobody.
    QCoreApplication::processEvents();
}

TEST(BackgroundTaskTest, ASecondTaskForTheSameTargetIsRefused)
{
    TaskList list;
    const auto startHtmlTask = [&](const QString& folder) {
        // The check runs before start because the registry is consulted by the caller. Paths that
        // differ only in letter case count as the same target.
        if (TaskRegistry::isRunning(folder))
            return false;
        list.start(std::make_unique<ScriptedTask>(workUntilCancelled, TaskKind::HtmlPages, folder));
        return true;
    };
    EXPECT_TRUE(startHtmlTask(QStringLiteral("/home/me/Album")));
    EXPECT_FALSE(startHtmlTask(QStringLiteral("/home/me/album"))) << "letter case is ignored";
    EXPECT_TRUE(startHtmlTask(QStringLiteral("/home/me/Holiday")));
    ASSERT_TRUE(processEventsUntil([&] { return list.rowCount() == 2; }));

    // After stopAll, the target is free again, so a new task for it can start.
    list.stopAll();
    EXPECT_FALSE(TaskRegistry::isRunning(QStringLiteral("/home/me/Album")));
    EXPECT_TRUE(startHtmlTask(QStringLiteral("/home/me/Album")));
}

TEST(BackgroundTaskTest, AFailedTaskShowsWhyInItsRow)
{
    // The three jobs fail in different ways: the first throws, the second returns a failure after
    // announcing, and the third fails before announcing. Each must still leave one row with the
    // reason.
    const std::vector<ScriptedTask::Job> failingJobs = {
        [](ScriptedTask& job) -> Outcome {
            job.announce(3);
            throw std::runtime_error("No space left on device");
        },
        [](ScriptedTask& job) {
            job.announce(3);
            return Outcome::failure(QStringLiteral("No space left on device"));
        },
        // A job that fails before its row exists still gets one.
        [](ScriptedTask&) { return Outcome::failure(QStringLiteral("No space left on device")); },
    };
    for (const ScriptedTask::Job& job : failingJobs) {
        TaskList list;
        auto task = std::make_unique<ScriptedTask>(job);
        const int id = task->id();
        list.start(std::move(task));
        // taskCount reaches 0 when the job ends, but a failed row stays until cancel dismisses it.
        ASSERT_TRUE(processEventsUntil([&] { return list.taskCount() == 0; }));
        ASSERT_EQ(list.rowCount(), 1);
        EXPECT_EQ(rowText(list, 0, TaskList::FailureRole), "No space left on device");
        list.cancel(id);
        EXPECT_EQ(list.rowCount(), 0) << "Cancel dismisses a failed row";
    }
}

TEST(BackgroundTaskTest, TaskNumbersCountUpAndFitIntoTwentySixBits)
{
    const ScriptedTask first([](ScriptedTask&) { return Outcome::success(); });
    const ScriptedTask second([](ScriptedTask&) { return Outcome::success(); });
    // Each new task takes the next number, starting above 0 and staying below 2 to the power 26.
    EXPECT_EQ(second.id(), first.id() + 1);
    EXPECT_GT(first.id(), 0);
    EXPECT_LT(second.id(), 1 << 26);
}
