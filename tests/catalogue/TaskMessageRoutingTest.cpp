/*
 * Runs a background task through a TaskList whose messages routeTaskMessages hands to a
 * PictureBroadcaster, then checks that the current and marked lists followed the task's renames
 * and its written picture. An observer in the broadcaster's table tells the test when the task has
 * finished.
 */
#include "support/QtPrinters.h"
#include "catalogue/PictureObservers.h"
#include "catalogue/TaskMessageRouting.h"
#include "core/TaskList.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// Renames one picture in two steps, as a series renaming does, and writes a new one.
class RenameAndWriteTask : public BackgroundTask {
public:
    RenameAndWriteTask() : BackgroundTask(TaskKind::RenamePictures, {}) {}

private:
    Outcome run() override
    {
        // The first step goes to a temporary name with false, the second to the final name with
        // true; both lists must end at the final name.
        emit pictureRenamed(QStringLiteral("/p/b.jpg"), QStringLiteral("/p/~b.jpg"), false);
        emit pictureRenamed(QStringLiteral("/p/~b.jpg"), QStringLiteral("/p/2012-b.jpg"), true);
        emit pictureWritten(QStringLiteral("/p/new.jpg"), PictureChange::BecomesCurrent);
        emit renamingRunEnded();
        return Outcome::success();
    }
};

// Registered in the table on construction; records the finish notice.
class FinishObserver : public PictureObserver {
public:
    explicit FinishObserver(PictureObserverTable& table) : PictureObserver(&table) {}
    void taskFinished() override { finished = true; }
    bool finished = false;
};

TEST(TaskMessageRouting, ATaskChangesTheListsOnlyThroughTheBroadcaster)
{
    PictureList current;
    PictureList marked;
    for (const char* path : {"/p/a.jpg", "/p/b.jpg"})
        current.entries().add(QString::fromUtf8(path));
    marked.entries().add(QStringLiteral("/p/b.jpg"));
    PictureExtensions extensions;
    extensions.setReadable({QStringLiteral(".jpg")});
    PictureObserverTable table;
    FinishObserver observer(table);
    PictureBroadcaster broadcaster(current, marked, extensions, table);
    TaskList tasks;
    routeTaskMessages(tasks, broadcaster);

    tasks.start(std::make_unique<RenameAndWriteTask>());
    QElapsedTimer timer;
    timer.start();
    // Pumps events in 10 ms slices until taskFinished arrives, giving up after 10 seconds so a
    // lost notice fails instead of hanging.
    while (!observer.finished && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    ASSERT_TRUE(observer.finished);
    EXPECT_EQ(current.entries().paths(), QStringList({"/p/a.jpg", "/p/2012-b.jpg", "/p/new.jpg"}));
    // new.jpg was written with BecomesCurrent, so it is appended and made current at index 2.
    EXPECT_EQ(current.entries().currentIndex(), 2);
    EXPECT_EQ(marked.entries().paths(), QStringList({"/p/2012-b.jpg"}));
}

} // namespace
} // namespace glimmora
