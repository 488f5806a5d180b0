/*
 * Implements the JPEG file format's operations by handing each one to a helper for JPEG headers,
 * segments and decoding. readHeader, decodeFile and decodeMemory record the picture's geometry in
 * geometry_, so later queries describe the last picture read. Decoding also passes on the object's
 * options_ and abort_.
 */
#include "JpegFormat.h"

#include "catalogue/SizeText.h"
#include "core/NumberText.h"
#include "jpeg/CommentSegment.h"
#include "jpeg/EmbeddedAudio.h"
#include "jpeg/ExifThumbnail.h"
#include "jpeg/IccProfile.h"
#include "jpeg/InformationText.h"
#include "jpeg/JpegHeader.h"
#include "jpeg/Orientation.h"
#include "jpeg/PictureDate.h"
#include "jpeg/PictureSummaryReader.h"
#include "jpeg/SegmentReader.h"

#include <algorithm>

namespace glimmora {

JpegQualities JpegQualities::fromProperties(const QString& properties)
{
    JpegQualities qualities;
    // An empty text keeps 90 and 90; otherwise the comma-separated parts are clamped, so parts
    // read as 120 and 40 give 100 and 40.
    if (properties.isEmpty())
        return qualities;
    const QStringList parts = properties.split(QLatin1Char(','));
    qualities.luminance = std::clamp(leadingDecimal(parts.value(0)), 0, 100);
    qualities.chrominance = std::clamp(leadingDecimal(parts.value(1)), 0, 100);
    return qualities;
}

QString JpegQualities::toProperties() const { return QStringLiteral("%1,%2").arg(luminance).arg(chrominance); }


QString JpegFileFormat::informationText(const QString& path, qint64 fileSize, const QString& modified)
{
    // The size goes in twice: in bytes, and divided by 1024 for the size text, so 5000 bytes show
    // as 4.
    return glimmora::informationText(path, readPictureSummary(path), {fileSize, sizeText(fileSize / 1024), modified});
}

QString JpegFileFormat::readInformation(const QString& path)
{
    return readPictureDataBlocks(path, false, false, true, false).commentText();
}

std::optional<PictureSummary> JpegFileFormat::readSummary(const QString& path)
{
    const PictureSummary summary = readPictureSummary(path);
    // An invalid summary becomes no value, so callers only test for presence.
    return summary.valid ? std::optional(summary) : std::nullopt;
}

bool JpegFileFormat::readHeader(const QString& path)
{
    const std::optional<JpegHeaderFacts> header = readJpegHeaderFacts(path);
    // On failure geometry_ keeps its previous values.
    if (!header)
        return false;
    geometry_.width = geometry_.fullWidth = header->width;
    geometry_.height = geometry_.fullHeight = header->height;
    geometry_.blockWidth = header->mcuWidth;
    geometry_.blockHeight = header->mcuHeight;
    return true;
}

std::optional<QByteArray> JpegFileFormat::embeddedAudio(const QString& path)
{
    FileSegmentSource source(path);
    return readEmbeddedAudio(source);
}

std::optional<QByteArray> JpegFileFormat::colourProfile(const QString& path) { return readIccProfile(path); }

bool JpegFileFormat::writeComment(const QString& path, const QString& comment)
{
    const QDateTime taken = readPictureDate(path);
    // A date that cannot be read is passed as none, and the outcome is reduced to a plain bool.
    return writeCommentSegment(path, comment, taken.isValid() ? std::optional(taken) : std::nullopt).ok();
}

int JpegFileFormat::writeOrientation(const QString& path, int value) { return glimmora::writeOrientation(path, value); }

int JpegFileFormat::readOrientation(const QString& path) { return glimmora::readOrientation(path); }

std::optional<RgbPixels> JpegFileFormat::decodeFile(const QString& path, QSize box, DecodeScale scale, bool enlarge)
{
    return keepDecoded(decodeJpegFile(path, {box, scale, enlarge, options_, abort_}));
}

std::optional<EmbeddedThumbnail> JpegFileFormat::embeddedThumbnail(const QString& path, bool checkAudio)
{
    DisplayThumbnail found = readDisplayThumbnail(path, checkAudio);
    // Gives a value even when no thumbnail was found; the second field is always empty.
    return EmbeddedThumbnail{std::move(found.jpeg), std::nullopt, found.orientation, found.hasAudio};
}

std::optional<RgbPixels> JpegFileFormat::decodeMemory(const QByteArray& bytes, QSize box, DecodeScale scale,
                                                      bool enlarge)
{
    return keepDecoded(decodeJpegMemory(bytes, {box, scale, enlarge, options_, abort_}));
}

std::optional<RgbPixels> JpegFileFormat::keepDecoded(std::optional<DecodedJpeg> decoded)
{
    // On failure all six geometry fields are zeroed, so no size from an earlier picture remains.
    geometry_ = decoded ? decoded->geometry : PictureGeometry{0, 0, 0, 0, 0, 0};
    if (!decoded)
        return std::nullopt;
    return std::move(decoded->pixels);
}

} // namespace glimmora
