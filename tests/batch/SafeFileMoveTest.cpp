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

    EXPECT_FALSE(renameWithoutReplacing(picture, existing));
    EXPECT_EQ(contentOf(picture), test::plainJpeg());
    EXPECT_EQ(contentOf(existing), QByteArray("existing"));

    const QString free = folder.file(QStringLiteral("c.jpg"));
    ASSERT_TRUE(renameWithoutReplacing(picture, free));
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_EQ(contentOf(free), test::plainJpeg());
}

TEST(SafeFileMoveTest, CopyReplacesOnlyWhenAskedAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    const QString picture = folder.write(QStringLiteral("a.jpg"), test::plainJpeg());
    const QDateTime taken(QDate(2004, 5, 6), QTime(7, 8, 9));
    {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(taken, QFileDevice::FileModificationTime));
    }
    const QString target = folder.write(QStringLiteral("out/a.jpg"), "existing");

    EXPECT_FALSE(copyFile(picture, target, ExistingTarget::Keep));
    EXPECT_EQ(contentOf(target), QByteArray("existing"));

    ASSERT_TRUE(copyFile(picture, target, ExistingTarget::Replace));
    EXPECT_EQ(contentOf(target), test::plainJpeg());
    EXPECT_EQ(contentOf(picture), test::plainJpeg());
    EXPECT_EQ(QFileInfo(target).lastModified(), taken);
    EXPECT_EQ(QDir(folder.file(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("a.jpg")});
}

TEST(SafeFileMoveTest, MoveAcrossFileSystemsCopiesThenRemovesTheSource)
{
    TempFolder disk;
    const test::OtherFileSystemFolder memory(disk.path());
    if (!memory.isValid())
        GTEST_SKIP() << "no second file system at /dev/shm";
    const QString picture = disk.write(QStringLiteral("a.jpg"), test::plainJpeg());

    ASSERT_TRUE(moveFile(picture, memory.path() + QStringLiteral("a.jpg"), ExistingTarget::Keep));
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_EQ(contentOf(memory.path() + QStringLiteral("a.jpg")), test::plainJpeg());

    // Back onto the disk, into a name that is taken: nothing moves.
    const QString taken = disk.write(QStringLiteral("a.jpg"), "taken");
    EXPECT_FALSE(moveFile(memory.path() + QStringLiteral("a.jpg"), taken, ExistingTarget::Keep));
    EXPECT_EQ(contentOf(taken), QByteArray("taken"));
    EXPECT_EQ(contentOf(memory.path() + QStringLiteral("a.jpg")), test::plainJpeg());
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.jpg")});
}

} // namespace
} // namespace glimmora
