// The readers against real camera files. The expected values were read from the files with
// exiftool ("-v3" for the directories, entry counts and raw rationals, "-a -G1 -n" for the
// values) and checked against exiv2 ("-pa").

#include "jpeg/ExifReader.h"
#include "jpeg/ExifText.h"
#include "jpeg/ExifThumbnail.h"
#include "jpeg/Orientation.h"
#include "jpeg/PictureDate.h"
#include "jpeg/PictureSummaryReader.h"
#include "jpeg/TiffReader.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

using namespace glimmora;

namespace {

// One row per sample picture with the values the readers must report for it; the field order is
// the order of the brace lists in samples.
struct SampleFacts {
    const char* file;
    int width;
    int height;
    // Compared with the summary's blockWidth and blockHeight; the table holds 16 × 8 and 16 × 16.
    int mcuWidth;
    int mcuHeight;
    const char* dateTaken;  // "yyyy-MM-dd HH:mm:ss" in local time; empty when unknown
    int orientation;
    int exposureCode;
    double aperture;        // as the lists show it
    const char* model;
    // Stored offset, counted from the TIFF header; ThumbnailLocation adds 10 for its position in
    // the whole APP1 segment and 6 for its position in the payload.
    quint32 thumbnailOffset;  // from the TIFF header
    quint32 thumbnailLength;
    // Entries per directory; 0 for a directory the file does not have.
    int ifd0Entries;
    // This field and the next two hold the child counts under the pointer entries 0x8769, 0x8825
    // and 0xA005 of directory 0, as read by childCount.
    int exifEntries;
    int gpsEntries;
    int interoperabilityEntries;
    // Counted by topLevelCount as top-level entries of kind Ifd1; every row holds 6 or 7.
    int ifd1Entries;
    int iso;    // 0x8827; 0 when absent
    int flash;  // 0x9209
    const char* make;
};

const SampleFacts samples[] = {
    {"Canon_IXUS.jpg", 640, 480, 16, 8, "2001-06-09 15:17:32", 1, 350, 4.0, "Canon DIGITAL IXUS", 1524, 5342,
     9, 27, 0, 4, 6, 0, 0, "Canon"},
    {"Canon_PowerShot_A40.jpg", 1024, 768, 16, 8, "2004-12-25 11:42:58", 1, 60, 3.2, "Canon PowerShot A40", 2036,
     5818, 9, 31, 0, 4, 6, 0, 24, "Canon"},
    {"Casio_EX-Z3.jpg", 2048, 1536, 16, 16, "2003-10-25 15:29:18", 1, -20, 2.6, "EX-Z3  ", 29732, 7942, 11, 31,
     0, 2, 6, 0, 16, "CASIO COMPUTER CO.,LTD "},
    {"Casio_QV-3000EX.jpg", 2048, 1536, 16, 16, "2001-03-14 08:46:51", 1, 60, 4.0, "QV-3000EX", 914, 4486, 10,
     20, 0, 2, 6, 0, 1, "CASIO"},
    {"FujiFilm_FinePix6800Zoom.jpg", 640, 480, 16, 8, "2002-05-14 18:14:07", 1, 11, 2.828, "FinePix6800 ZOOM",
     1044, 3364, 11, 27, 0, 2, 6, 100, 0, "FUJIFILM"},
    {"Nikon_D70.jpg", 3008, 2000, 16, 8, "2004-11-21 21:29:12", 1, 60, 4.5, "NIKON D70", 2437, 8741, 10, 38, 0,
     2, 6, 0, 95, "NIKON CORPORATION"},
    {"Nikon_E775.jpg", 1600, 1200, 16, 8, "2004-06-29 15:29:33", 1, 724, 3.9, "E775", 2036, 4361, 11, 24, 0, 2,
     6, 100, 0, "NIKON"},
    // The camera wrote "0000:00:00 00:00:00": no date.
    {"Nikon_E900_1.jpg", 1280, 960, 16, 8, "", 1, 30, 2.4, "E900", 1000, 3916, 11, 18, 0, 0, 6, 0, 1, "NIKON"},
    {"Olympus_C960.jpg", 640, 480, 16, 16, "2000-11-07 10:41:43", 1, 345, 8.0, "C960Z,D460Z", 2012, 5145, 11,
     24, 0, 2, 6, 125, 0, "OLYMPUS OPTICAL CO.,LTD"},
    {"Olympus_E-420.jpg", 400, 300, 16, 16, "2017-07-07 13:56:06", 1, 200, 8.0, "E-420           ", 9110, 8787,
     14, 35, 0, 1, 6, 100, 24, "OLYMPUS IMAGING CORP."},
    {"Samsung_GT-I9000_Galaxy_S.jpg", 640, 480, 16, 8, "2011-04-02 18:30:10", 6, 13, 2.648, "GT-I9000", 1292,
     9530, 12, 35, 7, 2, 7, 100, 32, "SAMSUNG            "},
};

// Lets gtest name a failing parameter by its file instead of dumping the struct's bytes.
void PrintTo(const SampleFacts& facts, std::ostream* out) { *out << facts.file; }

// GLIMMORA_SAMPLES_DIR is a string literal, so it joins the slash at compile time.
QString samplePath(const char* file) { return QStringLiteral(GLIMMORA_SAMPLES_DIR "/") + QLatin1String(file); }

// Every sample test calls this first and skips instead of failing when the folder is absent.
bool samplesPresent() { return QFileInfo(QStringLiteral(GLIMMORA_SAMPLES_DIR)).isDir(); }

const ExifEntry* pointerEntry(const QList<ExifEntry>& entries, quint16 tag) { return findEntry(entries, tag); }

// Number of entries nested under the pointer entry with pointerTag; 0 when that pointer is absent,
// matching the table's 0 for a directory the file lacks.
int childCount(const QList<ExifEntry>& entries, quint16 pointerTag)
{
    const ExifEntry* pointer = pointerEntry(entries, pointerTag);
    return pointer ? int(pointer->children.size()) : 0;
}

// With secondDirectory true this counts top-level entries of kind Ifd1; with false it counts every
// top-level entry whose kind is not Ifd1.
int topLevelCount(const QList<ExifEntry>& entries, bool secondDirectory)
{
    return int(std::count_if(entries.begin(), entries.end(), [secondDirectory](const ExifEntry& entry) {
        return (entry.kind == DirectoryKind::Ifd1) == secondDirectory;
    }));
}

class SampleFile : public testing::TestWithParam<SampleFacts> {
protected:
    // Skips before touching GetParam's path, so an absent folder gives skipped tests, not failed
    // reads.
    void SetUp() override
    {
        if (!samplesPresent())
            GTEST_SKIP() << "no sample pictures in " GLIMMORA_SAMPLES_DIR;
        path_ = samplePath(GetParam().file);
    }

    QString path_;
};

TEST_P(SampleFile, Summary)
{
    const SampleFacts& facts = GetParam();
    const plugin::PictureSummary summary = readPictureSummary(path_);
    EXPECT_TRUE(summary.valid);
    EXPECT_EQ(summary.width, facts.width);
    EXPECT_EQ(summary.height, facts.height);
    EXPECT_EQ(summary.blockWidth, facts.mcuWidth);
    EXPECT_EQ(summary.blockHeight, facts.mcuHeight);
    EXPECT_EQ(summary.orientation, facts.orientation);
    EXPECT_EQ(exposureCode(summary), facts.exposureCode);
    EXPECT_NEAR(listAperture(summary), facts.aperture, 0.001);
    EXPECT_EQ(QString::fromUtf16(summary.model), QLatin1String(facts.model));
    // For a row with an empty date the expected text is empty, which toString gives only when
    // dateTaken returns an invalid date.
    EXPECT_EQ(dateTaken(summary).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QLatin1String(facts.dateTaken));
}

TEST_P(SampleFile, PictureDateIsTheDateTakenOrTheFileTime)
{
    const SampleFacts& facts = GetParam();
    // A row with no date taken expects the file's modification time, e.g. Nikon_E900_1.jpg; a
    // given date is parsed as local time.
    const QDateTime expected = *facts.dateTaken
                                   ? QDateTime::fromString(QLatin1String(facts.dateTaken), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                   : QFileInfo(path_).lastModified();
    EXPECT_EQ(readPictureDate(path_), expected);
}

TEST_P(SampleFile, Orientation)
{
    EXPECT_EQ(readOrientation(path_), GetParam().orientation);
}

TEST_P(SampleFile, DirectoryEntryCounts)
{
    const SampleFacts& facts = GetParam();
    const ExifData data = readExifData(path_);
    EXPECT_EQ(topLevelCount(data.entries, false), facts.ifd0Entries);
    EXPECT_EQ(childCount(data.entries, 0x8769), facts.exifEntries);
    EXPECT_EQ(childCount(data.entries, 0x8825), facts.gpsEntries);
    EXPECT_EQ(childCount(data.entries, 0xA005), facts.interoperabilityEntries);
    EXPECT_EQ(topLevelCount(data.entries, true), facts.ifd1Entries);
}

TEST_P(SampleFile, EntriesFromTheTree)
{
    const SampleFacts& facts = GetParam();
    const ExifData data = readExifData(path_);
    // The reader spans the EXIF block from its TIFF header and is what modelText decodes the Make
    // entry's text with.
    const TiffReader reader(data.exif, data.exifTiffStart);

    const ExifEntry* iso = findEntry(data.entries, 0x8827);
    // An absent entry counts as 0, matching the table's 0 for samples without it.
    EXPECT_EQ(iso ? int(iso->value) : 0, facts.iso);
    const ExifEntry* flash = findEntry(data.entries, 0x9209);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(int(flash->value), facts.flash);
    // The entry's kind tells which directory it came from, so findEntry must search nested
    // directories as well as directory 0.
    EXPECT_EQ(flash->kind, DirectoryKind::Exif);
    const ExifEntry* make = findEntry(data.entries, 0x010F);
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->kind, DirectoryKind::Ifd0);
    EXPECT_EQ(modelText(reader, *make), QLatin1String(facts.make));
}

TEST_P(SampleFile, ThumbnailLocation)
{
    const SampleFacts& facts = GetParam();
    const ExifData data = readExifData(path_);
    // data.exif starts at the APP1 marker: 2 marker bytes, 2 length bytes and the 6-byte Exif
    // header put the TIFF header at 10; e.g. Canon_IXUS stores 1524, found at 1534.
    EXPECT_EQ(data.thumbnail.offset, 10 + facts.thumbnailOffset);
    EXPECT_EQ(data.thumbnail.length, facts.thumbnailLength);
    EXPECT_TRUE(data.thumbnail.bytes.startsWith("\xFF\xD8"));
    EXPECT_EQ(data.thumbnail.bytes, data.exif.mid(data.thumbnail.offset, data.thumbnail.length));

    // As the lossless transformation sees it: the payload of the APP1 segment.
    const ThumbnailLocation inPayload = locateThumbnail(QByteArrayView(data.exif).sliced(4));
    EXPECT_EQ(inPayload.offset, 6 + facts.thumbnailOffset);
    EXPECT_EQ(inPayload.bytes, data.thumbnail.bytes);
    EXPECT_EQ(inPayload.lengthValuePosition, data.thumbnail.lengthValuePosition - 4);
}

TEST_P(SampleFile, DisplayThumbnailIsTheExifThumbnail)
{
    const SampleFacts& facts = GetParam();
    const ExifData data = readExifData(path_);
    // Cut straight from the EXIF block with the table's offset and length, independent of the
    // reader's own location fields.
    const QByteArray stored = data.exif.mid(10 + facts.thumbnailOffset, facts.thumbnailLength);
    const DisplayThumbnail thumbnail = readDisplayThumbnail(path_, false);
    // The display thumbnail must begin with the stored bytes and end with an end marker;
    // startsWith lets bytes follow the stored ones.
    EXPECT_TRUE(thumbnail.jpeg.startsWith(stored));
    EXPECT_TRUE(thumbnail.jpeg.endsWith("\xFF\xD9"));
    EXPECT_EQ(thumbnail.orientation, facts.orientation);
}

std::string sampleName(const testing::TestParamInfo<SampleFacts>& info)
{
    // completeBaseName drops ".jpg", and each other non-alphanumeric character becomes an
    // underscore, since gtest names allow only letters, digits and underscores; e.g. Casio_EX-Z3
    // becomes Casio_EX_Z3. The quint8 cast keeps isalnum's argument non-negative for bytes above
    // 127.
    std::string name = QFileInfo(QLatin1String(info.param.file)).completeBaseName().toStdString();
    std::replace_if(name.begin(), name.end(), [](char character) { return !std::isalnum(quint8(character)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleFile, testing::ValuesIn(samples), sampleName);

TEST(SampleFiles, EveryFileOfTheFolderIsInTheTable)
{
    if (!samplesPresent())
        GTEST_SKIP() << "no sample pictures in " GLIMMORA_SAMPLES_DIR;
    // Lists only the folder's own .jpg files; a sample without a row would otherwise go untested
    // without notice.
    const QStringList files = QDir(QStringLiteral(GLIMMORA_SAMPLES_DIR)).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    for (const QString& file : files) {
        const bool listed = std::any_of(std::begin(samples), std::end(samples),
                                        [&file](const SampleFacts& facts) { return file == QLatin1String(facts.file); });
        EXPECT_TRUE(listed) << file.toStdString();
    }
}

TEST(SampleFiles, PictureDataFlags)
{
    if (!samplesPresent())
        GTEST_SKIP() << "no sample pictures in " GLIMMORA_SAMPLES_DIR;
    EXPECT_TRUE(readPictureSummary(samplePath("Nikon_D70.jpg")).hasIptc);
    EXPECT_TRUE(readPictureSummary(samplePath("Olympus_E-420.jpg")).hasColourProfile);
    EXPECT_FALSE(readPictureSummary(samplePath("Canon_IXUS.jpg")).hasColourProfile);
}

TEST(SampleFiles, UserComments)
{
    if (!samplesPresent())
        GTEST_SKIP() << "no sample pictures in " GLIMMORA_SAMPLES_DIR;
    EXPECT_EQ(QString::fromUtf16(readPictureSummary(samplePath("Nikon_E775.jpg")).userComment),
              QStringLiteral("This is UserComment. Tag $9286 Code: ASCII"));
    // Code "ASCII" followed by blanks only; eight zero bytes and nothing but zeros.
    EXPECT_EQ(QString::fromUtf16(readPictureSummary(samplePath("Nikon_D70.jpg")).userComment), QString());
    EXPECT_EQ(QString::fromUtf16(readPictureSummary(samplePath("Canon_IXUS.jpg")).userComment), QString());
}

} // namespace
