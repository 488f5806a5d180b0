// Picture data made to mislead: every reader must end quickly, read nothing outside the data and
// give empty values.

#include "jpeg/ExifReader.h"
#include "jpeg/ExifThumbnail.h"
#include "jpeg/ExifUpkeep.h"
#include "jpeg/Orientation.h"
#include "jpeg/PictureDate.h"
#include "jpeg/PictureSummaryReader.h"
#include "SegmentTestFiles.h"
#include "support/ExifTree.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {

// Wraps the TIFF data in an EXIF APP1 segment of an otherwise plain JPEG.
QByteArray exifFile(const TiffBuilder& tiff) { return test::jpegWithSegments({test::exifSegment(tiff.build())}); }

// Writes 0xFFFF into the entry count of the first directory. At 12 bytes each, those entries would
// run far past the block.
QByteArray countPastTheBlock()
{
    TiffBuilder tiff;
    tiff.addShort(0, 0x0128, 2);
    QByteArray file = exifFile(tiff);
    const qsizetype count = 2 + 10 + 8;  // SOI, APP1 header and "Exif" 0 0, TIFF header
    file[count] = char(0xFF);
    file[count + 1] = char(0xFF);
    return file;
}

// The Exif pointer, the 0x014A pointer and the next-directory link all lead back to IFD0 itself.
QByteArray directoryPointingToItself()
{
    TiffBuilder tiff;
    tiff.addPointer(0, 0x8769, 0);
    tiff.addPointer(0, 0x014A, 0);
    tiff.setNext(0, 0);
    return exifFile(tiff);
}

// The Exif directory links back to IFD0 twice and to itself through its GPS pointer, so only a
// walk that stops at directories it has seen ends.
QByteArray exifPointingBackToIfd0()
{
    TiffBuilder tiff;
    const int exif = tiff.addDirectory();
    tiff.addPointer(0, 0x8769, exif);
    tiff.addPointer(exif, 0x8769, 0);
    tiff.addPointer(exif, 0xA005, 0);
    tiff.addPointer(exif, 0x8825, exif);
    return exifFile(tiff);
}

// IFD1 links back to IFD0, and its thumbnail points at IFD0 with a length of 0xFFFFFFFF.
QByteArray ifd1PointingBackToIfd0()
{
    TiffBuilder tiff;
    const int second = tiff.addDirectory();
    tiff.setNext(0, second);
    tiff.setNext(second, 0);
    tiff.addPointer(0, 0x8769, second);
    tiff.addShort(second, 0x0103, 6);
    tiff.addPointer(second, 0x0201, 0);
    tiff.addLong(second, 0x0202, 0xFFFFFFFF);
    return exifFile(tiff);
}

// Cutting the last 10 bytes leaves the segment length claiming more than the file holds.
QByteArray truncatedApp1()
{
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, 6);
    tiff.addAscii(0, 0x9003, "2001:06:09 15:17:32");
    const QByteArray file = QByteArray("\xFF\xD8", 2) + test::exifSegment(tiff.build());
    return file.left(file.size() - 10);
}

// Counts and offsets near 2^32. A count of 0xFFFFFFFF rationals at 8 bytes each overflows 32 bits,
// and so do offsets plus lengths.
QByteArray offsetsAtTheTopOfTheRange()
{
    TiffBuilder tiff;
    tiff.addRaw(0, 0x8769, tiff::Long, 1, 0xFFFFFFFF);
    tiff.addRaw(0, 0x9003, tiff::Ascii, 20, 0xFFFFFFF0);
    tiff.addRaw(0, 0x829A, tiff::Rational, 0xFFFFFFFF, 0xFFFFFFF8);
    tiff.addRaw(0, 0x0110, tiff::Ascii, 0xFFFFFFFF, 0x7FFFFFFF);
    tiff.addRaw(0, 0x9286, tiff::Undefined, 0xFFFFFFFF, 0xFFFFFFFF);
    tiff.setNextRaw(0, 0xFFFFFFFE);
    return exifFile(tiff);
}

// The header points to a first directory far beyond the 8 bytes given.
QByteArray firstDirectoryOutside()
{
    QByteArray tiff("II\x2A\0\xF0\xFF\xFF\xFF", 8);
    return test::jpegWithSegments({test::exifSegment(tiff)});
}

QByteArray firstDirectoryAtTheVeryEnd()
{
    // The first directory starts at 8, but only its two count bytes exist, with no entries after
    // them.
    QByteArray tiff("MM\0\x2A\0\0\0\x08\x00\x05", 10);
    return test::jpegWithSegments({test::exifSegment(tiff)});
}

QByteArray payloadOnlyHeader() { return test::jpegWithSegments({test::segment(0xE1, QByteArray("Exif\0\0", 6))}); }

struct HostileCase {
    const char* name;
    // A function rather than bytes, so that each test builds its own copy in SetUp.
    QByteArray (*bytes)();
};

const HostileCase hostileCases[] = {
    {"CountPastTheBlock", countPastTheBlock},
    {"DirectoryPointingToItself", directoryPointingToItself},
    {"ExifPointingBackToIfd0", exifPointingBackToIfd0},
    {"Ifd1PointingBackToIfd0", ifd1PointingBackToIfd0},
    {"TruncatedApp1", truncatedApp1},
    {"OffsetsAtTheTopOfTheRange", offsetsAtTheTopOfTheRange},
    {"FirstDirectoryOutside", firstDirectoryOutside},
    {"FirstDirectoryAtTheVeryEnd", firstDirectoryAtTheVeryEnd},
    {"PayloadOnlyHeader", payloadOnlyHeader},
};

// The file is given this time, so readPictureDate must fall back to it, and the writers must leave
// it.
const QDateTime hostileFileTime(QDate(1998, 7, 6), QTime(5, 4, 3));

class HostileExif : public testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override
    {
        bytes_ = GetParam().bytes();
        path_ = folder_.write(QStringLiteral("hostile.jpg"), bytes_);
        QFile file(path_);
        // QFileDevice::setFileTime works only on an open file, hence the read-only open.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly) && file.setFileTime(hostileFileTime, QFileDevice::FileModificationTime));
    }

    test::TempFolder folder_;
    QByteArray bytes_;
    QString path_;
};

TEST_P(HostileExif, ReadersGiveEmptyValues)
{
    const ExifData data = readExifData(path_);
    // Every entry takes 12 bytes, so a block of n bytes can hold at most n / 12 of them; twice
    // that is allowed. A 120-byte block may give at most 20 entries, and qMax lets even an empty
    // block give 2.
    EXPECT_LE(test::entriesInTree(data.entries), 2 * qMax<qsizetype>(data.exif.size(), 12) / 12);
    EXPECT_FALSE(data.thumbnail.found());

    const plugin::PictureSummary summary = readPictureSummary(path_);
    EXPECT_EQ(QString::fromUtf16(summary.model), QString());
    EXPECT_EQ(QString::fromUtf16(summary.userComment), QString());
    EXPECT_EQ(summary.exposure, 0);
    EXPECT_FALSE(dateTaken(summary).isValid());

    EXPECT_EQ(readPictureDate(path_), hostileFileTime);
    // -1 means that no orientation was read.
    EXPECT_EQ(readOrientation(path_), -1);
    EXPECT_TRUE(readDisplayThumbnail(path_, true).jpeg.isEmpty());
}

TEST_P(HostileExif, WritersChangeNothing)
{
    // -1 here too; the file's bytes and time must stay as they were.
    EXPECT_EQ(writeOrientation(path_, 3), -1);
    EXPECT_EQ(test::fileBytes(path_), bytes_);
    EXPECT_EQ(QFileInfo(path_).lastModified(), hostileFileTime);
}

TEST_P(HostileExif, BufferReadersEnd)
{
    const qsizetype start = bytes_.indexOf("Exif");
    ASSERT_GE(start, 0);
    const QByteArray payload = bytes_.mid(start);
    const ExifData data = readExifData(payload);
    EXPECT_LE(test::entriesInTree(data.entries), 2 * qMax<qsizetype>(payload.size(), 12) / 12);
    EXPECT_FALSE(locateThumbnail(payload).found());

    // Dropping the 6 bytes of "Exif" and its zeros leaves the TIFF data that the adjusting calls
    // work on. They must leave its size unchanged.
    QByteArray tiff = payload.mid(6);
    adjustExifDimensions(tiff, 100, 200);
    adjustInteropDimensions(tiff, 100, 200);
    resetExifOrientation(tiff);
    EXPECT_EQ(tiff.size(), payload.size() - 6);
}

INSTANTIATE_TEST_SUITE_P(Exif, HostileExif, testing::ValuesIn(hostileCases),
                         [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

} // namespace
