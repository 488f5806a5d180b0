/*
 * Implements the JPEG format: it encodes pixels into JPEG bytes, reads a file's facts, comment,
 * audio and colour profile, rewrites files in place and decodes pictures. Encoding takes its
 * default qualities from the "L,C" properties text and carries the segments of a replaced file
 * when the caller hands them in. Every lossless operation goes through losslessTransform, which
 * checks the kind and builds the request for transformInPlace. Each decode passes through
 * keepDecoded, and readHeader also writes geometry_, so that member always describes the last
 * header read or decode. Rewrites go through writeReplacement, most with a picture date or an
 * earlier modification time to keep.
 */
#include "JpegFormat.h"

#include "imaging/resampling/AreaResampler.h"
#include "imaging/resampling/SizeRule.h"
#include "catalogue/SizeText.h"
#include "core/FileReplacement.h"
#include "core/NumberText.h"
#include "jpeg/CommentSegment.h"
#include "jpeg/EmbeddedAudio.h"
#include "jpeg/ExifThumbnail.h"
#include "jpeg/IccProfile.h"
#include "jpeg/InformationText.h"
#include "jpeg/JpegHeader.h"
#include "jpeg/LosslessTransform.h"
#include "jpeg/Orientation.h"
#include "jpeg/PictureDataRemoval.h"
#include "jpeg/PictureDate.h"
#include "jpeg/PictureSummaryReader.h"
#include "jpeg/SegmentReader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace glimmora {
namespace {

// A thumbnail is worth its bytes from this size on.
constexpr QSize smallestWithThumbnail(320, 240);
// The box a JFIF thumbnail is fitted into.
constexpr QSize jfifThumbnailBox(160, 120);

// A negative quality takes the fallback: -1 with a default of 90 gives 90, while 0 stays 0.
int qualityOr(int quality, int fallback) { return quality < 0 ? fallback : quality; }

// The picture fitted into 160 × 120 with its aspect kept; nothing for a small picture.
std::optional<PixelImage> jfifThumbnail(const PixelImage& picture)
{
    // A picture is skipped only when both sides are small, so a 400 × 100 panorama still gets a
    // thumbnail because its width reaches 320.
    if (picture.width < smallestWithThumbnail.width() && picture.height < smallestWithThumbnail.height())
        return std::nullopt;
    // Compares the picture's aspect with 160:120 by cross-multiplying in 64 bits so that large
    // sides cannot overflow: 1000 × 1000 gives 160000 ≥ 120000, so the height rules and the ratio
    // is 120/1000 (120 × 120); 4000 × 2000 gives 320000 < 480000, so the width rules at 160/4000
    // (160 × 80).
    const bool heightRules =
        qint64(picture.height) * jfifThumbnailBox.width() >= qint64(picture.width) * jfifThumbnailBox.height();
    const ScaleRatio ratio = heightRules ? ScaleRatio{jfifThumbnailBox.height(), picture.height}
                                         : ScaleRatio{jfifThumbnailBox.width(), picture.width};
    return resampleArea(picture, ratio);
}

// Describes the image for the encoder by its first row, its sides and its stride.
RgbRows rowsOf(const PixelImage& image) { return RgbRows{image.row(0), image.width, image.height, image.stride()}; }

} // namespace

std::optional<QByteArray> encodeJpegPicture(const RgbPixels& pixels, const JpegQualities& defaults,
                                            const JpegPictureEncoding& encoding)
{
    // The pixels are read as packed rows; when their bytes cannot hold every row, nothing is
    // encoded.
    const PixelImage picture{pixels.width, pixels.height, RowLayout::Packed, pixels.bytes};
    if (!holdsAllRows(picture))
        return std::nullopt;
    JpegEncoding jpeg;
    // Qualities of -1 from the caller fall back to the defaults parsed from the format's
    // properties.
    jpeg.luminanceQuality = qualityOr(encoding.luminanceQuality, defaults.luminance);
    jpeg.chrominanceQuality = qualityOr(encoding.chrominanceQuality, defaults.chrominance);
    jpeg.segments = encoding.segments;
    jpeg.resetsOrientation = encoding.resetsOrientation;
    // Segments take precedence: a picture carrying the picture data of the file it replaces never
    // gets a JFIF thumbnail, even when one was asked for.
    const std::optional<PixelImage> thumbnail =
        encoding.withJfifThumbnail && !encoding.segments ? jfifThumbnail(picture) : std::nullopt;
    // Declared outside the if so that the address stored in jpeg.jfifThumbnail stays valid until
    // encodeJpeg has run.
    const RgbRows thumbnailRows = thumbnail ? rowsOf(*thumbnail) : RgbRows{};
    if (thumbnail)
        jpeg.jfifThumbnail = &thumbnailRows;
    return encodeJpeg(rowsOf(picture), jpeg);
}

// An empty text keeps 90 and 90; otherwise each part is clamped to 0–100, so "150,40" gives 100
// and 40.
JpegQualities JpegQualities::fromProperties(const QString& properties)
{
    JpegQualities qualities;
    if (properties.isEmpty())
        return qualities;
    const QStringList parts = properties.split(QLatin1Char(','));
    qualities.luminance = std::clamp(leadingDecimal(parts.value(0)), 0, 100);
    qualities.chrominance = std::clamp(leadingDecimal(parts.value(1)), 0, 100);
    return qualities;
}

// Writes the same "L,C" form that fromProperties reads, e.g. "75,40".
QString JpegQualities::toProperties() const { return QStringLiteral("%1,%2").arg(luminance).arg(chrominance); }


QString JpegFileFormat::informationText(const QString& path, qint64 fileSize, const QString& modified)
{
    // The summary is passed on even when it is not valid; the file size goes in both as a number
    // and as text.
    return glimmora::informationText(path, readPictureSummary(path), {fileSize, fileSizeText(fileSize), modified});
}

QString JpegFileFormat::readInformation(const QString& path)
{
    // Only the comment text of the blocks read is handed back.
    return readPictureDataBlocks(path, false, false, true, false).commentText();
}

std::optional<PictureSummary> JpegFileFormat::readSummary(const QString& path)
{
    const PictureSummary summary = readPictureSummary(path);
    // A summary not marked valid counts as no summary.
    return summary.valid ? std::optional(summary) : std::nullopt;
}

bool JpegFileFormat::readHeader(const QString& path)
{
    const std::optional<JpegHeaderFacts> header = readJpegHeaderFacts(path);
    if (!header)
        return false;
    // A header read sets the full and the current sizes alike, with the MCU as the block; when the
    // header cannot be read, geometry_ is left untouched.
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
    // The comment is written together with the picture date that is to become the file's time.
    return writeCommentSegment(path, comment, pictureDateToKeep(path)).ok();
}

bool JpegFileFormat::rotateRight(const QString& path, int options)
{
    // Each operation below passes its TransformKind number to losslessTransform, which checks the
    // range and builds the request.
    return losslessTransform(path, int(TransformKind::RotateRight), options);
}

bool JpegFileFormat::rotateLeft(const QString& path, int options)
{
    return losslessTransform(path, int(TransformKind::RotateLeft), options);
}

bool JpegFileFormat::mirrorLeftRight(const QString& path, int options)
{
    return losslessTransform(path, int(TransformKind::MirrorLeftRight), options);
}

bool JpegFileFormat::mirrorTopBottom(const QString& path, int options)
{
    return losslessTransform(path, int(TransformKind::MirrorTopBottom), options);
}

bool JpegFileFormat::mirrorMainDiagonal(const QString& path, int options)
{
    return losslessTransform(path, int(TransformKind::MirrorMainDiagonal), options);
}

bool JpegFileFormat::mirrorSubDiagonal(const QString& path, int options)
{
    return losslessTransform(path, int(TransformKind::MirrorSubDiagonal), options);
}

bool JpegFileFormat::makeGreyscale(const QString& path, int options)
{
    return losslessTransform(path, int(TransformKind::Greyscale), options);
}

bool JpegFileFormat::removePictureData(const QString& path, int)
{
    if (isWriteProtected(path))
        return false;
    // The time is taken before anything is written, so the stripped file can keep the old
    // modification time.
    const QDateTime lastWrite = QFileInfo(path).lastModified();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A read error fails the call before anything is written.
    if (file.error() != QFileDevice::NoError)
        return false;
    MemorySegmentSource source(bytes);
    const std::optional<QByteArray> stripped = withoutPictureData(source);
    // A file without picture data would only be written anew as it is.
    return stripped && *stripped != bytes && writeReplacement(path, *stripped, lastWrite).ok();
}

int JpegFileFormat::writeOrientation(const QString& path, int value) { return glimmora::writeOrientation(path, value); }

int JpegFileFormat::readOrientation(const QString& path) { return glimmora::readOrientation(path); }

bool JpegFileFormat::losslessCopy(const QString& source, const QString& target, QRect area, int options)
{
    // A crop with no operation; the orientation of 1 passed below leaves the picture as it stands.
    const TransformRequest crop{TransformOperation::None, false, area};
    // Qt's canonicalFilePath is empty for a file that does not exist, so a new target never
    // matches an existing source and is written as a copy.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return transformInPlace(source, crop, options != 0, 1).ok();
    return transformJpegFile(source, target, crop, options != 0, 1).ok();
}

bool JpegFileFormat::losslessTransform(const QString& path, int kind, int options)
{
    // Only numbers from RotateRight to AutoRotate are accepted; RemovePictureData lies within that
    // range and goes to its own method.
    if (kind < int(TransformKind::RotateRight) || kind > int(TransformKind::AutoRotate))
        return false;
    const TransformKind asked = TransformKind(kind);
    if (asked == TransformKind::RemovePictureData)
        return removePictureData(path, options);
    // An orientation whose operation is None, such as an already upright 1, fails without touching
    // the file; otherwise the empty request leaves the operation to the orientation passed in.
    if (asked == TransformKind::AutoRotate) {
        // Without an operation the transformation takes it from the orientation handed in.
        const int orientation = readOrientation(path);
        return operationForOrientation(orientation) != TransformOperation::None
            && transformInPlace(path, {}, options != 0, orientation).ok();
    }
    // Only the Greyscale kind sets the greyscale flag; every other kind supplies just its
    // operation.
    const TransformRequest request{transformKindInfo(asked).operation, asked == TransformKind::Greyscale, {}};
    return transformInPlace(path, request, options != 0, 1).ok();
}

std::optional<RgbPixels> JpegFileFormat::decodeFile(const QString& path, QSize box, DecodeScale scale, bool enlarge)
{
    // The decode uses the format's options_ and abort_, and keepDecoded records the decode's
    // geometry.
    return keepDecoded(decodeJpegFile(path, {box, scale, enlarge, options_, abort_}));
}

std::optional<EmbeddedThumbnail> JpegFileFormat::embeddedThumbnail(const QString& path, bool checkAudio)
{
    DisplayThumbnail found = readDisplayThumbnail(path, checkAudio);
    // A value is returned every time, so an absent thumbnail shows up only through the contents of
    // found.
    return EmbeddedThumbnail{std::move(found.jpeg), std::nullopt, found.orientation, found.hasAudio};
}

std::optional<RgbPixels> JpegFileFormat::decodeMemory(const QByteArray& bytes, QSize box, DecodeScale scale,
                                                      bool enlarge)
{
    return keepDecoded(decodeJpegMemory(bytes, {box, scale, enlarge, options_, abort_}));
}

bool JpegFormat::writeFile(const QString& path, const RgbPixels& pixels, int luminanceQuality,
                           int chrominanceQuality, bool flag)
{
    // Only an existing file is carried over, and only when the flag is off; PictureEncoder's
    // scratch writes pass true so they never read their own scratch file.
    const bool carries = !flag && QFileInfo::exists(path);
    const std::optional<EncoderSegments> segments = carries ? readFileEncoderSegments(path) : std::nullopt;
    JpegPictureEncoding encoding;
    encoding.luminanceQuality = luminanceQuality;
    encoding.chrominanceQuality = chrominanceQuality;
    // Points into the local segments, which stay alive until encodeJpegPicture has returned.
    encoding.segments = segments ? &*segments : nullptr;
    const std::optional<QByteArray> bytes =
        encodeJpegPicture(pixels, JpegQualities::fromProperties(properties()), encoding);
    if (!bytes)
        return false;
    // The picture date is kept only when the old file was carried; when the encoding fails, the
    // file is never touched.
    return writeReplacement(path, *bytes, carries ? pictureDateToKeep(path) : std::nullopt).ok();
}

std::optional<RgbPixels> JpegFileFormat::keepDecoded(std::optional<DecodedJpeg> decoded)
{
    // After a failure the sizes are set to zero so that the previous decode's sizes do not linger.
    geometry_ = decoded ? decoded->geometry : PictureGeometry{0, 0, 0, 0, 0, 0};
    if (!decoded)
        return std::nullopt;
    return std::move(decoded->pixels);
}

} // namespace glimmora
