/*
 * Holds the window's picture lists and tracks which one is current. It reads folders and dropped
 * files into them through PictureReader, and keeps three lists in the personal folder through
 * PersonalListFiles. readFolder keeps folderPath_ and includesSubfolders_ in step with folder_, so
 * later rereads and shownFolders refer to the folder actually read.
 */
#include "PictureLists.h"

#include "catalogue/FolderPictureIndex.h"
#include "catalogue/PictureReader.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace glimmora {

PictureLists::PictureLists(PictureReader& reader, PictureList& commandLine)
    : reader_(reader), commandLine_(commandLine)
{
}

PictureList* PictureLists::specialList(ListKind kind)
{
    switch (kind) {
    case ListKind::SearchResult:
        return &searchResults_;
    case ListKind::Marked:
        return &marked_;
    case ListKind::DragAndDrop:
        return &dragAndDrop_;
    case ListKind::CommandLine:
        return &commandLine_;
    default:
        return nullptr;
    }
}

void PictureLists::readFolder(const QString& folder, bool includeSubfolders, int index,
                              FolderPictureIndex& remembered)
{
    // This is done before reading, since the read replaces folder_ and with it the index to
    // remember; it happens only when the folder list is current and holds a folder.
    if (folderListIsCurrent() && !folderPath_.isEmpty())
        remembered.remember(folderPath_, folder_.entries().currentIndex());
    if (folder.isEmpty())
        folder_.clear();
    else
        reader_.readFolder(folder, includeSubfolders, folder_);
    includesSubfolders_ = includeSubfolders;
    folder_.setKind(ListKind::Folder);
    folderPath_ = folder;
    PathArray& entries = folder_.entries();
    if (entries.count() > 0) {
        // An index outside the list counts as not given: with 10 pictures, index 12 or -1 falls
        // back to the remembered index, or to 0.
        const bool given = index >= 0 && index < entries.count();
        const int chosen = given ? index : remembered.indexFor(folder, entries.count()).value_or(0);
        entries.setCurrentIndex(chosen);
        folder_.selectOnly(entries.get(chosen));
    }
}

bool PictureLists::rereadFolder()
{
    if (folderPath_.isEmpty())
        return false;
    PathArray& entries = folder_.entries();
    const QStringList before = entries.paths();
    const int oldIndex = entries.currentIndex();
    const QString current = entries.isEmpty() ? QString() : entries.get(oldIndex);
    reader_.readFolder(folderPath_, includesSubfolders_, folder_);

    const QSet<QString> listed(entries.paths().cbegin(), entries.paths().cend());
    PathArray& selection = folder_.selection();
    QSet<QString> gone;
    for (const QString& path : selection.paths()) {
        if (!listed.contains(path))
            gone.insert(path);
    }
    // Selected paths that are no longer listed are dropped, so the selection holds only pictures
    // the list still has.
    selection.removeAllOf(gone);
    if (entries.isEmpty())
        return !before.isEmpty();
    const int found = entries.find(current);
    // A surviving current path keeps its place; otherwise the old index is clamped. If current
    // index 7 was deleted and 8 pictures are left, index 7 takes the picture that moved up; with 5
    // left, clamp(7, 0, 4) gives 4.
    const int chosen = found >= 0 ? found : std::clamp(oldIndex, 0, entries.count() - 1);
    entries.setCurrentIndex(chosen);
    if (selection.isEmpty())
        selection.add(entries.get(chosen));
    return entries.paths() != before;
}

QStringList PictureLists::shownFolders() const
{
    if (folderPath_.isEmpty())
        return {};
    QSet<QString> folders{folderPath_};
    if (includesSubfolders_) {
        // Example: folder /a with /a/x.jpg and /a/b/y.jpg gives /a and /a/b, since the set merges
        // duplicate folders.
        for (const QString& picture : folder_.entries().paths())
            folders.insert(QFileInfo(picture).path());
    }
    QStringList sorted(folders.cbegin(), folders.cend());
    sorted.sort();
    return sorted;
}

bool PictureLists::readDropped(const QStringList& paths)
{
    PictureList dropped = reader_.readDropped(paths);
    if (dropped.count() == 0)
        return false;
    dragAndDrop_ = std::move(dropped);
    return true;
}

void PictureLists::readPersonalLists(const QString& personalFolder)
{
    personalFiles_ = std::make_unique<PersonalListFiles>(reader_, [](const QString& failure) {
        std::fprintf(stderr, "glimmora: %s\n", qPrintable(failure));
    });
    // The folder is joined without a separator, so personalFolder must end with one.
    personalFiles_->add(personalFolder + QStringLiteral("Glimmora_sb.txt"), searchResults_);
    personalFiles_->add(personalFolder + QStringLiteral("Glimmora_fa.txt"), keptList_);
    personalFiles_->add(personalFolder + QStringLiteral("Glimmora_se.txt"), marked_);
    personalFiles_->readAll();
}

void PictureLists::noticePersonalListChanges()
{
    if (personalFiles_)
        personalFiles_->noticeChanges();
}

void PictureLists::writePersonalLists()
{
    if (personalFiles_)
        personalFiles_->writeAll();
}

} // namespace glimmora
