/*
 * Loads the picture shown as a thumbnail, trying three sources in turn: the small picture stored
 * in the file, then the shared desktop thumbnail cache, then the file itself decoded in the fast
 * mode. decode() records in source_ which source served, and in sharedCacheStore_ whether a
 * freshly decoded picture could be stored back into the shared cache. Sizes that the picture's
 * format cannot know, because the pixels were decoded apart from it, are kept in
 * separateGeometry_. finish() hands those sizes to ViewPicture before it fits the picture, so it
 * must run after decode(). draw() and drawError() then centre the result, or the sign of an
 * unreadable file, in the box.
 */
#include "ThumbnailPicture.h"

#include "FreedesktopThumbnails.h"
#include "imaging/formats/JpegDecoder.h"
#include "imaging/formats/JpegFormat.h"
#include "imaging/formats/Mp3Format.h"
#include "imaging/pixels/PixelImageConversion.h"
#include "imaging/pixels/PixelOperations.h"
#include "PlaceholderPictures.h"
#include "catalogue/CompanionFiles.h"
#include "jpeg/ExifThumbnail.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace glimmora {
namespace {

// A size of zero or an empty byte array counts as no pixels, so decodeThumbnail falls through to
// the thumbnail's JPEG stream.
bool hasSize(const RgbPixels& pixels) { return pixels.width > 0 && pixels.height > 0 && !pixels.bytes.isEmpty(); }

// The thumbnails of the list and the preview strip fit into the shared cache's normal size.
constexpr ThumbnailSize sharedSize = ThumbnailSize::Normal;

// A cached thumbnail as a decoder would deliver it; transparent parts (other programs keep
// those) show the background.
RgbPixels toRgbPixels(const QImage& thumbnail, QRgb background)
{
    // Painting onto an RGB888 image filled with the background flattens any alpha, so transparent
    // parts take the background colour.
    QImage opaque(thumbnail.size(), QImage::Format_RGB888);
    opaque.fill(QColor::fromRgb(background));
    QPainter painter(&opaque);
    painter.drawImage(0, 0, thumbnail);
    painter.end();
    // The copy goes row by row because QImage pads each scan line to a multiple of four bytes,
    // while RgbPixels rows are packed. For example, a width of 5 gives 15 bytes of pixels against
    // a 16-byte scan line.
    const qsizetype rowBytes = qsizetype(opaque.width()) * 3;
    RgbPixels pixels{opaque.width(), opaque.height(), QByteArray(rowBytes * opaque.height(), Qt::Uninitialized)};
    for (int y = 0; y < opaque.height(); ++y)
        std::memcpy(pixels.bytes.data() + rowBytes * y, opaque.constScanLine(y), size_t(rowBytes));
    return pixels;
}

// Swaps the box of a picture for the time of one decode.
class BoxForDecode {
public:
    // std::exchange installs decodeBox and keeps the old box, and the destructor puts it back on
    // every way out of the scope. Copying is deleted so that the box is restored only once.
    BoxForDecode(QSize& box, QSize decodeBox) : box_(box), ownBox_(std::exchange(box, decodeBox)) {}
    ~BoxForDecode() { box_ = ownBox_; }
    BoxForDecode(const BoxForDecode&) = delete;
    BoxForDecode& operator=(const BoxForDecode&) = delete;

private:
    QSize& box_;
    QSize ownBox_;
};

} // namespace

ThumbnailPicture::ThumbnailPicture()
{
    setPreShrinkAllowance({1, 1});
}

std::optional<RgbPixels> ThumbnailPicture::decode(PictureFormat& format)
{
    // These fields are reset on each decode so that a geometry or store failure left by an earlier
    // file does not carry over.
    separateGeometry_.reset();
    sharedCacheStore_ = Outcome::success();
    format.options().fastDecode = true;
    const std::optional<EmbeddedThumbnail> thumbnail = format.embeddedThumbnail(path_, checksAudio_);
    // The audio marker is found before any decode, so it is set even when the thumbnail fails to
    // decode and the picture itself is used.
    audioMarker_ = findAudioMarker(thumbnail);
    if (thumbnail) {
        // A stored thumbnail that does not decode is not final: the code goes on to the cache or
        // the full picture.
        if (std::optional<RgbPixels> decoded = decodeThumbnail(format, *thumbnail)) {
            source_ = ThumbnailSource::Embedded;
            return decoded;
        }
    }
    return decodeWithoutThumbnail(format);
}

std::optional<RgbPixels> ThumbnailPicture::decodeWithoutThumbnail(PictureFormat& format)
{
    // Decoded is set first and is overwritten only when the cache serves the picture.
    source_ = ThumbnailSource::Decoded;
    if (!sharesThumbnailOf(format))
        return decodePictureItself(format);
    if (std::optional<RgbPixels> cached = sharedThumbnail()) {
        source_ = ThumbnailSource::SharedCache;
        return cached;
    }
    // A failed store is only recorded in sharedCacheStore_; the decoded picture is returned either
    // way.
    std::optional<RgbPixels> decoded = decodeForSharedCache(format);
    // A decode given up on request may have stopped halfway.
    if (decoded && !format.isAborted())
        sharedCacheStore_ = storeSharedThumbnail(*decoded);
    return decoded;
}

// A placeholder is no thumbnail of its file: other programs must not show it.
bool ThumbnailPicture::sharesThumbnailOf(const PictureFormat& format) const
{
    // The cache holds upright pictures, so a picture that ignores its orientation flag must not
    // read from it or write to it.
    return sharedCache_ && honoursOrientation() && !dynamic_cast<const Mp3Format*>(&format);
}

std::optional<RgbPixels> ThumbnailPicture::sharedThumbnail()
{
    // A box larger than the cached thumbnails would show a smaller picture than a decode does.
    const QSize sharedBox = FreedesktopThumbnails::box(sharedSize);
    // If the shared box were, say, 128×128, a box of 200×150 is wider and skips the cache. A
    // decode then fills the larger box instead of showing the smaller cached picture.
    if (box_.width() > sharedBox.width() || box_.height() > sharedBox.height())
        return std::nullopt;
    const std::optional<QImage> cached = sharedCache_->find(path_, sharedSize);
    if (!cached || cached->isNull())
        return std::nullopt;
    // Cached thumbnails stand upright; their size is all that is known of the picture.
    orientation_ = 1;
    // The cached size is all that is known, so it serves as both the full size and the block size.
    separateGeometry_ = PictureGeometry{cached->width(), cached->height(), cached->width(), cached->height(), 1, 1, 1};
    return toRgbPixels(*cached, background_);
}

std::optional<RgbPixels> ThumbnailPicture::decodeForSharedCache(PictureFormat& format)
{
    // expandedTo takes the larger value of each side. With a shared box of, say, 128×128, a box of
    // 100×60 becomes 128×128 for this one decode, and the original box is back before finish()
    // fits the picture.
    const BoxForDecode larger(box_, box_.expandedTo(FreedesktopThumbnails::box(sharedSize)));
    return decodePictureItself(format);
}

Outcome ThumbnailPicture::storeSharedThumbnail(const RgbPixels& decoded) const
{
    // The pixels are turned by the orientation the decode left in orientation_, so the cache
    // receives an upright picture.
    PixelImage upright{decoded.width, decoded.height, RowLayout::Packed, decoded.bytes};
    if (!applyOrientation(upright, orientation_))
        return Outcome::failure(QStringLiteral("Not enough memory to turn the thumbnail of \"%1\".").arg(path_));
    return sharedCache_->store(path_, toQImage(upright), sharedSize);
}

std::optional<RgbPixels> ThumbnailPicture::decodeThumbnail(PictureFormat& format, const EmbeddedThumbnail& thumbnail)
{
    // Orientation values outside 1 to 8, or any value in a picture that does not honour the flag,
    // fall back to 1 (upright). The format's options get the same value, so its decoder turns the
    // thumbnail.
    const bool known = thumbnail.orientation >= 1 && thumbnail.orientation <= 8;
    orientation_ = honoursOrientation() && known ? thumbnail.orientation : 1;
    format.options().orientation = orientation_;
    // Pixels that come ready with the thumbnail are used as they are, ahead of its JPEG stream.
    if (thumbnail.pixels && hasSize(*thumbnail.pixels))
        return thumbnail.pixels;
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
    // Other formats decode the stream with the plain JPEG decoder, with fast mode switched off in
    // a copy of the options. The format never sees the sizes this decode finds, so they go into
    // separateGeometry_.
    DecodeOptions normalMode = format.options();
    normalMode.fastDecode = false;
    std::optional<DecodedJpeg> decoded = decodeJpegMemory(jpeg, {box_, {}, false, normalMode});
    if (!decoded)
        return std::nullopt;
    separateGeometry_ = decoded->geometry;
    return std::move(decoded->pixels);
}

std::optional<RgbPixels> ThumbnailPicture::decodePictureItself(PictureFormat& format)
{
    // The full file is decoded through the base class, into whatever box is current at the time,
    // including the larger box set by BoxForDecode.
    return ViewPicture::decode(format);
}

AudioMarker ThumbnailPicture::findAudioMarker(const std::optional<EmbeddedThumbnail>& thumbnail) const
{
    if (!checksAudio_)
        return AudioMarker::None;
    // A companion audio file wins over the sound flag of the stored thumbnail.
    if (!audioCompanionPath(path_).isEmpty())
        return AudioMarker::Companion;
    return thumbnail && thumbnail->hasAudio ? AudioMarker::Embedded : AudioMarker::None;
}

void ThumbnailPicture::finish()
{
    // Sizes known only from a separate thumbnail decode replace the format's before the base class
    // fits the picture.
    if (separateGeometry_) {
        fullSize_ = QSize(separateGeometry_->fullWidth, separateGeometry_->fullHeight);
        blockSize_ = QSize(separateGeometry_->blockWidth, separateGeometry_->blockHeight);
    }
    ViewPicture::finish();
}

QPoint ThumbnailPicture::centredTopLeft(QSize picture) const
{
    // For an 80×80 box, a 60×40 picture starts at (10, 20). A side larger than the box clamps to 0
    // and starts at the box's corner.
    return origin() + QPoint(std::max(0, (box_.width() - picture.width()) / 2),
                             std::max(0, (box_.height() - picture.height()) / 2));
}

void ThumbnailPicture::drawError()
{
    // A file that cannot be opened draws nothing, so a missing file shows an empty box rather than
    // the unreadable sign.
    QFile file(path_);
    if (!surface_ || !file.open(QIODevice::ReadOnly))
        return;
    const QImage& sign = unreadablePictureSign();
    surface_->drawImage(centredTopLeft(sign.size()), sign);
}

bool ThumbnailPicture::draw()
{
    // No bytes at all means the load failed. Pixels without a size, or a missing surface, still
    // count as drawn.
    if (pixels_.bytes.isEmpty())
        return false;
    if (!surface_ || pixels_.width == 0 || pixels_.height == 0)
        return true;
    surface_->drawImage(centredTopLeft(size()), toQImage(pixels_));
    return true;
}

} // namespace glimmora
