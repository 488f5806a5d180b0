#pragma once

#include "CacheCapacities.h"
#include "PictureCache.h"
#include "imaging/pixels/PixelBuffer.h"

#include <QPoint>

namespace glimmora {

// Sound that belongs to a picture, as the thumbnail lists mark it.
enum class AudioMarker {
    None = 0,
    Embedded = 1,   // audio data inside the picture file
    Companion = 2,  // an audio file beside the picture with the same name
};

// The picture of the views, the preview pane and the thumbnail loaders: straightened by its
// orientation flag, fitted into the box (thinned by nearest neighbour to about one and a half
// times the box, then averaged down), turned into the display layout (B, G, R, bottom row first,
// rows padded to 4 bytes) with gamma and the display profile, and drawn centred in the box.
class ViewPicture : public PixelBuffer {
public:
    // Enters the table of live pictures, which tells it of changed files from then on.
    ViewPicture();
    ~ViewPicture() override;

    // The number under which the table of live pictures knows this picture.
    int instanceNumber() const { return instance_; }

    // How many decoded pictures the picture keeps; a new capacity empties the cache.
    void setCacheCapacity(int capacity) { cache_.setCapacity(capacity); }
    int cacheCapacity() const { return cache_.capacity(); }
    // Whether loading the file into the current box at the current scale needs no decode.
    bool isCached(const QString& path) const { return cache_.contains(cacheKey(path)); }
    // The cache events of the program; the pixels the picture shows stay as they are.
    void forgetFile(const QString& path) { cache_.forget(path); }
    void renameFile(const QString& oldPath, const QString& newPath) { cache_.rename(oldPath, newPath); }
    void clearCache() { cache_.clear(); }

    // Whether the orientation flag of the file turns the picture (the setting Orientation).
    void setHonoursOrientation(bool on) { honoursOrientation_ = on; }
    bool honoursOrientation() const { return honoursOrientation_; }
    // The thinning stops at this multiple of the box; 1/1 (AntiAliasResizing off) thins
    // straight into the box and averages nothing.
    void setPreShrinkAllowance(ScaleRatio allowance) { allowance_ = allowance; }
    // The box's top left corner on the surface.
    void setOrigin(QPoint origin) { origin_ = origin; }
    QPoint origin() const { return origin_; }

    // Whether a load looks for sound belonging to the picture (the setting PicturesWithAudio).
    void setChecksAudio(bool on) { checksAudio_ = on; }
    // What the last load found.
    AudioMarker audioMarker() const { return audioMarker_; }

protected:
    std::optional<RgbPixels> decode(PictureFormat& format) override;
    void finish() override;
    void repairDeadPixels() override;
    void storeInCache() override;
    bool lookUpCache() override;
    void drawError() override;
    bool draw() override;

    // The display-layout pixels for the fitting scales, gamma and the device's colour profile
    // applied; false when the memory was not there.
    bool resample(ScaleRatio preShrink, ScaleRatio average);
    // Turns the decoded pixels by the orientation flag, keeping the full size in step.
    void straighten();

    bool checksAudio_ = false;
    AudioMarker audioMarker_ = AudioMarker::None;

private:
    PictureCacheKey cacheKey(const QString& path) const { return {path, box_, scale_}; }

    PictureCache cache_{CacheCapacity::plainPicture};
    // Entered after the cache is made: the table may tell the picture of a change at once.
    const int instance_;
    bool honoursOrientation_ = true;
    ScaleRatio allowance_{3, 2};
    QPoint origin_;
};

} // namespace glimmora
