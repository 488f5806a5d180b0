#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace glimmora {

// Where the IFD1 thumbnail of an EXIF block lies, for rewriting the block with a turned
// thumbnail. Offsets and positions count from the start of the block.
struct ThumbnailLocation {
    qint64 offset = 0;
    qint64 length = 0;
    QByteArray bytes;  // a copy of the JPEG thumbnail
    int compression = 0;
    // After the last byte of the TIFF data (entries and the values they point to).
    qint64 highestEnd = 0;
    // Where the value of the thumbnail-length entry (0x0202) is stored; 0 without one.
    qint64 lengthValuePosition = 0;

    bool found() const { return !bytes.isEmpty(); }
};

// Finds the thumbnail in an EXIF block whose TIFF header starts at tiffStart. A thumbnail that is
// not JPEG-compressed, does not lie in the block, or lies before other TIFF data is not located:
// it must be the last thing in the block, so that it can be replaced without moving anything.
ThumbnailLocation locateThumbnail(QByteArrayView block, qint64 tiffStart);

// The same in an APP1 payload: "Exif", two zero bytes, then the TIFF data.
ThumbnailLocation locateThumbnail(QByteArrayView payload);

// The JPEG stream with the end-of-picture marker FF D9 added when it does not end with one:
// cameras often store thumbnails without it.
QByteArray endedWithEndOfPicture(QByteArray jpeg);

// The thumbnail of a picture as the lists show it.
struct DisplayThumbnail {
    QByteArray jpeg;       // empty when the file has none
    int orientation = -1;  // of IFD0, 1 to 8; -1 when absent or out of range
    bool hasAudio = false;
};

// The thumbnail stored in a JPEG file: a JFXX thumbnail in APP0, else the IFD1 thumbnail of the
// EXIF block, else the last JPEG picture inside an APP or COM segment. Without everySegment the
// walk stops at the first APP0 thumbnail or APP1 segment, and no audio is looked for.
DisplayThumbnail readDisplayThumbnail(const QString& path, bool everySegment);

} // namespace glimmora
