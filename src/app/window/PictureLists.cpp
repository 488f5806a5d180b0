#include "PictureLists.h"

#include "catalogue/FolderPictureIndex.h"
#include "catalogue/PictureReader.h"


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
        const bool given = index >= 0 && index < entries.count();
        const int chosen = given ? index : remembered.indexFor(folder, entries.count()).value_or(0);
        entries.setCurrentIndex(chosen);
        folder_.selectOnly(entries.get(chosen));
    }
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
