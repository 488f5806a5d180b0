/*
 * Checks readJpegStructure, which lists a file's segments from just after the start marker up to
 * and including the scan, each with its offset, size, bytes and any pictures decoded from inside
 * it. The list ends early at a segment that runs past the file or has a length below two, steps
 * over bytes that are no marker, and is empty for files that do not start as a JPEG at their first
 * byte.
 */
#include "SegmentTestFiles.h"

#include "jpeg/JpegStructure.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace glimmora;
using namespace glimmora::test;

namespace {

QList<quint8> markersOf(const QList<JpegSegment>& segments)
{
    QList<quint8> markers;
    for (const JpegSegment& each : segments)
        markers.append(each.marker());
    return markers;
}

// The offset of the scan's marker in JPEG data.
qsizetype scanOffset(const QByteArray& jpeg)
{
    qsizetype offset = 2;
    // Expects a scan to be present: it follows the length fields from offset 2 and stops only at
    // marker 0xDA.
    while (quint8(jpeg[offset + 1]) != 0xDA)
        offset += segmentLengthAt(jpeg, offset) + 2;
    return offset;
}

} // namespace

TEST(ReadJpegStructure, ListsEachSegmentAfterTheStartThroughTheScan)
{
    TempFolder folder;
    const QByteArray comment = segment(0xFE, "hello");
    const QByteArray jpeg = jpegWithSegments({littleExif(), comment}) + segment(0xE1, "after the end");
    const QList<JpegSegment> segments = readJpegStructure(folder.write("picture.jpg", jpeg));

    ASSERT_GE(segments.size(), 6);
    EXPECT_EQ(segments[0].offset, 2);
    EXPECT_EQ(segments[0].marker(), 0xE1);
    EXPECT_EQ(segments[0].size, littleExif().size());
    // An ordinary segment's data is its own bytes followed by an end marker. The scan's data is
    // only its two marker bytes, and its size runs to the end of the file, so it includes the
    // segment appended after the end.
    EXPECT_EQ(segments[0].data, littleExif() + "\xFF\xD9");
    EXPECT_EQ(segments[1].offset, 2 + littleExif().size());
    EXPECT_EQ(segments[1].data, comment + "\xFF\xD9");

    const JpegSegment& scan = segments.last();
    EXPECT_EQ(scan.marker(), 0xDA);
    EXPECT_EQ(scan.offset, scanOffset(jpeg));
    EXPECT_EQ(scan.size, jpeg.size() - scanOffset(jpeg));
    EXPECT_EQ(scan.data, QByteArray("\xFF\xDA", 2));
    EXPECT_EQ(markersOf(segments).count(0xDA), 1);
    EXPECT_EQ(markersOf(segments).count(0xD8), 0);
    EXPECT_TRUE(markersOf(segments).contains(0xDB));
    EXPECT_TRUE(markersOf(segments).contains(0xC0));
    EXPECT_TRUE(markersOf(segments).contains(0xC4));
}

TEST(ReadJpegStructure, EndsBeforeASegmentThatRunsPastTheFile)
{
    TempFolder folder;
    const QByteArray whole = jpegWithSegments({segment(0xFE, "first"), segment(0xE2, QByteArray(300, 'x'))});
    // 2 start bytes, the 9-byte comment segment, and 100 of the 304 bytes of the APP2 segment.
    const QList<JpegSegment> segments = readJpegStructure(folder.write("cut.jpg", whole.left(2 + 9 + 100)));
    ASSERT_EQ(segments.size(), 1);
    EXPECT_EQ(segments[0].marker(), 0xFE);
}

TEST(ReadJpegStructure, StepsOverBytesThatAreNoMarker)
{
    TempFolder folder;
    const QByteArray plain = plainJpeg();
    const QByteArray jpeg = plain.left(2) + segment(0xFE, "c") + QByteArray("\xAB\xCD\x00\x04\x11\x22", 6) + plain.mid(2);
    const QList<JpegSegment> segments = readJpegStructure(folder.write("odd.jpg", jpeg));
    ASSERT_GE(segments.size(), 3);
    EXPECT_EQ(segments[0].marker(), 0xFE);
    EXPECT_EQ(segments[1].marker(), 0xDB);
    // The six foreign bytes after the 5-byte comment are skipped, so DQT starts at 2 + 5 + 6 = 13.
    EXPECT_EQ(segments[1].offset, 2 + 5 + 6);
}

// A length of 0 or 1 would put the next header inside this one, where its bytes could be read
// as another segment.
TEST(ReadJpegStructure, EndsAtALengthBelowTwo)
{
    TempFolder folder;
    const QByteArray plain = plainJpeg();
    for (const char length : {'\0', '\1'}) {
        const QByteArray jpeg = plain.left(2) + QByteArray("\xFF\xE1\x00", 3) + length
                                + QByteArray("\x00\x02\xFF\xFE\x00\x05" "abc", 9) + plain.mid(2);
        const QList<JpegSegment> segments = readJpegStructure(folder.write("bad.jpg", jpeg));
        ASSERT_EQ(segments.size(), 1) << int(length);
        EXPECT_EQ(segments[0].marker(), 0xE1);
        // The size is the length field plus two, so 2 or 3.
        EXPECT_EQ(segments[0].size, length + 2);
    }
}

TEST(ReadJpegStructure, FindsThePicturesInsideASegmentButNotInTheScan)
{
    TempFolder folder;
    const QByteArray thumbnail = plainJpeg(24, 16);
    const QByteArray unfinished = plainJpeg(8, 8).chopped(2);  // ends where the segment ends
    // The second picture lacks its end marker and stops where the segment stops, yet it is still
    // found.
    const QByteArray jpeg = jpegWithSegments({segment(0xE4, "thumbnails:" + thumbnail + "|" + unfinished)}, 32, 32);
    const QList<JpegSegment> segments = readJpegStructure(folder.write("thumbnails.jpg", jpeg));

    ASSERT_FALSE(segments.isEmpty());
    ASSERT_EQ(segments[0].pictures.size(), 2);
    // Found from the end backwards.
    EXPECT_EQ(segments[0].pictures[0].size(), QSize(8, 8));
    EXPECT_EQ(segments[0].pictures[1].size(), QSize(24, 16));
    EXPECT_EQ(segments[0].pictures[1].format(), QImage::Format_RGB888);
    EXPECT_TRUE(segments.last().pictures.isEmpty());
}

TEST(ReadJpegStructure, ListsNothingForFilesThatAreNoJpeg)
{
    TempFolder folder;
    EXPECT_TRUE(readJpegStructure(folder.file("missing.jpg")).isEmpty());
    // A start marker followed directly by a scan gives nothing, and the start marker must be the
    // first two bytes.
    EXPECT_TRUE(readJpegStructure(folder.write("short.jpg", QByteArray("\xFF\xD8\xFF\xDA\x00\x02", 6))).isEmpty());
    EXPECT_TRUE(readJpegStructure(folder.write("shifted.jpg", QByteArray(1, '\0') + plainJpeg())).isEmpty());
}
