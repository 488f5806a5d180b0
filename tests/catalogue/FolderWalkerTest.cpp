/*
 * Tests the folder walk through a subclass that records each hook call as a line. For each entry
 * the walker calls visit, asks keepGoing whether to go on, and calls onFolder for a subfolder or
 * onFile for a file. A recursive walk enters a subfolder right where it meets it. The tests cover
 * flat and recursive walks, stopping, links, pipes, a missing folder and reading a file's size.
 */
#include "support/QtPrinters.h"
#include "catalogue/FolderWalker.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

namespace glimmora {
namespace {

using test::TempFolder;

// Notes every hook call as a line, in order.
class RecordingWalker : public FolderWalker {
public:
    QStringList calls;
    // Counted down by each visit. Starting at -1 it never reaches 0, so keepGoing never stops the
    // walk.
    int visitsBeforeStop = -1;

protected:
    void visit(const QString& folder, const FolderEntry& entry) override
    {
        // Because the count drops before the base call, the visit that reaches 0 is still
        // recorded, and the walk stops right after it.
        --visitsBeforeStop;
        FolderWalker::visit(folder, entry);
    }
    bool keepGoing() override { return visitsBeforeStop != 0; }
    void onFolder(const QString& subfolder, const FolderEntry& entry) override
    {
        calls << QStringLiteral("folder ") + subfolder + QStringLiteral(" (") + entry.name() + u')';
    }
    void onFile(const QString& path, const FolderEntry& entry) override
    {
        // Also checks that the entry's path is the one passed, and marks any difference in the
        // line.
        calls << QStringLiteral("file ") + path + (entry.path() == path ? QString() : QStringLiteral(" mismatch"));
    }
};

QStringList sorted(QStringList lines)
{
    // The order of entries within a folder is not fixed, so recursive results are compared sorted.
    std::sort(lines.begin(), lines.end());
    return lines;
}

class FolderWalkerTest : public testing::Test {
protected:
    TempFolder folder;
    RecordingWalker walker;

    void SetUp() override
    {
        folder.write(QStringLiteral("a.jpg"));
        folder.write(QStringLiteral("sub/b.jpg"));
        folder.write(QStringLiteral("sub/deeper/c.jpg"));
    }

    QString at(const char* relative) const { return folder.file(QString::fromUtf8(relative)); }
};

TEST_F(FolderWalkerTest, FlatWalkSeesOnlyTheFilesOfTheFolder)
{
    walker.walk(folder.path(), false);
    // A flat walk reports no folder at all, not even sub.
    EXPECT_EQ(walker.calls, QStringList{QStringLiteral("file ") + at("a.jpg")});
}

TEST_F(FolderWalkerTest, RecursiveWalkEntersEachFolderWhereItIsMet)
{
    walker.walk(folder.path(), true);
    EXPECT_EQ(sorted(walker.calls),
              sorted({QStringLiteral("file ") + at("a.jpg"), QStringLiteral("folder ") + at("sub/") + QStringLiteral(" (sub)"),
                      QStringLiteral("file ") + at("sub/b.jpg"),
                      QStringLiteral("folder ") + at("sub/deeper/") + QStringLiteral(" (deeper)"),
                      QStringLiteral("file ") + at("sub/deeper/c.jpg")}));
    // Depth first: the deepest file comes right after its folder.
    const qsizetype deeper = walker.calls.indexOf(QStringLiteral("folder ") + at("sub/deeper/") + QStringLiteral(" (deeper)"));
    EXPECT_EQ(walker.calls.value(deeper + 1), QStringLiteral("file ") + at("sub/deeper/c.jpg"));
}

TEST_F(FolderWalkerTest, FolderWithoutTrailingSlashIsWalkedAlike)
{
    // folder.path() ends in a slash, so chopping one character gives the same folder without it.
    walker.walk(folder.path().chopped(1), false);
    EXPECT_EQ(walker.calls, QStringList{QStringLiteral("file ") + at("a.jpg")});
}

TEST_F(FolderWalkerTest, KeepGoingStopsTheWholeWalk)
{
    walker.visitsBeforeStop = 1;
    walker.walk(folder.path(), true);
    // The first entry is recorded, then keepGoing fails and nothing else follows, whichever entry
    // came first.
    EXPECT_EQ(walker.calls.size(), 1);
}

TEST_F(FolderWalkerTest, LinksToFilesAreFilesAndLinksToFoldersAreNotFollowed)
{
    ASSERT_TRUE(QFile::link(at("sub"), at("sub/deeper/loop")));
    ASSERT_TRUE(QFile::link(at("a.jpg"), at("sub/linked.jpg")));
    ASSERT_TRUE(QFile::link(at("gone.jpg"), at("sub/broken.jpg")));
    walker.walk(folder.path(), true);
    // The five entries of the plain tree plus linked.jpg. The loop link to a folder and the broken
    // link add nothing.
    EXPECT_EQ(walker.calls.size(), 6);
    EXPECT_TRUE(walker.calls.contains(QStringLiteral("file ") + at("sub/linked.jpg")));
    EXPECT_FALSE(walker.calls.join(u'\n').contains(QStringLiteral("loop")));
    EXPECT_FALSE(walker.calls.join(u'\n').contains(QStringLiteral("broken")));
}

TEST_F(FolderWalkerTest, PipesAreNeitherFilesNorFolders)
{
    // mkfifo makes a named pipe, which the walk skips.
    ASSERT_EQ(mkfifo(QFile::encodeName(at("pipe.csv")).constData(), 0600), 0);
    walker.walk(folder.path(), false);
    EXPECT_EQ(walker.calls, QStringList{QStringLiteral("file ") + at("a.jpg")});
}

TEST_F(FolderWalkerTest, MissingFolderGivesNothing)
{
    walker.walk(at("missing/"), true);
    EXPECT_TRUE(walker.calls.isEmpty());
}

TEST_F(FolderWalkerTest, SizeIsReadWhenAsked)
{
    class SizeWalker : public FolderWalker {
    public:
        qint64 size = -1;

    protected:
        // The size is read from the entry's details only here, on demand.
        void onFile(const QString&, const FolderEntry& entry) override { size = entry.details().size(); }
    } sizeWalker;
    // Rewrites c.jpg with 1234 bytes, replacing the file made in SetUp.
    folder.write(QStringLiteral("sub/deeper/c.jpg"), QByteArray(1234, 'c'));
    sizeWalker.walk(at("sub/deeper/"), false);
    EXPECT_EQ(sizeWalker.size, 1234);
}

} // namespace
} // namespace glimmora
