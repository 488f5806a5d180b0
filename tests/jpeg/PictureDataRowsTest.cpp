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

constexpr quint16 exifPointer = 0x8769;

// A Canon maker note of one entry, tag 1 (named only as the array it points to), whose array
// is too short to hold elements. The note's own offsets count from the TIFF header, so the
// layout is built once to learn where the note lands.
QByteArray canonTiff()
{
    const auto build = [](quint32 noteOffset) {
        TiffBuilder builder;
        builder.addAscii(0, 0x010F, "Canon");
        const int exif = builder.addDirectory();
        builder.addPointer(0, exifPointer, exif);
        builder.addShort(exif, 0x9207, 5);
        QByteArray note;
        note += builder.shortBytes(1);
        note += builder.shortBytes(1) + builder.shortBytes(tiff::Short) + builder.longBytes(3)
            + builder.longBytes(noteOffset + 18);
        note += builder.longBytes(0);
        note += builder.shortBytes(1) + builder.shortBytes(0) + builder.shortBytes(0);
        const TiffBuilder::Blob blob = builder.addBlob(note);
        builder.addRaw(exif, test::makerNoteTag, tiff::Undefined, quint32(note.size()), noteOffset);
        return std::pair{builder.build(), builder.offsetOf(blob)};
    };
    return build(build(0).second).first;
}

ExifData readTiff(const QByteArray& tiff) { return readExifData(QByteArray("Exif\0\0", 6) + tiff); }

QList<PictureDataRow> rowsOf(const QByteArray& tiff, const PictureDataOptions& options)
{
    return pictureDataRows(pictureDataSections(readTiff(tiff), options));
}

const PictureDataRow* rowWithTag(const QList<PictureDataRow>& rows, int kind, quint16 tag)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const PictureDataRow& row) { return row.tag == tag && row.kind == kind; });
    return found == rows.end() ? nullptr : &*found;
}

constexpr int canonKind = int(DirectoryKind::CanonMakerNote);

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
    EXPECT_EQ(tagNumberSuffix(make, false), QStringLiteral(" [0x010f]"));
}

TEST(EntryName, UnknownTagsOnlyWhenAsked)
{
    const ExifEntry standard = entryOf(DirectoryKind::Exif, 0x9999);
    const ExifEntry canon = entryOf(DirectoryKind::CanonMakerNote, 0x0001);
    EXPECT_EQ(entryName(standard, false, false), QString());
    EXPECT_EQ(entryName(standard, true, false), QStringLiteral("(unknown [0x9999])"));
    EXPECT_EQ(entryName(canon, false, false), QString());
    EXPECT_EQ(entryName(canon, true, false), QStringLiteral("  (unknown [0xa0001])"));
    EXPECT_EQ(tagNumberSuffix(canon, false), QStringLiteral(" [0xa0001]"));
}

TEST(EntryName, MakerNoteNamesAreIndented)
{
    const ExifEntry canonOwner = entryOf(DirectoryKind::CanonMakerNote, 0x0009);
    const ExifEntry canonMacro = entryOf(DirectoryKind::CanonCameraSettings, 1);
    EXPECT_EQ(entryName(canonOwner, false, false), QStringLiteral("  Owner name"));
    EXPECT_EQ(entryName(canonMacro, false, false), QStringLiteral("    Macro"));
}

TEST(PictureDataRows, UnknownCanonTagListedOnlyWhenAsked)
{
    const QByteArray tiff = canonTiff();
    EXPECT_EQ(rowWithTag(rowsOf(tiff, {}), canonKind, 1), nullptr);
    EXPECT_EQ(rowWithTag(rowsOf(tiff, {}), unknownTagRowKind, 1), nullptr);

    const QList<PictureDataRow> rows = rowsOf(tiff, {.showUnknown = true, .showTagNumbers = true});
    const PictureDataRow* unknown = rowWithTag(rows, unknownTagRowKind, 1);
    ASSERT_NE(unknown, nullptr);
    // Unknown names carry their number already.
    EXPECT_EQ(unknown->name, QStringLiteral("  (unknown [0xa0001])"));
    EXPECT_EQ(unknown->text, QStringLiteral("1, 0, 0"));
    EXPECT_EQ(unknown->values.size(), 3);
}

TEST(PictureDataRows, SectionOpensWithTwoEmptyRowsAndNamesCarryNumbersWhenAsked)
{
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
    EXPECT_EQ(metering->values, (QList<EntryElement>{{5, 1, false}}));
}

TEST(PictureDataRows, NoDataNoRows)
{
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
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[2].name, QStringLiteral("Model"));
    EXPECT_TRUE(rows[3].name.isEmpty() && rows[4].name.isEmpty());
    EXPECT_EQ(rows[5].name, QStringLiteral("Comment"));
    EXPECT_EQ(rows[5].text, QStringLiteral("a comment"));

    EXPECT_EQ(pictureDataText(path, PictureDataOptions{}),
              QStringLiteral("Picture data for picture \"%1\"\n"
                             "\nEXIF\n--------\nModel   : Camera\n"
                             "\nComment\n--------\nComment : a comment\n").arg(path));
}

TEST(PictureDataOptions, DefaultsAndSavedChoices)
{
    test::TempFolder folder;
    ProgramFolders folders;
    folders.personalFolder = folder.path();
    SettingsStore settings(folders);
    const PictureDataOptions defaults = pictureDataOptions(settings);
    EXPECT_FALSE(defaults.showUnknown);
    EXPECT_FALSE(defaults.showTagNumbers);
    EXPECT_TRUE(defaults.translate);

    settings.setBool(QStringLiteral("DisplayUnknownExifMarker"), true, false);
    settings.setBool(QStringLiteral("DisplayExifID"), true, false);
    settings.setBool(QStringLiteral("DisplayExifTranslation"), false, true);
    const PictureDataOptions saved = pictureDataOptions(settings);
    EXPECT_TRUE(saved.showUnknown);
    EXPECT_TRUE(saved.showTagNumbers);
    EXPECT_FALSE(saved.translate);
}

struct ExpectedRow {
    const char* name;
    const char* text;
};

struct SampleRows {
    const char* file;
    std::vector<ExpectedRow> rows;
};

void PrintTo(const SampleRows& sample, std::ostream* out) { *out << sample.file; }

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
                       {"CFA pattern", "        2x2 array, [0,0]=Blue, [0,1]=Green, [1,0]=Green, [1,1]=Red"}}},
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
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "no sample pictures";
    const QList<PictureDataRow> rows = pictureDataRows(path, {.translate = false});
    for (const ExpectedRow& expected : GetParam().rows) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const PictureDataRow& row) {
            return row.name == QLatin1String(expected.name);
        });
        ASSERT_NE(row, rows.end()) << expected.name;
        EXPECT_EQ(row->text, QString::fromUtf8(expected.text)) << expected.name;
    }
    // Every listed row has a name and a value; only the section openings are empty.
    for (const PictureDataRow& row : rows)
        EXPECT_EQ(row.name.isEmpty(), row.text.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraPictureDataRows, testing::ValuesIn(sampleRows));

} // namespace
