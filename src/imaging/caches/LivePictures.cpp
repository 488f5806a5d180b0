/*
 * Keeps a process-wide map of live ViewPictures under one mutex, numbered in the order they enter,
 * and passes file and cache events on to each of them.
 */
#include "LivePictures.h"

#include "ViewPicture.h"

namespace glimmora {

LivePictures& LivePictures::process()
{
    // A function-local static, built once on the first call, even when several threads call at
    // once.
    static LivePictures table;
    return table;
}

int LivePictures::enter(ViewPicture& picture)
{
    const std::scoped_lock lock(mutex_);
    const int instance = nextInstance_++;
    pictures_.emplace(instance, &picture);
    return instance;
}

void LivePictures::leave(int instance)
{
    const std::scoped_lock lock(mutex_);
    pictures_.erase(instance);
}

int LivePictures::count() const
{
    const std::scoped_lock lock(mutex_);
    return int(pictures_.size());
}

void LivePictures::forgetFile(const QString& path)
{
    tellAll([&path](ViewPicture& picture) { picture.forgetFile(path); });
}

void LivePictures::renameFile(const QString& oldPath, const QString& newPath)
{
    tellAll([&](ViewPicture& picture) { picture.renameFile(oldPath, newPath); });
}

void LivePictures::clearAll()
{
    tellAll([](ViewPicture& picture) { picture.clearCache(); });
}

void LivePictures::tellAll(const std::function<void(ViewPicture&)>& tell)
{
    // std::mutex is not recursive, so a tell that calls enter, leave or count would lock it again
    // on this thread.
    const std::scoped_lock lock(mutex_);
    for (const auto& entry : pictures_)
        tell(*entry.second);
}

} // namespace glimmora
