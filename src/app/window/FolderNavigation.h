#pragma once

#include "catalogue/FolderWatcher.h"
#include "catalogue/PictureList.h"

#include <QString>
#include <QStringList>

namespace glimmora {

class AddressBox;
class FolderTreeView;
class MainWindow;
class PictureLists;

// Which folder or list the window shows, as the folder tree, the address box and the files
// dropped on the window choose it. It keeps the tree, the address box and the folder list in
// step, and the tree's list nodes counting their lists. The folder list follows changes made
// to its folders outside the program.
class FolderNavigation {
public:
    // Ties the choices of the tree and the address box to the window.
    FolderNavigation(MainWindow& window, PictureLists& lists, FolderTreeView& folderTree, AddressBox& addressBox);

    // Reads the folder into the folder list, makes it current and chooses the picture at index,
    // or with -1 the picture last chosen in that folder during this run. An empty folder
    // empties the folder list.
    void openFolder(const QString& chosenFolder, bool includeSubfolders, int index);
    // Reads the folder list's folder again, keeping the chosen pictures that are still there,
    // and shows it when it is the current list: always, or with onlyWhenChanged when its
    // pictures changed (the program's own writes replace files under the same names).
    void rereadFolderList(bool onlyWhenChanged = false);
    // Files and folders dropped on the window become the drag-and-drop list.
    void addDroppedFiles(const QStringList& paths);
    // The tree's nodes of the search results, the marked, drag-and-drop and command-line lists
    // show how many pictures they hold.
    void updateListNodes();

private:
    void chooseFolder(const QString& folder, bool includeSubfolders);
    void chooseList(ListKind kind);
    void afterTreeChoice();
    void goToAddress(const QString& folder);
    void followFolderRename(const QString& oldPath, const QString& newPath);
    void listFoldersChanged(const QStringList& folders);

    MainWindow& window_;
    PictureLists& lists_;
    FolderTreeView& folderTree_;
    AddressBox& addressBox_;
    FolderWatcher listWatcher_;
};

} // namespace glimmora
