#pragma once

#include <QString>

namespace glimmora {

// The picture caches of the program, as the change broadcasts reach them. The caches belong to
// the pictures of the image pipeline, which this library cannot see; the pipeline implements
// this over all its live pictures.
class PictureCacheEvents {
public:
    virtual ~PictureCacheEvents() = default;

    // The file's content changed, or the file is gone: its cached decodings are stale.
    virtual void forgetFile(const QString& path) = 0;
    // The cached decodings of the old path now belong to the new one.
    virtual void renameFile(const QString& oldPath, const QString& newPath) = 0;
    // Settings that change how every picture looks (gamma, colour profiles, dead pixels) changed.
    virtual void clearAll() = 0;
};

} // namespace glimmora
