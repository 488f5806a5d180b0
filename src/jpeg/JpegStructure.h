#pragma once

#include "SegmentSource.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace glimmora {

// One segment of a JPEG file as the structure view lists it.
struct JpegSegment {
    qint64 offset = 0;  // of the FF that starts the segment
    // Marker bytes and length; for the scan (SOS) everything from its marker to the file's end.
    qint64 size = 0;
    // The whole segment followed by FF D9; for the scan only its two marker bytes.
    QByteArray data;
    // The JPEG pictures found inside the segment (never for the scan).
    QList<QImage> pictures;

    quint8 marker() const { return data.size() >= 2 ? quint8(data[1]) : 0; }
};

// Every segment of a JPEG file from the one after SOI through the scan, with the pictures
// inside them. The list ends early at a segment that runs past the end of the file; a file that
// does not start with FF D8 gives an empty list. Bytes where a segment should start but that are
// not a marker are skipped by their apparent length, and not listed.
QList<JpegSegment> readJpegStructure(const QString& path);

// The same over any bytes.
QList<JpegSegment> readJpegStructure(SegmentSource& source);

} // namespace glimmora
