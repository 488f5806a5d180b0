// Feeds arbitrary bytes to the picture-data file ("*.app") code, both ways round. As such a
// file they are checked and loaded into a small fixed picture in memory; what is accepted must
// give a picture that ends, whose picture data save back to exactly those bytes. As a picture
// they are saved, and what is saved must pass the check that loading applies; then a comment is
// loaded into them. Each way costs memory in proportion to the bytes.
#include "BoundedWork.h"

#include "jpeg/JpegEncoder.h"
#include "jpeg/PictureDataFile.h"
#include "jpeg/SegmentSource.h"
#include "jpeg/SegmentWalk.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace glimmora;

namespace {

const QByteArray fixedSegments("\xFF\xFE\x00\x07" "fuzz\0", 9);

// An 8 × 8 grey picture with the encoder's JFIF segment and a few bytes after its end.
QByteArray& fixedPicture()
{
    static QByteArray picture;
    return picture;
}

void failWith(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void loadIntoFixedPicture(QByteArrayView segments)
{
    MemorySegmentSource picture(fixedPicture());
    const std::optional<QByteArray> loaded = withPictureDataSegments(picture, segments);
    if (loaded.has_value() != checkPictureDataSegments(segments).ok())
        failWith("the check and the load disagree about a picture-data file");
    if (!loaded)
        return;
    MemorySegmentSource result(*loaded);
    if (!holdsWholePicture(*loaded) || pictureDataSegments(result) != segments.toByteArray())
        failWith("a loaded picture does not save back the picture-data file it was given");
}

void saveFromPicture(QByteArrayView bytes)
{
    MemorySegmentSource picture(bytes);
    const std::optional<QByteArray> saved = pictureDataSegments(picture);
    if (saved && !checkPictureDataSegments(*saved))
        failWith("saved picture data fail the check of loading");
    withPictureDataSegments(picture, fixedSegments);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QByteArray grey(8 * 8 * 3, char(0x80));
    const RgbRows pixels{reinterpret_cast<const uchar*>(grey.constData()), 8, 8, 8 * 3};
    const std::optional<QByteArray> jpeg = encodeJpeg(pixels, {});
    if (!jpeg)
        failWith("the fixed picture cannot be encoded");
    fixedPicture() = *jpeg + QByteArray("after the end");
    fuzz::AllocationMeter::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::checkBoundedMemory(qint64(size), [&] {
        loadIntoFixedPicture(bytes);
        saveFromPicture(bytes);
    });
    return 0;
}
