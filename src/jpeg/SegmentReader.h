#pragma once

#include "PictureDataBlocks.h"
#include "SavedMarker.h"
#include "SegmentSource.h"

#include <QString>

namespace glimmora {

// Collects the picture-data blocks of a JPEG file from the APP and COM segments that follow
// its start, up to the first other segment. When IPTC or APP12 data are wanted, the walk goes on
// to the first scan and also takes the first XMP, APP12 and APP13 segments among the tables. The first APP1 that is XMP and the first other APP1
// (the EXIF block) are always collected; the rest only when wanted. With nothing else wanted the
// walk ends as soon as the EXIF block is found. Never fails: a missing or unreadable file gives
// an empty record, a file that does not start with FF D8 one with nothing but its size.
PictureDataBlocks readPictureDataBlocks(const QString& path, bool wantAudio = false,
                                        bool wantIptc = false, bool wantComment = false,
                                        bool wantApp12 = false);

// The same over any bytes.
PictureDataBlocks collectPictureDataBlocks(SegmentSource& source, bool wantAudio, bool wantIptc,
                                           bool wantComment, bool wantApp12);

// The same from the segments a decoder saved: the EXIF block is then the APP1 payload (TIFF data
// at offset 6), an XMP APP1 only sets hasXmp, the first COM is always taken, and the file size
// stays 0.
PictureDataBlocks collectFromMarkerList(const QList<SavedMarker>& markers, bool wantAudio,
                                        bool wantXmpIptc, bool wantIcc);

} // namespace glimmora
