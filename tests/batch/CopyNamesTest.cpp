/*
 * Tests makeCopyPath, which finds a free copy name for a picture and copies the picture there when
 * asked. Names run "Copy of X", then "Copy (n) of X" with the next free n. A copy of a copy joins
 * the first picture's series, and its prefix is recognised in any letter case. The copy goes to
 * the working folder when that folder exists, comes out writable, and an empty path means the copy
 * failed.
 */
#include "batch/CopyNames.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TempFolder;

TEST(CopyNames, EachCopyTakesTheNextFreeNameOfItsSeries)
{
    TempFolder folder;
    const QString picture = folder.write(QStringLiteral("IMG_0001.JPG"), "picture");

    EXPECT_EQ(makeCopyPath(picture, {}, true), folder.file(QStringLiteral("Copy of IMG_0001.JPG")));
    // The first call made its file, so the second finds that name taken.
    EXPECT_EQ(makeCopyPath(picture, {}, true), folder.file(QStringLiteral("Copy (2) of IMG_0001.JPG")));
    const struct {
        const char* copied;
        const char* copy;
    } copiesOfCopies[] = {
        {"Copy (2) of IMG_0001.JPG", "Copy (3) of IMG_0001.JPG"},
        {"Copy of IMG_0001.JPG", "Copy (4) of IMG_0001.JPG"},  // Copy (2) and (3) are taken
        {"copy (7) OF other.jpg", "Copy (8) of other.jpg"},
    };
    // Its copy continues the series at 8 and is written with the prefix in its usual case.
    folder.write(QStringLiteral("copy (7) OF other.jpg"), "other");
    for (const auto& copy : copiesOfCopies) {
        SCOPED_TRACE(copy.copied);
        EXPECT_EQ(makeCopyPath(folder.file(QString::fromUtf8(copy.copied)), {}, true),
                  folder.file(QString::fromUtf8(copy.copy)));
    }
    // 7 bytes, the length of "picture", so the copy holds the picture's content.
    EXPECT_EQ(QFile(folder.file(QStringLiteral("Copy (2) of IMG_0001.JPG"))).size(), 7);
}

TEST(CopyNames, WithoutCreateTheNameIsOnlyFound)
{
    TempFolder folder;
    const QString picture = folder.write(QStringLiteral("a.jpg"), "picture");

    EXPECT_EQ(makeCopyPath(picture, {}, false), folder.file(QStringLiteral("Copy of a.jpg")));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Copy of a.jpg"))));
}

TEST(CopyNames, TheWorkingFolderTakesTheCopyWhenItExists)
{
    TempFolder folder;
    const QString picture = folder.write(QStringLiteral("pictures/a.jpg"), "picture");
    const QString working = folder.makeFolder(QStringLiteral("working"));

    EXPECT_EQ(makeCopyPath(picture, working, true), folder.file(QStringLiteral("working/Copy of a.jpg")));
    // A working folder that does not exist falls back to the picture's own folder.
    EXPECT_EQ(makeCopyPath(picture, folder.file(QStringLiteral("gone")), true),
              folder.file(QStringLiteral("pictures/Copy of a.jpg")));
}

TEST(CopyNames, TheCopyOfAWriteProtectedPictureIsWritable)
{
    TempFolder folder;
    const QString picture = folder.write(QStringLiteral("a.jpg"), "picture");
    ASSERT_TRUE(QFile::setPermissions(picture, QFile::ReadOwner));

    // The source is read-only for its owner, yet its copy must be writable.
    const QString copy = makeCopyPath(picture, {}, true);
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_TRUE(QFile::permissions(copy).testFlag(QFile::WriteOwner));
}

TEST(CopyNames, AFailedCopyGivesNoPath)
{
    TempFolder folder;
    EXPECT_EQ(makeCopyPath(folder.file(QStringLiteral("missing.jpg")), {}, true), QString());
}

} // namespace
} // namespace glimmora
