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

// True when JPEG data run from SOI over whole segments to a scan that ends with EOI (FF D9
// cannot occur inside coded data). The writers check their result with it, so that they never
// put a truncated or foreign file in a picture's place.
bool holdsWholePicture(QByteArrayView jpeg);

} // namespace glimmora
