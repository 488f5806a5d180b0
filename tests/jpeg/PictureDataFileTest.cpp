/*
 * Checks saving a JPEG's leading APP and COM segments ("picture data") to a file, and loading such
 * a file into another picture. `savePictureData` writes the segments that follow the start marker,
 * as they stand. `loadPictureData` replaces the receiving picture's own data segments with those
 * from the file and keeps the rest: tables, frame, scan, any data segments after the tables, and
 * any trailer. Loading also keeps the file's permissions and modification time. Every refusal,
 * whether of a malformed segment file, an unfit picture, a protected or missing file, or an
 * oversized file, is checked to leave the picture's `FileState` unchanged.
 */
#include "SegmentTestFiles.h"

#include "jpeg/ExifReader.h"
#include "jpeg/JpegMarkers.h"
#include "jpeg/PictureDataFile.h"
#include "jpeg/SegmentReader.h"

#include "support/PictureTrailer.h"
#include "support/QtPrinters.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace glimmora;
using namespace glimmora::test;

namespace {

const QByteArray startMarker("\xFF\xD8", 2);

// The picture-data segments of a camera's file: EXIF with a few entries, XMP, a comment.
QList<QByteArray> cameraDataSegments()
{
    TiffBuilder tiff;
    tiff.addAscii(0, 0x010F, "Maker");
    tiff.addAscii(0, 0x0110, "Model 7");
    tiff.addShort(0, 0x0112, 6);
    return {exifSegment(tiff.build()), xmpSegment("<x:xmpmeta>dc:title</x:xmpmeta>"), segment(0xFE, "from the camera")};
}

QByteArray joinedSegments(const QList<QByteArray>& segments)
{
    QByteArray joined;
    for (const QByteArray& each : segments)
        joined += each;
    return joined;
}

// A picture of another size with picture data of its own and a trailer after its end.
QByteArray receivingPicture()
{
    // The receiving picture is 24×16 and has its own APP0 and comment. These must vanish on
    // loading, while the trailer must survive.
    return jpegWithSegments({segment(0xE0, QByteArray("JFIF\0own", 8)), segment(0xFE, "own comment")}, 24, 16)
           + pictureTrailer();
}

// Everything of a picture from its first segment that is no picture data on.
QByteArray pictureAfterItsData(const QByteArray& jpeg)
{
    // Scanning starts right after the two-byte start marker. Each step moves past one data
    // segment: its length field plus the two marker bytes. For example, a length of 0x0010
    // advances 18 bytes.
    qsizetype offset = 2;
    while (isPictureDataMarker(quint8(jpeg[offset + 1])))
        offset += segmentLengthAt(jpeg, offset) + 2;
    return jpeg.mid(offset);
}

mode_t fileMode(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        throw std::runtime_error("cannot stat " + path.toStdString());
    // The mask keeps the permission bits along with the setuid, setgid and sticky bits, and drops
    // the file-type bits.
    return status.st_mode & 07777;
}

} // namespace

TEST(PictureDataFile, SavesTheSegmentsAfterTheStartAsTheyStand)
{
    TempFolder folder;
    const QString picture = folder.write("camera.jpg", jpegWithSegments(cameraDataSegments()));

    ASSERT_TRUE(savePictureData(picture, folder.file("camera.app")).ok());

    EXPECT_EQ(fileBytes(folder.file("camera.app")), joinedSegments(cameraDataSegments()));
}

TEST(PictureDataFile, SavingAPictureWithoutPictureDataWritesAnEmptyFile)
{
    TempFolder folder;
    const QString picture = folder.write("plain.jpg", plainJpeg());
    ASSERT_TRUE(savePictureData(picture, folder.file("plain.app")).ok());
    EXPECT_TRUE(fileBytes(folder.file("plain.app")).isEmpty());
}

TEST(PictureDataFile, SavesNothingWhenNoPictureFollowsTheData)
{
    TempFolder folder;
    // The three inputs are data segments with nothing after them, an APP1 header cut off inside
    // its length, and bytes that are no JPEG. None may produce an output file.
    for (const QByteArray& bytes : {startMarker + littleExif() + segment(0xFE, "only"), QByteArray("\xFF\xD8\xFF\xE1\x00", 5),
                                    QByteArray("not a jpeg at all")}) {
        const QString picture = folder.write("odd.jpg", bytes);
        EXPECT_FALSE(savePictureData(picture, folder.file("odd.app")).ok()) << bytes.toHex().toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.file("odd.app")));
    }
}

TEST(PictureDataFile, NeverSavesOverThePictureItself)
{
    TempFolder folder;
    const QString picture = folder.write("camera.jpg", jpegWithSegments(cameraDataSegments()));
    const FileState before = FileState::of(picture);
    // The "./" makes the target a different string that names the same file. The save is still
    // refused and the picture left as it was.
    EXPECT_FALSE(savePictureData(picture, folder.path() + "./camera.jpg").ok());
    EXPECT_EQ(FileState::of(picture), before);
}

TEST(PictureDataFile, LoadingReplacesThePictureDataAndKeepsTheScanAndTrailer)
{
    TempFolder folder;
    const QByteArray receiving = receivingPicture();
    const QString picture = folder.write("receiving.jpg", receiving);
    const QString segments = folder.write("camera.app", joinedSegments(cameraDataSegments()));

    const Outcome loaded = loadPictureData(picture, segments);

    ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
    const QByteArray written = fileBytes(picture);
    // The expected result is the start marker, the loaded segments, then everything of the
    // receiving picture from its first non-data segment on. Its JFIF APP0 and own comment are
    // dropped.
    EXPECT_EQ(written, startMarker + joinedSegments(cameraDataSegments()) + pictureAfterItsData(receiving));
    EXPECT_TRUE(keepsTrailer(written, pictureTrailer()));
    EXPECT_EQ(QImage(picture).size(), QSize(24, 16));
    EXPECT_EQ(readPictureDataBlocks(picture, false, false, true).commentText(), QStringLiteral("from the camera"));
    // Listing hidden files as well checks that loading leaves no temporary file behind in the
    // folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"camera.app", "receiving.jpg"}));
}

TEST(PictureDataFile, LoadingKeepsPictureDataThatFollowsTheTables)
{
    TempFolder folder;
    const QByteArray receiving = jpegWithSegmentsAfterTables({segment(0xED, "Photoshop 3.0")});
    const QString picture = folder.write("late.jpg", receiving);
    const QString segments = folder.write("data.app", littleExif());

    ASSERT_TRUE(loadPictureData(picture, segments).ok());

    // The APP13 segment sits after the tables, so it is not part of the leading data. It stays,
    // and the new data goes in right after the start marker.
    EXPECT_EQ(fileBytes(picture), startMarker + littleExif() + receiving.mid(2));
}

TEST(PictureDataFile, AnEmptyFileRemovesEveryPictureDataSegment)
{
    TempFolder folder;
    const QByteArray receiving = receivingPicture();
    const QString picture = folder.write("receiving.jpg", receiving);
    ASSERT_TRUE(loadPictureData(picture, folder.write("empty.app")).ok());
    EXPECT_EQ(fileBytes(picture), startMarker + pictureAfterItsData(receiving));
}

TEST(PictureDataFile, LoadingKeepsThePermissionsAndLastWriteTime)
{
    TempFolder folder;
    const QString picture = folder.write("receiving.jpg", receivingPicture());
    // 0604 is an uncommon mode, so keeping it shows the write did not fall back to a default mode.
    ASSERT_EQ(::chmod(QFile::encodeName(picture).constData(), 0604), 0);
    const QDateTime lastWrite(QDate(2003, 4, 5), QTime(6, 7, 8));
    {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(lastWrite, QFileDevice::FileModificationTime));
    }

    ASSERT_TRUE(loadPictureData(picture, folder.write("data.app", littleExif())).ok());

    EXPECT_EQ(fileMode(picture), 0604u);
    EXPECT_EQ(QFileInfo(picture).lastModified(), lastWrite);
}

TEST(PictureDataFile, RoundTripOfACameraPicture)
{
    // The sample file is optional, so the test is skipped instead of failed when it is absent.
    const QString sample = QStringLiteral(GLIMMORA_SAMPLES_DIR "/Canon_IXUS.jpg");
    if (!QFileInfo::exists(sample))
        GTEST_SKIP() << "no sample pictures";
    TempFolder folder;
    const QString saved = folder.file("Canon_IXUS.app");
    ASSERT_TRUE(savePictureData(sample, saved).ok());
    const QString picture = folder.write("receiving.jpg", receivingPicture());

    const Outcome loaded = loadPictureData(picture, saved);

    ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
    // Beyond equal EXIF blocks, the entry counts are compared, and the sample must have entries
    // for that comparison to mean anything.
    EXPECT_EQ(readPictureDataBlocks(picture).exif, readPictureDataBlocks(sample).exif);
    const ExifData sampleData = readExifData(sample);
    const ExifData loadedData = readExifData(picture);
    ASSERT_FALSE(sampleData.entries.isEmpty());
    EXPECT_EQ(loadedData.entries.size(), sampleData.entries.size());
    EXPECT_TRUE(keepsTrailer(fileBytes(picture), pictureTrailer()));
    // What was loaded saves again to the same file.
    ASSERT_TRUE(savePictureData(picture, folder.file("again.app")).ok());
    EXPECT_EQ(fileBytes(folder.file("again.app")), fileBytes(saved));
}

// A file that is no sequence of whole APP and COM segments, and what the refusal names.
struct RefusedSegmentsCase {
    const char* name;
    QByteArray bytes;
    const char* named;
};

// Gives gtest a readable name for each parameter instead of a byte dump.
void PrintTo(const RefusedSegmentsCase& refused, std::ostream* out) { *out << refused.name; }

class RefusedSegments : public testing::TestWithParam<RefusedSegmentsCase> {};

TEST_P(RefusedSegments, LeaveThePictureAsItWas)
{
    TempFolder folder;
    const QString picture = folder.write("receiving.jpg", receivingPicture());
    const QString segments = folder.write("data.app", GetParam().bytes);
    const FileState before = FileState::of(picture);

    // Every case is first rejected by `checkPictureDataSegments` alone. Loading must then name the
    // segment file's path and the expected phrase, and leave the picture unchanged.
    EXPECT_FALSE(checkPictureDataSegments(GetParam().bytes).ok());
    const Outcome loaded = loadPictureData(picture, segments);

    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.error().contains(segments)) << loaded.error().toStdString();
    EXPECT_TRUE(loaded.error().contains(QLatin1String(GetParam().named))) << loaded.error().toStdString();
    EXPECT_EQ(FileState::of(picture), before);
}

// The cases cover a cut final segment, a stray byte after the last segment, a whole picture,
// tables after the segments, a scan header, a leading fill byte, a length below the 2 it must
// count, a lengthened first segment, and text. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    PictureDataFile, RefusedSegments,
    testing::Values(
        RefusedSegmentsCase{"Truncated", joinedSegments(cameraDataSegments()).chopped(1), "past the end"},
        RefusedSegmentsCase{"ABytePastTheLastSegment", littleExif() + QByteArray(1, '\0'), "segment header"},
        RefusedSegmentsCase{"AWholePicture", jpegWithSegments(cameraDataSegments()), "FF D8"},
        RefusedSegmentsCase{"TablesAfterTheSegments", littleExif() + plainJpeg().mid(2), "DQT"},
        RefusedSegmentsCase{"AScanHeader", littleExif() + segment(0xDA, QByteArray(10, '\1')), "SOS"},
        RefusedSegmentsCase{"AFillByte", QByteArray("\xFF", 1) + littleExif(), "FF FF"},
        RefusedSegmentsCase{"ALengthThatCannotBe", QByteArray("\xFF\xE1\x00\x01", 4) + littleExif(), "impossible length"},
        RefusedSegmentsCase{"ATamperedLength", [] {
                                // Byte 3 is the low byte of the first segment's length (bytes 0–1
                                // are the marker). One more makes the segment end one byte into
                                // the next, so no segment header sits where it should.
                                QByteArray bytes = joinedSegments(cameraDataSegments());
                                bytes[3] = char(quint8(bytes[3]) + 1);
                                return bytes;
                            }(),
                            "offset"},
        RefusedSegmentsCase{"NoMarker", QByteArray("text that is no segment"), "no segment starts at offset 0"}),
    [](const testing::TestParamInfo<RefusedSegmentsCase>& info) { return std::string(info.param.name); });

TEST(PictureDataFile, RefusesAPictureWhoseStructureCannotTakeTheData)
{
    TempFolder folder;
    const QString segments = folder.write("data.app", littleExif());
    const QByteArray truncated = jpegWithSegments(cameraDataSegments()).chopped(20);
    // The three pictures are data segments with no frame after them, a picture missing its last 20
    // bytes, and a GIF. None of them can take the data.
    for (const QByteArray& bytes : {startMarker + littleExif(), truncated, QByteArray("GIF89a and more bytes")}) {
        const QString picture = folder.write("odd.jpg", bytes);
        const FileState before = FileState::of(picture);
        EXPECT_FALSE(loadPictureData(picture, segments).ok()) << bytes.size();
        EXPECT_EQ(FileState::of(picture), before);
    }
}

TEST(PictureDataFile, RefusesAWriteProtectedPicture)
{
    // The superuser ignores the read-only mode set below, so the refusal could not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser can write to any file";
    TempFolder folder;
    const QString picture = folder.write("protected.jpg", receivingPicture());
    ASSERT_TRUE(QFile::setPermissions(picture, QFile::ReadOwner));
    const FileState before = FileState::of(picture);
    const Outcome loaded = loadPictureData(picture, folder.write("data.app", littleExif()));
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.error().contains(QLatin1String("write protected")));
    EXPECT_EQ(FileState::of(picture), before);
}

TEST(PictureDataFile, RefusesAFileTooLargeToBePictureDataUnread)
{
    TempFolder folder;
    const QString picture = folder.write("receiving.jpg", receivingPicture());
    const QString huge = folder.write("video.app", littleExif());
    // Sparse: the size is there, the bytes are not, and reading them all would take 3 GB.
    QFile grown(huge);
    // 3 << 30 is 3 GiB. The file is refused for its size alone, which the error puts at a 64 MB
    // limit.
    ASSERT_TRUE(grown.resize(qint64(3) << 30));
    const FileState before = FileState::of(picture);
    const Outcome loaded = loadPictureData(picture, huge);
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.error().contains(QLatin1String("larger than 64 MB")));
    EXPECT_EQ(FileState::of(picture), before);
}

TEST(PictureDataFile, RefusesAMissingFile)
{
    TempFolder folder;
    const QString picture = folder.write("receiving.jpg", receivingPicture());
    const FileState before = FileState::of(picture);
    // A missing segment file is refused and the picture is left untouched.
    EXPECT_FALSE(loadPictureData(picture, folder.file("missing.app")).ok());
    EXPECT_EQ(FileState::of(picture), before);
}
