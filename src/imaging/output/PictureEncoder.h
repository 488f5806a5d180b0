#pragma once

#include "catalogue/PictureFormat.h"
#include "jpeg/JpegEncoder.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace glimmora {

class FormatRegistry;

// Encodes pixels into the bytes of a file of the target's format, in memory, so that a search
// can measure its trials without touching the target; counts its encodings. JPEG is encoded
// here; every other format writes through its own writer into a scratch file beside the target.
class PictureEncoder {
public:
    // Nothing when no writable format is registered for the target's extension. A JPEG target
    // carries the picture data of segmentSource (none when it is empty or no JPEG), with the
    // orientation reset when the pixels were turned upright; without picture data it carries a
    // JFIF thumbnail when asked to.
    static std::optional<PictureEncoder> forTarget(const FormatRegistry& formats, const QString& target,
                                                   const QString& segmentSource, bool turnedUpright,
                                                   bool withJfifThumbnail = false);

    // Whether the format searches qualities for a file size (else only the picture's size).
    bool usesQualities() const;
    // Qualities 0 to 100, or -1 for the format's default.
    std::optional<QByteArray> encode(const RgbPixels& pixels, int luminanceQuality, int chrominanceQuality);
    int encodings() const { return encodings_; }

private:
    PictureEncoder(std::shared_ptr<PictureFormat> format, QString target) : format_(std::move(format)), target_(std::move(target)) {}

    std::optional<QByteArray> encodeAsJpeg(const RgbPixels& pixels, int luminanceQuality, int chrominanceQuality) const;
    std::optional<QByteArray> encodeThroughFormat(const RgbPixels& pixels, int luminanceQuality,
                                                  int chrominanceQuality) const;

    std::shared_ptr<PictureFormat> format_;
    QString target_;
    bool jpeg_ = false;
    bool turnedUpright_ = false;
    bool withJfifThumbnail_ = false;
    std::optional<EncoderSegments> segments_;
    int encodings_ = 0;
};

} // namespace glimmora
