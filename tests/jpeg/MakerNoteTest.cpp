// Maker notes: which maker's reader a Make text selects, how each lays out its note, and notes
// made to mislead.

#include "jpeg/EntryElements.h"
#include "jpeg/ExifReader.h"
#include "jpeg/TiffReader.h"
#include "support/ExiftoolComparison.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {


struct NoteEntry {
    quint16 tag;
    quint16 type;
    quint32 count;
    quint32 field;  // the value field as a number in the note's byte order
};

QByteArray shortBytes(quint16 value, bool littleEndian)
{
    QByteArray bytes(2, '\0');
    littleEndian ? qToLittleEndian(value, bytes.data()) : qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray longBytes(quint32 value, bool littleEndian)
{
    QByteArray bytes(4, '\0');
    littleEndian ? qToLittleEndian(value, bytes.data()) : qToBigEndian(value, bytes.data());
    return bytes;
}

// A directory: the count, 12-byte entries, a zero next-directory offset.
QByteArray noteDirectory(const QList<NoteEntry>& entries, bool littleEndian, quint16 declaredCount)
{
    QByteArray bytes = shortBytes(declaredCount, littleEndian);
    for (const NoteEntry& entry : entries) {
        bytes += shortBytes(entry.tag, littleEndian) + shortBytes(entry.type, littleEndian)
            + longBytes(entry.count, littleEndian);
        // A single SHORT sits in the first two bytes of the field.
        bytes += entry.type == tiff::Short && entry.count == 1
            ? shortBytes(quint16(entry.field), littleEndian) + QByteArray(2, '\0')
            : longBytes(entry.field, littleEndian);
    }
    return bytes + QByteArray(4, '\0');
}

QByteArray noteDirectory(const QList<NoteEntry>& entries, bool littleEndian)
{
    return noteDirectory(entries, littleEndian, quint16(entries.size()));
}

// An APP1 payload whose IFD0 holds the Make, the maker note and an orientation after it; the
// note's bytes are made knowing the TIFF offset they will stand at.
template <typename MakeNote>
QByteArray payloadWithNote(bool littleEndian, const QByteArray& make, MakeNote makeNote)
{
    const auto build = [&](quint32 noteOffset, quint32 noteSize) {
        TiffBuilder tiff(littleEndian);
        tiff.addAscii(0, 0x010F, make);
        tiff.addRaw(0, test::makerNoteTag, tiff::Undefined, noteSize, noteOffset);
        tiff.addShort(0, 0x0112, 6);
        return tiff.build();
    };
    const quint32 noteOffset = quint32(build(0, 0).size());
    const QByteArray note = makeNote(noteOffset);
    return QByteArray("Exif\0\0", 6) + build(noteOffset, quint32(note.size())) + note;
}

const ExifEntry& makerNote(const ExifData& data)
{
    const ExifEntry* note = findEntry(data.entries, test::makerNoteTag);
    EXPECT_NE(note, nullptr);
    static const ExifEntry none;
    return note ? *note : none;
}

// IFD0's orientation, which comes after the maker note; maker notes have their own tag numbers.
std::optional<quint32> orientationAfterTheNote(const ExifData& data)
{
    for (const ExifEntry& entry : data.entries) {
        if (entry.tag == 0x0112)
            return entry.value;
    }
    return std::nullopt;
}

struct Seen {
    DirectoryKind kind;
    quint16 tag;
    quint32 value;

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << "{kind " << int(seen.kind) << ", tag " << seen.tag << ", value " << seen.value << "}";
}

QList<Seen> seen(const QList<ExifEntry>& entries)
{
    QList<Seen> result;
    for (const ExifEntry& entry : entries)
        result.append({entry.kind, entry.tag, entry.value});
    return result;
}

const QList<NoteEntry> twoShorts = {{0x0003, tiff::Short, 1, 5}, {0x0004, tiff::Short, 1, 1}};

struct MakeCase {
    const char* make;
    std::optional<DirectoryKind> kind;  // nothing: no maker note is read
};

class MakeRecognition : public testing::TestWithParam<MakeCase> {};

// A plain directory at the note's offset, as Canon, Casio and Nikon without signature write it.
TEST_P(MakeRecognition, SelectsTheReaderByTheMake)
{
    const MakeCase& given = GetParam();
    const ExifData data = readExifData(
        payloadWithNote(true, given.make, [](quint32) { return noteDirectory(twoShorts, true); }));
    const QList<ExifEntry>& children = makerNote(data).children;
    if (!given.kind) {
        EXPECT_TRUE(children.isEmpty());
        return;
    }
    EXPECT_EQ(seen(children), (QList<Seen>{{*given.kind, 3, 5}, {*given.kind, 4, 1}}));
}

INSTANTIATE_TEST_SUITE_P(MakerNote, MakeRecognition,
    testing::Values(MakeCase{"Canon", DirectoryKind::CanonMakerNote},
        MakeCase{"Canon PowerShot A40", DirectoryKind::CanonMakerNote},
        MakeCase{"CASIO", DirectoryKind::CasioMakerNote},
        MakeCase{"CASIO COMPUTER CO.,LTD.", std::nullopt},
        MakeCase{"NIKON", DirectoryKind::NikonTiffMakerNote},
        MakeCase{"canon", std::nullopt},
        MakeCase{"Samsung", std::nullopt}));

TEST(MakerNote, WithoutMakeNothingIsRead)
{
    TiffBuilder tiff;
    tiff.addUndefined(0, test::makerNoteTag, noteDirectory(twoShorts, true));
    const ExifData data = readExifData(QByteArray("Exif\0\0", 6) + tiff.build());
    EXPECT_TRUE(makerNote(data).children.isEmpty());
}

TEST(MakerNote, OlympusAndNikonSignaturesComeBeforeTheDirectory)
{
    for (const auto& [make, signature, kind] : {
             std::tuple{"OLYMPUS OPTICAL CO.,LTD", QByteArray("OLYMP\0\1\0", 8), DirectoryKind::OlympusMakerNote},
             std::tuple{"NIKON", QByteArray("Nikon\0\1\0", 8), DirectoryKind::NikonMakerNote}}) {
        const ExifData data = readExifData(
            payloadWithNote(true, make, [&](quint32) { return signature + noteDirectory(twoShorts, true); }));
        EXPECT_EQ(seen(makerNote(data).children), (QList<Seen>{{kind, 3, 5}, {kind, 4, 1}})) << make;
    }
}

// "Nikon", version, then TIFF data of its own: here big-endian inside a little-endian file,
// with a value stored at an offset from the note's own header.
TEST(MakerNote, NikonWithItsOwnTiffHeader)
{
    const auto note = [](quint32) {
        const bool big = false;
        QByteArray header = QByteArray("Nikon\0\2\x10\0\0", 10) + "MM" + shortBytes(42, big) + longBytes(8, big);
        const qint64 directorySize = 2 + 2 * 12 + 4;
        const quint32 lensOffset = quint32(8 + directorySize);  // from the note's header
        header += noteDirectory({{0x0002, tiff::Short, 2, 0x00000190}, {0x0084, tiff::Rational, 1, lensOffset}}, big);
        return header + longBytes(180, big) + longBytes(10, big);
    };
    const ExifData data = readExifData(payloadWithNote(true, "NIKON CORPORATION", note));
    const ExifEntry& maker = makerNote(data);
    ASSERT_EQ(maker.children.size(), 2);
    EXPECT_EQ(seen({maker.children[0]}), (QList<Seen>{{DirectoryKind::NikonTiffMakerNote, 2, 0x190}}));
    const ExifEntry& lens = maker.children[1];
    EXPECT_EQ(lens.kind, DirectoryKind::NikonTiffMakerNote);
    // The offset is a TIFF offset now: the note's data start 10 bytes into the note.
    const qint64 noteHeader = qint64(maker.value) + 10;
    EXPECT_EQ(lens.value, quint32(noteHeader + 8 + 2 + 2 * 12 + 4));
    const TiffReader reader(data.exif, payloadTiffStart);
    EXPECT_EQ(reader.withByteOrder(false).longAt(lens.value), 180u);
    // Read through the entry, the data come in the note's order, not the file's.
    EXPECT_EQ(entryElements(reader, lens, 1), (QList<EntryElement>{{180, 10, true}}));
}

// Fuji notes are little-endian whatever the file; the entries after the note are read in the
// file's order again.
TEST(MakerNote, FujiNoteInABigEndianFile)
{
    const auto note = [](quint32) {
        const QList<NoteEntry> entries = {{0x1001, tiff::Short, 1, 3}, {0x1011, tiff::SignedRational, 1, 12 + 2 + 2 * 12 + 4}};
        return QByteArray("FUJIFILM") + longBytes(12, true) + noteDirectory(entries, true) + longBytes(7, true)
            + longBytes(10, true);
    };
    const ExifData data = readExifData(payloadWithNote(false, "FUJIFILM", note));
    const ExifEntry& maker = makerNote(data);
    ASSERT_EQ(maker.children.size(), 2);
    EXPECT_EQ(seen({maker.children[0]}), (QList<Seen>{{DirectoryKind::FujiMakerNote, 0x1001, 3}}));
    // Offsets count from the start of the note.
    EXPECT_EQ(maker.children[1].value, maker.value + 12 + 2 + 2 * 12 + 4);
    EXPECT_EQ(entryElements(TiffReader(data.exif, payloadTiffStart), maker.children[1], 1),
              (QList<EntryElement>{{7, 10, true}}));
    EXPECT_EQ(orientationAfterTheNote(data), 6u);
}

// Tag 0 belongs to a maker note; Canon's arrays follow the entries that point to them.
TEST(MakerNote, CanonArraysFollowTheirEntries)
{
    const auto note = [](quint32 noteOffset) {
        const qint64 directorySize = 2 + 4 * 12 + 4;
        const quint32 settings = quint32(noteOffset + directorySize);
        const quint32 custom = settings + 5 * 2;
        const QList<NoteEntry> entries = {{0x0000, tiff::Short, 1, 9}, {0x0001, tiff::Short, 5, settings},
            {0x000F, tiff::Short, 3, custom}, {0x000C, tiff::Long, 1, 0x12345678}};
        QByteArray bytes = noteDirectory(entries, true);
        // Settings: length 10 bytes, then macro 1, self-timer 0, quality 0xFFFF, flash 2.
        for (quint16 value : {10, 1, 0, 0xFFFF, 2})
            bytes += shortBytes(value, true);
        // Custom functions: length, then function 5 set to 1 and function 8 set to 0.
        bytes += shortBytes(6, true) + QByteArray("\x01\x05\x00\x08", 4);
        return bytes;
    };
    const ExifData data = readExifData(payloadWithNote(true, "Canon", note));
    const ExifEntry& maker = makerNote(data);
    const QList<Seen> expected = {{DirectoryKind::CanonMakerNote, 0, 9},
        {DirectoryKind::CanonMakerNote, 1, maker.children.value(1).value},
        {DirectoryKind::CanonCameraSettings, 1, 1}, {DirectoryKind::CanonCameraSettings, 2, 0},
        {DirectoryKind::CanonCameraSettings, 3, 0xFFFFFFFF}, {DirectoryKind::CanonCameraSettings, 4, 2},
        {DirectoryKind::CanonMakerNote, 15, maker.children.value(6).value},
        {DirectoryKind::CanonCustomFunctions, 5, 1}, {DirectoryKind::CanonCustomFunctions, 8, 0},
        {DirectoryKind::CanonMakerNote, 12, 0x12345678}};
    EXPECT_EQ(seen(maker.children), expected);
}

// "OLYMPUS" 0, the note's own byte order and a version, then the directory; offsets count from
// the start of the note. The equipment directory is pointed to by an IFD entry, the camera
// settings by a LONG, and an older camera's image processing is stored as the entry's data.
QByteArray olympusNoteWithDirectories(quint32)
{
    const bool little = true;
    const qint64 mainSize = 2 + 3 * 12 + 4;
    const quint32 equipment = quint32(12 + mainSize);
    const quint32 settings = equipment + 2 + 2 * 12 + 4 + 8;
    const quint32 processing = settings + 2 + 1 * 12 + 4;
    const QByteArray processingDirectory = noteDirectory({{0x0100, tiff::Long, 1, 440}}, little);
    QByteArray bytes = QByteArray("OLYMPUS\0II\3\0", 12);
    bytes += noteDirectory({{0x2010, 13, 1, equipment}, {0x2020, tiff::Long, 1, settings},
                               {0x2040, tiff::Undefined, quint32(processingDirectory.size()), processing}},
                           little);
    const quint32 focalPlane = equipment + 2 + 2 * 12 + 4;
    bytes += noteDirectory({{0x0104, tiff::Long, 1, 4354}, {0x0103, tiff::Rational, 1, focalPlane}}, little);
    bytes += longBytes(216, little) + longBytes(10, little);
    bytes += noteDirectory({{0x0501, tiff::Short, 1, 5300}}, little);
    return bytes + processingDirectory;
}

TEST(MakerNote, OlympusWithItsOwnHeaderAndDirectories)
{
    const ExifData data = readExifData(payloadWithNote(false, "OLYMPUS IMAGING CORP.", olympusNoteWithDirectories));
    const ExifEntry& maker = makerNote(data);
    ASSERT_EQ(maker.children.size(), 3);
    const TiffReader reader(data.exif, payloadTiffStart);
    const ExifEntry& equipment = maker.children[0];
    ASSERT_EQ(equipment.children.size(), 2);
    EXPECT_EQ(seen({equipment.children[0]}), (QList<Seen>{{DirectoryKind::OlympusEquipment, 0x0104, 4354}}));
    EXPECT_EQ(entryElements(reader, equipment.children[1], 1), (QList<EntryElement>{{216, 10, true}}));
    EXPECT_EQ(seen(maker.children[1].children), (QList<Seen>{{DirectoryKind::OlympusCameraSettings, 0x0501, 5300}}));
    EXPECT_EQ(seen(maker.children[2].children),
              (QList<Seen>{{DirectoryKind::OlympusImageProcessing, 0x0100, 440}}));
    EXPECT_EQ(orientationAfterTheNote(data), 6u);
}

QByteArray casioSecondNote(quint32 noteOffset)
{
    const quint32 size = quint32(noteOffset + 6 + 2 + 2 * 12 + 4);
    return QByteArray("QVC\0\0\0", 6)
        + noteDirectory({{0x3014, tiff::Short, 1, 50}, {0x0002, tiff::Short, 2, 0x014000F0}}, false)
        + longBytes(size, false);
}

TEST(MakerNote, CasioSecondFormIsBigEndianAfterItsSignature)
{
    for (const char* make : {"CASIO COMPUTER CO.,LTD.", "CASIO COMPUTER CO.,LTD"}) {
        const ExifData data = readExifData(payloadWithNote(true, make, casioSecondNote));
        EXPECT_EQ(seen(makerNote(data).children), (QList<Seen>{{DirectoryKind::CasioSecondMakerNote, 0x3014, 50},
                                                      {DirectoryKind::CasioSecondMakerNote, 0x0002, 0x014000F0}}))
            << make;
    }
}

// A Canon note whose offsets were written for where the note stood in the camera's file; then
// an editor moved it by the shift.
QByteArray movedCanonNote(quint32 noteOffset, qint64 shift)
{
    const quint32 written = quint32(noteOffset - shift);
    const qint64 directorySize = 2 + 2 * 12 + 4;
    const quint32 settings = quint32(written + directorySize);
    const quint32 model = settings + 3 * 2;
    QByteArray bytes = noteDirectory({{0x0001, tiff::Short, 3, settings}, {0x0006, tiff::Ascii, 8, model}}, true);
    for (quint16 value : {6, 1, 2})
        bytes += shortBytes(value, true);
    return bytes + QByteArray("IXUS 40\0", 8);
}

TEST(MakerNote, AMovedNoteIsReadFromWhereItsDataReallyBegin)
{
    for (const qint64 shift : {-40, -4, 12, 300}) {
        const ExifData data = readExifData(payloadWithNote(true, "Canon", [&](quint32 noteOffset) {
            return movedCanonNote(noteOffset, shift);
        }));
        const ExifEntry& maker = makerNote(data);
        ASSERT_EQ(maker.children.size(), 4) << shift;
        EXPECT_EQ(seen(maker.children.mid(1, 2)), (QList<Seen>{{DirectoryKind::CanonCameraSettings, 1, 1},
                                                      {DirectoryKind::CanonCameraSettings, 2, 2}}))
            << shift;
        const TiffReader reader(data.exif, payloadTiffStart);
        EXPECT_EQ(entryText(reader, maker.children[3], 8), "IXUS 40") << shift;
    }
}

// When no base puts the data inside the note, the entries are listed without values: better
// than values read from wherever the offsets happen to point.
TEST(MakerNote, ANoteWithoutAConsistentBaseKeepsItsEntriesWithoutValues)
{
    const ExifData data = readExifData(payloadWithNote(true, "Canon", [](quint32 noteOffset) {
        // The settings before the note, the name far behind it: wider apart than the note.
        return noteDirectory({{0x0001, tiff::Short, 3, noteOffset - 100}, {0x0006, tiff::Ascii, 8, noteOffset + 5000}},
                             true)
            + QByteArray(14, '\1');
    }));
    const ExifEntry& maker = makerNote(data);
    ASSERT_EQ(maker.children.size(), 2);
    for (const ExifEntry& entry : maker.children) {
        EXPECT_TRUE(entry.valueUnreadable) << entry.tag;
        EXPECT_TRUE(entryBytes(TiffReader(data.exif, payloadTiffStart), entry, 100).isEmpty()) << entry.tag;
    }
    EXPECT_EQ(orientationAfterTheNote(data), 6u);
}

// Text, pixels or a note misread as a directory: no rows at all, whoever made the camera. One
// odd entry in a real directory leaves the rest.
TEST(MakerNote, ADirectoryOfNonsenseIsLeftOutWhole)
{
    const QByteArray text = QByteArray("II") + QByteArray(
        "This is no directory, only words that a camera wrote where a reader looks for entries, "
        "long enough to be taken for dozens of them");
    for (const char* make : {"Canon", "NIKON", "CASIO", "OLYMPUS", "FUJIFILM"}) {
        const ExifData data = readExifData(payloadWithNote(true, make, [&](quint32) { return text; }));
        EXPECT_TRUE(makerNote(data).children.isEmpty()) << make;
        EXPECT_EQ(orientationAfterTheNote(data), 6u) << make;
    }
    const ExifData oneOdd = readExifData(payloadWithNote(true, "Canon", [](quint32) {
        return noteDirectory({{0x0003, tiff::Short, 1, 5}, {0x0004, tiff::Short, 1, 1}, {0x0006, 99, 1, 0},
                                 {0x0007, tiff::Ascii, 40, 0xFFFFFF00}, {0x0008, tiff::Long, 1, 7}},
                             true);
    }));
    EXPECT_EQ(makerNote(oneOdd).children.size(), 5);
}

// The notes above, in JPEG files, read as exiftool reads them.
TEST(MakerNote, TheLayoutsReadAsExiftoolReadsThem)
{
    if (test::exiftoolProgram().isEmpty())
        GTEST_SKIP() << "exiftool is not installed (Debian package libimage-exiftool-perl)";
    const test::TempFolder folder;
    const struct {
        const char* file;
        QByteArray payload;
    } pictures[] = {
        {"olympus.jpg", payloadWithNote(false, "OLYMPUS IMAGING CORP.", olympusNoteWithDirectories)},
        {"casio.jpg", payloadWithNote(true, "CASIO COMPUTER CO.,LTD.", casioSecondNote)},
        {"canon.jpg", payloadWithNote(true, "Canon", [](quint32 noteOffset) { return movedCanonNote(noteOffset, 0); })},
        {"moved.jpg", payloadWithNote(true, "Canon", [](quint32 noteOffset) { return movedCanonNote(noteOffset, 12); })},
    };
    for (const auto& picture : pictures) {
        const QString path =
            folder.write(QLatin1String(picture.file), test::jpegWithSegments({test::segment(0xE1, picture.payload)}));
        EXPECT_EQ(test::exifDifferences(path), QStringList()) << picture.file;
    }
}

struct HostileNote {
    const char* name;
    const char* make;
    std::function<QByteArray(quint32)> note;
    qsizetype mostEntries;
};

void PrintTo(const HostileNote& given, std::ostream* out) { *out << given.name; }

class HostileMakerNote : public testing::TestWithParam<HostileNote> {};

TEST_P(HostileMakerNote, GivesAPartialListAndTheFileIsReadOn)
{
    const HostileNote& given = GetParam();
    const ExifData data = readExifData(payloadWithNote(true, given.make, given.note));
    EXPECT_LE(makerNote(data).children.size(), given.mostEntries);
    EXPECT_EQ(orientationAfterTheNote(data), 6u);
}

INSTANTIATE_TEST_SUITE_P(MakerNote, HostileMakerNote,
    testing::Values(
        HostileNote{"CountPastTheBlock", "CASIO", [](quint32) { return noteDirectory(twoShorts, true, 0xFFFF); }, 2},
        HostileNote{"FujiDirectoryOutside", "FUJIFILM",
            [](quint32) { return QByteArray("FUJIFILM") + longBytes(0x7FFFFFF0, true) + noteDirectory(twoShorts, true); }, 0},
        HostileNote{"NikonHeaderPointingOutside", "NIKON",
            [](quint32) { return QByteArray("Nikon\0\2\0\0\0II*\0", 14) + longBytes(0xFFFFFFF0, true); }, 0},
        HostileNote{"NikonDirectoryIsTheHeader", "NIKON",
            [](quint32) { return QByteArray("Nikon\0\2\0\0\0II*\0", 14) + longBytes(0, true) + noteDirectory(twoShorts, true); }, 3},
        HostileNote{"CanonArrayOutside", "Canon",
            [](quint32) { return noteDirectory({{0x0001, tiff::Short, 0xFFFFFF, 0xFFFFFF00}}, true); }, 1},
        HostileNote{"CanonArraysAllAlike", "Canon",
            [](quint32 offset) {
                QList<NoteEntry> entries(400, NoteEntry{0x0001, tiff::Short, 0xFFFF, offset});
                return noteDirectory(entries, true);
            },
            400 + 3000},
        HostileNote{"WrongByteOrder", "OLYMPUS",
            [](quint32) { return QByteArray("OLYMPUS\0", 8) + noteDirectory(twoShorts, false); }, 0x0200}));

} // namespace
