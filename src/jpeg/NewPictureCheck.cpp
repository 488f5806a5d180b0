#include "NewPictureCheck.h"

#include "JpegMarkers.h"
#include "LibjpegDecompressor.h"
#include "SegmentWalk.h"

#include <cstring>

namespace glimmora {
namespace {

// Whether the data run over whole segments to one scan whose coded bytes hold no marker (every
// FF is stuffed) and end with EOI, which ends the data. The library's encoder writes its scans
// so when it writes no restart markers.
bool holdsOnePlainScan(QByteArrayView jpeg)
{
    MemorySegmentSource source(jpeg);
    const std::optional<SegmentHeader> scan = walkSegments(source, [](const SegmentHeader& header) {
        return header.isMarker() && header.marker != marker::startOfScan;
    });
    if (!scan || !scan->isMarker(marker::startOfScan) || scan->end() > jpeg.size())
        return false;
    const char* const end = jpeg.data() + jpeg.size();
    const char* at = jpeg.data() + scan->end();
    while ((at = static_cast<const char*>(std::memchr(at, 0xFF, size_t(end - at)))) != nullptr && end - at >= 2) {
        if (at[1] != 0)
            return quint8(at[1]) == marker::endOfPicture && end - at == 2;
        at += 2;
    }
    return false;
}

// The output colours the picture decoder takes.
bool isDecodedColourSpace(J_COLOR_SPACE colours)
{
    return colours == JCS_RGB || colours == JCS_CMYK || colours == JCS_GRAYSCALE;
}

// Whether the decoder takes the headers and sets itself up for the rows of a picture of one
// scan without restart intervals: it refuses unknown samplings, colour conversions and missing
// tables there, before the first row.
bool decoderStartsOnOneScan(QByteArrayView jpeg)
{
    LibjpegDecompressor decompressor;
    bool oneScan = false;
    const bool started = decompressor.isReady() && decompressor.run([jpeg, &oneScan](jpeg_decompress_struct& decoder) {
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(jpeg.data()), static_cast<unsigned long>(jpeg.size()));
        if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK)
            return;
        oneScan = !jpeg_has_multiple_scans(&decoder) && decoder.restart_interval == 0
                  && isDecodedColourSpace(decoder.out_color_space);
        if (!oneScan)
            return;
        // With one scan the decoder reads no coded data before the first row.
        jpeg_start_decompress(&decoder);
    });
    return started && oneScan;
}

} // namespace

CheckDepth checkDepthFor(const JpegFrame& source, const JpegFrame& result)
{
    const bool sameSampling =
        source.mcuWidth == result.mcuWidth && source.mcuHeight == result.mcuHeight && source.grey == result.grey;
    return sameSampling ? CheckDepth::Headers : CheckDepth::WholeScan;
}

bool passesCheck(QByteArrayView jpeg, CheckDepth depth)
{
    MemorySegmentSource source(jpeg);
    const QByteArrayView picture = jpeg.first(trailerStart(source));
    // The quick check only vouches for a picture; whatever it cannot vouch for is decoded.
    const bool vouchedFor = depth == CheckDepth::Headers && holdsOnePlainScan(picture) && decoderStartsOnOneScan(picture);
    return vouchedFor || decodesCompletely(picture);
}

} // namespace glimmora
