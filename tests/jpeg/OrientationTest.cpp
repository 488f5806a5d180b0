/*
 * Checks reading, locating and rewriting the orientation entry in the EXIF block of JPEG files.
 * The `OrientationFile` fixture writes a JPEG whose only segment is an EXIF APP1 built by
 * `TiffBuilder`, then sets a fixed modification time on it. Writes can therefore be checked byte
 * by byte and for the time they keep. `readOrientation` returns -1 for anything unusable, while
 * `locateOrientation` reports the raw value with its byte offset and order. `writeOrientation`
 * either rewrites those two bytes or returns -1 and leaves the file untouched.
 */
#include "jpeg/Orientation.h"
#include "SegmentTestFiles.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {

// A fixed time that no write made during the run could produce, so keeping it shows the write
// restored it.
const QDateTime keptFileTime(QDate(2002, 3, 4), QTime(5, 6, 7));

class OrientationFile : public testing::Test {
protected:
    QString write(const TiffBuilder& tiff)
    {
        const QString path = folder_.write(QStringLiteral("a.jpg"), test::jpegWithSegments({test::exifSegment(tiff.build())}));
        // `setFileTime` needs an open file; a read-only open is enough and leaves the contents
        // alone.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !file.setFileTime(keptFileTime, QFileDevice::FileModificationTime))
            ADD_FAILURE() << "cannot set the time of the test file";
        return path;
    }

    // The orientation entry (0x0112) follows one other entry in IFD0, so its position depends on
    // skipping a whole 12-byte entry first.
    static TiffBuilder withOrientation(int value, bool littleEndian = true)
    {
        TiffBuilder tiff(littleEndian);
        tiff.addShort(0, 0x010F, 0);
        tiff.addShort(0, 0x0112, quint16(value));
        return tiff;
    }

    test::TempFolder folder_;
};

TEST_F(OrientationFile, ReadsIfd0InEitherByteOrder)
{
    EXPECT_EQ(readOrientation(write(withOrientation(6))), 6);
    EXPECT_EQ(readOrientation(write(withOrientation(3, false))), 3);
}

TEST_F(OrientationFile, ValuesOutsideOneToEightReadAsMinusOne)
{
    EXPECT_EQ(readOrientation(write(withOrientation(0))), -1);
    EXPECT_EQ(readOrientation(write(withOrientation(9))), -1);
    EXPECT_EQ(locateOrientation(write(withOrientation(9)))->value, 9);
}

// Orientation entries placed only in the EXIF sub-directory (pointer 0x8769) and in the next
// directory are not found, for reading or for writing.
TEST_F(OrientationFile, OnlyIfd0IsSearched)
{
    TiffBuilder tiff;
    const int exif = tiff.addDirectory();
    const int second = tiff.addDirectory();
    tiff.addPointer(0, 0x8769, exif);
    tiff.setNext(0, second);
    tiff.addShort(exif, 0x0112, 6);
    tiff.addShort(second, 0x0112, 6);
    const QString path = write(tiff);
    EXPECT_EQ(readOrientation(path), -1);
    EXPECT_EQ(writeOrientation(path, 1), -1);
}

TEST_F(OrientationFile, ThePositionIsThatOfTheValueInTheFile)
{
    for (const bool littleEndian : {true, false}) {
        const QString path = write(withOrientation(5, littleEndian));
        const std::optional<OrientationEntry> entry = locateOrientation(path);
        // The parts listed below add up to offset 42, where the two value bytes of the entry sit.
        ASSERT_TRUE(entry);
        // SOI, APP1 header, "Exif" 0 0, TIFF header, count, one entry, tag, type, count.
        EXPECT_EQ(entry->position, 2 + 4 + 6 + 8 + 2 + 12 + 8);
        EXPECT_EQ(entry->littleEndian, littleEndian);
        EXPECT_EQ(test::fileBytes(path).mid(entry->position, 2),
                  littleEndian ? QByteArray("\x05\x00", 2) : QByteArray("\x00\x05", 2));
    }
}

TEST_F(OrientationFile, WritingChangesExactlyTheTwoBytesAndKeepsTheTime)
{
    for (const bool littleEndian : {true, false}) {
        const QString path = write(withOrientation(1, littleEndian));
        const QByteArray before = test::fileBytes(path);
        // Going from 1 to 8 changes only the low byte of the value. That byte is at `position` in
        // little-endian order and at `position + 1` in big-endian order, so exactly one byte may
        // differ.
        ASSERT_EQ(writeOrientation(path, 8), 8);
        const QByteArray after = test::fileBytes(path);
        ASSERT_EQ(after.size(), before.size());
        QList<qsizetype> changed;
        for (qsizetype index = 0; index < before.size(); ++index) {
            if (before[index] != after[index])
                changed.append(index);
        }
        const qsizetype position = locateOrientation(path)->position;
        EXPECT_EQ(changed, QList<qsizetype>{littleEndian ? position : position + 1});
        EXPECT_EQ(after.mid(position, 2), littleEndian ? QByteArray("\x08\x00", 2) : QByteArray("\x00\x08", 2));
        // The write must restore the modification time set by `write`.
        EXPECT_EQ(QFileInfo(path).lastModified(), keptFileTime);
        EXPECT_EQ(readOrientation(path), 8);
    }
}

// The stored value is 0x0106, so writing 6 must also clear the high byte rather than patch only
// the low one.
TEST_F(OrientationFile, AHighByteIsClearedToo)
{
    const QString path = write(withOrientation(0x0106));
    ASSERT_EQ(writeOrientation(path, 6), 6);
    EXPECT_EQ(locateOrientation(path)->value, 6);
}

TEST_F(OrientationFile, RefusedWritesChangeNothing)
{
    const QString path = write(withOrientation(3));
    const test::FileState before = test::FileState::of(path);
    // Writing the value already stored is refused like an out-of-range value, and none of these
    // four calls touches the file.
    EXPECT_EQ(writeOrientation(path, 3), -1);
    EXPECT_EQ(writeOrientation(path, 0), -1);
    EXPECT_EQ(writeOrientation(path, 9), -1);
    EXPECT_EQ(writeOrientation(path, -1), -1);
    EXPECT_EQ(test::FileState::of(path), before);
}

TEST_F(OrientationFile, WithoutTheEntryNothingIsWritten)
{
    TiffBuilder tiff;
    // A directory holding only tag 0x0128 has an EXIF block but no orientation entry.
    tiff.addShort(0, 0x0128, 2);
    const QString path = write(tiff);
    const test::FileState before = test::FileState::of(path);
    EXPECT_EQ(readOrientation(path), -1);
    EXPECT_EQ(writeOrientation(path, 6), -1);
    EXPECT_EQ(test::FileState::of(path), before);
}

TEST_F(OrientationFile, WithoutExifNothingIsWritten)
{
    const QString path = folder_.write(QStringLiteral("plain.jpg"), test::plainJpeg());
    const test::FileState before = test::FileState::of(path);
    EXPECT_EQ(readOrientation(path), -1);
    EXPECT_EQ(writeOrientation(path, 6), -1);
    EXPECT_EQ(test::FileState::of(path), before);
    // A path with no file behind it is also refused with -1.
    EXPECT_EQ(writeOrientation(folder_.file(QStringLiteral("missing.jpg")), 6), -1);
}

TEST_F(OrientationFile, TheFirstApp1IsTheOneRead)
{
    TiffBuilder second;
    second.addShort(0, 0x0112, 6);
    // The first APP1 is not EXIF, so the EXIF segment after it is never reached and the result is
    // -1.
    const QString path = folder_.write(QStringLiteral("b.jpg"),
                                       test::jpegWithSegments({test::segment(0xE0, "JFIF"), test::segment(0xE1, "http://ns"),
                                                               test::exifSegment(second.build())}));
    EXPECT_EQ(readOrientation(path), -1);
}

TEST_F(OrientationFile, TheBlockForm)
{
    const QByteArray payload = QByteArray("Exif\0\0", 6) + withOrientation(4).build();
    // The block starts with the 6-byte "Exif\0\0" prefix, which is the 6 passed here. The position
    // returned is relative to the block itself.
    const std::optional<OrientationEntry> entry = locateOrientation(payload, 6);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->value, 4);
    EXPECT_EQ(payload.mid(entry->position, 2), QByteArray("\x04\x00", 2));
    // An empty block yields no entry.
    EXPECT_FALSE(locateOrientation(QByteArrayView(), 6));
}

} // namespace
