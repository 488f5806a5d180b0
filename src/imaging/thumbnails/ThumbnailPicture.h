#pragma once

#include "imaging/caches/ViewPicture.h"
#include "core/Outcome.h"

#include <optional>

namespace glimmora {

class FreedesktopThumbnails;

// Where the pixels of a thumbnail came from.
enum class ThumbnailSource {
    Embedded,     // the small picture stored in the file
    SharedCache,  // the thumbnail cache that desktop programs share
    Decoded,      // the picture itself
};

// The picture of a thumbnail: the small picture that cameras store inside the file when there is
// one, else the shared thumbnail cache's when it is given one, else the file itself, fitted into
// the box by nearest neighbour alone and decoded in the fast mode. A load also finds the
// picture's audio marker when it checks for sound.
class ThumbnailPicture : public ViewPicture {
public:
    ThumbnailPicture();

    // The thumbnail cache desktop programs share, or none (the default; also while the setting
    // UseSharedThumbnailCache is off). A picture whose file gives no thumbnail of its own is looked
    // up there before it is decoded, and a decoded one is put there for next time. The cache holds
    // upright thumbnails, so only a picture that honours the orientation flag uses it. The cache
    // object must outlive the loads.
    void setSharedCache(const FreedesktopThumbnails* cache) { sharedCache_ = cache; }

    // What the last decode found; a load the picture cache serves decodes nothing and leaves
    // them as they were.
    ThumbnailSource source() const { return source_; }
    // Why the last decode could not put its thumbnail into the shared cache (a full disk, a
    // cache folder that cannot be written); success when it did or had nothing to put there. The
    // picture itself loads all the same.
    const Outcome& sharedCacheStore() const { return sharedCacheStore_; }

protected:
    std::optional<RgbPixels> decode(PictureFormat& format) override;
    void finish() override;
    // The sign of an unreadable picture, centred in the box, when the file is there to read.
    void drawError() override;
    // The picture at its own size, centred in the box. Without a surface the picture is only
    // computed (for a tile), which succeeds.
    bool draw() override;

    // The picture file itself, fitted into the box: the way when the file has no thumbnail or
    // its thumbnail does not decode.
    virtual std::optional<RgbPixels> decodePictureItself(PictureFormat& format);

private:
    std::optional<RgbPixels> decodeThumbnail(PictureFormat& format, const EmbeddedThumbnail& thumbnail);
    std::optional<RgbPixels> decodeThumbnailJpeg(PictureFormat& format, QByteArray jpeg);
    // The way of a picture whose file gives no thumbnail: the shared cache, else the picture.
    std::optional<RgbPixels> decodeWithoutThumbnail(PictureFormat& format);
    bool sharesThumbnailOf(const PictureFormat& format) const;
    std::optional<RgbPixels> sharedThumbnail();
    // The picture decoded at least as large as the shared cache keeps its thumbnails, which are
    // stored from it; finish() still fits it into the box.
    std::optional<RgbPixels> decodeForSharedCache(PictureFormat& format);
    Outcome storeSharedThumbnail(const RgbPixels& decoded) const;
    AudioMarker findAudioMarker(const std::optional<EmbeddedThumbnail>& thumbnail) const;
    // Where a picture of this size is drawn: centred in the box, but never before its corner.
    QPoint centredTopLeft(QSize picture) const;

    // The sizes of a thumbnail decoded apart from the picture's format, which therefore does not
    // know them.
    std::optional<PictureGeometry> separateGeometry_;
    const FreedesktopThumbnails* sharedCache_ = nullptr;
    ThumbnailSource source_ = ThumbnailSource::Decoded;
    Outcome sharedCacheStore_ = Outcome::success();
};

} // namespace glimmora
