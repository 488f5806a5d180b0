/*
 * Estimates a picture's saved quality by decoding it once and searching for the quality whose new
 * encoding of those pixels comes nearest the file's size on disk. The steps run in a fixed order:
 * find the format, decode, check that the format can aim at a file size, make an encoder for the
 * same path, then search.
 */
#include "QualityEstimate.h"

#include "PictureEncoder.h"

#include "catalogue/FormatRegistry.h"
#include "jpeg/TargetSizeSearch.h"

#include <QFileInfo>

namespace glimmora {

int estimateQuality(const QString& path, const FormatRegistry& formats, const std::atomic_bool* abort)
{
    const std::unique_ptr<PictureFormat> format = formats.createFor(path);
    if (!format)
        return qualityUnknown;
    format->setAbortFlag(abort);
    const std::optional<RgbPixels> pixels = format->decodeFile(path, QSize(), DecodeScale{}, false);
    if (!pixels)
        return qualityUnknown;
    // The decode comes before this check, so an unreadable file reports unknown even when its
    // format has no quality setting.
    if (!(format->capabilities() & FormatCapability::CanMeetFileSize))
        return qualityNotOffered;
    std::optional<PictureEncoder> encoder = PictureEncoder::forTarget(formats, path, path, false);
    if (!encoder)
        return qualityUnknown;
    // The abort flag is checked before each encoding, so a search stops between encodings.
    const auto encode = [&](int luminance, int chrominance) -> std::optional<QByteArray> {
        // A failed encoding ends the search.
        if (abort && *abort)
            return std::nullopt;
        return encoder->encode(*pixels, luminance, chrominance);
    };
    const std::optional<QualitySearchResult> found = searchQualityForSize(encode, QFileInfo(path).size(), false);
    // Only the luminance quality is reported.
    return found ? found->luminanceQuality : qualityUnknown;
}

} // namespace glimmora
