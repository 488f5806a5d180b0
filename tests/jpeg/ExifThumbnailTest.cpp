/*
 * Checks readDisplayThumbnail, which takes a small JPEG and the orientation from a file's
 * segments, and locateThumbnail, which reports where an EXIF payload's IFD1 JPEG thumbnail lies so
 * it can be rewritten. The file tests write segments to a temporary JPEG and read them back. A
 * JFXX thumbnail is preferred to the IFD1 one, and with neither, a picture found inside another
 * segment is used; everySegment decides whether the walk goes past the EXIF block and whether
 * audio is looked for. The locate tests check offsets and the length value's position, and reject
 * thumbnails that are not JPEG, not whole, or followed by other data.
 */
#include "jpeg/ExifEntry.h"
#include "jpeg/ExifThumbnail.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {

// Its start is not one that the search for pictures inside segments looks for, so that only the
// IFD1 entries can lead to it.
const QByteArray exifThumbnail = QByteArray("\xFF\xD8\xFF\xC4", 4) + QByteArray(30, 'e') + QByteArray("\xFF\xD9", 2);
const QByteArray jfxxThumbnail = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(20, 'j') + QByteArray("\xFF\xD9", 2);

// IFD0 with an orientation, IFD1 with a JPEG thumbnail.
TiffBuilder withThumbnail(const QByteArray& thumbnail, bool littleEndian = true)
{
    TiffBuilder tiff = test::tiffWithThumbnail(thumbnail, littleEndian);
    tiff.addShort(0, 0x0112, 6);
    return tiff;
}

QByteArray jfxxSegment(char extensionCode, const QByteArray& thumbnail)
{
    // An APP0 segment with the "JFXX\0" identifier, one extension code byte and the thumbnail; the
    // tests show that only code 0x10 yields a thumbnail.
    return test::segment(0xE0, QByteArray("JFXX\0", 5) + extensionCode + thumbnail);
}

// The builder places blobs after the entries, so an entry that holds a blob's offset as a plain
// number needs the layout first: build() makes the TIFF data for an offset and returns the blob,
// and is called twice.
template <typename Build>
QByteArray builtWithBlobOffset(bool littleEndian, Build build)
{
    // A first build with offset 0 only finds where the blob lands; both passes must add entries of
    // the same types and counts, or that place would move in the second build.
    TiffBuilder first(littleEndian);
    const TiffBuilder::Blob blob = build(first, 0);
    const quint32 offset = first.offsetOf(blob);
    TiffBuilder second(littleEndian);
    build(second, offset);
    return second.build();
}

// Each read rewrites a.jpg in the fixture's folder from the given segments, so one test can read
// several layouts in turn.
class DisplayThumbnailFile : public testing::Test {
protected:
    DisplayThumbnail read(const QList<QByteArray>& segments, bool everySegment = false)
    {
        return readDisplayThumbnail(folder_.write(QStringLiteral("a.jpg"), test::jpegWithSegments(segments)), everySegment);
    }

    test::TempFolder folder_;
};

TEST_F(DisplayThumbnailFile, TheExifThumbnailAndTheOrientation)
{
    for (const bool littleEndian : {true, false}) {
        const DisplayThumbnail thumbnail = read({test::exifSegment(withThumbnail(exifThumbnail, littleEndian).build())});
        EXPECT_EQ(thumbnail.jpeg, exifThumbnail);
        EXPECT_EQ(thumbnail.orientation, 6);
        EXPECT_FALSE(thumbnail.hasAudio);
    }
}

TEST_F(DisplayThumbnailFile, AMissingEndOfPictureIsAppended)
{
    const QByteArray cut = exifThumbnail.chopped(2);
    // The thumbnail lacks its final FF D9; the reader appends it, so the result equals the whole
    // picture.
    EXPECT_EQ(read({test::exifSegment(withThumbnail(cut).build())}).jpeg, exifThumbnail);
}

TEST_F(DisplayThumbnailFile, JfxxIsPreferred)
{
    const QByteArray exif = test::exifSegment(withThumbnail(exifThumbnail).build());
    // A JFXX thumbnail wins over the EXIF one wherever it stands, as long as the walk reaches it.
    EXPECT_EQ(read({jfxxSegment(0x10, jfxxThumbnail), exif}).jpeg, jfxxThumbnail);
    EXPECT_EQ(read({exif, jfxxSegment(0x10, jfxxThumbnail)}, true).jpeg, jfxxThumbnail);
    // Without every segment the walk ends at the EXIF block.
    EXPECT_EQ(read({exif, jfxxSegment(0x10, jfxxThumbnail)}, false).jpeg, exifThumbnail);
}

TEST_F(DisplayThumbnailFile, JfxxOfOtherCodesIsNoThumbnail)
{
    const QByteArray exif = test::exifSegment(withThumbnail(exifThumbnail).build());
    // Codes 0x11 and 0x13 are passed over, and the EXIF thumbnail is taken instead.
    EXPECT_EQ(read({jfxxSegment(0x11, jfxxThumbnail), exif}).jpeg, exifThumbnail);
    EXPECT_EQ(read({jfxxSegment(0x13, jfxxThumbnail), exif}).jpeg, exifThumbnail);
}

TEST_F(DisplayThumbnailFile, FloatTypeIsReadAsItsFourBytes)
{
    TiffBuilder tiff;
    const int second = tiff.addDirectory();
    tiff.setNext(0, second);
    // Type 11 is FLOAT, and the compression's four bytes are read as one number; in little-endian
    // data 0x06 lies in the first byte and reads as 6, so the thumbnail is found.
    tiff.addRaw(second, 0x0103, 11, 1, 0x06);
    tiff.addBlobPointer(second, 0x0201, tiff.addBlob(exifThumbnail));
    tiff.addLong(second, 0x0202, quint32(exifThumbnail.size()));
    EXPECT_EQ(read({test::exifSegment(tiff.build())}).jpeg, exifThumbnail);

    TiffBuilder bigEndian(false);
    const int next = bigEndian.addDirectory();
    bigEndian.setNext(0, next);
    bigEndian.addRaw(next, 0x0103, 11, 1, 0x00060000);  // a SHORT 6 would be here
    bigEndian.addBlobPointer(next, 0x0201, bigEndian.addBlob(exifThumbnail));
    bigEndian.addLong(next, 0x0202, quint32(exifThumbnail.size()));
    // In big-endian data the same field reads as 0x00060000, not 6, so no JPEG thumbnail is found.
    EXPECT_TRUE(read({test::exifSegment(bigEndian.build())}).jpeg.isEmpty());
}

TEST_F(DisplayThumbnailFile, OffsetsAndLengthsAsShorts)
{
    // The offset and length are SHORTs in big-endian data, so the blob's offset must be known
    // before the entries are built.
    const QByteArray tiff = builtWithBlobOffset(false, [](TiffBuilder& builder, quint32 offset) {
        const int second = builder.addDirectory();
        builder.setNext(0, second);
        builder.addShort(second, 0x0103, 6);
        builder.addShort(second, 0x0201, quint16(offset));
        builder.addShort(second, 0x0202, quint16(exifThumbnail.size()));
        return builder.addBlob(exifThumbnail);
    });
    EXPECT_EQ(read({test::exifSegment(tiff)}).jpeg, exifThumbnail);
}

TEST_F(DisplayThumbnailFile, AThumbnailOutsideTheBlockIsNotTaken)
{
    TiffBuilder tiff;
    const int second = tiff.addDirectory();
    tiff.setNext(0, second);
    tiff.addShort(second, 0x0103, 6);
    tiff.addBlobPointer(second, 0x0201, tiff.addBlob(exifThumbnail));
    // The length is one byte longer than the blob, which lies at the end of the data, so the
    // thumbnail would run past the block.
    tiff.addLong(second, 0x0202, quint32(exifThumbnail.size() + 1));
    EXPECT_TRUE(read({test::exifSegment(tiff.build())}).jpeg.isEmpty());
}

TEST_F(DisplayThumbnailFile, ElseAPictureInsideASegment)
{
    const QByteArray preview = QByteArray("\xFF\xD8\xFF\xDB", 4) + QByteArray(50, 'p') + QByteArray("\xFF\xD9", 2);
    // A picture inside an APP3 segment, with text before and after it; its FF D8 FF DB start is
    // one the segment search looks for.
    const QByteArray makerSegment = test::segment(0xE3, QByteArray("Maker") + preview + QByteArray("tail"));
    TiffBuilder noThumbnail;
    noThumbnail.addShort(0, 0x0112, 1);
    const DisplayThumbnail thumbnail =
        read({test::exifSegment(noThumbnail.build()), test::segment(0xE2, "nothing"), makerSegment}, true);
    // Only the bytes from FF D8 to FF D9 are taken, without the trailing text, and the orientation
    // still comes from IFD0.
    EXPECT_EQ(thumbnail.jpeg, preview);
    EXPECT_EQ(thumbnail.orientation, 1);
}

TEST_F(DisplayThumbnailFile, AudioIsLookedForInEverySegmentOnly)
{
    // An APP2 segment holding the text "Audio Stream" as low-byte-first UTF-16.
    const QByteArray audio = test::segment(0xE2, QByteArray("A\0u\0d\0i\0o\0 \0S\0t\0r\0e\0a\0m\0", 24));
    const QByteArray exif = test::exifSegment(withThumbnail(exifThumbnail).build());
    EXPECT_TRUE(read({exif, audio}, true).hasAudio);
    EXPECT_FALSE(read({exif, audio}, false).hasAudio);
}

TEST_F(DisplayThumbnailFile, NoThumbnail)
{
    const DisplayThumbnail thumbnail = read({});
    EXPECT_TRUE(thumbnail.jpeg.isEmpty());
    // -1 means no orientation was found.
    EXPECT_EQ(thumbnail.orientation, -1);
    EXPECT_TRUE(readDisplayThumbnail(folder_.file(QStringLiteral("missing.jpg")), true).jpeg.isEmpty());
}

// --- The thumbnail's place, for rewriting ---


TEST(LocateThumbnail, GivesThePlaceInThePayload)
{
    for (const bool littleEndian : {true, false}) {
        TiffBuilder tiff = withThumbnail(exifThumbnail, littleEndian);
        const QByteArray payload = test::exifPayload(tiff);
        const ThumbnailLocation location = locateThumbnail(payload);
        ASSERT_TRUE(location.found());
        // The thumbnail is the last thing in the payload, and offset counts from the payload's
        // start, "Exif\0\0" included.
        EXPECT_EQ(location.offset, payload.size() - exifThumbnail.size());
        EXPECT_EQ(location.length, exifThumbnail.size());
        EXPECT_EQ(location.bytes, exifThumbnail);
        EXPECT_EQ(location.compression, 6);
        // highestEnd is the end of the furthest other data; here none lies past the thumbnail's
        // start.
        EXPECT_LE(location.highestEnd, location.offset);
        // lengthValuePosition is where the four bytes of the 0x0202 length lie, so they can be
        // rewritten in the payload's byte order.
        EXPECT_EQ(payload.mid(location.lengthValuePosition, 4), tiff.longBytes(quint32(exifThumbnail.size())));
    }
}

TEST(LocateThumbnail, AThumbnailBeforeOtherDataIsRejected)
{
    const QByteArray makerNote(64, 'm');
    quint32 makerNoteOffset = 0;
    const QByteArray tiff = builtWithBlobOffset(true, [&](TiffBuilder& builder, quint32 offset) {
        const int second = builder.addDirectory();
        const int exif = builder.addDirectory();
        builder.setNext(0, second);
        builder.addPointer(0, 0x8769, exif);
        // UNDEFINED bytes whose offset is given as a plain number, pointing at the maker note blob
        // added last.
        builder.addRaw(exif, 0x927C, tiff::Undefined, quint32(makerNote.size()), offset);
        builder.addShort(second, 0x0103, 6);
        builder.addBlobPointer(second, 0x0201, builder.addBlob(exifThumbnail));
        builder.addLong(second, 0x0202, quint32(exifThumbnail.size()));
        makerNoteOffset = offset;
        return builder.addBlob(makerNote);  // after the thumbnail
    });
    const ThumbnailLocation location = locateThumbnail(QByteArray("Exif\0\0", 6) + tiff);
    // With the maker note ending after the thumbnail, no location is given and offset, length and
    // compression stay 0; highestEnd still reports the maker note's end, counting the 6 prefix
    // bytes.
    EXPECT_FALSE(location.found());
    EXPECT_EQ(location.offset, 0);
    EXPECT_EQ(location.length, 0);
    EXPECT_EQ(location.compression, 0);
    EXPECT_EQ(location.highestEnd, 6 + makerNoteOffset + makerNote.size());
    EXPECT_EQ(tiff.mid(makerNoteOffset, makerNote.size()), makerNote);
}

TEST(LocateThumbnail, OnlyJpegThumbnailsInsideThePayload)
{
    TiffBuilder uncompressed = withThumbnail(exifThumbnail);
    const int secondDirectory = 1;
    uncompressed.addShort(secondDirectory, 0x0103, 1);  // the later entry counts
    EXPECT_FALSE(locateThumbnail(test::exifPayload(uncompressed)).found());

    const QByteArray payload = test::exifPayload(withThumbnail(exifThumbnail));
    // One byte short, the thumbnail no longer lies wholly inside the payload.
    EXPECT_FALSE(locateThumbnail(payload.chopped(1)).found());
    EXPECT_FALSE(locateThumbnail(QByteArray()).found());
}

TEST(LocateThumbnail, WholeSegmentsHaveTheirTiffHeaderAtTen)
{
    const QByteArray segment = test::exifSegment(withThumbnail(exifThumbnail).build());
    // The second argument is where the TIFF header starts: 2 marker bytes, 2 length bytes and the
    // 6 bytes of "Exif\0\0" make 10.
    const ThumbnailLocation location = locateThumbnail(segment, 10);
    ASSERT_TRUE(location.found());
    EXPECT_EQ(location.offset, segment.size() - exifThumbnail.size());
}

} // namespace
