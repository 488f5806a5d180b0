/*
 * Carries file changes to the views. Each PictureObserver registers in a PictureObserverTable
 * under a rising number and leaves it when destroyed. The table passes each broadcast to its
 * observers in the order of their numbers. PictureBroadcaster first brings the current and marked
 * lists and the picture caches up to date, then tells the observers. The default constructor uses
 * the process-wide table, a function-local static. Cache work is skipped while no cache events are
 * set.
 */
#include "PictureObservers.h"

#include <QList>

#include <algorithm>

namespace glimmora {
namespace {

void replaceAll(PathArray& paths, const QString& oldPath, const QString& newPath)
{
    // Each search starts after the slot just replaced, so every occurrence is renamed once, and a
    // newPath equal to oldPath cannot loop.
    for (int index = paths.find(oldPath); index >= 0; index = paths.find(oldPath, index + 1))
        paths.set(index, newPath);
}

} // namespace

PictureObserver::PictureObserver(PictureObserverTable* table)
{
    if (table)
        registerIn(*table);
}

PictureObserver::PictureObserver() : PictureObserver(&PictureObserverTable::process()) {}

PictureObserver::~PictureObserver() { unregister(); }

void PictureObserver::registerIn(PictureObserverTable& table)
{
    // Leaving first lets an observer move to another table without staying registered in the old
    // one.
    unregister();
    table_ = &table;
    registration_ = table.add(*this);
}

void PictureObserver::unregister()
{
    if (!table_)
        return;
    // Clearing table_ and registration_ makes a second call, such as the destructor's, return
    // early.
    table_->remove(registration_);
    table_ = nullptr;
    registration_ = -1;
}

PictureObserverTable& PictureObserverTable::process()
{
    static PictureObserverTable table;
    return table;
}

void PictureObserverTable::tellAll(const std::function<void(PictureObserver&)>& tell) const
{
    // The numbers are copied first, so that an observer may add or remove registrations during its
    // turn without upsetting the loop; one added during the call is not told.
    QList<int> registrations;
    registrations.reserve(count());
    for (const auto& entry : observers_)
        registrations.append(entry.first);
    for (int registration : registrations) {
        // Looked up again: an earlier observer may have unregistered or destroyed this one.
        const auto entry = observers_.find(registration);
        if (entry != observers_.end())
            tell(*entry->second);
    }
}

int PictureObserverTable::add(PictureObserver& observer)
{
    // Numbers only grow, so an observer registered later is told after earlier ones, and a removed
    // number is not handed out again.
    const int registration = nextRegistration_++;
    observers_.emplace(registration, &observer);
    return registration;
}

void PictureObserverTable::remove(int registration) { observers_.erase(registration); }

PictureBroadcaster::PictureBroadcaster(PictureList& current, PictureList& marked,
                                       const PictureExtensions& extensions, PictureObserverTable& table)
    : current_(current), marked_(marked), extensions_(extensions), table_(table)
{
}

void PictureBroadcaster::pictureChanged(const QString& path, quint32 flags)
{
    forgetChangedContent(path, flags);
    table_.tellAll([&](PictureObserver& observer) { observer.pictureChanged(path, flags); });
}

bool PictureBroadcaster::pictureAdded(const QString& path, quint32 flags)
{
    // A name without a readable extension is refused before any cache or list changes.
    if (!extensions_.hasPictureExtension(path))
        return false;
    forgetChangedContent(path, flags);
    PathArray& entries = current_.entries();
    int index = entries.find(path);
    // A path already listed keeps its place; index then points at the existing entry.
    const bool appended = index < 0;
    if (appended) {
        index = entries.count();
        entries.add(path);
    }
    if (flags & PictureChange::BecomesCurrent) {
        entries.setCurrentIndex(index);
        current_.selectOnly(path);
    }
    // Observers hear only of real appends, not of a picture that was merely made current.
    if (appended)
        table_.tellAll([&](PictureObserver& observer) { observer.pictureAdded(path, index); });
    return appended;
}

void PictureBroadcaster::pictureRemoved(const QString& path)
{
    if (cacheEvents_)
        cacheEvents_->forgetFile(path);
    PathArray& entries = current_.entries();
    // The search restarts at the removed index, because the entries after it have moved down by
    // one.
    for (int index = entries.find(path); index >= 0; index = entries.find(path, index)) {
        entries.removeAt(index);
        int currentIndex = entries.currentIndex();
        // With current 5 and a removal at 2 the current becomes 4, the same picture; a removal at
        // the current slot keeps the index, which then names the next picture.
        if (currentIndex > index)
            --currentIndex;
        // Removing the last entry leaves an index in range, and an empty list gives 0.
        currentIndex = std::clamp(currentIndex, 0, std::max(entries.count() - 1, 0));
        entries.setCurrentIndex(currentIndex);
        table_.tellAll([&](PictureObserver& observer) { observer.pictureRemoved(path, currentIndex); });
    }
}

void PictureBroadcaster::pictureRenamed(const QString& oldPath, const QString& newPath, bool final)
{
    // The lists are renamed before the observers are told, so that the observers find the new path
    // in them.
    replaceAll(current_.entries(), oldPath, newPath);
    replaceAll(marked_.entries(), oldPath, newPath);
    table_.tellAll([&](PictureObserver& observer) { observer.pictureRenamed(oldPath, newPath, final); });
    if (cacheEvents_)
        cacheEvents_->renameFile(oldPath, newPath);
}

void PictureBroadcaster::beginChanges()
{
    table_.tellAll([](PictureObserver& observer) { observer.beginChanges(); });
}

void PictureBroadcaster::endChanges()
{
    table_.tellAll([](PictureObserver& observer) { observer.endChanges(); });
}

void PictureBroadcaster::reloadAll()
{
    table_.tellAll([](PictureObserver& observer) { observer.reloadAll(); });
}

void PictureBroadcaster::refreshAll(bool clearCaches)
{
    // The caches are emptied before the reload, so the views decode afresh instead of showing
    // stale results.
    if (clearCaches && cacheEvents_)
        cacheEvents_->clearAll();
    reloadAll();
}

void PictureBroadcaster::renamingStarts()
{
    table_.tellAll([](PictureObserver& observer) { observer.renamingStarts(); });
}

void PictureBroadcaster::taskFinished()
{
    table_.tellAll([](PictureObserver& observer) { observer.taskFinished(); });
}

void PictureBroadcaster::forgetChangedContent(const QString& path, quint32 flags)
{
    // Only ContentChanged drops cached decodings; CommentChanged alone leaves them.
    if ((flags & PictureChange::ContentChanged) && cacheEvents_)
        cacheEvents_->forgetFile(path);
}

} // namespace glimmora
