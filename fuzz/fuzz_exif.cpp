// Feeds arbitrary bytes to the readers of EXIF data and to the routines that change it in place.
// The bytes are taken as an APP1 payload ("Exif" 0 0 and TIFF data); when they hold a JPEG file,
// its EXIF block goes through the same readers, so that camera files make a good start. Reading
// costs memory and output in proportion to the block.
#include "BoundedWork.h"

#include "jpeg/ExifReader.h"
#include "jpeg/ExifThumbnail.h"
#include "jpeg/ExifUpkeep.h"
#include "jpeg/Orientation.h"
#include "jpeg/PictureSummaryReader.h"
#include "jpeg/SegmentReader.h"
#include "jpeg/SegmentSource.h"

#include <cstddef>
#include <cstdint>

using namespace glimmora;

namespace {

constexpr qsizetype exifHeaderSize = 6;  // "Exif" 0 0
constexpr qsizetype largestPayload = 65533;  // a segment's length counts itself

void readPayload(const QByteArray& payload)
{
    fuzz::checkBoundedWork(payload.size(), [&] { return readExifData(payload, ExifReadOptions{true, true, true, true}); });
    locateThumbnail(payload);
    locateOrientation(payload, exifHeaderSize);

    // The routines change their buffer, so each works on its own copy.
    QByteArray tiff = payload.mid(exifHeaderSize);
    adjustExifDimensions(tiff, 1234, 567);
    adjustInteropDimensions(tiff, 70000, 1);
    resetExifOrientation(tiff);
    readExifData(QByteArray("Exif\0\0", exifHeaderSize) + tiff);
}

} // namespace

// The first reading builds the name tables and texts, which are no part of a file's work.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::AllocationMeter::install();
    fuzz::handedOut(readExifData(QByteArray("Exif\0\0II*\0\x08\0\0\0\0\0\0\0\0\0", 20)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    readPayload(bytes.left(largestPayload));

    MemorySegmentSource source(bytes);
    const PictureDataBlocks blocks = collectPictureDataBlocks(source, true, true, true, true);
    if (!blocks.exif.isEmpty()) {
        readPayload(blocks.exif.mid(4));  // the whole segment: marker and length first
        plugin::PictureSummary summary;
        summarisePictureData(blocks, summary);
        exposureCode(summary);
    }
    return 0;
}
