/*
 * Tests the watcher that reports which of its watched folders have changed. The fixture collects
 * the folders named by the foldersChanged signal into one list without repeats. It compares them
 * with cleaned paths. Each test waits until the expected folders have arrived.
 */
#include "catalogue/FolderWatcher.h"

#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QDir>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

class FolderWatcherTest : public testing::Test {
protected:
    FolderWatcherTest()
    {
        // Several signals may name the same folder, so each folder is added once.
        QObject::connect(&watcher, &FolderWatcher::foldersChanged, [this](const QStringList& folders) {
            for (const QString& folder : folders) {
                if (!reported.contains(folder))
                    reported.append(folder);
            }
        });
    }

    // Cleaned paths have no trailing slash, so "a/" given to watch is expected back as "a".
    QString folder(const QString& relative) const { return QDir::cleanPath(top.file(relative)); }

    test::TempFolder top;
    FolderWatcher watcher;
    QStringList reported;
};

TEST_F(FolderWatcherTest, TellsWhichWatchedFoldersChanged)
{
    top.makeFolder(QStringLiteral("a/deeper"));
    top.makeFolder(QStringLiteral("b"));
    top.makeFolder(QStringLiteral("quiet"));
    watcher.watch({top.file(QStringLiteral("a/")), top.file(QStringLiteral("b")), top.file(QStringLiteral("quiet"))});

    // Changes below a watched folder are not its own: only a is told of its new file.
    top.write(QStringLiteral("a/deeper/below.jpg"));
    top.write(QStringLiteral("a/new.jpg"));
    // Removing a watched folder is also reported as a change of that folder.
    ASSERT_TRUE(QDir(folder(QStringLiteral("b"))).removeRecursively());

    EXPECT_TRUE(test::waitUntil([this] { return reported.size() == 2; }));
    reported.sort();
    EXPECT_EQ(reported, (QStringList{folder(QStringLiteral("a")), folder(QStringLiteral("b"))}));
}

TEST_F(FolderWatcherTest, WatchesOnlyTheFoldersLastGiven)
{
    top.makeFolder(QStringLiteral("a"));
    top.makeFolder(QStringLiteral("b"));
    // The empty path is dropped: watched() lists only the real folder kept by the next call.
    watcher.watch({folder(QStringLiteral("a")), folder(QStringLiteral("b")), QString()});
    // A second call replaces the first set, so a is no longer watched.
    watcher.watch({folder(QStringLiteral("b"))});
    EXPECT_EQ(watcher.watched(), QStringList{folder(QStringLiteral("b"))});

    top.write(QStringLiteral("a/ignored.jpg"));
    top.write(QStringLiteral("b/seen.jpg"));

    EXPECT_TRUE(test::waitUntil([this] { return !reported.isEmpty(); }));
    EXPECT_EQ(reported, QStringList{folder(QStringLiteral("b"))});
}

TEST_F(FolderWatcherTest, AFolderMadeAgainIsWatchedAgain)
{
    const QString again = top.makeFolder(QStringLiteral("again"));
    watcher.watch({again});
    ASSERT_TRUE(QDir(again).removeRecursively());
    ASSERT_TRUE(test::waitUntil([this] { return !reported.isEmpty(); }));
    // The removal has been reported; clearing leaves only what follows.
    reported.clear();

    top.makeFolder(QStringLiteral("again"));
    // Watching the remade folder under the same path is what lets its next change be reported.
    watcher.watch({again});
    top.write(QStringLiteral("again/new.jpg"));

    EXPECT_TRUE(test::waitUntil([this] { return !reported.isEmpty(); }));
    EXPECT_EQ(reported, QStringList{folder(QStringLiteral("again"))});
}

} // namespace
} // namespace glimmora
