/*
 * Checks that readExifData turns an EXIF payload ("Exif\0\0" then TIFF data) or a JPEG file into
 * an ExifData tree of entries, and that findEntry searches that tree. Each test lays out
 * directories with TiffBuilder, where directory 0 is IFD0 and addDirectory returns the index that
 * pointers and setNext refer to. It then reads the result back and compares tags, directory kinds,
 * values and the children of pointer entries. The later tests damage the layout by hand, with
 * oversized counts, loops, deep or overlapping nesting and cut segments, and check that reading
 * still ends with a bounded tree.
 */
#include "jpeg/ExifReader.h"
#include "support/ExifTree.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {


// Only the tags of one level, in reading order; children are left out, so a test can check one
// directory's order on its own.
QList<quint16> tags(const QList<ExifEntry>& entries)
{
    QList<quint16> found;
    for (const ExifEntry& entry : entries)
        found.append(entry.tag);
    return found;
}

// IFD0's entries come first in the top-level list, then those of the directory chained after it by
// setNext, which are marked Ifd1; each pointer entry holds the entries of the directory it points
// to as its children.
TEST(ExifReader, BuildsTheTreeWithTheKindOfEachDirectory)
{
    TiffBuilder tiff;
    const int exif = tiff.addDirectory();
    const int gps = tiff.addDirectory();
    const int interoperability = tiff.addDirectory();
    const int sub = tiff.addDirectory();
    const int second = tiff.addDirectory();
    tiff.addAscii(0, 0x010F, "Maker");
    tiff.addPointer(0, 0x014A, sub);
    tiff.addPointer(0, 0x8769, exif);
    tiff.addPointer(0, 0x8825, gps);
    // Four BYTEs of low-byte-first UTF-16 text; this tag gets the kind WindowsText even though it
    // stands in IFD0.
    tiff.add(0, 0x9C9B, tiff::Byte, 4, "T\0i\0");
    tiff.addShort(exif, 0x8827, 200);
    tiff.addPointer(exif, 0xA005, interoperability);
    // Forty bytes do not fit inside the entry, so they lie elsewhere in the data; the reader still
    // gives the maker note no children.
    tiff.addUndefined(exif, 0x927C, QByteArray(40, 'm'));
    tiff.addByte(gps, 0x0000, 2);
    tiff.addAscii(gps, 0x0001, "N");
    tiff.addAscii(interoperability, 0x0001, "R98");
    tiff.addLong(sub, 0x00FE, 1);
    tiff.addShort(second, 0x0103, 6);
    // Chains the directory after IFD0, so the reader labels its entries Ifd1.
    tiff.setNext(0, second);

    const ExifData data = readExifData(test::exifPayload(tiff));
    ASSERT_EQ(tags(data.entries), (QList<quint16>{0x010F, 0x014A, 0x8769, 0x8825, 0x9C9B, 0x0103}));
    EXPECT_EQ(data.entries[0].kind, DirectoryKind::Ifd0);
    EXPECT_EQ(data.entries[4].kind, DirectoryKind::WindowsText);
    EXPECT_EQ(data.entries[5].kind, DirectoryKind::Ifd1);

    const ExifEntry& subEntry = data.entries[1];
    EXPECT_EQ(subEntry.kind, DirectoryKind::Ifd0);  // a pointer stands in its own directory
    ASSERT_EQ(subEntry.children.size(), 1);
    EXPECT_EQ(subEntry.children[0].kind, DirectoryKind::Exif);

    const ExifEntry& exifEntry = data.entries[2];
    ASSERT_EQ(tags(exifEntry.children), (QList<quint16>{0x8827, 0xA005, 0x927C}));
    EXPECT_EQ(exifEntry.children[0].kind, DirectoryKind::Exif);
    EXPECT_EQ(exifEntry.children[0].value, 200u);
    ASSERT_EQ(exifEntry.children[1].children.size(), 1);
    EXPECT_EQ(exifEntry.children[1].children[0].kind, DirectoryKind::Interoperability);
    EXPECT_TRUE(exifEntry.children[2].children.isEmpty());  // maker note

    // Tag 0 is the GPS version, not the end of the GPS directory.
    const ExifEntry& gpsEntry = data.entries[3];
    ASSERT_EQ(tags(gpsEntry.children), (QList<quint16>{0x0000, 0x0001}));
    EXPECT_EQ(gpsEntry.children[0].kind, DirectoryKind::Gps);
}

// In IFD0 a tag 0 entry ends the directory: neither it nor the 0x0128 entry after it is listed.
TEST(ExifReader, TagZeroEndsOtherDirectories)
{
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, 3);
    tiff.addShort(0, 0x0000, 0);
    tiff.addShort(0, 0x0128, 2);
    EXPECT_EQ(tags(readExifData(test::exifPayload(tiff)).entries), QList<quint16>{0x0112});
}

TEST(ExifReader, BigEndianData)
{
    TiffBuilder tiff(false);
    const int exif = tiff.addDirectory();
    tiff.addShort(0, 0x0112, 6);
    tiff.addPointer(0, 0x8769, exif);
    tiff.addLong(exif, 0xA002, 3008);
    const ExifData data = readExifData(test::exifPayload(tiff));
    EXPECT_FALSE(data.littleEndian);
    ASSERT_EQ(data.entries.size(), 2);
    EXPECT_EQ(data.entries[0].value, 6u);
    ASSERT_EQ(data.entries[1].children.size(), 1);
    EXPECT_EQ(data.entries[1].children[0].value, 3008u);
}

// The QByteArray form keeps its own copy: overwriting the caller's buffer afterwards leaves
// data.exif intact. exifTiffStart is 6 because the TIFF header follows the six bytes of
// "Exif\0\0".
TEST(ExifReader, TheBufferFormKeepsItsOwnCopy)
{
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, 1);
    QByteArray payload = test::exifPayload(tiff);
    const ExifData data = readExifData(payload);
    payload.fill('x');
    EXPECT_EQ(data.exifTiffStart, 6);
    EXPECT_TRUE(data.exif.startsWith("Exif"));
    EXPECT_TRUE(data.littleEndian);
}

TEST(ExifReader, ReadsTheFileWithItsBlocks)
{
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, 8);
    const test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.jpg"),
                                      test::jpegWithSegments({test::exifSegment(tiff.build()), test::segment(0xFE, "note")}));
    const ExifData data = readExifData(path, ExifReadOptions{false, true, false, true});
    // The file form keeps the whole segment, so its TIFF header comes after 2 marker bytes, 2
    // length bytes and the 6 bytes of "Exif\0\0": 2+2+6 = 10.
    EXPECT_EQ(data.exifTiffStart, 10);
    ASSERT_EQ(data.entries.size(), 1);
    EXPECT_EQ(data.entries[0].value, 8u);
    EXPECT_EQ(data.commentText(), QStringLiteral("note"));
    EXPECT_TRUE(data.options.appendUnits);
    EXPECT_TRUE(data.options.translate);
}

TEST(ExifReader, FindsEntriesDepthFirst)
{
    TiffBuilder tiff;
    const int exif = tiff.addDirectory();
    tiff.addPointer(0, 0x8769, exif);
    tiff.addShort(0, 0x8827, 1);
    tiff.addShort(exif, 0x8827, 2);
    const ExifData data = readExifData(test::exifPayload(tiff));
    ASSERT_NE(findEntry(data.entries, 0x8827), nullptr);
    // IFD0's pointer entry comes before IFD0's own 0x8827, and findEntry descends into its
    // children first, so the Exif directory's value 2 is found before IFD0's 1.
    EXPECT_EQ(findEntry(data.entries, 0x8827)->value, 2u);
    EXPECT_EQ(findEntry(data.entries, 0x1234), nullptr);
}

// --- Data that point anywhere ---

TEST(ExifReader, AnEntryCountRunningPastTheBlockStopsAtItsEnd)
{
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, 1);
    tiff.addShort(0, 0x0128, 2);
    QByteArray payload = test::exifPayload(tiff);
    // Bytes 8 and 9 of the TIFF data, after the 6-byte prefix, hold IFD0's entry count because the
    // builder puts IFD0 straight after the 8-byte header; 0xFFFF entries cannot fit, and only the
    // two whole entries are read.
    payload[6 + 8] = char(0xFF);
    payload[6 + 9] = char(0xFF);
    const ExifData data = readExifData(payload);
    EXPECT_EQ(tags(data.entries), (QList<quint16>{0x0112, 0x0128}));
}

TEST(ExifReader, ADirectoryPointingToItselfIsReadOnce)
{
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, 1);
    tiff.addPointer(0, 0x8769, 0);
    tiff.setNext(0, 0);
    const ExifData data = readExifData(test::exifPayload(tiff));
    ASSERT_EQ(tags(data.entries), (QList<quint16>{0x0112, 0x8769}));
    // IFD0 is not read a second time, so the pointer back to it is listed with no children.
    EXPECT_TRUE(data.entries[1].children.isEmpty());
}

// Links lead back to directories already read: Exif to IFD0 and to itself, and IFD1's GPS pointer
// and next offset to IFD0. IFD0 appears once, and the pointers back to it have no children.
TEST(ExifReader, LoopsBetweenDirectoriesEnd)
{
    TiffBuilder tiff;
    const int exif = tiff.addDirectory();
    const int second = tiff.addDirectory();
    tiff.addPointer(0, 0x8769, exif);
    tiff.addPointer(exif, 0xA005, 0);  // back to IFD0
    tiff.addPointer(exif, 0x8769, exif);
    tiff.addShort(second, 0x0103, 6);
    tiff.addPointer(second, 0x8825, 0);
    tiff.setNext(0, second);
    tiff.setNext(second, 0);  // IFD1 → IFD0
    const ExifData data = readExifData(test::exifPayload(tiff));
    ASSERT_EQ(tags(data.entries), (QList<quint16>{0x8769, 0x0103, 0x8825}));
    EXPECT_EQ(tags(data.entries[0].children), (QList<quint16>{0xA005, 0x8769}));
    EXPECT_TRUE(data.entries[0].children[0].children.isEmpty());
    EXPECT_TRUE(data.entries[2].children.isEmpty());
}

TEST(ExifReader, NestingEndsAtALimitedDepth)
{
    TiffBuilder tiff;
    int above = 0;
    for (int level = 0; level < 40; ++level) {
        const int below = tiff.addDirectory();
        tiff.addPointer(above, 0x8769, below);
        above = below;
    }
    const ExifData data = readExifData(test::exifPayload(tiff));
    int depth = 0;
    // Each level holds just one entry, the pointer, so following the first child counts the levels
    // the reader kept.
    for (const QList<ExifEntry>* level = &data.entries; !level->isEmpty(); level = &level->first().children)
        ++depth;
    EXPECT_GE(depth, 5);
    EXPECT_LE(depth, 10);
}

// Every entry points into the middle of the entries after it, where a directory seems to start
// whose count is the last half of a value; each of those is new to the walk. Without a bound on
// the entries read, the work (and the tree) grows with the square of the block.
QByteArray overlappingDirectories(int entries)
{
    QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
    const auto put = [&tiff](quint32 value, int size) {
        for (int index = size - 1; index >= 0; --index)
            tiff.append(char(value >> (8 * index)));
    };
    put(quint32(entries), 2);
    for (int index = 0; index < entries; ++index) {
        // Entry index+1 starts after the 8-byte header, the 2-byte count and index+1 entries of 12
        // bytes; for index 0 that is 22.
        const quint32 nextEntry = 8 + 2 + 12 * quint32(index + 1);
        put(0x014A, 2);
        put(tiff::Long, 2);
        put(1, 4);
        // The value points 2 bytes before the next entry, at the last half of its own value field:
        // for index 0 the value is 20, so the directory seen at 20 counts 0x0014 = 20 entries
        // starting at 22.
        put(nextEntry - 2, 4);
    }
    return QByteArray("Exif\0\0", 6) + tiff;
}

TEST(ExifReader, OverlappingDirectoriesAreReadInBoundedTime)
{
    const QByteArray payload = overlappingDirectories(5000);
    const ExifData data = readExifData(payload);
    EXPECT_FALSE(data.entries.isEmpty());
    // The tree may hold at most twice as many entries as there are 12-byte entries that would fit
    // in the payload.
    EXPECT_LE(test::entriesInTree(data.entries), 2 * payload.size() / 12);
}

TEST(ExifReader, NoBlockGivesNoEntries)
{
    EXPECT_TRUE(readExifData(QByteArray()).entries.isEmpty());
    EXPECT_TRUE(readExifData(QByteArray("Exif\0\0II", 8)).entries.isEmpty());
    EXPECT_TRUE(readExifData(QStringLiteral("/nonexistent/picture.jpg")).entries.isEmpty());
}

TEST(ExifReader, ATruncatedSegmentIsNotRead)
{
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, 1);
    const QByteArray file = QByteArray("\xFF\xD8", 2) + test::exifSegment(tiff.build());
    const test::TempFolder folder;
    // Dropping the last 6 bytes leaves a segment whose length field runs past the end of the file,
    // and none of it is read.
    const QString path = folder.write(QStringLiteral("cut.jpg"), file.left(file.size() - 6));
    EXPECT_TRUE(readExifData(path).entries.isEmpty());
}

} // namespace
