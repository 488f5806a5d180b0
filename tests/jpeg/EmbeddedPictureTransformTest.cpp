/*
 * Checks that turning a JPEG also turns the pictures kept in its segments: the JFXX thumbnail in
 * APP0, the EXIF thumbnail of IFD1 in APP1, and a preview found among a segment's other bytes.
 * transformJpegBytes works on a whole file. transformEmbeddedPictures works on a saved segment
 * list against the main picture's frame. The thumbnail is read back through locateThumbnail, so
 * the rewritten length entry decides where it ends. The cases cover both byte orders and both
 * length types, growth of the EXIF block, previews rewritten in place and cut down when they grow,
 * pictures that cannot be turned, and a crop scaled to the thumbnail.
 */
#include "TransformTestFiles.h"

#include "jpeg/EmbeddedPictureTransform.h"
#include "jpeg/ExifThumbnail.h"
#include "jpeg/LosslessTransform.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {

using test::app0;
using test::app1;
using test::app2;

// Extension code 0x10 marks a JFXX thumbnail coded as JPEG.
const QByteArray jfxxHeader("JFXX\0\x10", 6);
const TransformRequest rotateRight{TransformOperation::RotateRight, false, {}};

QByteArray jfxxSegment(const QByteArray& thumbnail) { return test::segment(app0, jfxxHeader + thumbnail); }

// IFD1 with a JPEG thumbnail whose length entry is a LONG or a SHORT.
QByteArray tiffWithThumbnail(const QByteArray& thumbnail, bool littleEndian, bool shortLength)
{
    TiffBuilder tiff(littleEndian);
    tiff.addShort(0, 0x0112, 1);
    const int second = tiff.addDirectory();
    tiff.setNext(0, second);
    tiff.addShort(second, 0x0103, 6);
    tiff.addBlobPointer(second, 0x0201, tiff.addBlob(thumbnail));
    if (shortLength)
        tiff.addShort(second, 0x0202, quint16(thumbnail.size()));
    else
        tiff.addLong(second, 0x0202, quint32(thumbnail.size()));
    return tiff.build();
}

// What the EXIF block says about its thumbnail, read as a reader finds it.
QByteArray thumbnailOf(const QByteArray& jpeg) { return locateThumbnail(test::segmentPayload(jpeg, app1)).bytes; }

// A segment of a camera's own data with a preview between other bytes.
QByteArray makerNote(const QByteArray& preview) { return QByteArray("MAKER\0\x01\x02", 8) + QByteArray(24, 'h') + preview + "tail"; }

// Throws rather than asserting because it returns a value; gtest reports the exception as a
// failure.
JpegFrame pictureFrame(int width, int height)
{
    const std::optional<JpegFrame> frame = readJpegFrame(test::plainJpeg(width, height));
    if (!frame)
        throw std::runtime_error("no frame");
    return *frame;
}

} // namespace

TEST(EmbeddedPictureTransform, BothThumbnailsAreTurned)
{
    const struct {
        bool littleEndian;
        bool shortLength;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& layout : cases) {
        SCOPED_TRACE(testing::Message() << layout.littleEndian << layout.shortLength);
        const QByteArray exif =
            test::exifSegment(tiffWithThumbnail(test::plainJpeg(48, 32), layout.littleEndian, layout.shortLength));
        // The main picture is 64 × 48, the JFXX thumbnail 32 × 16 and the EXIF thumbnail 48 × 32.
        // Turning swaps each width and height.
        const QByteArray source = test::jpegWithSegments({jfxxSegment(test::plainJpeg(32, 16)), exif}, 64, 48);

        // The third argument asks for the thumbnails to be turned; ThumbnailsStayWhenNotAsked
        // passes false and expects them unchanged.
        const std::optional<QByteArray> result = transformJpegBytes(source, rotateRight, true, 1);
        ASSERT_TRUE(result);
        const QByteArray jfxx = test::segmentPayload(*result, app0);
        ASSERT_TRUE(jfxx.startsWith(jfxxHeader));
        EXPECT_EQ(test::frameSize(jfxx.sliced(jfxxHeader.size())), QSize(16, 32));
        // The length entry holds the new length, so that the thumbnail read ends with its EOI.
        const QByteArray thumbnail = thumbnailOf(*result);
        EXPECT_EQ(test::frameSize(thumbnail), QSize(32, 48));
        EXPECT_TRUE(thumbnail.endsWith("\xFF\xD9"));
        EXPECT_TRUE(holdsWholePicture(thumbnail));
        // Embedded pictures carry no JFIF header.
        EXPECT_EQ(thumbnail.sliced(2, 2), QByteArray("\xFF\xDB", 2));
    }
}

TEST(EmbeddedPictureTransform, ThumbnailsStayWhenNotAsked)
{
    const QByteArray jfxx = jfxxSegment(test::plainJpeg(32, 16));
    const QByteArray exif = test::exifSegment(tiffWithThumbnail(test::plainJpeg(48, 32), true, false));
    const QByteArray source = test::jpegWithSegments({jfxx, exif}, 64, 48);
    const std::optional<QByteArray> result = transformJpegBytes(source, rotateRight, false, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(test::segmentPayload(*result, app0), test::segmentPayload(source, app0));
    EXPECT_EQ(thumbnailOf(*result), thumbnailOf(source));
}

TEST(EmbeddedPictureTransform, TheExifBlockGrowsForALargerThumbnail)
{
    // Its own Huffman tables made it small; turned with the standard ones it needs more.
    const QByteArray thumbnail = test::noiseJpeg(64, 48);
    // The TIFF data is big-endian, which is why the length value is read with qFromBigEndian
    // below.
    QList<SavedMarker> segments{{app1, QByteArray("Exif\0\0", 6) + tiffWithThumbnail(thumbnail, false, false)}};
    const QByteArray before = segments[0].payload;
    const ThumbnailLocation old = locateThumbnail(before);
    ASSERT_TRUE(old.found());

    transformEmbeddedPictures(segments, rotateRight, pictureFrame(128, 96));
    const QByteArray& after = segments[0].payload;
    const ThumbnailLocation turned = locateThumbnail(after);
    ASSERT_TRUE(turned.found());
    ASSERT_GT(turned.length, old.length);
    // The payload grows by exactly the thumbnail's growth, and the thumbnail keeps its offset.
    EXPECT_EQ(after.size(), before.size() + turned.length - old.length);
    EXPECT_EQ(turned.offset, old.offset);
    EXPECT_EQ(qFromBigEndian<quint32>(after.constData() + old.lengthValuePosition), quint32(turned.length));
    EXPECT_EQ(test::frameSize(turned.bytes), QSize(48, 64));
    // Apart from the length value, what stands before the thumbnail stays.
    QByteArray unchanged = after.first(old.offset);
    unchanged.replace(old.lengthValuePosition, 4, before.sliced(old.lengthValuePosition, 4));
    EXPECT_EQ(unchanged, before.first(old.offset));
}

TEST(EmbeddedPictureTransform, APreviewIsTurnedInPlace)
{
    const QByteArray preview = test::plainJpeg(64, 48);
    QList<SavedMarker> segments{{app2, makerNote(preview)}};
    const QByteArray before = segments[0].payload;
    const qsizetype start = before.indexOf(preview);

    transformEmbeddedPictures(segments, rotateRight, pictureFrame(640, 480));
    const QByteArray& after = segments[0].payload;
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.first(start), before.first(start));
    EXPECT_EQ(after.sliced(start + preview.size()), "tail");
    // The turned preview fills exactly the old span and ends with an EOI there, so the bytes after
    // it stay in place.
    EXPECT_EQ(after.sliced(start + preview.size() - 2, 2), QByteArray("\xFF\xD9", 2));
    EXPECT_EQ(test::frameSize(after.sliced(start)), QSize(48, 64));
}

TEST(EmbeddedPictureTransform, APreviewThatGrowsIsCutDownUntilItFits)
{
    const QByteArray preview = test::noiseJpeg(64, 48);
    QList<SavedMarker> segments{{app2, makerNote(preview)}};
    const qsizetype start = segments[0].payload.indexOf(preview);
    const qsizetype size = segments[0].payload.size();

    transformEmbeddedPictures(segments, rotateRight, pictureFrame(640, 480));
    const QByteArray& after = segments[0].payload;
    // The payload keeps its size. The turned 48 × 64 picture loses rows until it fits, but its EOI
    // still ends the old span.
    ASSERT_EQ(after.size(), size);
    const QSize turned = test::frameSize(after.sliced(start));
    ASSERT_TRUE(turned.isValid());
    EXPECT_LT(turned.height(), 64);
    EXPECT_LE(turned.width(), 48);
    EXPECT_EQ(after.sliced(start + preview.size() - 2, 2), QByteArray("\xFF\xD9", 2));
}

TEST(EmbeddedPictureTransform, APreviewThatCannotBeTurnedStaysAndTheOthersAreTurned)
{
    // Too small for the standard tables whatever is cut, or no picture at all.
    const QByteArray tooSmall = makerNote(test::noiseJpeg(8, 8));
    const QByteArray broken = makerNote(QByteArray("\xFF\xD8\xFF\xDB\x00\x43", 6) + QByteArray(40, 'x') + "\xFF\xD9");
    for (const QByteArray& note : {tooSmall, broken}) {
        QList<SavedMarker> segments{{app2, note}, {app0, jfxxHeader + test::plainJpeg(32, 16)}};
        transformEmbeddedPictures(segments, rotateRight, pictureFrame(640, 480));
        // Such a segment comes back byte for byte, and the JFXX in the same list is still turned,
        // so one failure does not stop the others.
        EXPECT_EQ(segments[0].payload, note);
        EXPECT_EQ(test::frameSize(segments[1].payload.sliced(jfxxHeader.size())), QSize(16, 32));
    }
}

TEST(EmbeddedPictureTransform, TheCropIsScaledToTheThumbnail)
{
    const QByteArray exif = test::exifSegment(tiffWithThumbnail(test::plainJpeg(64, 48), true, false));
    const QByteArray source = test::jpegWithSegments({exif}, 128, 96);
    const std::optional<QByteArray> result =
        transformJpegBytes(source, {TransformOperation::None, false, QRect(32, 16, 64, 48)}, true, 1);
    ASSERT_TRUE(result);
    // The main picture is cut to 64 × 48 from the 128 × 96 frame.
    EXPECT_EQ(test::frameSize(*result), QSize(64, 48));
    // Half of it, (16, 8) 32 × 24, with the corner moved to the block grid.
    EXPECT_EQ(test::frameSize(thumbnailOf(*result)), QSize(32, 32));
}
