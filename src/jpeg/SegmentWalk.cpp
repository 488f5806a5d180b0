#include "SegmentWalk.h"

#include "JpegMarkers.h"

#include <cstring>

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

// Whether FF D9 occurs in the data. Coded data hold many FF bytes, each followed by 00 or a
// marker byte: finding each FF and looking at the byte after it is quicker than a search for the
// pair.
bool holdsEndOfPicture(QByteArrayView data)
{
    const char* at = data.data();
    const char* const end = at + data.size();
    while ((at = static_cast<const char*>(std::memchr(at, 0xFF, size_t(end - at)))) != nullptr && end - at >= 2) {
        if (quint8(at[1]) == marker::endOfPicture)
            return true;
        ++at;
    }
    return false;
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
    return scan && scan->isMarker() && scan->end() <= jpeg.size() && holdsEndOfPicture(jpeg.sliced(scan->end()));
}

} // namespace glimmora
