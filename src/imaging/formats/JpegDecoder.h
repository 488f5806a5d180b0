#pragma once

#include "catalogue/PictureFormat.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <atomic>
#include <optional>

namespace glimmora {

// What a JPEG decode is asked for: a box to fit into (both sides at least 1, else no box), or
// else an explicit scale; whether a small picture may grow; and the options the pipeline set,
// among them the orientation flag, which decides whether the picture fits the box turned.
// A set abort flag (another thread may set it while the decode runs) ends the decode with nothing.
struct JpegDecodeRequest {
    QSize box;
    DecodeScale scale;
    bool enlarge = false;
    DecodeOptions options;
    const std::atomic_bool* abort = nullptr;
};

// Decoded pixels and what a PictureFormat reports about them: the size of the pixels, the full
// size of the picture in the file and its coding block size (the orientation is left at 1).
struct DecodedJpeg {
    RgbPixels pixels;
    PictureGeometry geometry;
};

// Decodes the first JPEG stream in the bytes that yields pixels: every place where the bytes
// FF D8 FF stand is tried in turn, so leading garbage is skipped and a broken main picture gives
// way to the next stream after it (usually the EXIF thumbnail); an aborted decode tries no further
// stream. libjpeg reduces the picture by a
// scale k/8 (k = 1..8, up to 16 when enlarging) chosen for the box. An embedded colour profile
// is applied to CMYK pictures always, to RGB ones when the options ask for it.
std::optional<DecodedJpeg> decodeJpegMemory(const QByteArray& bytes, const JpegDecodeRequest& request);

// The same for a whole file, which may end early: an end-of-picture marker is added behind it.
std::optional<DecodedJpeg> decodeJpegFile(const QString& path, const JpegDecodeRequest& request);

} // namespace glimmora
