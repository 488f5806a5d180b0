#pragma once

#include "core/Outcome.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace glimmora {

class SettingsStore;

// The two sizes of the shared cache: thumbnails fit into 128 × 128 ("normal") or 256 × 256
// ("large").
enum class ThumbnailSize { Normal, Large };

// The thumbnail cache that desktop programs share: one PNG per picture, named after the MD5 of
// the picture's file URI, carrying the URI and the picture's modification time as text keys so
// that a thumbnail of an older version of the file, or of another file, is never shown.
class FreedesktopThumbnails {
public:
    // The cache of the user: $XDG_CACHE_HOME/thumbnails.
    FreedesktopThumbnails();
    // A cache in another folder.
    explicit FreedesktopThumbnails(QString cacheRoot);

    // The cached thumbnail of the picture, when one was made of the file as it is now.
    std::optional<QImage> find(const QString& path, ThumbnailSize size) const;

    // Puts the thumbnail into the cache, shrunk to fit the size's box when it is larger, and
    // readable by the user alone. Pictures inside the cache itself are refused.
    Outcome store(const QString& path, const QImage& thumbnail, ThumbnailSize size) const;

    // Where the thumbnail of the picture is kept.
    QString thumbnailPath(const QString& path, ThumbnailSize size) const;

    // The picture's URI as the cache names it: "file://" and the percent-encoded absolute path.
    static QByteArray fileUri(const QString& path);

    // The largest thumbnail of the size.
    static QSize box(ThumbnailSize size);

private:
    QString sizeFolder(ThumbnailSize size) const;
    bool holds(const QString& path) const;

    QString cacheRoot_;
};

// Whether thumbnails are looked up in and added to the shared cache (setting
// "UseSharedThumbnailCache", on by default).
bool freedesktopThumbnailsEnabled(SettingsStore& settings);

} // namespace glimmora
