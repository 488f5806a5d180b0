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

// Coded data are read in pieces of this size.
constexpr qint64 codedPieceSize = 1 << 16;

// Restart markers and TEM stand in coded data without a length.
bool standsInCodedData(quint8 marker) { return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; }

struct FoundMarker {
    qint64 offset = 0;
    quint8 marker = 0;
};

// The first marker from offset on that ends coded data: an FF followed by neither 00 (a stuffed
// FF), FF (a fill byte) nor a marker that stands in coded data. Coded data hold many FF bytes:
// finding each FF and looking at the byte after it is quicker than a search for pairs.
std::optional<FoundMarker> nextMarker(SegmentSource& source, qint64 offset)
{
    while (source.size() - offset >= 2) {
        const QByteArrayView piece = source.piece(offset, codedPieceSize);
        if (piece.size() < 2)
            return std::nullopt;
        const char* const begin = piece.data();
        const char* const end = begin + piece.size();
        const char* at = begin;
        while ((at = static_cast<const char*>(std::memchr(at, 0xFF, size_t(end - at)))) != nullptr && end - at >= 2) {
            const quint8 next = quint8(at[1]);
            if (next != 0 && next != 0xFF && !standsInCodedData(next))
                return FoundMarker{offset + (at - begin), next};
            at += next == 0xFF ? 1 : 2;
        }
        // An FF that ends the piece is looked at again with the byte after it.
        offset += at != nullptr ? at - begin : piece.size();
    }
    return std::nullopt;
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

std::optional<qint64> findPictureEnd(SegmentSource& source)
{
    std::optional<SegmentHeader> segment = walkSegments(source, [](const SegmentHeader& header) {
        return header.isMarker() && header.marker != marker::startOfScan;
    });
    if (!segment || !segment->isMarker(marker::startOfScan))
        return std::nullopt;
    // Coded data follow each scan header; tables and further scans may stand between scans.
    while (segment->length >= 2 && segment->end() <= source.size()) {
        const std::optional<FoundMarker> found = nextMarker(source, segment->end());
        if (!found || found->marker == marker::startOfPicture)
            return std::nullopt;
        if (found->marker == marker::endOfPicture)
            return found->offset + 2;
        segment = readSegmentHeader(source, found->offset);
        if (!segment)
            return std::nullopt;
    }
    return std::nullopt;
}

qint64 trailerStart(SegmentSource& source) { return findPictureEnd(source).value_or(source.size()); }

bool holdsWholePicture(QByteArrayView jpeg)
{
    MemorySegmentSource source(jpeg);
    return findPictureEnd(source).has_value();
}

} // namespace glimmora
