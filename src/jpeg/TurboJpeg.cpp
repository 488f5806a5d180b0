#include "TurboJpeg.h"

#include "JpegMarkers.h"
#include "SegmentWalk.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>

namespace glimmora {
namespace {

// The library keeps the warning state of a call in its handle; a handle per call keeps one
// call's warnings out of the next.
struct HandleRelease {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboHandle = std::unique_ptr<void, HandleRelease>;

constexpr quint8 adobeMarkerByte = 0xEE;  // APP14

TurboHandle transformHandle() { return TurboHandle(tjInitTransform()); }

const unsigned char* bytesOf(QByteArrayView jpeg) { return reinterpret_cast<const unsigned char*>(jpeg.data()); }

// Reads the header; the subsampling and colour space come back through the pointers.
std::optional<JpegFrame> readFrame(void* handle, QByteArrayView jpeg, int* subsampling, int* colourSpace)
{
    JpegFrame frame;
    if (jpeg.isEmpty()
        || tjDecompressHeader3(handle, bytesOf(jpeg), static_cast<unsigned long>(jpeg.size()), &frame.width,
                               &frame.height, subsampling, colourSpace)
               != 0
        || *subsampling < 0 || *subsampling >= TJ_NUMSAMP)
        return std::nullopt;
    frame.mcuWidth = tjMCUWidth[*subsampling];
    frame.mcuHeight = tjMCUHeight[*subsampling];
    frame.grey = *subsampling == TJSAMP_GRAY;
    return frame;
}

// The crop rectangle on the grid the library demands. Its check of the corner uses the source's
// iMCU, the transformation code the turned picture's; after a quarter turn both must hold.
std::optional<tjregion> cropRegion(const QRect& crop, const JpegFrame& frame, TransformOperation operation)
{
    const bool swapped = swapsSides(operation);
    const qint64 pictureWidth = swapped ? frame.height : frame.width;
    const qint64 pictureHeight = swapped ? frame.width : frame.height;
    const qint64 x = crop.x();
    const qint64 y = crop.y();
    const qint64 width = crop.width();
    const qint64 height = crop.height();
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > pictureWidth || y + height > pictureHeight)
        return std::nullopt;
    const int largestMcu = std::max(frame.mcuWidth, frame.mcuHeight);
    const qint64 gridWidth = swapped ? largestMcu : frame.mcuWidth;
    const qint64 gridHeight = swapped ? largestMcu : frame.mcuHeight;
    tjregion region{};
    region.x = int(x - x % gridWidth);
    region.y = int(y - y % gridHeight);
    region.w = int(width + x % gridWidth);
    region.h = int(height + y % gridHeight);
    return region;
}

} // namespace

int JpegFrame::largestSamplingFactor() const { return std::max(mcuWidth, mcuHeight) / 8; }

std::optional<JpegFrame> readJpegFrame(QByteArrayView jpeg)
{
    const TurboHandle handle = transformHandle();
    int subsampling = 0;
    int colourSpace = 0;
    return handle ? readFrame(handle.get(), jpeg, &subsampling, &colourSpace) : std::nullopt;
}

bool swapsSides(TransformOperation operation)
{
    switch (operation) {
    case TransformOperation::Transpose:
    case TransformOperation::Transverse:
    case TransformOperation::RotateRight:
    case TransformOperation::RotateLeft:
        return true;
    default:
        return false;
    }
}

std::optional<QByteArray> transformCoefficients(QByteArray jpeg, const TransformRequest& request)
{
    static_assert(int(TransformOperation::RotateRight) == TJXOP_ROT90 && int(TransformOperation::Transverse) == TJXOP_TRANSVERSE);
    const std::optional<JpegFrame> frame = readJpegFrame(jpeg);
    const TurboHandle handle = transformHandle();
    if (!frame || !handle)
        return std::nullopt;
    tjtransform transform{};
    transform.op = int(request.operation);
    transform.options = TJXOPT_TRIM | TJXOPT_COPYNONE | (request.greyscale ? TJXOPT_GRAY : 0);
    if (request.crops()) {
        const std::optional<tjregion> region = cropRegion(request.crop, *frame, request.operation);
        if (!region)
            return std::nullopt;
        transform.r = *region;
        transform.options |= TJXOPT_CROP;
    }
    // The library takes in the whole source before it writes the first byte of the result (a
    // turn needs every block before the first), so the result takes the source's place. The
    // bytes are made as large as the largest picture of that size can come out; only the part
    // written takes memory.
    const bool swapped = swapsSides(request.operation);
    const unsigned long capacity = tjBufSize(swapped ? frame->height : frame->width,
                                             swapped ? frame->width : frame->height, TJSAMP_444);
    if (capacity == static_cast<unsigned long>(-1))
        return std::nullopt;
    const unsigned long sourceSize = static_cast<unsigned long>(jpeg.size());
    jpeg.reserve(qsizetype(std::max(capacity, sourceSize)));
    auto* bytes = reinterpret_cast<unsigned char*>(jpeg.data());
    unsigned long outputSize = capacity;
    const int result = tjTransform(handle.get(), bytes, sourceSize, 1, &bytes, &outputSize, &transform,
                                   TJFLAG_LIMITSCANS | TJFLAG_NOREALLOC);
    if (result != 0 && tjGetErrorCode(handle.get()) != TJERR_WARNING)
        return std::nullopt;
    jpeg.resize(qsizetype(outputSize));
    // A warning may also stand before a fatal error; only a whole result shows that the
    // library went on to the end.
    if (!holdsWholePicture(jpeg))
        return std::nullopt;
    return jpeg;
}

bool isJfifHeader(quint8 marker, QByteArrayView payload)
{
    return marker == marker::application0 && payload.startsWith(QByteArrayView("JFIF\0", 5));
}

bool isAdobeMarker(quint8 marker, QByteArrayView payload)
{
    return marker == adobeMarkerByte && payload.startsWith(QByteArrayView("Adobe"));
}

EncodedParts splitEncoderHeaders(QByteArrayView jpeg)
{
    EncodedParts parts;
    MemorySegmentSource source(jpeg);
    const std::optional<SegmentHeader> first = walkSegments(source, [&](const SegmentHeader& header) {
        if (header.end() > jpeg.size())
            return false;
        const QByteArrayView payload = jpeg.sliced(header.payloadOffset(), header.payloadLength());
        const QByteArrayView whole = jpeg.sliced(header.offset, header.size());
        if (!header.isMarker())
            return false;
        if (isJfifHeader(header.marker, payload) && parts.jfifHeader.isEmpty())
            parts.jfifHeader = whole.toByteArray();
        else if (isAdobeMarker(header.marker, payload) && parts.adobeMarker.isEmpty())
            parts.adobeMarker = whole.toByteArray();
        else
            return false;
        return true;
    });
    parts.bodyStart = first ? first->offset : std::min<qsizetype>(2, jpeg.size());
    return parts;
}

bool decodesCompletely(QByteArrayView jpeg)
{
    const TurboHandle handle(tjInitDecompress());
    int subsampling = 0;
    int colourSpace = 0;
    const std::optional<JpegFrame> frame = handle ? readFrame(handle.get(), jpeg, &subsampling, &colourSpace) : std::nullopt;
    if (!frame)
        return false;
    // At an eighth of the size the decoder still reads every coefficient of the scan, but
    // needs a small buffer only.
    const tjscalingfactor eighth{1, 8};
    const int width = TJSCALED(frame->width, eighth);
    const int height = TJSCALED(frame->height, eighth);
    const bool inks = colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK;
    const int pixelFormat = inks ? TJPF_CMYK : TJPF_GRAY;
    QByteArray pixels(qsizetype(width) * height * tjPixelSize[pixelFormat], Qt::Uninitialized);
    return tjDecompress2(handle.get(), bytesOf(jpeg), static_cast<unsigned long>(jpeg.size()),
                         reinterpret_cast<unsigned char*>(pixels.data()), width, 0, height, pixelFormat,
                         TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS)
           == 0;
}

} // namespace glimmora
