/*
 * Checks the helpers that build JPEG test data: a plain encoded picture with no application or
 * comment segments, a single segment with its length field, a picture with segments placed right
 * after the start marker, the header of an EXIF segment, and TiffBuilder's layout of directories,
 * values and blobs in either byte order. markersBeforeScan walks the segment headers so the tests
 * can see which markers come before the scan.
 */
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace glimmora::test;

namespace {

// Starts after the two start bytes and jumps by each big-endian length, which counts its own two
// bytes but not the marker, hence the +2: a comment holding "hello" has length 7, so the next
// marker is 9 bytes on. The scan marker is appended before the loop stops, and the loop also ends
// when no full four-byte header fits.
QList<quint8> markersBeforeScan(const QByteArray& jpeg)
{
    QList<quint8> markers;
    qsizetype offset = 2;
    while (offset + 4 <= jpeg.size()) {
        const auto marker = quint8(jpeg[offset + 1]);
        markers.append(marker);
        if (marker == 0xDA)
            break;
        offset += ((quint8(jpeg[offset + 2]) << 8) | quint8(jpeg[offset + 3])) + 2;
    }
    return markers;
}

} // namespace

TEST(JpegFixture, PlainJpegDecodesWithoutApplicationSegments)
{
    const QByteArray jpeg = plainJpeg(24, 10);
    const QImage picture = QImage::fromData(jpeg, "JPEG");
    EXPECT_EQ(picture.size(), QSize(24, 10));
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    EXPECT_TRUE(jpeg.endsWith("\xFF\xD9"));
    for (const quint8 marker : markersBeforeScan(jpeg))
        EXPECT_FALSE((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE) << int(marker);
    EXPECT_EQ(markersBeforeScan(jpeg).first(), 0xDB);
    EXPECT_EQ(markersBeforeScan(jpeg).last(), 0xDA);
}

TEST(JpegFixture, SegmentsGoRightAfterTheStartOfPicture)
{
    const QByteArray comment = segment(0xFE, "hello");
    EXPECT_EQ(comment, QByteArray("\xFF\xFE\x00\x07hello", 9));
    const QByteArray jpeg = jpegWithSegments({comment});
    EXPECT_EQ(jpeg.mid(2, comment.size()), comment);
    EXPECT_FALSE(QImage::fromData(jpeg, "JPEG").isNull());
    EXPECT_TRUE(exifSegment("II").startsWith(QByteArray("\xFF\xE1\x00\x0A" "Exif\0\0II", 12)));
}

TEST(TiffBuilder, LaysOutDirectoriesValuesAndBlobsInBigEndian)
{
    TiffBuilder tiff(false);
    const int exif = tiff.addDirectory();
    tiff.addShort(0, 0x0112, 6);
    tiff.addPointer(0, 0x8769, exif);
    tiff.addAscii(exif, 0x9003, "2004:05:06");
    const TiffBuilder::Blob thumbnail = tiff.addBlob("JPEG");
    tiff.addBlobPointer(exif, 0x0201, thumbnail);
    tiff.setNextRaw(exif, 0xDEADBEEF);
    const QByteArray bytes = tiff.build();

    // Header, IFD0 at 8 (2 entries: 30 bytes), the EXIF directory at 38 (2 entries: 30 bytes),
    // the text at 68 (11 bytes, then one byte to stay even), the blob at 80.
    EXPECT_EQ(bytes.left(8), QByteArray("MM\x00\x2A\x00\x00\x00\x08", 8));
    EXPECT_EQ(bytes.mid(8, 2), QByteArray("\x00\x02", 2));
    // Each entry is 12 bytes: tag, type, count and a four-byte value field, with a short value
    // left-aligned in that field.
    EXPECT_EQ(bytes.mid(10, 12), QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12));
    EXPECT_EQ(bytes.mid(30, 4), QByteArray("\x00\x00\x00\x26", 4));
    EXPECT_EQ(bytes.mid(34, 4), QByteArray(4, '\0'));
    // Entries stay in the order they were added, not sorted by tag: 0x9003 comes before 0x0201
    // here.
    EXPECT_EQ(bytes.mid(40, 12), QByteArray("\x90\x03\x00\x02\x00\x00\x00\x0B\x00\x00\x00\x44", 12));
    EXPECT_EQ(bytes.mid(60, 4), QByteArray("\x00\x00\x00\x50", 4));
    EXPECT_EQ(bytes.mid(64, 4), QByteArray("\xDE\xAD\xBE\xEF", 4));
    EXPECT_EQ(bytes.mid(68, 11), QByteArray("2004:05:06\0", 11));
    EXPECT_EQ(tiff.offsetOf(thumbnail), 80u);
    EXPECT_EQ(bytes.mid(80), "JPEG");
}

TEST(TiffBuilder, WritesLittleEndianNumbersAndChainsDirectories)
{
    TiffBuilder tiff;
    const int ifd1 = tiff.addDirectory();
    tiff.addRational(0, 0x011A, 72, 1);
    tiff.addRaw(ifd1, 0x0201, 4, 1, 0x01020304);
    tiff.setNext(0, ifd1);
    const QByteArray bytes = tiff.build();

    EXPECT_EQ(bytes.left(8), QByteArray("II\x2A\x00\x08\x00\x00\x00", 8));
    // IFD0 has one entry (18 bytes), so IFD1 starts at 26 and the rational follows it at 44.
    EXPECT_EQ(bytes.mid(18, 4), QByteArray("\x2C\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(22, 4), QByteArray("\x1A\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(36, 4), QByteArray("\x04\x03\x02\x01", 4));
    // The rational is the numerator 72 and then the denominator 1, four bytes each.
    EXPECT_EQ(bytes.mid(44), QByteArray("\x48\x00\x00\x00\x01\x00\x00\x00", 8));
}
