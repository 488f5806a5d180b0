#pragma once

#include "PictureCacheEvents.h"
#include "PictureExtensions.h"
#include "PictureList.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>

namespace glimmora {

// Flags passed with a changed or added picture; other bits reach the observers unchanged.
namespace PictureChange {
// The file's content changed: cached decodings of the path are stale.
inline constexpr quint32 ContentChanged = 0x1;
// Only the picture's comment changed, not its pixels.
inline constexpr quint32 CommentChanged = 0x2;
// The added picture becomes the current picture and the only selected one.
inline constexpr quint32 BecomesCurrent = 0x10;
} // namespace PictureChange

class PictureObserverTable;

// The base of every view that shows pictures of the current list. Views learn of changed
// files from here instead of from each other; every operation does nothing unless overridden.
class PictureObserver {
public:
    // Registers in the table right away; null leaves the observer unregistered.
    explicit PictureObserver(PictureObserverTable* table);
    PictureObserver();
    PictureObserver(const PictureObserver&) = delete;
    PictureObserver& operator=(const PictureObserver&) = delete;
    // Leaves the table, so that no broadcast reaches a destroyed view.
    virtual ~PictureObserver();

    void registerIn(PictureObserverTable& table);
    void unregister();
    // The number the table gave, -1 while not registered.
    int registration() const { return registration_; }

    virtual void reloadAll() {}
    virtual void pictureChanged(const QString& /*path*/, quint32 /*flags*/) {}
    virtual void pictureRemoved(const QString& /*path*/, int /*newCurrentIndex*/) {}
    virtual void beginChanges() {}
    virtual void endChanges() {}
    virtual void pictureAdded(const QString& /*path*/, int /*index*/) {}
    // final is false while a series renaming parks the picture under a temporary name.
    virtual void pictureRenamed(const QString& /*oldPath*/, const QString& /*newPath*/, bool /*final*/) {}
    virtual void renamingStarts() {}
    virtual void taskFinished() {}

private:
    PictureObserverTable* table_ = nullptr;
    int registration_ = -1;
};

// The registered observers by number, told in the order of their numbers.
class PictureObserverTable {
public:
    // The table of the running program; it lives as long as the process.
    static PictureObserverTable& process();

    int count() const { return int(observers_.size()); }

    // Tells each observer registered when the call starts and still registered when its turn
    // comes, so that an observer may unregister itself or another while it is told.
    void tellAll(const std::function<void(PictureObserver&)>& tell) const;

private:
    friend class PictureObserver;

    int add(PictureObserver& observer);
    void remove(int registration);

    std::map<int, PictureObserver*> observers_;
    int nextRegistration_ = 0;
};

// Applies a change of picture files to the current and marked lists and tells every observer.
// Everything here belongs to the user-interface thread; workers post messages instead.
class PictureBroadcaster {
public:
    PictureBroadcaster(PictureList& current, PictureList& marked, const PictureExtensions& extensions,
                       PictureObserverTable& table = PictureObserverTable::process());

    // The picture caches that changed files reach; none until set.
    void setCacheEvents(PictureCacheEvents* events) { cacheEvents_ = events; }

    void pictureChanged(const QString& path, quint32 flags);
    // Returns whether the path was appended to the current list; a path already listed is
    // not added again, but with BecomesCurrent it still becomes the current picture.
    bool pictureAdded(const QString& path, quint32 flags);
    // Removes every occurrence and tells each removal with the current index that follows it.
    void pictureRemoved(const QString& path);
    // Renames in both lists, so that a marked picture stays marked under its new name.
    void pictureRenamed(const QString& oldPath, const QString& newPath, bool final);
    // Bracket a batch of removals and additions.
    void beginChanges();
    void endChanges();
    void reloadAll();
    // Every view reloads what it shows; clearCaches first empties every picture cache.
    void refreshAll(bool clearCaches);
    void renamingStarts();
    void taskFinished();

private:
    // Before the observers hear of a changed file, the caches drop what they decoded of it.
    void forgetChangedContent(const QString& path, quint32 flags);

    PictureList& current_;
    PictureList& marked_;
    const PictureExtensions& extensions_;
    PictureObserverTable& table_;
    PictureCacheEvents* cacheEvents_ = nullptr;
};

} // namespace glimmora
