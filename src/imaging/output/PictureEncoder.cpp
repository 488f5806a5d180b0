/*
 * Encodes pixels into the bytes of a target's format without touching the target. forTarget checks
 * the registry, builds the format object and, for a JPEG target, reads the segments of the source
 * once so that every later encoding reuses them. Each encode call is counted and goes either to
 * encodeJpegPicture or through the format's own writer into a scratch file whose bytes are then
 * read back.
 */
#include "PictureEncoder.h"

#include "imaging/formats/JpegFormat.h"

#include "catalogue/FormatRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace glimmora {

std::optional<PictureEncoder> PictureEncoder::forTarget(const FormatRegistry& formats, const QString& target,
                                                        const QString& segmentSource, bool turnedUpright,
                                                        bool withJfifThumbnail)
{
    // Nothing when the target is not a writable picture or no format object can be made for it.
    if (!formats.isWritablePicture(target))
        return std::nullopt;
    std::shared_ptr<PictureFormat> format = formats.createFor(target);
    if (!format)
        return std::nullopt;
    PictureEncoder encoder(std::move(format), target);
    // A target counts as JPEG when the registry gives it the same format as ".jpg".
    encoder.jpeg_ = formats.sameFormat(target, QStringLiteral(".jpg"));
    encoder.turnedUpright_ = turnedUpright;
    encoder.withJfifThumbnail_ = withJfifThumbnail;
    // Segments are read only for a JPEG target with a source; when reading them fails, the JPEG is
    // written without picture data.
    if (encoder.jpeg_ && !segmentSource.isEmpty())
        encoder.segments_ = readFileEncoderSegments(segmentSource);
    return encoder;
}

bool PictureEncoder::usesQualities() const { return format_->capabilities() & FormatCapability::CanMeetFileSize; }

std::optional<QByteArray> PictureEncoder::encode(const RgbPixels& pixels, int luminanceQuality, int chrominanceQuality)
{
    // Every attempt counts, including those that fail.
    ++encodings_;
    return jpeg_ ? encodeAsJpeg(pixels, luminanceQuality, chrominanceQuality)
                 : encodeThroughFormat(pixels, luminanceQuality, chrominanceQuality);
}

std::optional<QByteArray> PictureEncoder::encodeAsJpeg(const RgbPixels& pixels, int luminanceQuality,
                                                       int chrominanceQuality) const
{
    JpegPictureEncoding encoding;
    encoding.luminanceQuality = luminanceQuality;
    encoding.chrominanceQuality = chrominanceQuality;
    encoding.segments = segments_ ? &*segments_ : nullptr;
    encoding.resetsOrientation = turnedUpright_;
    encoding.withJfifThumbnail = withJfifThumbnail_;
    return encodeJpegPicture(pixels, JpegQualities::fromProperties(format_->properties()), encoding);
}

std::optional<QByteArray> PictureEncoder::encodeThroughFormat(const RgbPixels& pixels, int luminanceQuality,
                                                              int chrominanceQuality) const
{
    // The scratch file keeps the target's extension: writers may choose their encoding by it.
    const QFileInfo target(target_);
    // QTemporaryFile replaces the XXXXXX with a unique part and removes the file when scratch goes
    // out of scope.
    QTemporaryFile scratch(target.absolutePath() + QStringLiteral("/.glimmora-XXXXXX.") + target.suffix());
    if (!scratch.open())
        return std::nullopt;
    // Closed before the format writes to it by name; the flag is true, so a JPEG writer never
    // carries over the scratch file's picture data.
    scratch.close();
    if (!format_->writeFile(scratch.fileName(), pixels, luminanceQuality, chrominanceQuality, true))
        return std::nullopt;
    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return std::nullopt;
    return written.readAll();
}

} // namespace glimmora
