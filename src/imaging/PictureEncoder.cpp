/*
 * Encodes pixels into the bytes of a target file's format. forTarget builds an encoder only for
 * writable targets. JPEG targets go through encodeJpeg with qualities and the segments read from a
 * source file. Other formats write a scratch file through their own writer, and the encoder reads
 * it back.
 */
#include "PictureEncoder.h"

#include "JpegFormat.h"

#include "catalogue/FormatRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace glimmora {
namespace {

std::optional<EncoderSegments> segmentsOf(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty path or an unreadable file means no segments.
    return readEncoderSegments(file.readAll());
}

int qualityOr(int quality, int fallback) { return quality < 0 ? fallback : quality; }

} // namespace

std::optional<PictureEncoder> PictureEncoder::forTarget(const FormatRegistry& formats, const QString& target,
                                                        const QString& segmentSource, bool turnedUpright)
{
    if (!formats.isWritablePicture(target))
        return std::nullopt;
    std::shared_ptr<PictureFormat> format = formats.createFor(target);
    if (!format)
        return std::nullopt;
    PictureEncoder encoder(std::move(format), target);
    // Decides once which of the two paths encode() takes.
    encoder.jpeg_ = formats.sameFormat(target, QStringLiteral(".jpg"));
    encoder.turnedUpright_ = turnedUpright;
    if (encoder.jpeg_)
        encoder.segments_ = segmentsOf(segmentSource);
    return encoder;
}

bool PictureEncoder::usesQualities() const { return format_->capabilities() & FormatCapability::CanMeetFileSize; }

std::optional<QByteArray> PictureEncoder::encode(const RgbPixels& pixels, int luminanceQuality, int chrominanceQuality)
{
    // Counted before encoding, so failed attempts count too.
    ++encodings_;
    return jpeg_ ? encodeAsJpeg(pixels, luminanceQuality, chrominanceQuality)
                 : encodeThroughFormat(pixels, luminanceQuality, chrominanceQuality);
}

std::optional<QByteArray> PictureEncoder::encodeAsJpeg(const RgbPixels& pixels, int luminanceQuality,
                                                       int chrominanceQuality) const
{
    // Needs three bytes per pixel with no row padding: 100 by 50 pixels needs at least 15000
    // bytes.
    if (pixels.bytes.size() < qint64(pixels.width) * 3 * pixels.height)
        return std::nullopt;
    const JpegQualities defaults = JpegQualities::fromProperties(format_->properties());
    JpegEncoding encoding;
    // A negative quality takes the format's default: -1 with properties "75,60" gives 75.
    encoding.luminanceQuality = qualityOr(luminanceQuality, defaults.luminance);
    encoding.chrominanceQuality = qualityOr(chrominanceQuality, defaults.chrominance);
    encoding.segments = segments_ ? &*segments_ : nullptr;
    encoding.resetsOrientation = turnedUpright_;
    const RgbRows rows{reinterpret_cast<const uchar*>(pixels.bytes.constData()), pixels.width, pixels.height,
                       qint64(pixels.width) * 3};
    return encodeJpeg(rows, encoding);
}

std::optional<QByteArray> PictureEncoder::encodeThroughFormat(const RgbPixels& pixels, int luminanceQuality,
                                                              int chrominanceQuality) const
{
    // The scratch file keeps the target's extension: writers may choose their encoding by it.
    const QFileInfo target(target_);
    // Created in the target's folder; QTemporaryFile deletes it when scratch goes out of scope.
    QTemporaryFile scratch(target.absolutePath() + QStringLiteral("/.glimmora-XXXXXX.") + target.suffix());
    if (!scratch.open())
        return std::nullopt;
    // Closed so the writer can open it by name, while the name stays reserved until scratch is
    // destroyed.
    scratch.close();
    if (!format_->writeFile(scratch.fileName(), pixels, luminanceQuality, chrominanceQuality, true))
        return std::nullopt;
    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return std::nullopt;
    return written.readAll();
}

} // namespace glimmora
