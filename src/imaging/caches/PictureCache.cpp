/*
 * Keeps decoded pictures in a map ordered by path, box and scale, with a use count on each entry
 * for least-recently-used eviction. Every public method takes the mutex; the private helpers
 * expect it already held.
 */
#include "PictureCache.h"

#include <algorithm>
#include <tuple>

namespace glimmora {
namespace {

auto ordered(const PictureCacheKey& key)
{
    // Numerator and denominator compare apart, so the scales 1/2 and 2/4 make two different keys.
    return std::make_tuple(std::cref(key.path), key.box.width(), key.box.height(), key.scale.numerator,
                           key.scale.denominator);
}

} // namespace

bool operator<(const PictureCacheKey& left, const PictureCacheKey& right)
{
    return ordered(left) < ordered(right);
}

PictureCache::PictureCache(int capacity) : capacity_(std::max(capacity, 0)) {}

int PictureCache::capacity() const
{
    const std::scoped_lock lock(mutex_);
    return capacity_;
}

void PictureCache::setCapacity(int capacity)
{
    const std::scoped_lock lock(mutex_);
    const int kept = std::max(capacity, 0);
    // Any other capacity, larger or smaller, drops every entry.
    if (kept == capacity_)
        return;
    entries_.clear();
    capacity_ = kept;
}

int PictureCache::count() const
{
    const std::scoped_lock lock(mutex_);
    return int(entries_.size());
}

void PictureCache::store(const PictureCacheKey& key, const CachedPicture& picture)
{
    const std::scoped_lock lock(mutex_);
    if (capacity_ < 1)
        return;
    // Storing an existing key replaces it and refreshes its use, so the map exceeds the capacity
    // by at most one and one eviction suffices.
    entries_.insert_or_assign(key, Entry{picture, useClock_++});
    if (int(entries_.size()) > capacity_)
        evictLeastRecentlyUsed();
}

std::optional<CachedPicture> PictureCache::lookUp(const PictureCacheKey& key)
{
    const std::scoped_lock lock(mutex_);
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return std::nullopt;
    // With capacity 2: store A (use 0), store B (1), find A (2), store C (3); B has the lowest use
    // and is evicted.
    found->second.lastUse = useClock_++;
    return found->second.picture;
}

bool PictureCache::contains(const PictureCacheKey& key) const
{
    const std::scoped_lock lock(mutex_);
    return entries_.contains(key);
}

void PictureCache::forget(const QString& path)
{
    const std::scoped_lock lock(mutex_);
    eraseEntriesOf(path);
}

void PictureCache::rename(const QString& oldPath, const QString& newPath)
{
    const std::scoped_lock lock(mutex_);
    // Without this return, the moved entries would be erased below as the new path's stale ones.
    if (oldPath == newPath)
        return;
    std::map<PictureCacheKey, Entry> moved;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // The iterator moves on before extract invalidates the current node.
        const auto current = entry++;
        if (current->first.path != oldPath)
            continue;
        auto node = entries_.extract(current);
        node.key().path = newPath;
        moved.insert(std::move(node));
    }
    // Stale entries of the new path go before the merge, so none of the moved keys collides with
    // them.
    eraseEntriesOf(newPath);
    entries_.merge(moved);
}

void PictureCache::clear()
{
    const std::scoped_lock lock(mutex_);
    entries_.clear();
}

void PictureCache::eraseEntriesOf(const QString& path)
{
    std::erase_if(entries_, [&path](const auto& entry) { return entry.first.path == path; });
}

void PictureCache::evictLeastRecentlyUsed()
{
    // A linear scan over all entries.
    const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& left, const auto& right) {
        return left.second.lastUse < right.second.lastUse;
    });
    entries_.erase(oldest);
}

} // namespace glimmora
