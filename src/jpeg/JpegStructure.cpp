/*
 * Lists a JPEG's segments for the structure view by walking its headers and copying each marker
 * segment's bytes. Each copy, with FF D9 after it, is searched for embedded JPEG pictures under
 * one PixelAllowance shared by every segment of the file. The walk stops at the scan, which is
 * recorded only by its offset and the bytes left in the file.
 */
#include "JpegStructure.h"

#include "EmbeddedJpegs.h"
#include "JpegMarkers.h"
#include "SegmentWalk.h"

namespace glimmora {

namespace {

const QByteArray endOfPicture("\xFF\xD9", 2);

JpegSegment scanSegment(const SegmentHeader& header, qint64 fileSize)
{
    JpegSegment scan;
    scan.offset = header.offset;
    // For example, a 10000-byte file whose SOS starts at 600 gives a scan size of 9400.
    scan.size = fileSize - header.offset;
    scan.data = QByteArray("\xFF\xDA", 2);
    return scan;
}

// The segment with the pictures inside it; nothing when it runs past the end of the data.
std::optional<JpegSegment> readSegment(SegmentSource& source, const SegmentHeader& header,
                                       PixelAllowance& allowance)
{
    if (header.end() > source.size())
        return std::nullopt;
    JpegSegment segment;
    segment.offset = header.offset;
    segment.size = header.size();
    segment.data = source.read(header.offset, header.size());
    // A read shorter than the header's size counts as running past the end.
    if (segment.data.size() != header.size())
        return std::nullopt;
    segment.data += endOfPicture;
    segment.pictures = findEmbeddedJpegs(segment.data, allowance);
    return segment;
}

} // namespace

QList<JpegSegment> readJpegStructure(const QString& path)
{
    FileSegmentSource source(path);
    if (!source.isOpen())
        return {};
    return readJpegStructure(source);
}

QList<JpegSegment> readJpegStructure(SegmentSource& source)
{
    QList<JpegSegment> segments;
    PixelAllowance allowance;
    walkSegments(source, [&](const SegmentHeader& header) {
        if (header.isMarker(marker::startOfScan)) {
            segments.append(scanSegment(header, source.size()));
            return false;
        }
        if (!header.isMarker())
            return true;
        std::optional<JpegSegment> segment = readSegment(source, header, allowance);
        if (segment)
            segments.append(std::move(*segment));
        // Returning false for an unreadable segment stops the walk, which is how the list ends
        // early.
        return segment.has_value();
    });
    return segments;
}

} // namespace glimmora
