#pragma once

#include "SavedMarker.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace glimmora {

// What a new JPEG file takes over from the file that stood at its path before: its APP and COM
// segments in their order, and the sampling of its components.
struct EncoderSegments {
    struct Sampling {
        int horizontal = 1;
        int vertical = 1;
    };

    QList<SavedMarker> markers;
    QList<Sampling> sampling;
    QSize size;
    // The encoder then writes no JFIF header of its own.
    bool hasJfifOrExif = false;
    // The source's Huffman tables were made for its own picture (or it is progressive): the new
    // file's are made for its picture too, so that its size is comparable with the source's.
    bool optimizedCoding = false;
};

// The segments of a JPEG; nothing when libjpeg cannot read its header. The colour profile of
// a CMYK picture is left out: it would be wrong for the RGB picture written from it.
std::optional<EncoderSegments> readEncoderSegments(QByteArrayView jpeg);
// The same for a file; nothing when it cannot be read either.
std::optional<EncoderSegments> readFileEncoderSegments(const QString& path);

// Pixels in the order R, G, B, the top row first.
struct RgbRows {
    const uchar* data = nullptr;
    int width = 0;
    int height = 0;
    qint64 stride = 0;
};

struct JpegEncoding {
    int luminanceQuality = 90;
    int chrominanceQuality = 90;
    // Without segments the file carries none but the encoder's JFIF header.
    const EncoderSegments* segments = nullptr;
    // The pixels were turned upright: the copied EXIF data say so.
    bool resetsOrientation = false;
    // Only without segments: a small picture the file carries as a JFXX thumbnail after its JFIF
    // segment, so that picture lists show the file before decoding it. When it cannot be encoded
    // the file gets the plain JFIF header.
    const RgbRows* jfifThumbnail = nullptr;
};

// A baseline JPEG file's bytes in memory. Each quantisation table is scaled by its own quality
// (0 counts as 1, above 100 as 100); copied EXIF data get the new dimensions when the size
// changed; a JFIF thumbnail is encoded at 90 for both tables. Nothing when a side is above
// 65500 pixels or libjpeg fails.
std::optional<QByteArray> encodeJpeg(const RgbRows& pixels, const JpegEncoding& encoding);

} // namespace glimmora
