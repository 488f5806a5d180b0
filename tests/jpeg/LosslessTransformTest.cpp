/*
 * Tests the lossless transform: orientation arithmetic and which operations a format offers;
 * transformJpegBytes on encoded bytes, which turns and mirrors with trimming of partial blocks,
 * rotates automatically from the orientation, crops to the block grid, makes greyscale, updates
 * the EXIF size and orientation, keeps the other segments, and fails when a segment outgrows its
 * length field; the decodesCompletely check; and transformInPlace on files, which keeps
 * permissions, sets the file time from the date taken and leaves the file unchanged on failure.
 * Where jpegtran and sample pictures exist, the decoded pixels are compared against its output.
 */
#include "SegmentTestFiles.h"
#include "TransformTestFiles.h"

#include "core/StringTable.h"
#include "jpeg/ExifReader.h"
#include "jpeg/ExifThumbnail.h"
#include "jpeg/LosslessTransform.h"
#include "jpeg/Orientation.h"

#include "support/PictureTrailer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {

using test::app0;
using test::app1;
using test::app2;
constexpr quint8 comment = 0xFE;

// IFD0 with the orientation; the EXIF directory with the picture size and, when given, the date
// taken; the Interoperability directory with the size as well.
QByteArray exifTiff(QSize size, int orientation, const QByteArray& dateTaken = {})
{
    // The size goes into both the EXIF and the Interoperability directories, so the turning test
    // can check that each pair is swapped.
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, quint16(orientation));
    const int exif = tiff.addDirectory();
    tiff.addPointer(0, 0x8769, exif);
    tiff.addLong(exif, 0xA002, quint32(size.width()));
    tiff.addLong(exif, 0xA003, quint32(size.height()));
    if (!dateTaken.isEmpty())
        tiff.addAscii(exif, 0x9003, dateTaken);
    const int interoperability = tiff.addDirectory();
    tiff.addPointer(exif, 0xA005, interoperability);
    tiff.addLong(interoperability, 0x1001, quint32(size.width()));
    tiff.addLong(interoperability, 0x1002, quint32(size.height()));
    return tiff.build();
}

// Gives 0 when the tag is absent, so an absent entry and a stored zero look the same to the
// checks.
quint32 entryValue(const QByteArray& exifPayload, quint16 tag)
{
    const ExifData data = readExifData(exifPayload);
    const ExifEntry* entry = findEntry(data.entries, tag);
    return entry ? entry->value : 0;
}

int orientationIn(const QByteArray& exifPayload) { return orientationValue(locateOrientation(exifPayload, 6)); }

// The middle field is the greyscale flag, as the greyscale test shows; the empty rectangle means
// no crop.
TransformRequest turn(TransformOperation operation) { return {operation, false, {}}; }

TransformRequest crop(const QRect& rectangle) { return {TransformOperation::None, false, rectangle}; }

// The marker byte is put in front of each payload, so segments with equal payloads but different
// markers still compare unequal. EXIF APP1 segments are left out because the transform changes
// their size and orientation entries.
QList<QByteArray> segmentsWithoutExif(QByteArrayView jpeg)
{
    QList<QByteArray> kept;
    for (const SavedMarker& segment : test::pictureDataSegments(jpeg)) {
        if (!(segment.marker == app1 && segment.payload.startsWith("Exif")))
            kept.append(char(segment.marker) + segment.payload);
    }
    return kept;
}

const QString jpegtranPath = QStringLiteral("/usr/bin/jpegtran");

// The independent reference: the jpegtran program on the same file.
QByteArray jpegtran(const QStringList& arguments, const QString& path)
{
    QProcess process;
    process.start(jpegtranPath, arguments + QStringList{path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

QImage decoded(const QByteArray& jpeg) { return QImage::fromData(jpeg, "JPEG"); }

} // namespace

TEST(TransformKinds, OrientationTurnsUndoEachOther)
{
    using enum TransformKind;
    // For each of the eight orientations, a right turn followed by a left turn, four right turns,
    // and any mirror applied twice all return to the starting value.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        EXPECT_EQ(orientationAfter(RotateLeft, orientationAfter(RotateRight, orientation)), orientation);
        int turnedFourTimes = orientation;
        for (int turn = 0; turn < 4; ++turn)
            turnedFourTimes = orientationAfter(RotateRight, turnedFourTimes);
        EXPECT_EQ(turnedFourTimes, orientation);
        for (const TransformKind mirror : {MirrorLeftRight, MirrorTopBottom, MirrorMainDiagonal, MirrorSubDiagonal})
            EXPECT_EQ(orientationAfter(mirror, orientationAfter(mirror, orientation)), orientation);
    }
    EXPECT_EQ(orientationAfter(Greyscale, 1), -1);
    EXPECT_EQ(orientationAfter(RotateRight, 9), -1);
}

TEST(TransformKinds, RemovingPictureDataIsAlwaysOffered)
{
    // Removing picture data is offered even with no bits set. A right turn is refused once bit
    // 0x0010 is cleared from the full mask, and automatic rotation is offered with every bit set.
    EXPECT_TRUE(formatOffers(0, TransformKind::RemovePictureData));
    EXPECT_FALSE(formatOffers(0xFFFF & ~0x0010u, TransformKind::RotateRight));
    EXPECT_TRUE(formatOffers(0xFFFF, TransformKind::AutoRotate));
}

TEST(LosslessTransform, RotatingRightSwapsTheSidesAndTheExifSize)
{
    const QSize size(1600, 1200);
    // 1600 and 1200 are multiples of 16, so the turn trims nothing and the sides simply swap.
    const QByteArray source = test::jpegWithSegments({test::exifSegment(exifTiff(size, 6))}, size.width(), size.height());
    const std::optional<JpegFrame> sourceFrame = readJpegFrame(source);
    ASSERT_TRUE(sourceFrame);
    ASSERT_EQ(sourceFrame->mcuWidth, 16);  // 4:2:0
    ASSERT_EQ(sourceFrame->mcuHeight, 16);

    // The orientation passed in says whether the flag is to be reset with the size.
    for (const int orientation : {1, 6}) {
        SCOPED_TRACE(orientation);
        const std::optional<QByteArray> result =
            transformJpegBytes(source, turn(TransformOperation::RotateRight), false, orientation);
        ASSERT_TRUE(result);
        EXPECT_EQ(test::frameSize(*result), QSize(1200, 1600));
        const QByteArray exif = test::segmentPayload(*result, app1);
        EXPECT_EQ(entryValue(exif, 0xA002), 1200u);
        EXPECT_EQ(entryValue(exif, 0xA003), 1600u);
        EXPECT_EQ(entryValue(exif, 0x1001), 1200u);
        EXPECT_EQ(entryValue(exif, 0x1002), 1600u);
        // Passed 6, the flag is reset to 1 along with the size; passed 1, the stored 6 is left as
        // it was.
        EXPECT_EQ(orientationIn(exif), orientation > 1 ? 1 : 6);
    }
}

TEST(LosslessTransform, PartialBlocksThatWouldMoveInsideAreTrimmed)
{
    // 100 × 70 in 16 × 16 blocks: a partial column on the right, a partial row at the bottom.
    const QByteArray source = test::plainJpeg(100, 70);
    // With 16 × 16 blocks, 100 = 6 × 16 + 4 and 70 = 4 × 16 + 6, so the full blocks cover 96 × 64.
    // A partial edge that would end up on the left or the top is dropped. Turning right moves the
    // bottom row to the left, giving 64 × 100. Turning left moves the right column to the top,
    // giving 70 × 96. Transposing keeps both partial edges at the right and bottom, so nothing is
    // lost.
    const struct {
        TransformOperation operation;
        QSize size;
    } cases[] = {
        {TransformOperation::RotateRight, {64, 100}},     {TransformOperation::RotateLeft, {70, 96}},
        {TransformOperation::Rotate180, {96, 64}},        {TransformOperation::MirrorLeftRight, {96, 70}},
        {TransformOperation::MirrorTopBottom, {100, 64}}, {TransformOperation::Transpose, {70, 100}},
        {TransformOperation::Transverse, {64, 96}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(int(expected.operation));
        const std::optional<QByteArray> result = transformJpegBytes(source, turn(expected.operation), false, 1);
        ASSERT_TRUE(result);
        EXPECT_EQ(test::frameSize(*result), expected.size);
    }
}

TEST(LosslessTransform, AutoRotateTakesTheOperationFromTheOrientation)
{
    const QByteArray source = test::plainJpeg(64, 32);
    // A default request takes the operation from the orientation passed in: 6 turns 64 × 32 into
    // 32 × 64, while 1 leaves the size alone.
    EXPECT_EQ(test::frameSize(*transformJpegBytes(source, {}, false, 6)), QSize(32, 64));
    EXPECT_EQ(test::frameSize(*transformJpegBytes(source, {}, false, 1)), QSize(64, 32));
}

TEST(LosslessTransform, TheCropCornerMovesToTheBlockGrid)
{
    const QByteArray source = test::plainJpeg(64, 64);
    // The source has 16 × 16 blocks: x 20 goes down to 16 and y 10 to 0. The width therefore grows
    // by 4 to 34 and the height by 10 to 50.
    const std::optional<QByteArray> result = transformJpegBytes(source, crop(QRect(20, 10, 30, 40)), false, 1);
    ASSERT_TRUE(result);
    // The corner goes to (16, 0); the rectangle grows by what that cut off.
    EXPECT_EQ(test::frameSize(*result), QSize(34, 50));

    if (!QFileInfo::exists(jpegtranPath))
        GTEST_SKIP() << "jpegtran is not installed";
    const test::TempFolder folder;
    // jpegtran gets the same rectangle written as width × height + x + y, and the decoded pixels
    // must match.
    const QByteArray reference = jpegtran({QStringLiteral("-crop"), QStringLiteral("30x40+20+10")},
                                          folder.write(QStringLiteral("a.jpg"), source));
    EXPECT_EQ(decoded(*result), decoded(reference));
}

TEST(LosslessTransform, CropsOutsideThePictureFail)
{
    const QByteArray source = test::plainJpeg(64, 48);
    // Against 64 × 48: negative corners, a corner on the right or bottom edge, an empty width or
    // height, and rectangles that end past the right side at 70 or past the bottom at 49.
    for (const QRect& rectangle : {QRect(-16, 0, 16, 16), QRect(0, -1, 16, 16), QRect(64, 0, 1, 1), QRect(0, 48, 1, 1),
                                   QRect(16, 0, 0, 16), QRect(16, 0, 16, 0), QRect(50, 0, 20, 16), QRect(0, 40, 16, 9)}) {
        SCOPED_TRACE(testing::PrintToString(std::array{rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()}));
        EXPECT_FALSE(transformJpegBytes(source, crop(rectangle), false, 1));
    }
}

TEST(LosslessTransform, GreyscaleKeepsOneComponentAndTheSegments)
{
    const QByteArray note = test::segment(comment, "a note");
    const QByteArray source = test::jpegWithSegments({note}, 48, 32);
    // Greyscale with no turn and no crop: the frame keeps its size and has one component, and the
    // comment segment survives.
    const std::optional<QByteArray> result = transformJpegBytes(source, {TransformOperation::None, true, {}}, false, 1);
    ASSERT_TRUE(result);
    const std::optional<JpegFrame> frame = readJpegFrame(*result);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->grey);
    EXPECT_EQ(frame->size(), QSize(48, 32));
    EXPECT_EQ(test::segmentPayload(*result, comment), "a note");
}

TEST(LosslessTransform, TheSegmentsFollowStartOfPictureWithoutARepeatedJfifHeader)
{
    // Longer than the 14 bytes the encoder writes, so that the two can be told apart.
    const QByteArray ownJfifPayload("JFIF\0\x01\x02\x01\x00\x48\x00\x48\x00\x00own", 17);
    const QByteArray ownJfif = test::segment(app0, ownJfifPayload);
    const QByteArray profile = test::segment(app2, "ICC_PROFILE\0 bytes");
    const QByteArray note = test::segment(comment, "a note");
    const QByteArray exif = test::exifSegment(exifTiff({32, 16}, 1));

    // The encoder writes its own JFIF header, so the picture's is dropped.
    const std::optional<QByteArray> plain =
        transformJpegBytes(test::jpegWithSegments({ownJfif, profile, note}, 32, 16), turn(TransformOperation::Rotate180), false, 1);
    ASSERT_TRUE(plain);
    const QList<SavedMarker> plainSegments = test::pictureDataSegments(*plain);
    ASSERT_EQ(plainSegments.size(), 3);
    // The encoder's JFIF segment comes right after the start marker and is the 14-byte one, so the
    // picture's 17-byte header was dropped. The profile and the note follow in their original
    // order.
    EXPECT_EQ(plain->sliced(2, 2), QByteArray("\xFF\xE0", 2));
    EXPECT_TRUE(plainSegments[0].payload.startsWith(QByteArray("JFIF\0", 5)));
    EXPECT_EQ(plainSegments[0].payload.size(), 14);
    EXPECT_EQ(plainSegments[1].payload, "ICC_PROFILE\0 bytes");
    EXPECT_EQ(plainSegments[2].payload, "a note");

    // An EXIF file has no JFIF header of the encoder's; the picture's own stays where it was.
    const QByteArray withExif = test::jpegWithSegments({ownJfif, exif, note}, 32, 16);
    const std::optional<QByteArray> exifResult = transformJpegBytes(withExif, turn(TransformOperation::Rotate180), false, 1);
    ASSERT_TRUE(exifResult);
    // With EXIF present, the picture's own JFIF bytes stay unchanged at offset 2.
    EXPECT_EQ(exifResult->indexOf(ownJfif), 2);
    EXPECT_EQ(test::pictureDataSegments(*exifResult).size(), 3);
    EXPECT_EQ(segmentsWithoutExif(*exifResult), segmentsWithoutExif(withExif));
}

TEST(LosslessTransform, ASegmentThatOutgrowsItsLengthFieldFails)
{
    // Turned with standard tables the thumbnail needs more room, and the block has none left.
    const QByteArray thumbnail = test::noiseJpeg(64, 48);
    // Builds a TIFF with the thumbnail and an undefined-type entry 0x927C of filler bytes, so the
    // filler length sets the size of the EXIF payload.
    const auto exifPayloadSize = [&](int filler) {
        TiffBuilder tiff = test::tiffWithThumbnail(thumbnail);
        tiff.addUndefined(0, 0x927C, QByteArray(filler, 'm'));
        return tiff;
    };
    const qsizetype base = test::exifSegment(exifPayloadSize(16).build()).size() - 4;
    // base is the payload size with 16 filler bytes: the segment minus its four marker and length
    // bytes. Adding 65533 − 100 − base more filler brings the payload to 65433 bytes. That is 100
    // short of 65533, the most a 65535 length field leaves after its own two bytes.
    const QByteArray exif = test::exifSegment(exifPayloadSize(int(16 + 65533 - 100 - base)).build());
    ASSERT_GE(exif.size() - 4, 65400);
    const QByteArray source = test::jpegWithSegments({exif}, 64, 32);

    EXPECT_FALSE(transformJpegBytes(source, turn(TransformOperation::RotateRight), true, 1));
    EXPECT_TRUE(transformJpegBytes(source, turn(TransformOperation::RotateRight), false, 1));
}

TEST(LosslessTransform, ATruncatedSourceGivesAWholePicture)
{
    const QByteArray whole = test::plainJpeg(64, 64);
    // Seventy percent of the bytes cuts inside the scan; the result must still be a full 64 × 64
    // picture that passes the completeness check.
    const QByteArray truncated = whole.first(whole.size() * 7 / 10);
    const std::optional<QByteArray> result = transformJpegBytes(truncated, turn(TransformOperation::RotateRight), false, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(test::frameSize(*result), QSize(64, 64));
    EXPECT_TRUE(decodesCompletely(*result));
}

// The check before a new picture replaces the old one refuses whatever a reader would have to
// complete or repair.
TEST(LosslessTransform, TheCheckRefusesWhatAReaderHasToRepair)
{
    const QByteArray whole = test::plainJpeg(64, 64);
    const qsizetype scan = whole.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scan, 0);
    const QByteArray unexpectedRestart = test::withMarkerInScan(whole, 0xD3);
    const struct {
        const char* what;
        QByteArray jpeg;
        bool accepted;
    } cases[] = {
        {"whole", whole, true},
        {"cut inside the scan", whole.first(whole.size() * 7 / 10), false},
        {"without end marker", whole.first(whole.size() - 2), false},
        {"a marker inside the scan", unexpectedRestart, false},
        {"headers only", whole.first(scan), false},
        {"empty", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodesCompletely(c.jpeg), c.accepted) << c.what;
}

TEST(LosslessTransform, HostileExifOffsetsAreLeftAlone)
{
    // Three EXIF blocks whose offsets point far beyond the data. The first has its EXIF directory
    // at 0xFFFFFFF0 and its next directory at 0x7FFFFFF0. The second has a directory whose
    // thumbnail starts at 0xFFFFFF00 with length 100000. The third has a header whose
    // first-directory offset is 0xFFFFFFF0.
    TiffBuilder exifBeyond;
    exifBeyond.addShort(0, 0x0112, 6);
    exifBeyond.addRaw(0, 0x8769, 4, 1, 0xFFFFFFF0);
    exifBeyond.setNextRaw(0, 0x7FFFFFF0);

    TiffBuilder thumbnailBeyond = test::tiffWithThumbnail(test::plainJpeg(16, 16));
    const int second = thumbnailBeyond.addDirectory();
    thumbnailBeyond.setNext(0, second);
    thumbnailBeyond.addShort(second, 0x0103, 6);
    thumbnailBeyond.addRaw(second, 0x0201, 4, 1, 0xFFFFFF00);
    thumbnailBeyond.addLong(second, 0x0202, 100000);

    const QByteArray firstDirectoryBeyond = QByteArray("II*\0\xF0\xFF\xFF\xFF", 8) + QByteArray(20, '\0');

    for (const QByteArray& tiff : {exifBeyond.build(), thumbnailBeyond.build(), firstDirectoryBeyond}) {
        const QByteArray source = test::jpegWithSegments({test::exifSegment(tiff)}, 32, 16);
        const std::optional<QByteArray> result = transformJpegBytes(source, turn(TransformOperation::RotateRight), true, 6);
        // The picture is still turned from 32 × 16 to 16 × 32; such EXIF data must not make the
        // request fail.
        ASSERT_TRUE(result);
        EXPECT_EQ(test::frameSize(*result), QSize(16, 32));
    }
}

class TransformInPlace : public testing::Test {
protected:
    // Every call writes picture.jpg, so each write replaces the file of the previous case.
    QString write(const QByteArray& bytes) { return folder_.write(QStringLiteral("picture.jpg"), bytes); }

    test::TempFolder folder_;
};

TEST_F(TransformInPlace, TheTurnedPictureTakesThePlaceWithThePermissionBits)
{
    const QString path = write(test::plainJpeg(64, 32));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(path);

    ASSERT_TRUE(transformInPlace(path, turn(TransformOperation::RotateRight), true, 1).ok());
    EXPECT_EQ(test::frameSize(test::fileBytes(path)), QSize(32, 64));
    EXPECT_EQ(QFile::permissions(path), permissions);
    // Only picture.jpg remains, so no working copy is left beside it.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("picture.jpg")});
}

TEST_F(TransformInPlace, TheFileTimeIsThePictureDate)
{
    const QDateTime oldTime(QDate(2010, 1, 2), QTime(3, 4, 5));
    const struct {
        QByteArray dateTaken;
        QDateTime expected;
    } cases[] = {
        {"2004:05:06 07:08:09", QDateTime(QDate(2004, 5, 6), QTime(7, 8, 9))},
        {{}, oldTime},
    };
    for (const auto& picture : cases) {
        SCOPED_TRACE(picture.dateTaken.toStdString());
        const QString path =
            write(test::jpegWithSegments({test::exifSegment(exifTiff({64, 32}, 1, picture.dateTaken))}, 64, 32));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly) && file.setFileTime(oldTime, QFileDevice::FileModificationTime));
        file.close();

        ASSERT_TRUE(transformInPlace(path, turn(TransformOperation::RotateLeft), false, 1).ok());
        // With a date taken, the file time becomes that date; without one, it keeps the time it
        // had.
        EXPECT_EQ(QFileInfo(path).lastModified(), picture.expected);
    }
}

TEST_F(TransformInPlace, AFailureLeavesThePictureAsItWas)
{
    const QByteArray whole = test::plainJpeg(64, 32);
    // A text file, a picture cut just before its scan, and twelve bytes that stop inside a frame
    // header.
    for (const QByteArray& bytes : {QByteArray("not a picture at all"), whole.first(whole.indexOf("\xFF\xDA")),
                                    QByteArray("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x00\x00\x00\x03", 12)}) {
        const QString path = write(bytes);
        const test::FileState before = test::FileState::of(path);
        EXPECT_FALSE(transformInPlace(path, turn(TransformOperation::RotateRight), true, 1).ok());
        EXPECT_EQ(test::FileState::of(path), before);
    }
}

TEST_F(TransformInPlace, AWriteProtectedPictureIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser can write to any file";
    const QString path = write(test::plainJpeg(64, 32));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    const test::FileState before = test::FileState::of(path);

    const Outcome cropped = transformInPlace(path, crop(QRect(0, 0, 16, 16)), true, 1);
    EXPECT_FALSE(cropped.ok());
    // The crop is refused with string-table message 33096, and a turn is refused as well; the file
    // is unchanged by both.
    EXPECT_EQ(cropped.error(), text(33096));
    EXPECT_FALSE(transformInPlace(path, turn(TransformOperation::RotateRight), true, 1).ok());
    EXPECT_EQ(test::FileState::of(path), before);
}

// Every camera file of the samples, turned right, against jpegtran.
TEST(LosslessTransformSamples, RotatingRightMatchesJpegtran)
{
    const QDir samples(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    if (!samples.exists())
        GTEST_SKIP() << "no sample pictures at " << samples.path().toStdString();
    if (!QFileInfo::exists(jpegtranPath))
        GTEST_SKIP() << "jpegtran is not installed";
    const QStringList names = samples.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    const test::TempFolder folder;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray original = test::fileBytes(samples.filePath(name));
        // Each sample is copied, so the in-place transform never touches the original.
        const QString copy = folder.write(name, original);
        ASSERT_TRUE(transformInPlace(copy, turn(TransformOperation::RotateRight), true, 1).ok());
        const QByteArray turned = test::fileBytes(copy);
        // The bytes after the picture's end (Nikon's E775 pads its files with zeros) follow the
        // turned picture.
        MemorySegmentSource originalBytes(original);
        EXPECT_TRUE(test::keepsTrailer(turned, original.sliced(trailerStart(originalBytes))));

        // The flags trim partial blocks, copy all segments and turn by 90 degrees, matching the
        // transform's right turn.
        const QByteArray reference = jpegtran({QStringLiteral("-trim"), QStringLiteral("-copy"), QStringLiteral("all"),
                                               QStringLiteral("-rotate"), QStringLiteral("90")},
                                              samples.filePath(name));
        ASSERT_FALSE(reference.isEmpty());
        const QImage turnedPicture = decoded(turned);
        ASSERT_FALSE(turnedPicture.isNull());
        EXPECT_EQ(turnedPicture, decoded(reference));
        // Apart from EXIF, every segment comes through unchanged.
        EXPECT_EQ(segmentsWithoutExif(turned), segmentsWithoutExif(original));

        const ThumbnailLocation before = locateThumbnail(test::segmentPayload(original, app1));
        const ThumbnailLocation after = locateThumbnail(test::segmentPayload(turned, app1));
        ASSERT_TRUE(before.found());
        ASSERT_TRUE(after.found());
        // For example, a 160 × 120 thumbnail with 16-row blocks keeps 120 − 120 % 16 = 112 rows,
        // so the turned thumbnail must be 112 × 160.
        const std::optional<JpegFrame> thumbnail = readJpegFrame(endedWithEndOfPicture(before.bytes));
        ASSERT_TRUE(thumbnail);
        // Turned right, the bottom row of partial blocks would become the left column: it goes.
        EXPECT_EQ(test::frameSize(after.bytes),
                  QSize(thumbnail->height - thumbnail->height % thumbnail->mcuHeight, thumbnail->width));
    }
}
