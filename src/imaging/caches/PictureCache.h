#pragma once

#include "imaging/pixels/PixelRows.h"
#include "imaging/resampling/ScaleRatio.h"

#include <QSize>
#include <QString>

#include <map>
#include <mutex>
#include <optional>

namespace glimmora {

// Defined with ViewPicture, whose loads find it.
enum class AudioMarker;

// What identifies one decoding of a file: the same file in another box or at another scale is
// another picture. Paths compare exactly, letter case included.
struct PictureCacheKey {
    QString path;
    QSize box;
    ScaleRatio scale;

    friend bool operator<(const PictureCacheKey& left, const PictureCacheKey& right);
};

// A loaded picture as the cache keeps it. Pixels without bytes stand for a load that failed.
struct CachedPicture {
    PixelImage pixels;
    QSize fullSize;
    QSize blockSize;
    AudioMarker audioMarker{};
    int orientation = 1;
};

// The decoded pictures a picture keeps, so that showing a file again needs no decode. The least
// recently stored or found entry goes first when there are more entries than the capacity. The
// pixels are shared with the pictures that show them: forgetting an entry never takes pixels
// away from a picture.
//
// A cache is used by the thread of its picture and told of changed files by the main thread, so
// every operation takes the cache's lock.
class PictureCache {
public:
    explicit PictureCache(int capacity);

    int capacity() const;
    // A new capacity empties the cache; 0 keeps nothing, and so does a negative one.
    void setCapacity(int capacity);
    int count() const;

    void store(const PictureCacheKey& key, const CachedPicture& picture);
    // A hit counts as a use.
    std::optional<CachedPicture> lookUp(const PictureCacheKey& key);
    bool contains(const PictureCacheKey& key) const;

    // Drops every entry of the path, whatever its box and scale.
    void forget(const QString& path);
    // Moves every entry of the old path to the new one; what the new path had is stale.
    void rename(const QString& oldPath, const QString& newPath);
    void clear();

private:
    struct Entry {
        CachedPicture picture;
        quint64 lastUse = 0;
    };

    // The caller holds the lock.
    void eraseEntriesOf(const QString& path);
    void evictLeastRecentlyUsed();

    mutable std::mutex mutex_;
    std::map<PictureCacheKey, Entry> entries_;
    // Counts every store and every hit; wider than needed so that it never wraps.
    quint64 useClock_ = 0;
    int capacity_;
};

} // namespace glimmora
