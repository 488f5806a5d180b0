/*
 * Checks removePictureData on files written into a temporary folder. The rewritten file must begin
 * with a fixed plain opening, followed by the source picture after its first two bytes. It must
 * also keep its modification time and leave no other file in the folder. Segments placed after the
 * tables stay in the file. A file made only of segments is left as it was, with a failed outcome.
 * A missing file fails without creating anything.
 */
#include "SegmentTestFiles.h"

#include "jpeg/PictureDataRemoval.h"

#include "support/QtPrinters.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace glimmora;
using namespace glimmora::test;

namespace {

// The expected start of every rewritten file: the source picture's bytes from offset 2 onward
// follow these 20 bytes.
const QByteArray plainStart("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);

// Throws rather than failing an assertion, so a test never goes on with an undated file whose time
// it later compares.
QString writeDated(const TempFolder& folder, const QByteArray& jpeg, const QDateTime& lastWrite)
{
    const QString path = folder.write("picture.jpg", jpeg);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(lastWrite, QFileDevice::FileModificationTime))
        throw std::runtime_error("cannot date the test file");
    return path;
}

} // namespace

TEST(RemovePictureData, KeepsOnlyAPlainJfifSegmentBeforeThePicture)
{
    TempFolder folder;
    const QDateTime lastWrite(QDate(2004, 5, 6), QTime(7, 8, 9));
    const QString path = writeDated(
        folder, jpegWithSegments({segment(0xE0, "JFIF\0 old"), littleExif(), segment(0xFE, "comment"), xmpSegment()}),
        lastWrite);

    const Outcome outcome = removePictureData(path);

    ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
    EXPECT_EQ(fileBytes(path), plainStart + plainJpeg().mid(2));
    // The rewrite must carry the earlier modification time over to the new content.
    EXPECT_EQ(QFileInfo(path).lastModified(), lastWrite);
    EXPECT_EQ(QImage(path).size(), QSize(16, 8));
    // Hidden files are listed too, so a temporary copy left next to the picture would make this
    // fail.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"picture.jpg"});
}

TEST(RemovePictureData, RewritesAFileWithoutPictureDataToo)
{
    TempFolder folder;
    const QString path = folder.write("plain.jpg", plainJpeg());
    ASSERT_TRUE(removePictureData(path).ok());
    EXPECT_EQ(fileBytes(path), plainStart + plainJpeg().mid(2));
}

TEST(RemovePictureData, KeepsPictureDataThatFollowsTheTables)
{
    TempFolder folder;
    const QByteArray jpeg = jpegWithSegmentsAfterTables({segment(0xED, "Photoshop 3.0")});
    const QString path = folder.write("late.jpg", jpeg);
    ASSERT_TRUE(removePictureData(path).ok());
    // The segment after the tables survives; only the part before the picture is replaced.
    EXPECT_EQ(fileBytes(path), plainStart + jpeg.mid(2));
}

TEST(RemovePictureData, WritesNothingForAFileOfPictureDataOnly)
{
    TempFolder folder;
    const QString path = folder.write("segments.jpg", QByteArray("\xFF\xD8", 2) + littleExif() + segment(0xFE, "only"));
    // The snapshot taken before the call must equal the one after, showing the failed removal left
    // the file untouched.
    const FileState before = FileState::of(path);
    EXPECT_FALSE(removePictureData(path).ok());
    EXPECT_EQ(FileState::of(path), before);
}

TEST(RemovePictureData, FailsForAMissingFile)
{
    TempFolder folder;
    EXPECT_FALSE(removePictureData(folder.file("missing.jpg")).ok());
    // Failing on a missing file must not create one.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}
