/*
 * Tests the batch helpers that rename, copy and move a picture without overwriting anything at the
 * target. Each test builds files in a TempFolder and calls renameWithoutReplacing, copyFile or
 * moveFile. It then reads both source and target back with contentOf, so a refused or failed
 * operation is seen to leave both sides as they were. Listing the target folder with hidden
 * entries shows that no half-written or temporary file is left behind. Copy sizes are
 * parameterised on both sides of one mebibyte, and the move between file systems runs only where a
 * second file system can be found.
 */
#include "BatchFixtures.h"
#include "batch/SafeFileMove.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::contentOf;
using test::TempFolder;

TEST(SafeFileMoveTest, RenameRefusesToReplaceAnExistingFile)
{
    TempFolder folder;
    const QString picture = folder.write(QStringLiteral("a.jpg"), test::plainJpeg());
    const QString existing = folder.write(QStringLiteral("b.jpg"), "existing");

    // The target already holds other bytes, so the rename must refuse and both files must keep
    // their contents.
    EXPECT_FALSE(renameWithoutReplacing(picture, existing));
    EXPECT_EQ(contentOf(picture), test::plainJpeg());
    EXPECT_EQ(contentOf(existing), QByteArray("existing"));

    // c.jpg is never written, so its name is free and the rename must succeed, leaving no file at
    // the old path.
    const QString free = folder.file(QStringLiteral("c.jpg"));
    ASSERT_TRUE(renameWithoutReplacing(picture, free));
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_EQ(contentOf(free), test::plainJpeg());
}

TEST(SafeFileMoveTest, CopyReplacesOnlyWhenAskedAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    const QString picture = folder.write(QStringLiteral("a.jpg"), test::plainJpeg());
    // Setting a known modification time on the source lets the test check below that a replacing
    // copy carries the time over to the target.
    const QDateTime taken(QDate(2004, 5, 6), QTime(7, 8, 9));
    {
        // The QFile lives in its own scope so it is closed before copyFile reads the source.
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(taken, QFileDevice::FileModificationTime));
    }
    // An existing target in a subfolder: Keep must refuse to touch it, while Replace must
    // overwrite it.
    const QString target = folder.write(QStringLiteral("out/a.jpg"), "existing");

    EXPECT_FALSE(copyFile(picture, target, ExistingTarget::Keep));
    EXPECT_EQ(contentOf(target), QByteArray("existing"));

    ASSERT_TRUE(copyFile(picture, target, ExistingTarget::Replace));
    EXPECT_EQ(contentOf(target), test::plainJpeg());
    EXPECT_EQ(contentOf(picture), test::plainJpeg());
    EXPECT_EQ(QFileInfo(target).lastModified(), taken);
    // QDir::Hidden is included so that a leftover temporary file with a dot name would also show
    // up in the listing.
    EXPECT_EQ(QDir(folder.file(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("a.jpg")});
}

// Sizes around the copy buffer, and a file larger than it.
class SafeFileCopySizeTest : public testing::TestWithParam<qint64> {};

TEST_P(SafeFileCopySizeTest, CopiesEveryByte)
{
    TempFolder folder;
    // Qt::Uninitialized skips filling the array, since the loop sets every byte anyway.
    QByteArray content(GetParam(), Qt::Uninitialized);
    for (qsizetype index = 0; index < content.size(); ++index)
        content[index] = char(index * 7 + index / 251);
    const QString source = folder.write(QStringLiteral("a.jpg"), content);
    const QString target = folder.file(QStringLiteral("out/a.jpg"));
    // The target folder is made here so that only the copy itself can fail.
    QDir().mkpath(folder.file(QStringLiteral("out")));

    ASSERT_TRUE(copyFile(source, target, ExistingTarget::Keep));
    EXPECT_EQ(contentOf(target), content);
}

// Empty, one byte, one below, exactly at and 17 above 1 MiB, and three full mebibytes plus 5
// bytes, so several full blocks and a short tail are copied.
INSTANTIATE_TEST_SUITE_P(Sizes, SafeFileCopySizeTest,
                         testing::Values(0, 1, (1 << 20) - 1, 1 << 20, (1 << 20) + 17, 3 * (1 << 20) + 5));

TEST(SafeFileMoveTest, AFailedCopyLeavesNoFileBehind)
{
    TempFolder folder;
    const QString target = folder.file(QStringLiteral("out/a.jpg"));
    QDir().mkpath(folder.file(QStringLiteral("out")));

    // A source that does not exist must fail without creating the target.
    EXPECT_FALSE(copyFile(folder.file(QStringLiteral("missing.jpg")), target, ExistingTarget::Keep));
    // A folder can be opened but not read as a file.
    EXPECT_FALSE(copyFile(folder.makeFolder(QStringLiteral("folder.jpg")), target, ExistingTarget::Keep));
    // Neither failed copy may leave the target or any temporary file, hidden ones included.
    EXPECT_TRUE(QDir(folder.file(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(SafeFileMoveTest, MoveAcrossFileSystemsCopiesThenRemovesTheSource)
{
    TempFolder disk;
    // A rename cannot cross file systems, so a target on the second file system forces moveFile to
    // copy and then remove the source.
    const test::OtherFileSystemFolder memory(disk.path());
    if (!memory.isValid())
        GTEST_SKIP() << "no second file system at /dev/shm";
    const QString picture = disk.write(QStringLiteral("a.jpg"), test::plainJpeg());

    ASSERT_TRUE(moveFile(picture, memory.path() + QStringLiteral("a.jpg"), ExistingTarget::Keep));
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_EQ(contentOf(memory.path() + QStringLiteral("a.jpg")), test::plainJpeg());

    // Back onto the disk, into a name that is taken: nothing moves.
    const QString taken = disk.write(QStringLiteral("a.jpg"), "taken");
    // Moving back with Keep onto a taken name must fail, leaving the taken file and the source
    // untouched.
    EXPECT_FALSE(moveFile(memory.path() + QStringLiteral("a.jpg"), taken, ExistingTarget::Keep));
    EXPECT_EQ(contentOf(taken), QByteArray("taken"));
    EXPECT_EQ(contentOf(memory.path() + QStringLiteral("a.jpg")), test::plainJpeg());
    // Only the taken a.jpg may remain on the disk side: no partial copy or temporary file.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.jpg")});
}

} // namespace
} // namespace glimmora
