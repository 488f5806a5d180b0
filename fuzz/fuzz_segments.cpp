// Feeds arbitrary bytes to everything that walks the segments of a JPEG file in memory: the
// picture-data collector with and without wishes, the structure walk with its decoding of
// embedded pictures, the thumbnail search, the search for the picture's end and the two
// writers' rewriting. None takes memory beyond a fixed multiple of the file, besides the pixels
// of the embedded pictures the structure walk decodes.
#include "BoundedWork.h"

#include "jpeg/CommentSegment.h"
#include "jpeg/EmbeddedJpegs.h"
#include "jpeg/JpegStructure.h"
#include "jpeg/PictureDataRemoval.h"
#include "jpeg/SegmentReader.h"
#include "jpeg/SegmentSource.h"
#include "jpeg/SegmentWalk.h"

#include <cstddef>
#include <cstdint>

using namespace glimmora;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::AllocationMeter::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::checkBoundedMemory(qint64(size), [&] {
        MemorySegmentSource source(bytes);
        collectPictureDataBlocks(source, false, false, false, false);
        const PictureDataBlocks blocks = collectPictureDataBlocks(source, true, true, true, true);
        (void)blocks.commentText();
        readJpegStructure(source);
        findLastEmbeddedJpeg(bytes);
        findPictureEnd(source);
        withoutPictureData(source);
        withCommentSegment(source, *commentPayload(QStringLiteral("Fuzz")));
        withCommentSegment(source, {});
    }, PixelAllowance::perFile);
    return 0;
}
