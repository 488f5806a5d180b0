#pragma once

#include "FolderAnnotationWorker.h"
#include "FolderRoots.h"

#include "catalogue/FavoriteList.h"
#include "catalogue/PictureList.h"

#include <QAbstractItemModel>
#include <QCollator>
#include <QHash>
#include <QIcon>
#include <QSet>

#include <array>
#include <memory>
#include <vector>

namespace glimmora {

class PictureExtensions;

enum class FolderNodeKind { Folder, List, Favorites, Favorite };

// The folder tree: the root folders with their subfolders, read from the file system when a
// folder is first expanded and read again when told that it changed (hidden folders, whose names
// begin with ".", only when asked for); a node for each special picture list while that list is not empty;
// the favourites node with one child per favourite. Each node may carry an annotation: the
// number of pictures of its list or of favourites, or for a folder the count and size of its
// pictures, which a worker thread computes the first time a view asks for it.
class FolderTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Role {
        PathRole = Qt::UserRole + 1,  // folders and favourites; "" for the other nodes
        NodeKindRole,                 // FolderNodeKind
        ListKindRole,                 // ListKind of a list node
        AnnotationRole,               // "" while there is none (yet)
    };

    FolderTreeModel(const QList<FolderRoot>& roots, const PictureExtensions& extensions, QObject* parent = nullptr);
    ~FolderTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Renames a folder below a root or a favourite. A folder refuses an empty name, one holding
    // "/", "." and "..", and the name of a sibling; a favourite refuses an empty name and, with
    // favoriteNameTaken, the name of another favourite.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    FolderNodeKind kindOf(const QModelIndex& index) const;
    QString pathOf(const QModelIndex& index) const;
    bool isRoot(const QModelIndex& index) const;

    // The folder's node, found from the root whose path is the longest prefix of it, reading
    // each folder on the way; an invalid index when the chain ends before the folder.
    QModelIndex findFolder(const QString& path);

    // A name for a new folder inside the folder that nothing in it has yet.
    QString newFolderName(const QModelIndex& folder) const;
    // Creates the subfolder on disk and its node; an invalid index when that fails.
    QModelIndex createFolder(const QModelIndex& folder, const QString& name);
    // Removes the folder from the disk, which succeeds only for an empty folder, and its node.
    bool removeFolder(const QModelIndex& folder);

    // A list's node is there while its count is above 0. Kinds without a node are ignored.
    void setListCount(ListKind kind, int count);
    QModelIndex listIndex(ListKind kind) const;

    const FavoriteList& favorites() const { return favorites_; }
    void setFavorites(const FavoriteList& favorites);
    QModelIndex favoritesIndex() const;
    QModelIndex addFavorite(const QString& folder);
    void removeFavorite(const QModelIndex& favorite);

    // Folders whose names begin with "." are left out unless shown; changing it reads every
    // folder read so far again.
    void setHiddenFoldersShown(bool shown);
    bool hiddenFoldersShown() const { return hiddenFoldersShown_; }

    // The folder changed on disk: every node of it (under each root that holds it) takes its
    // subfolders as they are now, and its pictures are counted again.
    void rereadFolder(const QString& path);
    // Every folder read so far takes its subfolders as they are now, and every folder counted
    // so far is counted again.
    void rereadAll();
    // The folder's subfolders (and theirs) may change unnoticed while it is closed: they are
    // read again when it next opens (rereadIfStale).
    void markStale(const QModelIndex& folder);
    void rereadIfStale(const QModelIndex& folder);

    // Annotations of folders (`ShellTreeJpegInfo`); list and favourites counts are always shown.
    void setFolderAnnotations(bool shown);
    // Counts the folder's pictures again; the old annotation stays until the new one arrives.
    void refreshAnnotation(const QString& folder);

    // A node of the tree; defined beside the model's code.
    struct Node;

signals:
    void favoriteNameTaken(const QString& name);
    void folderRenamed(const QString& oldPath, const QString& newPath);

private:

    Node* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(const Node* node) const;
    void readSubfolders(Node& folder);
    // The subfolders the tree shows of the folder on disk, in the tree's order.
    QStringList subfolderNames(const QString& folder) const;
    bool isShownName(const QString& name) const;
    // Brings a read folder's children in line with the disk: new subfolders are added, gone ones
    // removed; the nodes that stay keep their own children.
    void syncSubfolders(Node& folder);
    // The folder and every read folder below it.
    void syncBranch(Node& folder);
    Node* childFolder(const Node& folder, const QString& name) const;
    // The folder's node as far as the tree holds it; with read set, folders on the way are read
    // and a folder made since is added.
    Node* followPath(const QString& path, bool read);
    Node* followPathFrom(Node& root, const QString& path, bool read);
    // The folder's nodes under every root that holds it, without reading anything.
    std::vector<Node*> nodesOf(const QString& path);
    QModelIndex insertFolderNode(Node& parent, const QString& name);
    int sortedRow(const Node& parent, const QString& title, const Node* leaving) const;
    bool renameFolder(Node& folder, const QString& name);
    bool renameFavorite(Node& favorite, const QString& name);
    void moveToSortedRow(Node& node);
    void insertRootNode(std::unique_ptr<Node> node, int row);
    void removeNode(Node& node);
    Node* bestRootFor(const QString& path) const;
    QString annotationOf(const Node& node) const;
    void annotationCounted(const QString& folder, int count, qint64 kilobytes);
    void announceChange(const QString& folder);

    std::unique_ptr<Node> invisibleRoot_;
    int folderRootCount_ = 0;
    FavoriteList favorites_;
    QHash<ListKind, int> listCounts_;
    QCollator collator_;
    std::array<QIcon, 6> icons_;  // by FolderIcon
    bool folderAnnotations_ = true;
    bool hiddenFoldersShown_ = false;
    QHash<QString, QString> annotations_;
    mutable QSet<QString> requested_;
    // Last member: it stops before anything it reports to is gone.
    mutable FolderAnnotationWorker worker_;
};

} // namespace glimmora
