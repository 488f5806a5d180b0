/*
 * Turns the choices of the folder tree, the address box and dropped files into the list the main
 * window shows. The constructor ties the tree's and the address box's signals to private handlers.
 * Those handlers end either in openFolder or in making a special list current on the window.
 * openFolder reads the folder through the lists, makes the folder list current, points the folder
 * watcher at the shown folders, and moves the address box and the tree to the same folder. When
 * the watcher reports changes, the tree's annotations are refreshed, and the folder list is read
 * again only while it is the current list.
 */
#include "FolderNavigation.h"

#include "MainWindow.h"
#include "PictureLists.h"
#include "ScreenValues.h"

#include "views/AddressBox.h"
#include "views/FolderTreeView.h"

#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace glimmora {
namespace {

// String-table id passed to text() for the warning about a typed folder that is not there; the
// quoted path fills its one placeholder.
constexpr int folderMissingText = 33623;

} // namespace

FolderNavigation::FolderNavigation(MainWindow& window, PictureLists& lists, FolderTreeView& folderTree,
                                   AddressBox& addressBox)
    : window_(window), lists_(lists), folderTree_(folderTree), addressBox_(addressBox)
{
    // Each connection uses the sending object as its context, so Qt removes the connection when
    // that object is destroyed.
    QObject::connect(&addressBox_, &AddressBox::folderRequested, &addressBox_,
                     [this](const QString& folder) { goToAddress(folder); });
    QObject::connect(&addressBox_, &AddressBox::folderMissing, &addressBox_, [this](const QString& path) {
        // The path is wrapped in double quotes before it fills the message's placeholder.
        window_.prompts().warn(formatMessage(text(folderMissingText), {u'"' + path + u'"'}));
    });
    QObject::connect(&listWatcher_, &FolderWatcher::foldersChanged, &listWatcher_,
                     [this](const QStringList& folders) { listFoldersChanged(folders); });
    QObject::connect(&folderTree_, &FolderTreeView::folderChosen, &folderTree_,
                     [this](const QString& folder, bool includeSubfolders) {
                         chooseFolder(folder, includeSubfolders);
                     });
    QObject::connect(&folderTree_, &FolderTreeView::listChosen, &folderTree_,
                     [this](ListKind kind) { chooseList(kind); });
    QObject::connect(&folderTree_, &FolderTreeView::folderRenamed, &folderTree_,
                     [this](const QString& oldPath, const QString& newPath) { followFolderRename(oldPath, newPath); });
}

void FolderNavigation::openFolder(const QString& chosenFolder, bool includeSubfolders, int index)
{
    // The tree names folders with a closing "/", the command line and the settings without.
    const QString folder = chosenFolder.isEmpty() ? QString() : QDir::cleanPath(chosenFolder);
    // The folder is read before the list is made current and before the watcher is set, so the
    // window and the watcher get the entries and folders just read; the tree's picture index goes
    // along with the requested index.
    lists_.readFolder(folder, includeSubfolders, index, folderTree_.pictureIndex());
    window_.setCurrentList(lists_.folderList());
    listWatcher_.watch(lists_.shownFolders());
    addressBox_.showFolder(folder);
    // Both sides are cleaned before comparing, so the tree is moved only when it shows another
    // folder: a tree path "/p/a/" cleans to "/p/a" and matches the folder "/p/a".
    if (!folder.isEmpty() && QDir::cleanPath(folderTree_.currentFolderPath()) != folder)
        folderTree_.goToFolder(folder);
}

void FolderNavigation::chooseFolder(const QString& folder, bool includeSubfolders)
{
    // Away from the pictures, choosing a folder only names it.
    if (!isPictureScreen(window_.displayState().screen())) {
        // Only the address box changes; the shown list stays as it is.
        addressBox_.showFolder(folder);
        return;
    }
    // With -1 the picture last chosen in that folder becomes current again.
    openFolder(folder, includeSubfolders, -1);
    afterTreeChoice();
}

void FolderNavigation::chooseList(ListKind kind)
{
    if (!isPictureScreen(window_.displayState().screen()))
        return;
    // A kind without a list leaves the current list as it is, but the window still returns to a
    // picture screen.
    if (PictureList* list = lists_.specialList(kind))
        window_.setCurrentList(*list);
    afterTreeChoice();
}

void FolderNavigation::afterTreeChoice()
{
    const DisplayState& state = window_.displayState();
    // The screen is switched only when another screen is shown; the selection view is shown either
    // way.
    if (state.screen() != state.lastPictureScreen())
        window_.setScreen(state.lastPictureScreen());
    window_.showSelectionView(true);
}

void FolderNavigation::goToAddress(const QString& folder)
{
    // A folder the tree leaves out (a hidden one) opens all the same.
    if (!folderTree_.goToFolder(folder) && !QFileInfo(folder).isDir())
        return;
    // Typed folders always open without subfolders.
    openFolder(folder, false, -1);
    // Picture-only mode is left before the selection view is shown.
    if (window_.displayState().pictureOnly())
        window_.backToNormalView();
    window_.showSelectionView(true);
}

void FolderNavigation::followFolderRename(const QString& oldPath, const QString& newPath)
{
    // The prefix with a closing "/" keeps a sibling such as "/a/bc" from matching a rename of
    // "/a/b".
    const QString oldPrefix = oldPath.endsWith(u'/') ? oldPath : oldPath + u'/';
    if (lists_.folder() != oldPath && !lists_.folder().startsWith(oldPrefix))
        return;
    // The part below the renamed folder is kept: renaming "/a/b" to "/a/x" while "/a/b/c" is shown
    // gives "/a/x" + "/c" = "/a/x/c". The subfolder setting and the current index carry over.
    const QString moved = newPath + lists_.folder().mid(oldPath.size());
    openFolder(moved, lists_.folderIncludesSubfolders(), lists_.folderList().entries().currentIndex());
}

void FolderNavigation::rereadFolderList(bool onlyWhenChanged)
{
    // With no folder shown, as with a command-line list, there is nothing to read again.
    if (lists_.folder().isEmpty())
        return;
    const bool changed = lists_.rereadFolder();
    // The watcher is set again after every reread, so it covers the folders that this reread
    // found.
    listWatcher_.watch(lists_.shownFolders());
    // With onlyWhenChanged set and no change found, the list is not set again, which spares the
    // window a reload of every view.
    if (lists_.folderListIsCurrent() && (changed || !onlyWhenChanged))
        window_.setCurrentList(lists_.folderList());
}

void FolderNavigation::listFoldersChanged(const QStringList& folders)
{
    // Annotations are refreshed for every changed folder, whichever list is current.
    for (const QString& folder : folders)
        folderTree_.folderModel().refreshAnnotation(folder);
    // Another list is shown: the folder list is read again when its folder is chosen again.
    if (lists_.folderListIsCurrent())
        rereadFolderList(true);
}

void FolderNavigation::updateListNodes()
{
    // The result of specialList is used unchecked here, so each of these four kinds must have a
    // list.
    for (const ListKind kind : {ListKind::SearchResult, ListKind::Marked, ListKind::DragAndDrop, ListKind::CommandLine})
        folderTree_.setListCount(kind, lists_.specialList(kind)->count());
}

void FolderNavigation::addDroppedFiles(const QStringList& paths)
{
    // When readDropped reports false, the shown list and the screen stay as they are.
    if (!lists_.readDropped(paths))
        return;
    window_.setCurrentList(lists_.dragAndDropList());
    // The tree's node is selected so that it matches the list now shown.
    folderTree_.selectList(ListKind::DragAndDrop);
    // A drop made on a settings or information page switches to the standard view.
    if (!isPictureScreen(window_.displayState().screen()))
        window_.setScreen(ScreenValue::StandardView);
}

} // namespace glimmora
