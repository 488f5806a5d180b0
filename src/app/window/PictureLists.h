#pragma once

#include "catalogue/PersonalListFiles.h"
#include "catalogue/PictureList.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace glimmora {

class FolderPictureIndex;
class PictureReader;

// The window's picture lists and which of them the views show: the folder list (of the folder
// shown), the search results, the kept list, the drag-and-drop list, the marked list, the action
// list and the command-line list. The search results, the kept list and the marked list are kept
// in the personal folder from one run to the next.
class PictureLists {
public:
    PictureLists(PictureReader& reader, PictureList& commandLine);

    PictureList& current() { return *current_; }
    const PictureList& current() const { return *current_; }
    bool folderListIsCurrent() const { return current_ == &folder_; }
    void setCurrent(PictureList& list) { current_ = &list; }
    // The folder the folder list holds, without a closing "/"; empty when none.
    const QString& folder() const { return folderPath_; }
    bool folderIncludesSubfolders() const { return includesSubfolders_; }

    PictureList& folderList() { return folder_; }
    PictureList& searchResults() { return searchResults_; }
    PictureList& keptList() { return keptList_; }
    PictureList& dragAndDropList() { return dragAndDrop_; }
    PictureList& markedList() { return marked_; }
    PictureList& actionList() { return action_; }
    // The lists the folder tree shows as nodes of their own; null for other kinds.
    PictureList* specialList(ListKind kind);

    // Reads the folder into the folder list and chooses the picture at index, or with -1 the
    // picture remembered for the folder; the picture of the folder left is remembered. An empty
    // folder empties the folder list. Does not make the folder list current.
    void readFolder(const QString& folder, bool includeSubfolders, int index, FolderPictureIndex& remembered);
    // Reads the folder of the folder list again, as it is on disk now. The current picture and
    // the selected pictures stay chosen while they are still there; when the current picture
    // went, the picture that took its place in the list is chosen. Returns whether the list's
    // pictures changed.
    bool rereadFolder();
    // The folders whose changes the folder list shows: its folder, and with subfolders the
    // folders its pictures lie in.
    QStringList shownFolders() const;
    // Files and folders dropped on the window become the drag-and-drop list; returns whether
    // they held pictures (else the list stays as it was).
    bool readDropped(const QStringList& paths);

    // Reads the lists kept in the personal folder; from then on they are written there a moment
    // after they changed, as far as noticePersonalListChanges() sees.
    void readPersonalLists(const QString& personalFolder);
    void noticePersonalListChanges();
    // The window closes all the same when a list cannot be written; the loss is told on
    // standard error.
    void writePersonalLists();

private:
    PictureReader& reader_;
    PictureList& commandLine_;
    PictureList folder_{ListKind::Folder};
    PictureList searchResults_{ListKind::SearchResult};
    PictureList keptList_{ListKind::NoFolder};
    PictureList dragAndDrop_{ListKind::DragAndDrop};
    PictureList marked_{ListKind::Marked};
    PictureList action_{ListKind::Marked};
    PictureList* current_ = &folder_;
    QString folderPath_;
    bool includesSubfolders_ = false;
    std::unique_ptr<PersonalListFiles> personalFiles_;
};

} // namespace glimmora
