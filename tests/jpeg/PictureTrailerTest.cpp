/*
 * Checks that the end of a JPEG picture is the end-of-image marker that closes its last scan, not
 * an end marker inside a segment and not the end of the data. It also checks that the bytes after
 * that end survive every write that keeps the picture. Pictures are built in memory: a plain one,
 * a camera one with an embedded thumbnail, and a progressive one. A trailer is appended to each,
 * and findPictureEnd, trailerStart and holdsWholePicture must agree on the expected offset. The
 * same end is then checked through a file source read in pieces and through the new-picture check.
 * Each transform and metadata write must leave the trailer after the new picture's end.
 */
#include "SegmentTestFiles.h"
#include "TransformTestFiles.h"

#include "jpeg/CommentSegment.h"
#include "jpeg/LosslessTransform.h"
#include "jpeg/NewPictureCheck.h"
#include "jpeg/Orientation.h"
#include "jpeg/PictureDataRemoval.h"

#include "support/PictureTrailer.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <functional>

using namespace glimmora;

namespace {

// 64 × 32 with an EXIF block that holds the orientation and a JPEG thumbnail, whose end marker
// lies inside the APP1 segment.
QByteArray cameraPicture(int orientation)
{
    // The thumbnail is a complete JPEG, so its own end marker sits inside the APP1 payload; a
    // search that stopped at the first end marker would give an offset far before the real end.
    test::TiffBuilder tiff = test::tiffWithThumbnail(test::plainJpeg(16, 8));
    // Writes the caller's orientation as a short entry in directory 0 under tag 0x0112; the end
    // tests pass 1 and the write tests build the same picture.
    tiff.addShort(0, 0x0112, quint16(orientation));
    return test::jpegWithSegments({test::exifSegment(tiff.build())}, 64, 32);
}

// A progressive picture: several scans, with Huffman tables between them.
QByteArray progressivePicture()
{
    // Each channel varies with x, y or their product, so neighbouring pixels differ; e.g. pixel
    // (10, 20) gets red 50, green 140 and blue 10 × 20 % 256 = 200.
    QImage picture(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 5, y * 7, (x * y) % 256));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Progressive writing splits the coded data over several start-of-scan segments with tables
    // between them, which the case table relies on.
    writer.setProgressiveScanWrite(true);
    // Throwing instead of returning empty bytes makes a missing encoder fail the test outright
    // rather than feed an empty picture into every case.
    if (!writer.write(picture))
        throw std::runtime_error("cannot encode a progressive picture");
    return buffer.data();
}

// Wraps the bytes in an in-memory segment source, so the case table and the file test compare
// against the same findPictureEnd result.
std::optional<qint64> pictureEndIn(QByteArrayView bytes)
{
    MemorySegmentSource source(bytes);
    return findPictureEnd(source);
}

} // namespace

TEST(PictureEnd, IsTheEndMarkerThatEndsTheLastScan)
{
    const QByteArray plain = test::plainJpeg(32, 16);
    // Drops the last two bytes, the end-of-image marker, leaving headers and coded data with no
    // end.
    const QByteArray coded = plain.first(plain.size() - 2);
    const QByteArray camera = cameraPicture(1);
    const QByteArray progressive = progressivePicture();
    // Guards the progressive case: with a single start-of-scan marker it would test nothing beyond
    // the plain picture.
    ASSERT_GT(progressive.count(QByteArray("\xFF\xDA", 2)), 1);
    const QByteArray trailer = test::pictureTrailer();
    // Each case pairs a byte layout with the offset just past the picture's end marker, or nullopt
    // when no whole picture is there; e.g. for the fill-byte case the end is coded.size() + 3,
    // since the extra FF before FF D9 belongs to the picture.
    const struct {
        const char* what;
        QByteArray jpeg;
        std::optional<qint64> end;
    } cases[] = {
        {"nothing after the picture", plain, plain.size()},
        {"a trailer", plain + trailer, plain.size()},
        {"a thumbnail's end marker in APP1", camera + trailer, camera.size()},
        {"scans with tables between them", progressive + trailer, progressive.size()},
        {"a restart marker in the scan", test::withMarkerInScan(plain, 0xD3) + trailer, plain.size()},
        {"fill bytes before the end marker", coded + QByteArray("\xFF\xFF\xD9", 3) + trailer, coded.size() + 3},
        {"garbage after the end", plain + test::garbageTrailer(), plain.size()},
        {"no end marker", coded, std::nullopt},
        {"cut short before a preview", coded + trailer, std::nullopt},
        {"headers only", plain.first(plain.indexOf("\xFF\xDA")), std::nullopt},
        {"a segment that runs past the data", plain.first(2) + QByteArray("\xFF\xE1\x7F\xFF", 4) + plain.mid(2),
         std::nullopt},
        {"no JPEG", QByteArray("not a picture \xFF\xD9"), std::nullopt},
    };
    // For every case three answers must agree: findPictureEnd gives the end, trailerStart gives
    // that end or the data size when there is none so no bytes count as trailer, and
    // holdsWholePicture is true exactly when an end was found.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pictureEndIn(c.jpeg), c.end);
        MemorySegmentSource source(c.jpeg);
        EXPECT_EQ(trailerStart(source), c.end.value_or(c.jpeg.size())) << "without an end, nothing follows";
        EXPECT_EQ(holdsWholePicture(c.jpeg), c.end.has_value());
    }
}

// A file is read in pieces: an end marker split between two pieces is found all the same.
TEST(PictureEnd, AFileGivesTheEndTheBytesGive)
{
    const test::TempFolder folder;
    // A start of image followed directly by a start-of-scan header of length 2, so everything
    // after it is read as coded data with no frame or table segments.
    const QByteArray scanHeader("\xFF\xD8\xFF\xDA\x00\x02", 6);
    QList<QByteArray> files;
    // Three coded lengths one byte apart around 65536 shift the end marker by one byte each; the
    // 0x55 filler holds no FF, so the appended FF D9 is the only end marker.
    for (const qsizetype coded : {65534, 65535, 65536})
        files.append(scanHeader + QByteArray(coded, '\x55') + QByteArray("\xFF\xD9", 2) + test::pictureTrailer());
    // An encoded picture adds real coded scan data to the synthetic files.
    files.append(test::noiseJpeg(256, 256) + test::pictureTrailer());
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.size());
        FileSegmentSource file(folder.write(QStringLiteral("picture.jpg"), bytes));
        ASSERT_TRUE(file.isOpen());
        // The file source must give the offset where the trailer starts, and the same value the
        // in-memory source gives for these bytes.
        const std::optional<qint64> end = findPictureEnd(file);
        EXPECT_EQ(end, bytes.size() - test::pictureTrailer().size());
        EXPECT_EQ(end, pictureEndIn(bytes));
    }
}

TEST(PictureEnd, TheNewPictureCheckStopsAtTheEnd)
{
    const QByteArray whole = test::plainJpeg(64, 32);
    for (const QByteArray& trailer : {test::pictureTrailer(), test::garbageTrailer()}) {
        // With either trailer after a whole picture the check passes at both depths, so bytes
        // after the end are not taken as part of the scan.
        EXPECT_TRUE(passesCheck(whole + trailer, CheckDepth::Headers));
        EXPECT_TRUE(passesCheck(whole + trailer, CheckDepth::WholeScan));
        // Without its end marker the picture fails the whole-scan check even though trailer bytes
        // follow it.
        EXPECT_FALSE(passesCheck(whole.first(whole.size() - 2) + trailer, CheckDepth::WholeScan));
    }
}

// Every write that keeps the picture keeps what follows it, byte for byte, after the new
// picture's end, whether that is a camera's trailer or garbage.
TEST(PictureEnd, EveryWriteThatKeepsThePictureKeepsTheBytesAfterIt)
{
    const test::TempFolder folder;
    // A right rotation with no greyscale and an empty crop rectangle, shared by the three rotation
    // writes.
    const TransformRequest rotateRight{TransformOperation::RotateRight, false, {}};
    // The written file; empty when the write failed.
    using Write = std::function<QString(const QString& path)>;
    // Adapts a write that changes its file in place and reports success to the Write shape: the
    // input path on success, an empty string on failure.
    const auto inPlace = [](const std::function<bool(const QString&)>& write) {
        return Write([write](const QString& path) { return write(path) ? path : QString(); });
    };
    const struct {
        const char* what;
        Write write;
        QSize size;
    } writes[] = {
        {"rotation in place",
         inPlace([&](const QString& path) { return transformInPlace(path, rotateRight, true, 1).ok(); }), {32, 64}},
        {"rotation to a copy",
         [&](const QString& path) {
             // The copy goes beside the source, and the test then reads the copy, not the
             // unchanged source.
             const QString copy = path + QStringLiteral(".copy.jpg");
             return transformJpegFile(path, copy, rotateRight, true, 1).ok() ? copy : QString();
         },
         {32, 64}},
        {"rotation in memory",
         inPlace([&](const QString& path) {
             // Transforms the bytes in memory and writes them back under the same name; the write
             // counts as in place only when the folder returns the original path.
             const std::optional<QByteArray> turned = transformJpegBytes(test::fileBytes(path), rotateRight, true, 1);
             return turned && folder.write(QStringLiteral("picture.jpg"), *turned) == path;
         }),
         {32, 64}},
        {"turn by the orientation flag",
         inPlace([](const QString& path) { return transformInPlace(path, {}, true, 6).ok(); }), {32, 64}},
        {"crop",
         inPlace([](const QString& path) {
             // Crops a 32 × 16 rectangle at (16, 16) from the 64 × 32 picture; the expected frame
             // size is exactly that rectangle.
             return transformInPlace(path, {TransformOperation::None, false, QRect(16, 16, 32, 16)}, true, 1).ok();
         }),
         {32, 16}},
        {"greyscale",
         inPlace([](const QString& path) { return transformInPlace(path, {TransformOperation::None, true, {}}, true, 1).ok(); }),
         {64, 32}},
        {"comment", inPlace([](const QString& path) { return writeCommentSegment(path, QStringLiteral("Kept")).ok(); }),
         {64, 32}},
        {"picture data removal", inPlace([](const QString& path) { return removePictureData(path).ok(); }), {64, 32}},
        {"orientation flag", inPlace([](const QString& path) { return writeOrientation(path, 6) == 6; }), {64, 32}},
    };
    // Each write gets a fresh copy of the camera picture with each trailer, so one write's output
    // never feeds the next.
    for (const QByteArray& trailer : {test::pictureTrailer(), test::garbageTrailer()}) {
        for (const auto& write : writes) {
            SCOPED_TRACE(testing::Message() << write.what << " with a trailer of " << trailer.size() << " bytes");
            const QByteArray source = cameraPicture(1) + trailer;
            // folder.write overwrites picture.jpg and returns its path, which is handed to the
            // write.
            const QString written = write.write(folder.write(QStringLiteral("picture.jpg"), source));
            ASSERT_FALSE(written.isEmpty());
            const QByteArray bytes = test::fileBytes(written);
            // The output must differ from the source, so a write that changed nothing cannot pass
            // just because the trailer is still in place.
            EXPECT_NE(bytes, source);
            // keepsTrailer checks that the trailer follows the new picture byte for byte; the
            // frame size shows which change was applied.
            EXPECT_TRUE(test::keepsTrailer(bytes, trailer));
            EXPECT_EQ(test::frameSize(bytes), write.size);
        }
    }
}
