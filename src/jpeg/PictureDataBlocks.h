#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace glimmora {

// The raw picture-data segments of one JPEG file, collected for the parsers of EXIF, IPTC, XMP
// and APP12 data.
struct PictureDataBlocks {
    // The first APP1 that is not XMP. Read from a file it is the whole segment (marker and length
    // included) and the TIFF header starts at byte 10; from a decoder's marker list or a caller's
    // buffer it is the payload only and the TIFF header starts at byte 6.
    QByteArray exif;
    int exifTiffStart = 10;
    QByteArray xmp;      // the first APP1 whose payload starts with "http", whole
    QByteArray app12;    // payload of the first APP12
    QByteArray comment;  // payload of the first COM
    QByteArray iptc;     // payload of the first APP13

    bool littleEndian = false;  // byte order of the TIFF data
    bool hasAudio = false;      // an APP2 holds "Audio Stream" in 16-bit characters
    bool hasIptc = false;       // an APP13 was seen
    bool hasXmp = false;
    bool hasIccProfile = false;
    qint64 fileSize = 0;

    // The comment block as text, at most 1023 characters.
    QString commentText() const;
};

// 8-bit text of unknown encoding: UTF-8 when the bytes are valid UTF-8, else ISO 8859-1.
QString utf8OrLatin1Text(QByteArrayView bytes);

} // namespace glimmora
