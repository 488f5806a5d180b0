// The maker notes of the camera files, against what exiftool lists for them.

#include "jpeg/EntryElements.h"
#include "jpeg/ExifReader.h"
#include "jpeg/TiffReader.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace glimmora;

namespace {

// One expected value: kind and tag pick the entry out of the flattened list, and numbers holds its
// elements the way numbersOf lays them out.
struct NoteValue {
    DirectoryKind kind;
    quint16 tag;
    QList<qint64> numbers;  // numerator and denominator for each fraction
};

struct CameraNote {
    const char* file;
    // Compared with the note's direct children, so Canon's array entries are counted among them:
    // Canon_IXUS has 10 note entries, 18 from tag 1's 19 SHORTs less the length, and 14 from tag
    // 4's 15, for 42.
    qsizetype entryCount;  // with the entries of Canon's arrays
    QList<NoteValue> values;
};

// Lets gtest show only the file name when it prints a failing parameter.
void PrintTo(const CameraNote& note, std::ostream* out) { *out << note.file; }

// Short aliases keep each row of the table below readable.
constexpr auto canon = DirectoryKind::CanonMakerNote;
constexpr auto canonSettings = DirectoryKind::CanonCameraSettings;
constexpr auto nikon = DirectoryKind::NikonMakerNote;
constexpr auto nikonTiff = DirectoryKind::NikonTiffMakerNote;
constexpr auto olympus = DirectoryKind::OlympusMakerNote;
constexpr auto olympusEquipment = DirectoryKind::OlympusEquipment;
constexpr auto olympusSettings = DirectoryKind::OlympusCameraSettings;
constexpr auto olympusRawDevelopment = DirectoryKind::OlympusRawDevelopment2;
constexpr auto olympusProcessing = DirectoryKind::OlympusImageProcessing;
constexpr auto casio = DirectoryKind::CasioMakerNote;
constexpr auto casioSecond = DirectoryKind::CasioSecondMakerNote;
constexpr auto fuji = DirectoryKind::FujiMakerNote;

// From "exiftool -v3 -a": the note's entries and, for Canon, tag 1 with 19 or 43 SHORTs and tag 4
// with 15 or 28, whose first SHORT is their length in bytes. Olympus's directories hold their
// entries as children of the entry that points to them.
const CameraNote cameraNotes[] = {
    {"Canon_IXUS.jpg", 10 + 18 + 14,
        {{canon, 0x0002, {2, 346, 211, 158}}, {canon, 0x0008, {1010163}}, {canon, 0x0010, {0x06040000}},
            {canonSettings, 1, {2}}, {canonSettings, 3, {3}}, {canonSettings, 4, {1}}}},
    {"Canon_PowerShot_A40.jpg", 12 + 42 + 27,
        {{canon, 0x0002, {2, 211, 211, 158}}, {canon, 0x0008, {1111192}},
            {canonSettings, 1, {2}}, {canonSettings, 3, {3}}}},
    {"Casio_QV-3000EX.jpg", 20,
        {{casio, 0x0001, {1}}, {casio, 0x0002, {3}}, {casio, 0x0005, {13}}, {casio, 0x0006, {179}},
            {casio, 0x000A, {0x10000}}, {casio, 0x0011, {0x0089005C}}, {casio, 0x0014, {64}}}},
    {"Casio_EX-Z3.jpg", 35,
        {{casioSecond, 0x0002, {320, 240}}, {casioSecond, 0x0003, {28348}}, {casioSecond, 0x2011, {93, 79}},
            {casioSecond, 0x3000, {6}}, {casioSecond, 0x3014, {50}}}},
    {"FujiFilm_FinePix6800Zoom.jpg", 17,
        {{fuji, 0x1001, {3}}, {fuji, 0x1010, {2}}, {fuji, 0x1011, {0, 10}}, {fuji, 0x1032, {1}},
            {fuji, 0x1300, {1}}}},
    {"Nikon_D70.jpg", 41,
        {{nikonTiff, 0x0002, {0, 400}}, {nikonTiff, 0x000C, {10242, 1, 34305, 1, 0, 1, 0, 1}},
            {nikonTiff, 0x0011, {0x563}}, {nikonTiff, 0x0084, {18, 1, 70, 1, 35, 10, 45, 10}},
            {nikonTiff, 0x0087, {9}}, {nikonTiff, 0x00A2, {0x17E0B3}}}},
    {"Nikon_E775.jpg", 18,
        {{nikonTiff, 0x0002, {0, 0}}, {nikonTiff, 0x000A, {8832, 1000}}, {nikonTiff, 0x0086, {100, 100}}}},
    {"Nikon_E900_1.jpg", 5, {{nikon, 0x0003, {5}}, {nikon, 0x0004, {1}}, {nikon, 0x0005, {0}}}},
    {"Olympus_C960.jpg", 8,
        {{olympus, 0x0201, {2}}, {olympus, 0x0202, {0}}, {olympus, 0x0204, {0, 10}}, {olympus, 0x0205, {664, 100}}}},
    {"Olympus_E-420.jpg", 7,
        {{olympus, 0x0200, {0, 0, 0}}, {olympusEquipment, 0x0104, {4354}}, {olympusEquipment, 0x0207, {14}},
            {olympusSettings, 0x0501, {5300}}, {olympusRawDevelopment, 0x0102, {5300}},
            {olympusProcessing, 0x0100, {440, 378, 256, 256}}}},
};

// The entries of the note and of the directories inside it, depth first.
void collectEntries(const QList<ExifEntry>& entries, QList<const ExifEntry*>& collected)
{
    // Each entry is collected before its children, so a search over the result meets entries in
    // depth-first order.
    for (const ExifEntry& entry : entries) {
        // The pointers refer into entries, so the lists they come from must outlive collected and
        // stay unchanged while it is used.
        collected.append(&entry);
        collectEntries(entry.children, collected);
    }
}

QList<qint64> numbersOf(const TiffReader& reader, const ExifEntry& entry)
{
    QList<qint64> numbers;
    // Nikon's tag 0x000C yields four fractions here, flattened to eight numbers: 10242, 1, 34305,
    // 1, 0, 1, 0, 1.
    for (const EntryElement& element : entryElements(reader, entry, 8)) {
        numbers.append(element.numerator);
        // Integers add one number and fractions two, so Fuji's {0, 10} is one fraction and Canon's
        // {1010163} one integer.
        if (element.fraction)
            numbers.append(element.denominator);
    }
    return numbers;
}

class CameraMakerNotes : public testing::TestWithParam<CameraNote> {};

TEST_P(CameraMakerNotes, EntriesAsExiftoolListsThem)
{
    const CameraNote& expected = GetParam();
    const QString path = QStringLiteral(GLIMMORA_SAMPLES_DIR "/") + QLatin1String(expected.file);
    // Without the sample files the case is skipped rather than failed.
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "no camera files";
    const ExifData data = readExifData(path);
    // 0x927C is the Exif maker-note tag; the note's parsed entries hang below it as children.
    const ExifEntry* note = findEntry(data.entries, 0x927C);
    // ASSERT ends the test here, since everything after dereferences note.
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->children.size(), expected.entryCount);
    // Entry offsets count from the TIFF header inside the Exif block, so the reader starts there.
    const TiffReader reader(data.exif, data.exifTiffStart);
    QList<const ExifEntry*> entries;
    collectEntries(note->children, entries);
    for (const NoteValue& value : expected.values) {
        // Kind and tag are matched together because tag numbers repeat across directories, like
        // tag 1 in the Canon note and in its camera settings.
        const auto found = std::ranges::find_if(entries,
            [&](const ExifEntry* entry) { return entry->kind == value.kind && entry->tag == value.tag; });
        ASSERT_NE(found, entries.end()) << "tag " << value.tag;
        // The tag is streamed with each failure since one file checks several values.
        EXPECT_EQ(numbersOf(reader, **found), value.numbers) << "tag " << value.tag;
    }
}

// Runs the test once for each row of cameraNotes.
INSTANTIATE_TEST_SUITE_P(MakerNote, CameraMakerNotes, testing::ValuesIn(cameraNotes));

} // namespace
