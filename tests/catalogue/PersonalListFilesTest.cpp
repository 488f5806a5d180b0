/*
 * Tests that PersonalListFiles keeps the marked and search-result lists on disk in the personal
 * folder. Writes happen only after a wait on the event loop, lists unchanged since reading are
 * skipped, and an emptied list leaves no file. A failing write is reported through the callback.
 * The fixture ties each list to its file before any test runs. Each test then calls readAll,
 * changes entries, calls noticeChanges or writeAll, and checks the files and the reported
 * failures.
 */
#include "catalogue/PersonalListFiles.h"
#include "catalogue/PictureReader.h"
#include "core/TextFile.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TempFolder;
using test::waitUntil;

class PersonalListFilesTest : public testing::Test {
protected:
    PersonalListFilesTest()
    {
        // Only .jpg is readable, which matches the two pictures written just below.
        extensions.setReadable({QStringLiteral(".jpg")});
        first = pictures.write(QStringLiteral("a.jpg"), "a");
        second = pictures.write(QStringLiteral("b.jpg"), "b");
        // Each list is paired with its file here, before any test reads or writes.
        files.add(markedFile, marked);
        files.add(searchFile, searchResults);
    }

    // Lets the event loop run until no write waits any more.
    bool waitForWrites() { return waitUntil([this] { return !files.isWaiting(); }); }

    TempFolder personal;
    TempFolder pictures;
    QString first;
    QString second;
    PictureExtensions extensions;
    CommentStore comments;
    // Members are initialised in declaration order, so extensions and comments must be declared
    // above the reader that takes them, just as reader and told must come before files.
    PictureReader reader{extensions, comments};
    PictureList marked{ListKind::Marked};
    PictureList searchResults{ListKind::SearchResult};
    QStringList told;
    // Every reported failure is appended to told, so a test can count how often one was reported.
    PersonalListFiles files{reader, [this](const QString& failure) { told.append(failure); }};
    const QString markedFile = personal.file(QStringLiteral("Glimmora_se.txt"));
    const QString searchFile = personal.file(QStringLiteral("Glimmora_sb.txt"));
};

TEST_F(PersonalListFilesTest, AChangedListIsOnDiskAMomentLater)
{
    files.readAll();
    marked.entries().add(first);
    marked.entries().add(second);
    // noticeChanges does not write at once; it starts a wait, as the next line shows.
    files.noticeChanges();
    ASSERT_TRUE(files.isWaiting());
    ASSERT_TRUE(waitForWrites());

    // Entries are written one path per line, each line ending in CRLF.
    EXPECT_EQ(readText(markedFile), first + QStringLiteral("\r\n") + second + QStringLiteral("\r\n"));
    // The list that did not change is not written.
    EXPECT_FALSE(QFileInfo::exists(searchFile));
    EXPECT_TRUE(told.isEmpty());

    // Emptying the list and waiting again removes the file it had written.
    marked.entries().removeAll(first);
    marked.entries().removeAll(second);
    files.noticeChanges();
    ASSERT_TRUE(waitForWrites());
    EXPECT_FALSE(QFileInfo::exists(markedFile));
}

TEST_F(PersonalListFilesTest, AListAsItWasReadIsNotWrittenAgain)
{
    // The file already holds exactly the text the list would produce.
    personal.write(QStringLiteral("Glimmora_se.txt"), encodeText(first + QStringLiteral("\r\n")));
    files.readAll();
    ASSERT_EQ(marked.entries().paths(), QStringList{first});

    // The list matches what was just read, so noticing changes starts no wait.
    files.noticeChanges();
    EXPECT_FALSE(files.isWaiting());
    // Changed and changed back before the wait is over: the file already holds it.
    marked.entries().add(second);
    files.noticeChanges();
    marked.entries().removeAll(second);
    // The file is deleted behind the writer's back. It is still missing after the wait, which
    // shows nothing was written for a list that ended as it was read.
    ASSERT_TRUE(QFile::remove(markedFile));
    ASSERT_TRUE(waitForWrites());
    EXPECT_FALSE(QFileInfo::exists(markedFile));
}

TEST_F(PersonalListFilesTest, AFailedWriteIsToldOnceAndEveryListIsWrittenAtTheEnd)
{
    files.readAll();
    // A folder stands where the list file should be.
    personal.makeFolder(QStringLiteral("Glimmora_se.txt"));
    marked.entries().add(first);
    files.noticeChanges();
    ASSERT_TRUE(waitForWrites());
    marked.entries().add(second);
    files.noticeChanges();
    ASSERT_TRUE(waitForWrites());
    // The second failed write of the same file is not reported again.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.constFirst().contains(markedFile)) << told.constFirst().toStdString();

    searchResults.entries().add(second);
    // writeAll writes at once and ends the wait. The search list reaches disk and one more failure
    // is reported, so the earlier once-only report does not silence writeAll.
    files.writeAll();
    EXPECT_FALSE(files.isWaiting());
    EXPECT_EQ(readText(searchFile), second + QStringLiteral("\r\n"));
    EXPECT_EQ(told.size(), 2);
}

} // namespace
} // namespace glimmora
