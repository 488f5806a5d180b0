#pragma once

#include "FolderRoots.h"
#include "FolderTreeModel.h"

#include "catalogue/FolderPictureIndex.h"
#include "catalogue/FolderWatcher.h"
#include "catalogue/PictureList.h"

#include <QPersistentModelIndex>
#include <QTreeView>

#include <functional>

class QMenu;

namespace glimmora {

class PictureExtensions;
class PromptService;
class SettingsStore;

// The folder tree of the selection view, through which the user chooses the folder whose
// pictures the window shows, a special list, or a favourite; with the folder commands and the
// favourite commands on the right mouse button. Choosing a node tells the window by a signal;
// going to a folder from the program (goToFolder) only shows it in the tree. The open folders
// are watched, so that folders made, removed or renamed outside the program show at once.
class FolderTreeView : public QTreeView {
    Q_OBJECT

public:
    // Reads `ShellTreeJpegInfo`, `ShowHiddenFolders` and `FavoritesList`; stores the favourites
    // when destroyed.
    FolderTreeView(SettingsStore& settings, const PictureExtensions& extensions, PromptService& prompts,
                   const QList<FolderRoot>& roots = standardFolderRoots(), QWidget* parent = nullptr);
    ~FolderTreeView() override;

    FolderTreeModel& folderModel() { return *model_; }
    // The picture last chosen in each folder; the window remembers and asks.
    FolderPictureIndex& pictureIndex() { return pictureIndex_; }

    // Expands the folders down to the folder and makes it the current node, scrolled into view
    // when select is set. Returns whether the tree holds the folder.
    bool goToFolder(const QString& path, bool select = true);
    // The path of the current node when it is a folder or a favourite, else "".
    QString currentFolderPath() const;

    // A list's node is shown while the list is not empty.
    void setListCount(ListKind kind, int count);
    bool selectList(ListKind kind);
    void setFolderAnnotations(bool shown);
    void setHiddenFoldersShown(bool shown);
    // Reads every folder shown again and counts their pictures again.
    void rereadAll();
    // The open folders, whose changes the tree follows.
    QStringList watchedFolders() const { return watcher_.watched(); }

    void store(SettingsStore& settings) const;

    // The commands of the right mouse button, on the node given.
    void addNewFolder(const QModelIndex& folder);
    void removeFolder(const QModelIndex& folder);
    void rename(const QModelIndex& node);
    void rescan(const QModelIndex& folder, bool includeSubfolders);
    void addToFavorites(const QModelIndex& folder);
    void removeFavorite(const QModelIndex& favorite);
    void goToFavorite(const QModelIndex& favorite);
    void showProperties(const QModelIndex& folder);
    // The menu for the node: the folder commands for a folder, the favourite commands for a
    // favourite, none for the other nodes. The caller owns it.
    QMenu* contextMenu(const QModelIndex& node);

signals:
    // A folder or favourite was chosen (or rescanned); "" for a node that is no folder, whose
    // choice empties the folder list.
    void folderChosen(const QString& folder, bool includeSubfolders);
    void listChosen(ListKind kind);
    void propertiesRequested(const QString& folder);
    // The folder was renamed in the tree; paths below it moved with it.
    void folderRenamed(const QString& oldPath, const QString& newPath);
    // Files were dropped on the folder's node (a folder or a favourite), at the point given in
    // screen coordinates. Told after the drop has ended, so that the receiver may open a menu.
    void picturesDropped(const QString& folder, const QStringList& pictures, const QPoint& globalPosition);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    // The right button only opens the menu of the node under it.
    void mousePressEvent(QMouseEvent* event) override;
    // Local files dragged from the views (or elsewhere) are taken over folder nodes only.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void choose(const QModelIndex& node);
    // The folder of the node at the point of the viewport, "" when it is no folder.
    QString dropFolderAt(const QPoint& position) const;
    void showContextMenu(const QPoint& position);
    QMenu* folderMenu(const QModelIndex& folder);
    QMenu* favoriteMenu(const QModelIndex& favorite);
    void makeCurrentQuietly(const QModelIndex& node);
    // Changes the tree to what the disk holds without choosing anything: a current folder that
    // went gives its place to the nearest folder above it that is still there.
    void rereadQuietly(const std::function<void()>& reread);
    void foldersChanged(const QStringList& folders);
    void watchOpenFoldersSoon();
    void watchOpenFolders();
    void collectOpenFolders(const QModelIndex& parent, QStringList& folders) const;
    void expandTo(const QModelIndex& node);
    void fitColumnWidthSoon();
    void fitColumnWidth();

    SettingsStore& settings_;
    PromptService& prompts_;
    FolderTreeModel* model_;
    FolderPictureIndex pictureIndex_;
    bool choosingQuietly_ = false;
    bool widthFitPending_ = false;
    FolderWatcher watcher_;
    bool watchUpdatePending_ = false;
};

} // namespace glimmora
