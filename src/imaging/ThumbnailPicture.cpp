/*
 * Decodes a thumbnail from the small picture embedded in the file when a usable one is there, and
 * from the file itself through ViewPicture otherwise, with the format in its fast mode. decode
 * also finds the audio marker, and a thumbnail JPEG decoded apart from a JPEG format leaves its
 * geometry in separateGeometry_ for finish. draw and drawError place their picture centred in the
 * box.
 */
#include "ThumbnailPicture.h"

#include "JpegDecoder.h"
#include "JpegFormat.h"
#include "PixelImageConversion.h"
#include "PlaceholderPictures.h"
#include "catalogue/CompanionFiles.h"
#include "jpeg/ExifThumbnail.h"

#include <QFile>
#include <QPainter>

#include <algorithm>

namespace glimmora {
namespace {

bool hasSize(const RgbPixels& pixels) { return pixels.width > 0 && pixels.height > 0 && !pixels.bytes.isEmpty(); }

} // namespace

ThumbnailPicture::ThumbnailPicture()
{
    setPreShrinkAllowance({1, 1});
}

std::optional<RgbPixels> ThumbnailPicture::decode(PictureFormat& format)
{
    // Reset on each load, so the geometry of an earlier thumbnail never reaches finish.
    separateGeometry_.reset();
    format.options().fastDecode = true;
    const std::optional<EmbeddedThumbnail> thumbnail = format.embeddedThumbnail(path_, checksAudio_);
    audioMarker_ = findAudioMarker(thumbnail);
    if (thumbnail) {
        if (std::optional<RgbPixels> decoded = decodeThumbnail(format, *thumbnail))
            return decoded;
    }
    return decodePictureItself(format);
}

std::optional<RgbPixels> ThumbnailPicture::decodeThumbnail(PictureFormat& format, const EmbeddedThumbnail& thumbnail)
{
    // An orientation outside 1 to 8, or one the picture is set to ignore, becomes 1.
    const bool known = thumbnail.orientation >= 1 && thumbnail.orientation <= 8;
    orientation_ = honoursOrientation() && known ? thumbnail.orientation : 1;
    // When the thumbnail fails and the file is decoded instead, ViewPicture::decode sets
    // orientation_ again from the file.
    format.options().orientation = orientation_;
    if (thumbnail.pixels && hasSize(*thumbnail.pixels))
        return thumbnail.pixels;
    // With neither ready pixels nor JPEG bytes, decode goes on to the file itself.
    if (thumbnail.jpeg.isEmpty())
        return std::nullopt;
    return decodeThumbnailJpeg(format, thumbnail.jpeg);
}

std::optional<RgbPixels> ThumbnailPicture::decodeThumbnailJpeg(PictureFormat& format, QByteArray jpeg)
{
    jpeg = endedWithEndOfPicture(std::move(jpeg));
    // A JPEG picture's own format decodes its thumbnail, in the fast mode it is in.
    if (auto* jpegFormat = dynamic_cast<JpegFileFormat*>(&format))
        return jpegFormat->decodeMemory(jpeg, box_, {}, false);
    DecodeOptions normalMode = format.options();
    normalMode.fastDecode = false;
    std::optional<DecodedJpeg> decoded = decodeJpegMemory(jpeg, {box_, {}, false, normalMode});
    if (!decoded)
        return std::nullopt;
    // A JPEG format reports the geometry itself; this separate decode does not, so its geometry is
    // kept for finish.
    separateGeometry_ = decoded->geometry;
    return std::move(decoded->pixels);
}

std::optional<RgbPixels> ThumbnailPicture::decodePictureItself(PictureFormat& format)
{
    return ViewPicture::decode(format);
}

AudioMarker ThumbnailPicture::findAudioMarker(const std::optional<EmbeddedThumbnail>& thumbnail) const
{
    if (!checksAudio_)
        return AudioMarker::None;
    // A companion audio file wins over audio embedded in the file.
    if (!audioCompanionPath(path_).isEmpty())
        return AudioMarker::Companion;
    return thumbnail && thumbnail->hasAudio ? AudioMarker::Embedded : AudioMarker::None;
}

void ThumbnailPicture::finish()
{
    if (separateGeometry_) {
        // Set before ViewPicture::finish, so straighten exchanges the thumbnail's sizes rather
        // than those the format reported.
        fullSize_ = QSize(separateGeometry_->fullWidth, separateGeometry_->fullHeight);
        blockSize_ = QSize(separateGeometry_->blockWidth, separateGeometry_->blockHeight);
    }
    ViewPicture::finish();
}

QPoint ThumbnailPicture::centredTopLeft(QSize picture) const
{
    // Integer halving rounds down, and a side larger than the box starts at the corner: box 80 ×
    // 80 and picture 61 × 100 give an offset of (9, 0).
    return origin() + QPoint(std::max(0, (box_.width() - picture.width()) / 2),
                             std::max(0, (box_.height() - picture.height()) / 2));
}

void ThumbnailPicture::drawError()
{
    QFile file(path_);
    if (!surface_ || !file.open(QIODevice::ReadOnly))
        return;
    const QImage& sign = unreadablePictureSign();
    surface_->drawImage(centredTopLeft(sign.size()), sign);
}

bool ThumbnailPicture::draw()
{
    if (pixels_.bytes.isEmpty())
        return false;
    // Zero sides mean finish found no fit: the load still succeeds, with nothing drawn.
    if (!surface_ || pixels_.width == 0 || pixels_.height == 0)
        return true;
    surface_->drawImage(centredTopLeft(size()), toQImage(pixels_));
    return true;
}

} // namespace glimmora
