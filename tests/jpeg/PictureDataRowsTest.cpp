// The picture-data list: entry names, which entries are listed, the settings behind it, the
// text copy, and the rows of the camera files. The expected texts of the camera files follow
// from the values exiftool ("-a -G1 -n") reads in them.

#include "jpeg/ExifNames.h"
#include "jpeg/ExifReader.h"
#include "jpeg/PictureDataRows.h"
#include "jpeg/PictureDataText.h"

#include "core/SettingsStore.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {

// Tag of the IFD0 entry that points to the EXIF directory, used by both TIFF builders below.
constexpr quint16 exifPointer = 0x8769;

// A Canon maker note of one entry, tag 1 (named only as the array it points to), whose array
// is too short to hold elements. The note's own offsets count from the TIFF header, so the
// layout is built once to learn where the note lands.
QByteArray canonTiff()
{
    // The note's array pointer counts from the TIFF header, so build takes a guessed note offset
    // and writes offset + 18 into the entry. The 18 is 2 bytes of entry count, 12 of the entry and
    // 4 of the next-directory link. build returns the TIFF together with the place addBlob really
    // gave the note.
    const auto build = [](quint32 noteOffset) {
        TiffBuilder builder;
        builder.addAscii(0, 0x010F, "Canon");
        const int exif = builder.addDirectory();
        builder.addPointer(0, exifPointer, exif);
        builder.addShort(exif, 0x9207, 5);
        QByteArray note;
        note += builder.shortBytes(1);
        // The single entry: tag 1, type Short, three elements, pointing just past this directory.
        note += builder.shortBytes(1) + builder.shortBytes(tiff::Short) + builder.longBytes(3)
            + builder.longBytes(noteOffset + 18);
        note += builder.longBytes(0);
        // The three shorts 1, 0, 0 that the unknown-tag test reads back as text.
        note += builder.shortBytes(1) + builder.shortBytes(0) + builder.shortBytes(0);
        const TiffBuilder::Blob blob = builder.addBlob(note);
        // The maker-note tag of the EXIF directory points at the blob with its real size; on the
        // first pass the offset is only a guess.
        builder.addRaw(exif, test::makerNoteTag, tiff::Undefined, quint32(note.size()), noteOffset);
        return std::pair{builder.build(), builder.offsetOf(blob)};
    };
    // The inner call learns where the note lands, and the outer call builds with that offset. The
    // sizes are the same on both passes, so the offset fits.
    return build(build(0).second).first;
}

// readExifData takes the segment payload, so the six-byte Exif header is put in front of the TIFF.
ExifData readTiff(const QByteArray& tiff) { return readExifData(QByteArray("Exif\0\0", 6) + tiff); }

QList<PictureDataRow> rowsOf(const QByteArray& tiff, const PictureDataOptions& options)
{
    return pictureDataRows(pictureDataSections(readTiff(tiff), options));
}

// Returns the first row matching both kind and tag, or null. The kind matters because one tag
// number can appear in several directories.
const PictureDataRow* rowWithTag(const QList<PictureDataRow>& rows, int kind, quint16 tag)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const PictureDataRow& row) { return row.tag == tag && row.kind == kind; });
    return found == rows.end() ? nullptr : &*found;
}

// Kind under which listed Canon maker-note rows appear.
constexpr int canonKind = int(DirectoryKind::CanonMakerNote);

// Only kind and tag are set, which is enough for the naming tests.
ExifEntry entryOf(DirectoryKind kind, quint16 tag)
{
    ExifEntry entry;
    entry.kind = kind;
    entry.tag = tag;
    return entry;
}

TEST(EntryName, StandardNameAndTagNumber)
{
    const ExifEntry make = entryOf(DirectoryKind::Ifd0, 0x010F);
    EXPECT_EQ(entryName(make, false, false), QStringLiteral("Make"));
    // The suffix gives the tag as four lowercase hex digits in brackets after a space.
    EXPECT_EQ(tagNumberSuffix(make, false), QStringLiteral(" [0x010f]"));
}

TEST(EntryName, UnknownTagsOnlyWhenAsked)
{
    const ExifEntry standard = entryOf(DirectoryKind::Exif, 0x9999);
    const ExifEntry canon = entryOf(DirectoryKind::CanonMakerNote, 0x0001);
    // Without showUnknown an unnamed tag gets an empty name. With it, the name holds the tag
    // number.
    EXPECT_EQ(entryName(standard, false, false), QString());
    EXPECT_EQ(entryName(standard, true, false), QStringLiteral("(unknown [0x9999])"));
    EXPECT_EQ(entryName(canon, false, false), QString());
    // A maker-note tag keeps the two-space indent of its directory, and its number reads 0xa0001
    // for tag 1.
    EXPECT_EQ(entryName(canon, true, false), QStringLiteral("  (unknown [0xa0001])"));
    EXPECT_EQ(tagNumberSuffix(canon, false), QStringLiteral(" [0xa0001]"));
}

TEST(EntryName, MakerNoteNamesAreIndented)
{
    const ExifEntry canonOwner = entryOf(DirectoryKind::CanonMakerNote, 0x0009);
    const ExifEntry canonMacro = entryOf(DirectoryKind::CanonCameraSettings, 1);
    // Maker-note names are indented two spaces, and entries of an array inside the maker note
    // four.
    EXPECT_EQ(entryName(canonOwner, false, false), QStringLiteral("  Owner name"));
    EXPECT_EQ(entryName(canonMacro, false, false), QStringLiteral("    Macro"));
}

TEST(PictureDataRows, UnknownCanonTagListedOnlyWhenAsked)
{
    const QByteArray tiff = canonTiff();
    // With default options the unknown Canon tag is listed neither under its directory kind nor as
    // an unknown row.
    EXPECT_EQ(rowWithTag(rowsOf(tiff, {}), canonKind, 1), nullptr);
    EXPECT_EQ(rowWithTag(rowsOf(tiff, {}), unknownTagRowKind, 1), nullptr);

    const QList<PictureDataRow> rows = rowsOf(tiff, {.showUnknown = true, .showTagNumbers = true});
    const PictureDataRow* unknown = rowWithTag(rows, unknownTagRowKind, 1);
    ASSERT_NE(unknown, nullptr);
    // Unknown names carry their number already.
    EXPECT_EQ(unknown->name, QStringLiteral("  (unknown [0xa0001])"));
    // The three shorts of the note's array are joined with commas, and each one becomes an
    // element.
    EXPECT_EQ(unknown->text, QStringLiteral("1, 0, 0"));
    EXPECT_EQ(unknown->values.size(), 3);
}

TEST(PictureDataRows, SectionOpensWithTwoEmptyRowsAndNamesCarryNumbersWhenAsked)
{
    // Each section starts with two empty rows, so the first entry row is at index 2.
    const QList<PictureDataRow> rows = rowsOf(canonTiff(), {.showTagNumbers = true});
    ASSERT_GE(rows.size(), 3);
    EXPECT_TRUE(rows[0].name.isEmpty() && rows[0].text.isEmpty());
    EXPECT_TRUE(rows[1].name.isEmpty() && rows[1].text.isEmpty());
    EXPECT_EQ(rows[2].name, QStringLiteral("Make [0x010f]"));
    EXPECT_EQ(rows[2].kind, int(DirectoryKind::Ifd0));
    EXPECT_EQ(rows[2].text, QStringLiteral("Canon"));
    const PictureDataRow* metering = rowWithTag(rows, int(DirectoryKind::Exif), 0x9207);
    ASSERT_NE(metering, nullptr);
    EXPECT_EQ(metering->text, QStringLiteral("Pattern"));
    // The row shows the metering mode as text while values keeps the number that was read.
    EXPECT_EQ(metering->values, (QList<EntryElement>{{5, 1, false}}));
}

TEST(PictureDataRows, NoDataNoRows)
{
    // Empty data gives no sections, so not even the two opening rows appear.
    EXPECT_TRUE(pictureDataRows(pictureDataSections(ExifData{}, {})).isEmpty());
}

TEST(PictureDataRows, CommentSectionAfterTheExifSection)
{
    test::TempFolder folder;
    TiffBuilder builder;
    builder.addAscii(0, 0x0110, "Camera");
    const QString path = folder.write(QStringLiteral("commented.jpg"),
                                      test::jpegWithSegments({test::exifSegment(builder.build()),
                                                              test::segment(0xFE, "a comment")}));

    const QList<PictureDataRow> rows = pictureDataRows(path, {});
    // Six rows: two openings and Model for the EXIF section, then two openings and Comment for the
    // comment segment.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[2].name, QStringLiteral("Model"));
    EXPECT_TRUE(rows[3].name.isEmpty() && rows[4].name.isEmpty());
    EXPECT_EQ(rows[5].name, QStringLiteral("Comment"));
    EXPECT_EQ(rows[5].text, QStringLiteral("a comment"));

    // Names are padded to the longest name of all sections. Comment has 7 letters, so Model gets
    // two extra spaces, and each heading is underlined with 7 + 1 = 8 dashes.
    EXPECT_EQ(pictureDataText(path, PictureDataOptions{}),
              QStringLiteral("Picture data for picture \"%1\"\n"
                             "\nEXIF\n--------\nModel   : Camera\n"
                             "\nComment\n--------\nComment : a comment\n").arg(path));
}

// IFD0 with the orientation, the EXIF directory with a colour filter pattern whose sizes a
// camera wrote big-endian into a little-endian file, and an IFD1 with the thumbnail and an
// orientation of its own.
QByteArray drawnTiff(const QByteArray& pattern = QByteArray("\0\2\0\2\2\1\1\0", 8))
{
    // IFD1 carries the plain picture as its thumbnail, which gives the Compression, SOI start and
    // stream length rows of the text copy.
    TiffBuilder builder = test::tiffWithThumbnail(test::plainJpeg());
    builder.addShort(0, 0x0112, 6);
    const int exif = builder.addDirectory();
    builder.addPointer(0, exifPointer, exif);
    builder.addUndefined(exif, 0xA302, pattern);
    builder.addShort(exif, 0x9207, 5);
    // Directory 1 is IFD1; its orientation differs from IFD0's so the two rows can be told apart.
    builder.addShort(1, 0x0112, 3);
    return builder.build();
}

// Index of the first matching row, or rows.size() when none matches; callers check this with
// ASSERT_LT before indexing.
qsizetype indexOfTag(const QList<PictureDataRow>& rows, int kind, quint16 tag)
{
    return std::find_if(rows.begin(), rows.end(), [&](const PictureDataRow& row) { return row.tag == tag && row.kind == kind; })
        - rows.begin();
}

// The second row of a drawing: the entry's kind and tag, nothing else.
void expectDrawingRowBelow(const QList<PictureDataRow>& rows, qsizetype entry)
{
    // The bound is checked first, so a drawing row missing at the end fails instead of reading
    // past the list.
    ASSERT_LT(entry + 1, rows.size());
    const PictureDataRow& below = rows[entry + 1];
    EXPECT_EQ(below.kind, rows[entry].kind);
    EXPECT_EQ(below.tag, rows[entry].tag);
    EXPECT_TRUE(below.name.isEmpty() && below.text.isEmpty() && below.values.isEmpty());
    EXPECT_EQ(below.drawing, RowDrawing::None);
}

TEST(ColourFilterPattern, SizesInTheFilesOrderOrBigEndianThenTheCellsRowByRow)
{
    const ColourFilterPattern expected{2, 3, {0, 1, 2, 3, 4, 5}};
    // With the flag set, sizes in either byte order give the same pattern. Extra cell bytes are
    // dropped: the first input has seven cell bytes for six cells.
    EXPECT_EQ(readColourFilterPattern(QByteArray("\2\0\3\0\0\1\2\3\4\5\6", 11), true), expected);
    EXPECT_EQ(readColourFilterPattern(QByteArray("\0\2\0\3\0\1\2\3\4\5", 10), true), expected);
    // Without the flag, the big-endian sizes are still read.
    EXPECT_EQ(readColourFilterPattern(QByteArray("\0\2\0\3\0\1\2\3\4\5", 10), false), expected);
    // Data that end early leave cells without colour.
    EXPECT_EQ(readColourFilterPattern(QByteArray("\0\2\0\2\7", 5), false), (ColourFilterPattern{2, 2, {7}}));
    // These sizes are rejected outright rather than padded, unlike the short data above; three
    // bytes cannot hold both sizes.
    EXPECT_EQ(readColourFilterPattern(QByteArray("\0\11\0\2\0\0", 6), false), std::nullopt);
    EXPECT_EQ(readColourFilterPattern(QByteArray("\0\2\0", 3), false), std::nullopt);
}

TEST(PictureDataRows, TheOrientationsAndThePatternGetASecondRowForTheirDrawings)
{
    const QList<PictureDataRow> rows = rowsOf(drawnTiff(), {});

    const qsizetype orientation = indexOfTag(rows, int(DirectoryKind::Ifd0), 0x0112);
    ASSERT_LT(orientation, rows.size());
    // Each orientation row is marked for drawing and followed by an empty row carrying the same
    // kind and tag.
    EXPECT_EQ(rows[orientation].drawing, RowDrawing::Orientation);
    EXPECT_EQ(rows[orientation].orientation(), 6);
    expectDrawingRowBelow(rows, orientation);

    const qsizetype pattern = indexOfTag(rows, int(DirectoryKind::Exif), 0xA302);
    ASSERT_LT(pattern, rows.size());
    EXPECT_EQ(rows[pattern].drawing, RowDrawing::ColourFilterPattern);
    EXPECT_EQ(rows[pattern].filterPattern, (ColourFilterPattern{2, 2, {2, 1, 1, 0}}));
    // In the list the pattern text starts with eight spaces, which the text copy further down
    // leaves out.
    EXPECT_EQ(rows[pattern].text, QStringLiteral("        2x2 array, [0,0]=Blue, [0,1]=Green, [1,0]=Green, [1,1]=Red"));
    expectDrawingRowBelow(rows, pattern);
    // The metering mode sits two rows after the pattern, so the drawing row is the only row
    // inserted.
    EXPECT_EQ(rows[pattern + 2].tag, 0x9207);

    const qsizetype thumbnailOrientation = indexOfTag(rows, int(DirectoryKind::Ifd1), 0x0112);
    ASSERT_LT(thumbnailOrientation, rows.size());
    EXPECT_EQ(rows[thumbnailOrientation].drawing, RowDrawing::Orientation);
    EXPECT_EQ(rows[thumbnailOrientation].orientation(), 3);
    expectDrawingRowBelow(rows, thumbnailOrientation);
}

TEST(PictureDataRows, APatternOfSizesNobodyCanReadIsNotDrawn)
{
    // These sizes make the pattern unreadable. The row shows an error text and is not drawn, and
    // the next entry follows it directly.
    const QList<PictureDataRow> rows = rowsOf(drawnTiff(QByteArray("\11\0\2\0\0\1", 6)), {});
    const qsizetype pattern = indexOfTag(rows, int(DirectoryKind::Exif), 0xA302);
    ASSERT_LT(pattern + 1, rows.size());
    EXPECT_EQ(rows[pattern].text, QStringLiteral("-invalid size-"));
    EXPECT_EQ(rows[pattern].drawing, RowDrawing::None);
    EXPECT_EQ(rows[pattern + 1].tag, 0x9207);
}

TEST(PictureDataRows, TheTextCopyAndTheSectionsHaveNoDrawingRows)
{
    const QList<PictureDataSection> sections = pictureDataSections(readTiff(drawnTiff()), {});
    ASSERT_EQ(sections.size(), 1);
    // The sections themselves hold only named rows; the openings and the drawing rows are absent
    // from them.
    for (const PictureDataRow& row : sections[0].rows)
        EXPECT_FALSE(row.name.isEmpty());
    // IFD1 rows follow the EXIF rows in the same section. The longest name has 21 characters, so
    // the underline has 22 dashes.
    EXPECT_EQ(pictureDataText(QStringLiteral("drawn.jpg"), sections),
              QStringLiteral("Picture data for picture \"drawn.jpg\"\n"
                             "\nEXIF\n----------------------\n"
                             "Orientation           : 6\n"
                             "CFA pattern           : 2x2 array, [0,0]=Blue, [0,1]=Green, [1,0]=Green, [1,1]=Red\n"
                             "Metering mode         : Pattern\n"
                             "Compression           : JPEG\n"
                             "JPEG SOI marker start : 130\n"
                             "JFIF stream length    : %1\n"
                             "Orientation           : 3\n")
                  .arg(test::plainJpeg().size()));
}

TEST(PictureDataRows, EmptyRowsFollowTheIfd1RowsUntilTheThumbnailBesideThemFits)
{
    const QList<PictureDataSection> sections = pictureDataSections(readTiff(drawnTiff()), {});
    ASSERT_EQ(sections.size(), 1);
    // Without a count, listedSectionRows gives the section's rows plus their drawing rows.
    const QList<PictureDataRow> plain = listedSectionRows(sections[0]);
    const qsizetype firstIfd1 = indexOfTag(plain, int(DirectoryKind::Ifd1), 0x0103);
    // Compression, thumbnail offset and length, the orientation and its drawing's row.
    ASSERT_EQ(plain.size() - firstIfd1, 5);
    EXPECT_EQ(listedSectionRows(sections[0], 5), plain);

    const QList<PictureDataRow> rows = listedSectionRows(sections[0], 8);
    ASSERT_EQ(rows.size(), plain.size() + 3);
    EXPECT_EQ(rows.first(plain.size()), plain);
    // The padding rows have kind 0 and neither name nor text.
    for (const PictureDataRow& space : rows.sliced(plain.size())) {
        EXPECT_EQ(space.kind, 0);
        EXPECT_TRUE(space.name.isEmpty() && space.text.isEmpty());
    }
    // pictureDataRows with the same count gives the same rows after the section's two openings.
    EXPECT_EQ(pictureDataRows(sections, 8).sliced(2), rows);

    // Without IFD1 rows the thumbnail has no place in the list.
    TiffBuilder withoutIfd1;
    withoutIfd1.addAscii(0, 0x0110, "Camera");
    const QList<PictureDataSection> camera = pictureDataSections(readTiff(withoutIfd1.build()), {});
    ASSERT_EQ(camera.size(), 1);
    // With no IFD1 rows no padding is added, and the single Model row stays alone.
    EXPECT_EQ(listedSectionRows(camera[0], 8).size(), 1);
}

TEST(PictureDataOptions, DefaultsAndSavedChoices)
{
    test::TempFolder folder;
    ProgramFolders folders;
    folders.personalFolder = folder.path();
    SettingsStore settings(folders);
    // A fresh settings store gives the defaults: unknown tags and tag numbers hidden, translation
    // on.
    const PictureDataOptions defaults = pictureDataOptions(settings);
    EXPECT_FALSE(defaults.showUnknown);
    EXPECT_FALSE(defaults.showTagNumbers);
    EXPECT_TRUE(defaults.translate);

    // Each option is read from its own key, so changing all three shows that each one is picked
    // up.
    settings.setBool(QStringLiteral("DisplayUnknownExifMarker"), true, false);
    settings.setBool(QStringLiteral("DisplayExifID"), true, false);
    settings.setBool(QStringLiteral("DisplayExifTranslation"), false, true);
    const PictureDataOptions saved = pictureDataOptions(settings);
    EXPECT_TRUE(saved.showUnknown);
    EXPECT_TRUE(saved.showTagNumbers);
    EXPECT_FALSE(saved.translate);
}

// One row expected in a camera file, found by its exact name including its indent.
struct ExpectedRow {
    const char* name;
    const char* text;
};

// A sample file name with the rows that must appear in its list.
struct SampleRows {
    const char* file;
    std::vector<ExpectedRow> rows;
};

// Lets gtest name a parameter by its file rather than dumping its bytes.
void PrintTo(const SampleRows& sample, std::ostream* out) { *out << sample.file; }

// Indented names are entries below a top-level directory (two spaces) or one level further down
// (four). The one row whose text is empty is a header of the kind that the final check exempts.
const SampleRows sampleRows[] = {
    {"Canon_IXUS.jpg", {{"Exposure time", "2.9 ms (1/350 s)"}, {"F-Number of lens", "F4.0"}, {"Flash", "Off"},
                        {"Exif version", "2.1"}, {"Focal length", "10.8 mm"}, {"Subject distance", "3.75 m"},
                        {"Image width", "640 px"}}},
    {"Canon_PowerShot_A40.jpg", {{"Exposure time", "16.7 ms (1/60 s)"}, {"F-Number of lens", "F3.2"},
                                 {"Flash", "Off, Auto mode"}, {"Exif version", "2.2"}, {"Focal length", "6.6 mm"},
                                 {"Metering mode", "Pattern"}}},
    {"Casio_EX-Z3.jpg", {{"Exposure time", "2.0 s"}, {"F-Number of lens", "F2.6"},
                         {"Flash", "Off, Compulsory flash suppression"}, {"Exif version", "2.2"},
                         {"Metering mode", "Center weighted average"}, {"  Record mode", "Best shot"},
                         {"  Quality", "Economy"}, {"  Focus mode 2", "Infinity"}}},
    {"Casio_QV-3000EX.jpg", {{"Exposure time", "16.7 ms (1/60 s)"}, {"F-Number of lens", "F4.0"}, {"Flash", "On"},
                             {"Focal length", "10.4 mm"}}},
    {"FujiFilm_FinePix6800Zoom.jpg", {{"Shutter speed", "1/11 s"}, {"F-Number of lens", "F2.8"}, {"Flash", "Off"},
                                      {"Focal length", "24.9 mm"}, {"  Blur warning", "Yes"},
                                      {"  Focus warning", "Auto Focus good"}}},
    {"Nikon_D70.jpg", {{"Exposure time", "16.7 ms (1/60 s)"}, {"F-Number of lens", "F4.5"},
                       {"Flash", "On, Strobe return light detected, Auto mode, Red Eye Reduction"},
                       {"Exif version", "2.21"}, {"Focal length", "70.0 mm"}, {"  Lens type", "18-70 mm  F3.5-4.5"},
                       {"CFA pattern", "        2x2 array, [0,0]=Blue, [0,1]=Green, [1,0]=Green, [1,1]=Red"},
                       {"Copyright:", ""}, {"  Copyright notice", "http://drewnoakes.com"}, {"  Byline", "Drew Noakes"},
                       {"  Credits", "Drew Noakes"}, {"  City", "London"}, {"  Country", "England"}}},
    {"Nikon_E775.jpg", {{"Exposure time", "1.4 ms (1/724 s)"}, {"F-Number of lens", "F3.9"}, {"Flash", "Off"},
                        {"Focal length", "11.6 mm"}}},
    {"Nikon_E900_1.jpg", {{"Exposure time", "33.3 ms (1/30 s)"}, {"F-Number of lens", "F2.4"}, {"Flash", "On"},
                          {"Exif version", "2.0"}}},
    {"Olympus_C960.jpg", {{"Exposure time", "2.9 ms (1/345 s)"}, {"F-Number of lens", "F8.0"},
                          {"Focal length", "5.6 mm"}, {"Image width", "1280 px"}, {"  B&W mode", "Off"}}},
    {"Olympus_E-420.jpg", {{"Exposure time", "5.0 ms (1/200 s)"}, {"F-Number of lens", "F8.0"},
                           {"Flash", "Off, Auto mode"}, {"Exif version", "2.21"}, {"Focal length", "24.0 mm"},
                           {"    Body firmware version", "1.102"}, {"    Max aperture at max focal", "F5.6"},
                           {"    Focus mode", "Single AF"}, {"    Focus process", "AF used"},
                           {"    Picture mode", "Vivid"}, {"    Multiple exposure mode", "Off"}}},
    {"Samsung_GT-I9000_Galaxy_S.jpg", {{"Exposure time", "74.3 ms (1/13 s)"}, {"F-Number of lens", "F2.6"},
                                       {"Flash", "Off, No flash"}, {"Exif version", "2.2"},
                                       {"North or South Latitude", "North"}, {"Altitude", "0.00 m"}}},
};

class CameraPictureDataRows : public testing::TestWithParam<SampleRows> {};

TEST_P(CameraPictureDataRows, RowsShowTheCameraValues)
{
    const QString path = QStringLiteral(GLIMMORA_SAMPLES_DIR "/") + QLatin1String(GetParam().file);
    // The sample pictures may be absent; each case is then skipped rather than failed.
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "no sample pictures";
    // The expected texts are written for translation turned off.
    const QList<PictureDataRow> rows = pictureDataRows(path, {.translate = false});
    for (const ExpectedRow& expected : GetParam().rows) {
        // Only the first row with the exact name is compared, so a name listed twice is checked at
        // its first place only.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const PictureDataRow& row) {
            return row.name == QLatin1String(expected.name);
        });
        ASSERT_NE(row, rows.end()) << expected.name;
        EXPECT_EQ(row->text, QString::fromUtf8(expected.text)) << expected.name;
    }
    // Every listed row has a name and a value; only the section openings are empty, and the IPTC
    // section's group headers and list items have one of the two.
    for (const PictureDataRow& row : rows) {
        // Outside the IPTC rows a row has either both a name and a text or neither, the latter
        // being the section openings.
        if (row.kind != iptcRowKind) {
            EXPECT_EQ(row.name.isEmpty(), row.text.isEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraPictureDataRows, testing::ValuesIn(sampleRows));

} // namespace
