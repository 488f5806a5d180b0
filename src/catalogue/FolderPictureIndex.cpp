/*
 * Maps cleaned folder paths to the last chosen picture index, so "/photos/" and "/photos" share
 * one entry. followRename moves the keys of a renamed folder and of everything below it onto the
 * new path.
 */
#include "FolderPictureIndex.h"

#include <QDir>

namespace glimmora {
namespace {

// "/photos/" and "/photos" are one folder.
QString keyOf(const QString& folder) { return QDir::cleanPath(folder); }

} // namespace

void FolderPictureIndex::remember(const QString& folder, int index) { indexes_.insert(keyOf(folder), index); }

std::optional<int> FolderPictureIndex::indexFor(const QString& folder, int listSize) const
{
    const auto found = indexes_.constFind(keyOf(folder));
    // An index outside the current list, such as 7 for listSize 5, gives nothing, but the entry
    // stays for a later, longer list.
    if (found == indexes_.cend() || *found < 0 || *found >= listSize)
        return std::nullopt;
    return *found;
}

void FolderPictureIndex::followRename(const QString& oldFolder, const QString& newFolder)
{
    const QString oldKey = keyOf(oldFolder);
    const QString newKey = keyOf(newFolder);
    // The trailing slash keeps "/photos2" from matching when "/photos" is renamed.
    const QString oldPrefix = oldKey + u'/';
    QHash<QString, int> moved;
    for (auto entry = indexes_.begin(); entry != indexes_.end();) {
        if (entry.key() == oldKey) {
            moved.insert(newKey, entry.value());
        } else if (entry.key().startsWith(oldPrefix)) {
            moved.insert(newKey + entry.key().mid(oldKey.size()), entry.value());
        } else {
            ++entry;
            continue;
        }
        entry = indexes_.erase(entry);
    }
    // Inserted only after the loop, so the loop never visits the new keys; they replace any
    // entries already under those paths.
    indexes_.insert(moved);
}

} // namespace glimmora
