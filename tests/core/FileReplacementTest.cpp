/*
 * Tests the file-writing helpers. writeReplacement puts new bytes at a path and keeps the old
 * file's permission bits and, when given, a modification time. replaceFile renames a prepared file
 * over a target. keepOriginal, restoreOriginal and originalBackupPath keep a ".original" copy
 * beside a picture and bring it back. isWriteProtected reports paths that cannot be written. Each
 * test works in its own TempFolder and checks contents, mode bits, times and that no stray files
 * are left behind.
 */
#include "core/FileReplacement.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimmora {
namespace {

using test::TempFolder;

// Reads the whole file; a missing or unreadable path gives an empty array, so a comparison against
// expected text fails instead of stopping the test.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileReplacement, TheNewContentTakesThePlaceWithTheOldPermissions)
{
    const TempFolder folder;
    const QString picture = folder.write(QStringLiteral("a.jpg"), "old");
    // An unusual set of bits, owner read/write and others read with no group bits, so keeping them
    // is distinguishable from the mode a fresh file would get.
    ASSERT_TRUE(QFile::setPermissions(picture, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    // The time handed to writeReplacement; afterwards the file's modification time must equal it
    // exactly.
    const QDateTime taken(QDate(2004, 5, 6), QTime(7, 8, 9));

    const Outcome written = writeReplacement(picture, "new content", taken);
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    EXPECT_EQ(contents(picture), "new content");
    // Owner, group and other bits; Qt adds the running user's own bits besides.
    EXPECT_EQ(QFile::permissions(picture) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    EXPECT_EQ(QFileInfo(picture).lastModified(), taken);
    // Only a.jpg is left, so whatever file the replacement was prepared in has been renamed over
    // the picture or removed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.jpg")});
}

// Masks stat's mode with 07777 to keep the permission, setuid, setgid and sticky bits and drop the
// file-type bits; returns 0 if stat fails, which no case expects.
mode_t fileMode(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The process's file-creation mask for the length of a test.
class CreationMaskForTest {
public:
    // umask returns the mask it replaces, and the destructor puts that back, so one case's mask
    // does not reach later tests; copying is deleted so the old mask is restored only once.
    explicit CreationMaskForTest(mode_t mask) : previous_(::umask(mask)) {}
    ~CreationMaskForTest() { ::umask(previous_); }
    CreationMaskForTest(const CreationMaskForTest&) = delete;
    CreationMaskForTest& operator=(const CreationMaskForTest&) = delete;

private:
    const mode_t previous_;
};

// One case: the creation mask to set, and the mode a newly created file must then have.
struct CreationModeCase {
    mode_t mask;
    mode_t newFileMode;
};

class FileReplacementModes : public testing::TestWithParam<CreationModeCase> {};

TEST_P(FileReplacementModes, NewFilesGetTheUsualModeAndReplacedOnesKeepTheirs)
{
    const TempFolder folder;
    const CreationMaskForTest mask(GetParam().mask);

    const QString created = folder.file(QStringLiteral("converted.png"));
    const Outcome written = writeReplacement(created, "new picture");
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    // Each expected mode is 0666 with the mask's bits cleared: 0666 & ~022 = 0644, 0666 & ~077 =
    // 0600, 0666 & ~002 = 0664.
    EXPECT_EQ(fileMode(created), GetParam().newFileMode);

    const QString replaced = folder.write(QStringLiteral("kept.jpg"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(replaced).constData(), 0640), 0);
    ASSERT_TRUE(writeReplacement(replaced, "new").ok());
    // The replaced file keeps its 0640 whatever the mask, so the mask only governs files that did
    // not exist before.
    EXPECT_EQ(fileMode(replaced), mode_t(0640));
    EXPECT_EQ(contents(replaced), "new");
}

INSTANTIATE_TEST_SUITE_P(Masks, FileReplacementModes,
                         testing::Values(CreationModeCase{022, 0644}, CreationModeCase{077, 0600},
                                         CreationModeCase{002, 0664}));

TEST(FileReplacement, AFailureLeavesThePictureAndNoPartialFile)
{
    const TempFolder folder;
    const QString picture = folder.write(QStringLiteral("a.jpg"), "old");
    // The rename cannot put a file in the place of a folder.
    const QString inTheWay = folder.makeFolder(QStringLiteral("b.jpg"));
    const QString newFile = folder.write(QStringLiteral("b.jpg.new"), "new");
    // The target is the folder's path less its last character; the rename fails, and the prepared
    // b.jpg.new must be gone rather than left beside it.
    EXPECT_FALSE(replaceFile(newFile, inTheWay.chopped(1)).ok());
    EXPECT_FALSE(QFile::exists(newFile));

    // Writing into a folder that does not exist fails; the listing with QDir::Files skips the
    // b.jpg folder, so it shows the untouched a.jpg and nothing partial.
    EXPECT_FALSE(writeReplacement(folder.file(QStringLiteral("missing/a.jpg")), "new").ok());
    EXPECT_EQ(contents(picture), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.jpg")});
}

TEST(OriginalBackup, NamedAfterThePicture)
{
    // The backup sits in the same folder under the full file name, case kept, with ".original"
    // appended.
    EXPECT_EQ(originalBackupPath(QStringLiteral("/p/IMG_1.JPG")), QStringLiteral("/p/IMG_1.JPG.original"));
}

TEST(OriginalBackup, KeepAndRestoreBringBackTheOriginal)
{
    const TempFolder folder;
    const QString picture = folder.write(QStringLiteral("IMG_1.JPG"), "original");
    ASSERT_TRUE(keepOriginal(picture).ok());
    folder.write(QStringLiteral("IMG_1.JPG"), "changed");

    // Restoring moves the backup back: the first contents return and the backup no longer exists.
    const Outcome restored = restoreOriginal(picture);
    ASSERT_TRUE(restored.ok()) << restored.error().toStdString();
    EXPECT_EQ(contents(picture), "original");
    EXPECT_FALSE(QFile::exists(originalBackupPath(picture)));
}

TEST(OriginalBackup, TheBackupAndTheRestoredPictureKeepThePicturesTimesAndMode)
{
    const TempFolder folder;
    const QString picture = folder.write(QStringLiteral("IMG_1.JPG"), "original");
    ASSERT_EQ(::chmod(QFile::encodeName(picture).constData(), 0640), 0);
    // Access after modification, both with nanoseconds, as a camera card's files may have.
    const struct timespec times[2] = {{1700000000, 123456789}, {1600000000, 987654321}};
    // Sets access and modification times with nanoseconds; flags 0 follows symbolic links.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(picture).constData(), times, 0), 0);
    // An ASSERT inside the lambda returns from the lambda only, so a failed stat skips the
    // remaining checks of that call while the test goes on.
    const auto expectTimesAndMode = [&times](const QString& path) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode_t(0640)) << path.toStdString();
        EXPECT_EQ(status.st_atim.tv_sec, times[0].tv_sec);
        EXPECT_EQ(status.st_atim.tv_nsec, times[0].tv_nsec);
        EXPECT_EQ(status.st_mtim.tv_sec, times[1].tv_sec);
        EXPECT_EQ(status.st_mtim.tv_nsec, times[1].tv_nsec);
    };

    ASSERT_TRUE(keepOriginal(picture).ok());
    expectTimesAndMode(originalBackupPath(picture));
    // The picture is rewritten between keeping and restoring, so the restored mode and times must
    // come from the backup.
    ASSERT_TRUE(writeReplacement(picture, "changed").ok());

    ASSERT_TRUE(restoreOriginal(picture).ok());
    // Read before the contents, which may touch the access time.
    expectTimesAndMode(picture);
    EXPECT_EQ(contents(picture), "original");
}

TEST(OriginalBackup, KeepLeavesAnOlderBackupAlone)
{
    const TempFolder folder;
    const QString picture = folder.write(QStringLiteral("IMG_1.JPG"), "second change");
    folder.write(QStringLiteral("IMG_1.JPG.original"), "original");
    // An existing backup is not overwritten: keeping still succeeds and the backup keeps its first
    // contents.
    EXPECT_TRUE(keepOriginal(picture).ok());
    EXPECT_EQ(contents(originalBackupPath(picture)), "original");
}

TEST(OriginalBackup, KeepFailsForAMissingPicture)
{
    const TempFolder folder;
    EXPECT_FALSE(keepOriginal(folder.file(QStringLiteral("missing.jpg"))).ok());
    // A failed keep creates no backup file.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("missing.jpg.original"))));
}

TEST(OriginalBackup, RestoreWithoutBackupFailsAndChangesNothing)
{
    const TempFolder folder;
    const QString picture = folder.write(QStringLiteral("IMG_1.JPG"), "changed");
    const Outcome restored = restoreOriginal(picture);
    EXPECT_FALSE(restored.ok());
    // The failure carries a message, not just a false result.
    EXPECT_FALSE(restored.error().isEmpty());
    EXPECT_EQ(contents(picture), "changed");
}

TEST(WriteProtection, MissingFilesAndFoldersAreWriteProtected)
{
    const TempFolder folder;
    // A missing path and a folder both count as write-protected; only the existing file does not.
    EXPECT_FALSE(isWriteProtected(folder.write(QStringLiteral("a.jpg"))));
    EXPECT_TRUE(isWriteProtected(folder.file(QStringLiteral("missing.jpg"))));
    EXPECT_TRUE(isWriteProtected(folder.makeFolder(QStringLiteral("sub"))));
}

TEST(WriteProtection, ReadOnlyPictureIsNotCopied)
{
    // The superuser bypasses permission bits, so the read-only picture would not count as
    // protected.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    const TempFolder folder;
    const QString picture = folder.write(QStringLiteral("a.jpg"), "picture");
    ASSERT_TRUE(QFile::setPermissions(picture, QFile::ReadOwner));
    EXPECT_TRUE(isWriteProtected(picture));
    // A write-protected picture gets no backup: keepOriginal fails and no ".original" file
    // appears.
    EXPECT_FALSE(keepOriginal(picture).ok());
    EXPECT_FALSE(QFile::exists(originalBackupPath(picture)));
}

} // namespace
} // namespace glimmora
