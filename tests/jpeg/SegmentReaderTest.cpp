/*
 * Tests the segment reader that copies metadata blocks from a JPEG's header segments. Pictures are
 * built in memory with the shared segment helpers, written to a temporary folder and read back
 * with readPictureDataBlocks. It keeps the first segment of each wanted kind and records flags for
 * other kinds. collectFromMarkerList applies the same rules to an already parsed marker list with
 * no file behind it. The cases cover segment order, segments that reach the file's end, what is
 * left out when not wanted, and how commentText decodes a comment block.
 */
#include "SegmentTestFiles.h"

#include "jpeg/SegmentReader.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace glimmora;
using namespace glimmora::test;

namespace {

// The four true arguments ask for every optional block, so these tests see all the reader can
// copy.
PictureDataBlocks readEverything(const TempFolder& folder, const QByteArray& jpeg)
{
    return readPictureDataBlocks(folder.write("picture.jpg", jpeg), true, true, true, true);
}

// Skips the two marker bytes and two length bytes; APP12, IPTC and comment blocks are stored as
// this payload, while EXIF and XMP keep the whole segment.
QByteArray payloadOf(const QByteArray& segmentBytes) { return segmentBytes.mid(4); }

// UTF-16LE text built with explicit zero bytes and an explicit length of 24, since a plain literal
// would stop at the first zero.
const QByteArray audioText("A\0u\0d\0i\0o\0 \0S\0t\0r\0e\0a\0m\0", 24);

} // namespace

// EXIF and comment segments placed after the tables are not copied, yet fileSize still reports the
// whole file.
TEST(ReadPictureDataBlocks, TakesNothingWhenTheTablesComeFirst)
{
    TempFolder folder;
    const QByteArray jpeg = jpegWithSegmentsAfterTables({littleExif(), segment(0xFE, "late")});
    const PictureDataBlocks blocks = readEverything(folder, jpeg);
    EXPECT_TRUE(blocks.exif.isEmpty());
    EXPECT_TRUE(blocks.comment.isEmpty());
    EXPECT_EQ(blocks.fileSize, jpeg.size());
}

struct Application1Order {
    const char* name;
    QList<int> order;  // 0 XMP, 1 EXIF, 2 a second EXIF
    // Index into candidates of the EXIF segment that must be kept.
    int expectedExif;
};

void PrintTo(const Application1Order& param, std::ostream* out) { *out << param.name; }

class ReadApplication1 : public testing::TestWithParam<Application1Order> {};

TEST_P(ReadApplication1, TakesTheFirstXmpAndTheFirstOtherSegment)
{
    TempFolder folder;
    // Big-endian, unlike littleExif, so the byte-order mark at exifTiffStart shows which EXIF
    // segment was kept.
    TiffBuilder secondTiff(false);
    secondTiff.addShort(0, 0x0112, 3);
    const QList<QByteArray> candidates{xmpSegment(), littleExif(), exifSegment(secondTiff.build())};
    QList<QByteArray> segments;
    for (const int index : GetParam().order)
        segments.append(candidates[index]);

    const PictureDataBlocks blocks = readEverything(folder, jpegWithSegments(segments));

    EXPECT_EQ(blocks.xmp, candidates[0]);
    EXPECT_TRUE(blocks.hasXmp);
    EXPECT_EQ(blocks.exif, candidates[GetParam().expectedExif]);
    // The TIFF header sits 10 bytes into the stored segment, after the marker, the length and the
    // six-byte Exif header.
    EXPECT_EQ(blocks.exifTiffStart, 10);
    EXPECT_EQ(blocks.exif.mid(blocks.exifTiffStart, 2), GetParam().expectedExif == 1 ? "II" : "MM");
    EXPECT_EQ(blocks.littleEndian, GetParam().expectedExif == 1);
}

// SecondExifIsDropped puts the big-endian EXIF first, so that one is kept; SecondXmpIsNotExif
// checks that a repeated XMP segment is not taken as EXIF.
INSTANTIATE_TEST_SUITE_P(Orders, ReadApplication1,
                         testing::Values(Application1Order{"XmpThenExif", {0, 1}, 1},
                                         Application1Order{"ExifThenXmp", {1, 0}, 1},
                                         Application1Order{"ThirdIsDropped", {0, 1, 2}, 1},
                                         Application1Order{"SecondExifIsDropped", {2, 0, 1}, 2},
                                         Application1Order{"SecondXmpIsNotExif", {0, 0, 1}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SegmentEnd {
    const char* name;
    int bytesAfterSegment;  // negative: the segment's declared end lies beyond the file
    bool copied;
};

void PrintTo(const SegmentEnd& param, std::ostream* out) { *out << param.name; }

class ReadSegmentAtEnd : public testing::TestWithParam<SegmentEnd> {};

TEST_P(ReadSegmentAtEnd, CopiesOnlySegmentsThatEndBeforeTheFile)
{
    TempFolder folder;
    const QByteArray exif = littleExif();
    QByteArray jpeg = QByteArray("\xFF\xD8", 2) + exif;
    const int after = GetParam().bytesAfterSegment;
    // A positive count pads zeros after the segment; a negative one cuts that many bytes off the
    // end, e.g. -3 removes the last three payload bytes, so the declared length reaches past the
    // file.
    jpeg = after >= 0 ? jpeg + QByteArray(after, '\0') : jpeg.left(jpeg.size() + after);
    const PictureDataBlocks blocks = readEverything(folder, jpeg);
    // A segment that ends exactly at the file's end is not copied either; only OneByteBeforeTheEnd
    // is.
    EXPECT_EQ(!blocks.exif.isEmpty(), GetParam().copied);
}

INSTANTIATE_TEST_SUITE_P(Ends, ReadSegmentAtEnd,
                         testing::Values(SegmentEnd{"OneByteBeforeTheEnd", 1, true},
                                         SegmentEnd{"AtTheEnd", 0, false},
                                         SegmentEnd{"BeyondTheEnd", -3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cameras that fill the APP1 segment to its largest lengths keep their EXIF block like any other.
TEST(ReadPictureDataBlocks, TakesAnExifSegmentOfEveryLengthUpToTheLargest)
{
    TempFolder folder;
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, 6);
    // 65535 is the largest value the two-byte length field holds; the length counts its own two
    // bytes but not the marker.
    for (const int length : {65533, 65534, 65535}) {
        QByteArray block = tiff.build();
        // "Exif\0\0" and the TIFF block fill the segment; padding after the TIFF data is never read.
        block.append(QByteArray(length - 2 - 6 - block.size(), '\0'));
        const QByteArray segment = exifSegment(block);
        // Confirms the built segment carries the intended length before the reader is tested.
        ASSERT_EQ(segmentLengthAt(segment, 0), length);
        const PictureDataBlocks blocks = readEverything(folder, jpegWithSegments({segment}));
        // EXPECT_TRUE on == keeps a failure from printing two arrays of about 64 KiB each.
        EXPECT_TRUE(blocks.exif == segment) << "segment length " << length;
    }
}

TEST(ReadPictureDataBlocks, CopiesThePayloadsOfTheFirstWantedSegments)
{
    TempFolder folder;
    // Each kind appears twice with the first copy leading, so a reader that kept the last copy
    // would fail.
    const QByteArray app12 = segment(0xEC, "Ducky\0first");
    const QByteArray iptc = segment(0xED, "Photoshop 3.0\0");
    const QByteArray comment = segment(0xFE, "first comment");
    const QByteArray jpeg = jpegWithSegments({app12, segment(0xEC, "second"), iptc,
                                              segment(0xED, "second"), comment,
                                              segment(0xFE, "second")});
    const PictureDataBlocks blocks = readEverything(folder, jpeg);
    EXPECT_EQ(blocks.app12, payloadOf(app12));
    EXPECT_EQ(blocks.iptc, payloadOf(iptc));
    EXPECT_TRUE(blocks.hasIptc);
    EXPECT_EQ(blocks.comment, payloadOf(comment));
    // commentText decodes the stored payload; plain ASCII comes back unchanged.
    EXPECT_EQ(blocks.commentText(), "first comment");
}

TEST(ReadPictureDataBlocks, LeavesOutWhatIsNotWanted)
{
    TempFolder folder;
    const QString path = folder.write(
        "picture.jpg", jpegWithSegments({segment(0xEC, "app12"), segment(0xED, "iptc"),
                                         segment(0xE2, audioText), segment(0xFE, "comment")}));
    // With only the path, APP12, IPTC, audio and comment are left out, and their flags stay false
    // as well.
    const PictureDataBlocks blocks = readPictureDataBlocks(path);
    EXPECT_TRUE(blocks.app12.isEmpty());
    EXPECT_TRUE(blocks.iptc.isEmpty());
    EXPECT_FALSE(blocks.hasIptc);
    EXPECT_FALSE(blocks.hasAudio);
    EXPECT_TRUE(blocks.comment.isEmpty());
}

TEST(ReadPictureDataBlocks, NotesAnIptcSegmentTooShortToCopy)
{
    TempFolder folder;
    // An APP13 with an empty payload still sets hasIptc, while iptc stays empty.
    const PictureDataBlocks blocks = readEverything(folder, jpegWithSegments({segment(0xED, {})}));
    EXPECT_TRUE(blocks.hasIptc);
    EXPECT_TRUE(blocks.iptc.isEmpty());
}

TEST(ReadPictureDataBlocks, FindsTheAudioStreamTextInAnApplication2Segment)
{
    TempFolder folder;
    // The UTF-16 text is found after other bytes in the APP2 payload; the same words in
    // single-byte text do not set the flag.
    EXPECT_TRUE(readEverything(folder, jpegWithSegments({segment(0xE2, "FPXR" + audioText + "tail")})).hasAudio);
    EXPECT_FALSE(readEverything(folder, jpegWithSegments({segment(0xE2, "Audio Stream")})).hasAudio);
}

TEST(ReadPictureDataBlocks, WantingOnlyExifEndsAtTheExifSegment)
{
    TempFolder folder;
    const QString exifFirst = folder.write("exif-first.jpg", jpegWithSegments({littleExif(), xmpSegment()}));
    // By default the reader takes EXIF and ends there, so an XMP segment after it is not seen,
    // while one before it is.
    EXPECT_FALSE(readPictureDataBlocks(exifFirst).hasXmp);
    EXPECT_FALSE(readPictureDataBlocks(exifFirst).exif.isEmpty());

    const QString xmpFirst = folder.write("xmp-first.jpg", jpegWithSegments({xmpSegment(), littleExif()}));
    EXPECT_TRUE(readPictureDataBlocks(xmpFirst).hasXmp);
    EXPECT_EQ(readPictureDataBlocks(xmpFirst).exif, littleExif());
}

TEST(ReadPictureDataBlocks, GivesAnEmptyRecordForMissingAndForeignFiles)
{
    TempFolder folder;
    // A missing file gives the empty record, with fileSize 0.
    EXPECT_EQ(readPictureDataBlocks(folder.file("missing.jpg"), true, true, true, true).fileSize, 0);
    // The leading space means the file does not start with the start-of-image marker, so no EXIF
    // is taken.
    const QByteArray shifted = " " + jpegWithSegments({littleExif()});
    EXPECT_TRUE(readEverything(folder, shifted).exif.isEmpty());
    // An APP1 header cut off inside its length field gives no EXIF.
    EXPECT_TRUE(readEverything(folder, QByteArray("\xFF\xD8\xFF\xE1\x00", 5)).exif.isEmpty());
}

TEST(CollectFromMarkerList, TakesPayloadsAndFlags)
{
    // Marker-list payloads carry no marker or length bytes, so the TIFF header is at 6, not 10.
    const QByteArray tiff = TiffBuilder(true).build();
    const QList<SavedMarker> markers{
        {0xE1, payloadOf(xmpSegment())},
        {0xE1, QByteArray("Exif\0\0", 6) + tiff},
        {0xE1, QByteArray("Exif\0\0second", 12)},
        {0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + "profile"},
        {0xE2, "x" + audioText},
        {0xED, "Photoshop 3.0"},
        {0xFE, "comment"},
        {0xFE, "second comment"},
    };
    // All three flags are true; the last one governs the ICC profile, as NeedsTheWholeIccSignature
    // shows.
    const PictureDataBlocks blocks = collectFromMarkerList(markers, true, true, true);
    EXPECT_TRUE(blocks.hasXmp);
    // The XMP flag is set, but a marker list leaves the xmp bytes empty.
    EXPECT_TRUE(blocks.xmp.isEmpty());
    EXPECT_EQ(blocks.exif, QByteArray("Exif\0\0", 6) + tiff);
    EXPECT_EQ(blocks.exifTiffStart, 6);
    EXPECT_TRUE(blocks.littleEndian);
    EXPECT_TRUE(blocks.hasIccProfile);
    EXPECT_TRUE(blocks.hasAudio);
    EXPECT_TRUE(blocks.hasIptc);
    EXPECT_EQ(blocks.iptc, "Photoshop 3.0");
    EXPECT_EQ(blocks.comment, "comment");
    // No file was read, so fileSize stays 0.
    EXPECT_EQ(blocks.fileSize, 0);
}

TEST(CollectFromMarkerList, LeavesOutWhatIsNotWantedAndEndsAtTheExifSegment)
{
    const QList<SavedMarker> markers{
        {0xE1, payloadOf(xmpSegment())},
        {0xED, "Photoshop 3.0"},
        {0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + "profile"},
        {0xE1, QByteArray("Exif\0\0MM", 8)},
        {0xFE, "comment"},
    };
    // With nothing wanted, the EXIF payload is still kept and the comment after it is not.
    const PictureDataBlocks blocks = collectFromMarkerList(markers, false, false, false);
    EXPECT_FALSE(blocks.hasXmp);
    EXPECT_FALSE(blocks.hasIptc);
    EXPECT_FALSE(blocks.hasIccProfile);
    EXPECT_EQ(blocks.exif, QByteArray("Exif\0\0MM", 8));
    EXPECT_FALSE(blocks.littleEndian);
    EXPECT_TRUE(blocks.comment.isEmpty());
}

TEST(CollectFromMarkerList, NeedsTheWholeIccSignature)
{
    // This 13-byte payload is one byte shorter than the 14-byte signature used above, so the
    // profile is not noted.
    const PictureDataBlocks blocks = collectFromMarkerList({{0xE2, QByteArray("ICC_PROFILE\0\x01", 13)}}, false, false, true);
    EXPECT_FALSE(blocks.hasIccProfile);
}

struct CommentCase {
    const char* name;
    QByteArray block;
    QString text;
};

void PrintTo(const CommentCase& param, std::ostream* out) { *out << param.name; }

class CommentText : public testing::TestWithParam<CommentCase> {};

TEST_P(CommentText, DecodesTheCommentBlock)
{
    // commentText reads only the comment field, so a record built by hand is enough.
    PictureDataBlocks blocks;
    blocks.comment = GetParam().block;
    EXPECT_EQ(blocks.commentText(), GetParam().text);
}

// Cases cover empty, terminated and unterminated single-byte text, 16-bit text ended by two zero
// bytes, and the cap: 2000 characters come back as 1023.
INSTANTIATE_TEST_SUITE_P(
    Encodings, CommentText,
    testing::Values(
        CommentCase{"Empty", {}, {}},
        CommentCase{"Ascii", "A comment", "A comment"},
        CommentCase{"TerminatedAscii", QByteArray("A comment\0", 10), "A comment"},
        CommentCase{"Utf8", "Gr\xC3\xBC\xC3\x9F" "e", QString::fromUtf8("Grüße")},
        CommentCase{"Latin1", QByteArray("Gr\xFC\xDF" "e\0", 6), QString::fromLatin1("Gr\xFC\xDF" "e")},
        CommentCase{"SixteenBit", QByteArray("\xE5\x65\x2C\x67\0\0", 6), QString::fromUtf8("日本")},
        CommentCase{"SixteenBitAscii", QByteArray("H\0i\0\0\0", 6), "Hi"},
        CommentCase{"TwoZeroBytesOnly", QByteArray("\0\0", 2), {}},
        CommentCase{"LongIsCut", QByteArray(2000, 'x'), QString(1023, QLatin1Char('x'))},
        CommentCase{"LongSixteenBitIsCut", QByteArray(2000, 'y').replace('y', QByteArray("y\0", 2)) + QByteArray(2, '\0'),
                    QString(1023, QLatin1Char('y'))}),
    [](const auto& info) { return std::string(info.param.name); });
