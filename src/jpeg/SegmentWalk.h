#pragma once

#include "SegmentSource.h"

#include <functional>
#include <optional>

namespace glimmora {

// The first four bytes of a segment: the lead byte (0xFF for a real marker), the marker byte
// and the big-endian length, which counts itself and the payload.
struct SegmentHeader {
    qint64 offset = 0;
    quint8 lead = 0;
    quint8 marker = 0;
    quint16 length = 0;

    bool isMarker() const { return lead == 0xFF; }
    bool isMarker(quint8 expected) const { return isMarker() && marker == expected; }
    // The whole segment: two marker bytes and the length.
    qint64 size() const { return qint64(length) + 2; }
    qint64 end() const { return offset + size(); }
    qint64 payloadOffset() const { return offset + 4; }
    qint64 payloadLength() const { return qint64(length) - 2; }
};

// True when the data start with the start-of-picture marker FF D8.
bool startsWithStartOfPicture(SegmentSource& source);

// Called for each segment header; returns false to stop the walk there.
using SegmentVisitor = std::function<bool(const SegmentHeader&)>;

// Walks the segment headers from offset 2, each time advancing by the segment size, while the
// next header starts more than four bytes before the end. Data that do not start with FF D8
// are not walked. A length of 0 or 1 ends the walk after the visitor has seen it, since such a
// segment would not move the walk forward past its own header. Returns the header at which the
// visitor stopped the walk; nothing when the walk ran out of data or was ended by a bad length.
std::optional<SegmentHeader> walkSegments(SegmentSource& source, const SegmentVisitor& visit);

// Walks over the segments whose marker is real and passes the test, and returns the header of
// the first segment that does not; nothing when the walk ran out of data first.
std::optional<SegmentHeader> skipSegments(SegmentSource& source, bool (*skipped)(quint8 marker));

// Where the picture of JPEG data ends: just past the EOI (FF D9) that ends its last scan, as a
// decoder reads it. The walk goes over whole segments to the first scan (an FF D9 inside an
// embedded thumbnail is skipped with its segment), then through the coded data, where FF D9
// cannot occur, and the segments between scans, up to the first EOI; an FF D9 in what follows
// is not looked at. Nothing when the data run from SOI to no such EOI: a segment or scan that
// runs past the data, a second SOI, no scan, or coded data that end first.
std::optional<qint64> findPictureEnd(SegmentSource& source);

// Where the bytes after the picture start, which belong to the file all the same (a maker's
// preview pictures, the video of a motion photo, padding) and which every writer that keeps the
// picture keeps after it, byte for byte: at the picture's end, and at the end of the data when
// the picture does not end, as such a file has nothing after its picture.
qint64 trailerStart(SegmentSource& source);

// True when the picture of JPEG data ends (findPictureEnd); bytes may follow its end. The
// writers check their result with it, so that they never put a truncated or foreign file in a
// picture's place.
bool holdsWholePicture(QByteArrayView jpeg);

} // namespace glimmora
