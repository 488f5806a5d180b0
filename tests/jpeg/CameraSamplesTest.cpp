/*
 * Runs the JPEG readers on real camera files kept in the samples folder and compares each result
 * with facts noted for that file. Every CameraFile row holds the expected segment offsets and
 * markers, byte order, picture size, coding unit, EXIF picture sizes and the range of the last
 * JPEG inside the EXIF block. The CameraFiles fixture builds the path in SetUp and skips a row
 * whose file is absent. Each TEST_P then checks one reader against its row. CameraFileFacts holds
 * single checks on named files: it skips when the whole folder is absent and fails when one named
 * file is.
 */
#include "jpeg/EmbeddedJpegs.h"
#include "jpeg/IccProfile.h"
#include "jpeg/JpegHeader.h"
#include "jpeg/JpegMarkers.h"
#include "jpeg/JpegStructure.h"
#include "jpeg/SegmentReader.h"

#include "support/QtPrinters.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace glimmora;

namespace {

// Facts of the camera files, as exiftool and exiv2 report them.
struct CameraFile {
    // Serves as the file name under the samples folder and, with its punctuation turned into
    // underscores, as the test name.
    const char* name;
    // The first entry sits at offset 2, right after SOI, and the offsets must follow on without
    // gaps, as ListTheSegmentsOfTheFile checks.
    QList<QPair<qint64, quint8>> segments;  // offset and marker, SOS last
    bool littleEndian;
    QSize size;
    QSize codingUnit;
    // Compared in order with the sizes of the decoded pictures of the first APP1 segment, so a
    // reorder fails the check.
    QList<QSize> exifPictures;  // found from the end of the segment backwards
    // An offset into the EXIF block returned by readPictureDataBlocks, not into the file.
    qsizetype thumbnailStart;   // in the EXIF segment
    qsizetype thumbnailLength;
};

// Makes gtest print only the file name for a failing row, not the whole struct.
void PrintTo(const CameraFile& file, std::ostream* out) { *out << file.name; }

// The 160 × 120 size that nearly every row expects among its EXIF pictures.
const QSize thumbnail(160, 120);

// GLIMMORA_SAMPLES_DIR must be a string literal, because it is joined with "/" at compile time
// before the name is added.
QString samplePath(const char* name) { return QStringLiteral(GLIMMORA_SAMPLES_DIR "/") + QLatin1String(name); }

// Reduces the segments to plain pairs so that one QList comparison checks both order and content
// against the row.
QList<QPair<qint64, quint8>> offsetsAndMarkers(const QList<JpegSegment>& segments)
{
    QList<QPair<qint64, quint8>> listed;
    for (const JpegSegment& each : segments)
        listed.append({each.offset, each.marker()});
    return listed;
}

// Returns a pointer into the given list, which stays valid only while that list lives. In E-420's
// file an APP0 comes first, so this walk goes past it.
const JpegSegment* firstExifSegment(const QList<JpegSegment>& segments)
{
    for (const JpegSegment& each : segments) {
        if (each.marker() == 0xE1)
            return &each;
    }
    return nullptr;
}

// Keeps the order of the pictures, so the comparison also checks which picture comes first.
QList<QSize> sizesOf(const QList<QImage>& pictures)
{
    QList<QSize> sizes;
    for (const QImage& each : pictures)
        sizes.append(each.size());
    return sizes;
}

class CameraFiles : public testing::TestWithParam<CameraFile> {
protected:
    void SetUp() override
    {
        path_ = samplePath(GetParam().name);
        if (!QFileInfo::exists(path_))
            GTEST_SKIP() << "camera sample missing: " << path_.toStdString();
    }

    QString path_;
};

// Besides the listed markers, checks that the segments cover the file: each ends where the next
// starts and the last, the SOS, ends at the file size. For Canon_IXUS the first segment starts at
// 2 and must be 7168 bytes long to reach 7170.
TEST_P(CameraFiles, ListTheSegmentsOfTheFile)
{
    const QList<JpegSegment> segments = readJpegStructure(path_);
    EXPECT_EQ(offsetsAndMarkers(segments), GetParam().segments);
    // Guards the call to last() below, which an empty list cannot serve.
    ASSERT_FALSE(segments.isEmpty());
    EXPECT_EQ(segments.last().offset + segments.last().size, QFileInfo(path_).size());
    for (qsizetype index = 0; index + 1 < segments.size(); ++index)
        EXPECT_EQ(segments[index].offset + segments[index].size, segments[index + 1].offset);
}

TEST_P(CameraFiles, HoldTheThumbnailsInTheExifSegment)
{
    const QList<JpegSegment> segments = readJpegStructure(path_);
    const JpegSegment* exif = firstExifSegment(segments);
    ASSERT_NE(exif, nullptr);
    EXPECT_EQ(sizesOf(exif->pictures), GetParam().exifPictures);
}

TEST_P(CameraFiles, HaveAnExifBlock)
{
    const PictureDataBlocks blocks = readPictureDataBlocks(path_, true, true, true, true);
    const QList<JpegSegment> segments = readJpegStructure(path_);
    const JpegSegment* exif = firstExifSegment(segments);
    ASSERT_NE(exif, nullptr);
    // The block is the segment's data with its last two bytes dropped, and it keeps four bytes
    // ahead of the "Exif" identifier, which therefore sits at bytes 4 to 9.
    EXPECT_EQ(blocks.exif, exif->data.chopped(2));
    EXPECT_EQ(blocks.exif.mid(4, 6), QByteArray("Exif\0\0", 6));
    EXPECT_EQ(blocks.littleEndian, GetParam().littleEndian);
    EXPECT_EQ(blocks.fileSize, QFileInfo(path_).size());
    EXPECT_FALSE(blocks.hasAudio);
    EXPECT_TRUE(blocks.comment.isEmpty());
}

TEST_P(CameraFiles, LocateTheLastThumbnailOfTheExifBlock)
{
    // Called with only the path, and still expected to give the EXIF block that this test
    // searches.
    const std::optional<EmbeddedJpegRange> range = findLastEmbeddedJpeg(readPictureDataBlocks(path_).exif);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->start, GetParam().thumbnailStart);
    EXPECT_EQ(range->length, GetParam().thumbnailLength);
}

TEST_P(CameraFiles, GiveTheirSizeAndCodingUnit)
{
    // The coding unit is the MCU in pixels, eight times the largest sampling factors: 16 × 8 or 16
    // × 16 in these rows.
    const std::optional<JpegHeaderFacts> facts = readJpegHeaderFacts(path_);
    ASSERT_TRUE(facts);
    EXPECT_EQ(QSize(facts->width, facts->height), GetParam().size);
    EXPECT_EQ(QSize(facts->mcuWidth, facts->mcuHeight), GetParam().codingUnit);
}

// The rows include a DRI segment (0xDD) on the QV-3000EX, an APP13 (0xED) after the tables on the
// D70, and a JFIF APP0 ahead of the EXIF segment on the E-420.
INSTANTIATE_TEST_SUITE_P(
    Samples, CameraFiles,
    testing::Values(
        CameraFile{"Canon_IXUS.jpg", {{2, 0xE1}, {7170, 0xDB}, {7304, 0xC0}, {7323, 0xC4}, {7743, 0xDA}},
                   true, {640, 480}, {16, 8}, {thumbnail}, 1534, 5342},
        CameraFile{"Canon_PowerShot_A40.jpg", {{2, 0xE1}, {8194, 0xDB}, {8328, 0xC0}, {8347, 0xC4}, {8767, 0xDA}},
                   true, {1024, 768}, {16, 8}, {thumbnail}, 2046, 5818},
        CameraFile{"Casio_EX-Z3.jpg", {{2, 0xE1}, {37686, 0xDB}, {37820, 0xC4}, {38240, 0xC0}, {38259, 0xDA}},
                   false, {2048, 1536}, {16, 16}, {thumbnail, {320, 240}}, 29742, 7941},
        CameraFile{"Casio_QV-3000EX.jpg",
                   {{2, 0xE1}, {5412, 0xDB}, {5546, 0xC4}, {5966, 0xDD}, {5972, 0xC0}, {5991, 0xDA}},
                   false, {2048, 1536}, {16, 16}, {thumbnail}, 924, 4486},
        CameraFile{"FujiFilm_FinePix6800Zoom.jpg", {{2, 0xE1}, {4420, 0xDB}, {4619, 0xC4}, {5039, 0xC0}, {5058, 0xDA}},
                   true, {640, 480}, {16, 8}, {thumbnail}, 1054, 3364},
        CameraFile{"Nikon_D70.jpg",
                   {{2, 0xE1}, {36511, 0xDB}, {36645, 0xC0}, {36664, 0xC4}, {37084, 0xED}, {37196, 0xDA}},
                   false, {3008, 2000}, {16, 8}, {{564, 372}, thumbnail}, 11188, 25321},
        CameraFile{"Nikon_E775.jpg", {{2, 0xE1}, {7241, 0xDB}, {7440, 0xC4}, {7860, 0xC0}, {7879, 0xDA}},
                   true, {1600, 1200}, {16, 8}, {thumbnail}, 2046, 4361},
        CameraFile{"Nikon_E900_1.jpg", {{2, 0xE1}, {5060, 0xDB}, {5259, 0xC4}, {5679, 0xC0}, {5698, 0xDA}},
                   true, {1280, 960}, {16, 8}, {thumbnail}, 1010, 3916},
        CameraFile{"Olympus_C960.jpg",
                   {{2, 0xE1}, {7169, 0xDB}, {7238, 0xDB}, {7307, 0xC0}, {7326, 0xC4}, {7359, 0xC4},
                    {7542, 0xC4}, {7575, 0xC4}, {7758, 0xDA}},
                   true, {640, 480}, {16, 16}, {thumbnail}, 2022, 5145},
        CameraFile{"Olympus_E-420.jpg",
                   {{2, 0xE0}, {20, 0xE1}, {17928, 0xE2}, {21090, 0xDB}, {21159, 0xDB}, {21228, 0xC0},
                    {21247, 0xC4}, {21280, 0xC4}, {21463, 0xC4}, {21496, 0xC4}, {21679, 0xDA}},
                   false, {400, 300}, {16, 16}, {thumbnail}, 9120, 8787},
        CameraFile{"Samsung_GT-I9000_Galaxy_S.jpg", {{2, 0xE1}, {10842, 0xDB}, {11041, 0xC0}, {11060, 0xC4}, {11480, 0xDA}},
                   true, {640, 480}, {16, 8}, {thumbnail}, 1302, 9530}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in names, so
        // "Canon_PowerShot_A40.jpg" becomes "Canon_PowerShot_A40_jpg".
        std::string name = info.param.name;
        // The cast to unsigned char keeps std::isalnum away from negative values, which it is not
        // defined for.
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

class CameraFileFacts : public testing::Test {
protected:
    // ADD_FAILURE is not fatal, so the path is still returned and the test goes on with a missing
    // file.
    QString sample(const char* name)
    {
        const QString path = samplePath(name);
        if (!QFileInfo::exists(path))
            ADD_FAILURE() << "camera sample missing: " << path.toStdString();
        return path;
    }

    void SetUp() override
    {
        if (!QFileInfo::exists(QStringLiteral(GLIMMORA_SAMPLES_DIR)))
            GTEST_SKIP() << "camera samples missing";
    }
};

// The D70 writes its IPTC segment after the tables: the walk over the picture data goes on past
// the tables for it, and a decoder's saved markers hold it too.
TEST_F(CameraFileFacts, NikonD70IptcFollowsTheTables)
{
    const QString path = sample("Nikon_D70.jpg");
    // 37196 − 37084 = 112 bytes hold the D70's APP13: two marker bytes and a length field of 110,
    // which counts itself. The payload is therefore 110 − 2.
    const PictureDataBlocks read = readPictureDataBlocks(path, false, true, false, false);
    EXPECT_TRUE(read.hasIptc);
    EXPECT_EQ(read.iptc.size(), 110 - 2);

    // Reads back only APP13 markers, and collectFromMarkerList must find in them the same IPTC
    // block as the file walk above.
    const std::optional<QList<SavedMarker>> markers = readSavedMarkers(path, marker::application13);
    ASSERT_TRUE(markers);
    const PictureDataBlocks blocks = collectFromMarkerList(*markers, false, true, false);
    EXPECT_TRUE(blocks.hasIptc);
    EXPECT_EQ(blocks.iptc.size(), 110 - 2);
    // "Photoshop 3.0" is the identifier that opens a Photoshop resource block in APP13.
    EXPECT_TRUE(blocks.iptc.startsWith("Photoshop 3.0"));
}

TEST_F(CameraFileFacts, OlympusE420HoldsAnSrgbProfileInOneChunk)
{
    const std::optional<QByteArray> profile = readIccProfile(sample("Olympus_E-420.jpg"));
    ASSERT_TRUE(profile);
    // The APP2 segment runs from 17928 to 21090, so its length field is 3160. Two length bytes and
    // the 14 bytes of "ICC_PROFILE", its zero, and the chunk number and count come off it. One
    // chunk holds the whole profile.
    EXPECT_EQ(profile->size(), 3160 - 2 - 14);
    // An ICC profile holds the signature "acsp" at byte 36.
    EXPECT_EQ(profile->mid(36, 4), "acsp");
    EXPECT_TRUE(profile->contains("sRGB IEC61966-2.1"));
}

TEST_F(CameraFileFacts, OnlyTheOlympusE420HasAProfile)
{
    // Canon_IXUS has no profile. The E-420's EXIF block is still found behind its leading APP0,
    // with the identifier at byte 4.
    EXPECT_FALSE(readIccProfile(sample("Canon_IXUS.jpg")));
    const PictureDataBlocks blocks = readPictureDataBlocks(sample("Olympus_E-420.jpg"), true, true, true, true);
    EXPECT_FALSE(blocks.exif.isEmpty());
    EXPECT_EQ(blocks.exif.mid(4, 4), "Exif");
}

} // namespace
