#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>

#include <optional>

namespace glimmora {

// How many pixels the decoding of embedded pictures may still produce. A picture's frame header
// can claim any size in a few bytes, and libjpeg fills missing data with grey, so without a limit
// a hostile file could ask for gigabytes and minutes of decoding.
class PixelAllowance {
public:
    // Enough for a few dozen camera previews.
    static constexpr qint64 perFile = 16 * 1024 * 1024;

    explicit PixelAllowance(qint64 pixels = perFile) : remaining_(pixels) {}

    // Takes the pixels of a width × height picture when that many are left.
    bool take(qint64 width, qint64 height);

private:
    qint64 remaining_;
};

// The JPEG picture at the start of the bytes, when libjpeg can decode it and the allowance holds
// its pixels.
std::optional<QImage> decodeEmbeddedJpeg(QByteArrayView bytes, PixelAllowance& allowance);

// The JPEG pictures that start anywhere after the first byte of a segment (thumbnails and
// previews that cameras store in APP segments), found from the end backwards. The data are the
// whole segment followed by FF D9, which ends a picture that runs to the segment's end. Pictures
// that libjpeg cannot decode are skipped.
QList<QImage> findEmbeddedJpegs(const QByteArray& segmentData, PixelAllowance& allowance);

// Where the last embedded JPEG starts in some bytes and how long it is (through the first FF D9
// after its start).
struct EmbeddedJpegRange {
    qsizetype start = 0;
    qsizetype length = 0;
};
std::optional<EmbeddedJpegRange> findLastEmbeddedJpeg(QByteArrayView bytes);

} // namespace glimmora
