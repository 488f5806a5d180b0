#include "SegmentWalk.h"

#include "JpegMarkers.h"

namespace glimmora {

namespace {

constexpr qint64 headerSize = 4;

std::optional<SegmentHeader> readSegmentHeader(SegmentSource& source, qint64 offset)
{
    const QByteArray bytes = source.read(offset, headerSize);
    if (bytes.size() != headerSize)
        return std::nullopt;
    SegmentHeader header;
    header.offset = offset;
    header.lead = quint8(bytes[0]);
    header.marker = quint8(bytes[1]);
    header.length = quint16((quint8(bytes[2]) << 8) | quint8(bytes[3]));
    return header;
}

} // namespace

bool startsWithStartOfPicture(SegmentSource& source)
{
    return source.read(0, 2) == QByteArrayView("\xFF\xD8", 2);
}

std::optional<SegmentHeader> walkSegments(SegmentSource& source, const SegmentVisitor& visit)
{
    if (!startsWithStartOfPicture(source))
        return std::nullopt;
    qint64 offset = 2;
    while (offset + headerSize < source.size()) {
        const std::optional<SegmentHeader> header = readSegmentHeader(source, offset);
        if (!header)
            return std::nullopt;
        if (!visit(*header))
            return header;
        if (header->length < 2)
            return std::nullopt;
        offset = header->end();
    }
    return std::nullopt;
}

std::optional<SegmentHeader> skipSegments(SegmentSource& source, bool (*skipped)(quint8 marker))
{
    return walkSegments(source, [skipped](const SegmentHeader& header) {
        return header.isMarker() && skipped(header.marker);
    });
}

bool holdsWholePicture(QByteArrayView jpeg)
{
    MemorySegmentSource source(jpeg);
    const std::optional<SegmentHeader> scan = walkSegments(source, [](const SegmentHeader& header) {
        return header.isMarker() && header.marker != marker::startOfScan;
    });
    return scan && scan->isMarker() && scan->end() <= jpeg.size()
           && jpeg.sliced(scan->end()).indexOf(QByteArrayView("\xFF\xD9", 2)) >= 0;
}

} // namespace glimmora
