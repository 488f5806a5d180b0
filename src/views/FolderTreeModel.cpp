/*
 * Serves a one-column Qt tree from an owned tree of Node objects; each index carries a raw Node
 * pointer. The top level holds folderRootCount_ folder roots, then any list nodes, then the
 * favorites heading. Folders are read lazily through fetchMore, kept in collator order, and
 * resynced against the disk on request. Every row change is wrapped in the matching begin and end
 * calls. Folder annotations are counted on the worker thread and cached by path. The queued
 * counted signal brings each result to annotationCounted, which notifies every node that shows
 * that path.
 */
#include "FolderTreeModel.h"

#include "catalogue/FolderAnnotation.h"
#include "catalogue/UniqueName.h"
#include "core/StringTable.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace glimmora {

// The parent owns its children through unique_ptr; parent is only a back pointer. The invisible
// root has no parent and never gets an index.
struct FolderTreeModel::Node {
    FolderNodeKind kind = FolderNodeKind::Folder;
    QString title;
    QString path;
    FolderIcon icon = FolderIcon::Folder;
    // Used only by List nodes, to say which list the node stands for.
    ListKind list = ListKind::Folder;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    // Folders: whether the subfolders have been read, and whether they may have changed unseen
    // since.
    bool read = false;
    bool stale = false;

    // A linear search of the siblings. It must not be called on the invisible root, whose parent
    // is null.
    int row() const
    {
        const auto& siblings = parent->children;
        const auto found = std::find_if(siblings.cbegin(), siblings.cend(),
                                        [this](const std::unique_ptr<Node>& sibling) { return sibling.get() == this; });
        return int(found - siblings.cbegin());
    }

    // Sets the back pointer and returns the stored node. Callers announce the row to views
    // themselves.
    Node& insert(std::unique_ptr<Node> child, int position)
    {
        child->parent = this;
        return **children.insert(children.begin() + position, std::move(child));
    }
};

namespace {

using Node = FolderTreeModel::Node;

// Pairs a list kind with the string-table key of its title.
struct ListNodeTitle {
    ListKind kind;
    int title;
};

// The list nodes in their order below the folders.
constexpr ListNodeTitle listNodes[] = {
    {ListKind::SearchResult, 33168},
    {ListKind::Marked, 33597},
    {ListKind::DragAndDrop, 33506},
    {ListKind::CommandLine, 33169},
};

constexpr int favoritesTitle = 32812;
constexpr int newFolderTitle = 33148;

// Avoids a doubled slash under the root: "/" and "home" give "/home". With an empty name it
// returns the folder with a trailing slash, which callers use as a prefix test.
QString childPath(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool isValidFolderName(const QString& name)
{
    // Refuses names that would not name exactly one child of the parent: empty, containing a
    // slash, ".", or "..".
    return !name.isEmpty() && !name.contains(u'/') && name != u"." && name != u"..";
}

std::unique_ptr<Node> makeNode(FolderNodeKind kind, const QString& title, const QString& path, FolderIcon icon)
{
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->title = title;
    node->path = path;
    node->icon = icon;
    // Only folders have children to read.
    node->read = kind != FolderNodeKind::Folder;
    return node;
}

std::unique_ptr<Node> makeFavoriteNode(const Favorite& favorite)
{
    // The path is cleaned so that equality tests against folder paths in announceChange can match.
    return makeNode(FolderNodeKind::Favorite, favorite.name, QDir::cleanPath(favorite.path), FolderIcon::Favorite);
}

// After a rename, every descendant still carries the old prefix. This rebuilds each path, depth
// first, from the new parent path and the child's title.
void rebasePaths(Node& node, const QString& path)
{
    node.path = path;
    for (const auto& child : node.children)
        rebasePaths(*child, childPath(path, child->title));
}

QIcon themedIcon(const char* themeName, QStyle::StandardPixmap fallback)
{
    // Uses the desktop theme's icon when one exists, otherwise the style's standard pixmap.
    return QIcon::fromTheme(QString::fromLatin1(themeName), QApplication::style()->standardIcon(fallback));
}

// The C locale has no collation of its own and compares numbers digit by digit; English rules
// stand in for it, so that "2" comes before "10" there too.
QLocale collationLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

std::array<QIcon, 6> nodeIcons()
{
    // The order must match FolderIcon's enumerators, because data() indexes this array by the
    // enum's value.
    return {themedIcon("user-home", QStyle::SP_DirHomeIcon),
            themedIcon("drive-harddisk", QStyle::SP_DriveHDIcon),
            themedIcon("folder", QStyle::SP_DirIcon),
            themedIcon("folder-documents", QStyle::SP_FileDialogContentsView),
            themedIcon("user-bookmarks", QStyle::SP_DirLinkIcon),
            themedIcon("folder", QStyle::SP_DirLinkIcon)};
}

} // namespace

// folderRootCount_ ends up equal to the number of roots, which is also the row of the favorites
// heading. The counted signal is queued because it is emitted on the worker's thread.
FolderTreeModel::FolderTreeModel(const QList<FolderRoot>& roots, const PictureExtensions& extensions, QObject* parent)
    : QAbstractItemModel(parent), invisibleRoot_(std::make_unique<Node>()), collator_(collationLocale()),
      icons_(nodeIcons()), worker_(extensions)
{
    // Marks the top level as complete, so canFetchMore never asks to read it.
    invisibleRoot_->read = true;
    // Numeric mode orders "img2" before "img10".
    collator_.setNumericMode(true);
    for (const FolderRoot& root : roots) {
        invisibleRoot_->insert(makeNode(FolderNodeKind::Folder, root.title, QDir::cleanPath(root.path), root.icon),
                               folderRootCount_++);
    }
    invisibleRoot_->insert(makeNode(FolderNodeKind::Favorites, text(favoritesTitle), {}, FolderIcon::Favorites),
                           folderRootCount_);
    connect(&worker_, &FolderAnnotationWorker::counted, this, &FolderTreeModel::annotationCounted,
            Qt::QueuedConnection);
}

FolderTreeModel::~FolderTreeModel() { worker_.stopAndWait(); }

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    // hasIndex has already checked row against rowCount, so children[row] is in range.
    return createIndex(row, column, nodeOf(parent)->children[std::size_t(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const
{
    // A top-level node's parent is the invisible root, which indexOf turns into the invalid index.
    return child.isValid() ? indexOf(nodeOf(child)->parent) : QModelIndex();
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children.
    return parent.column() > 0 ? 0 : int(nodeOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const
{
    // A folder not read yet may have subfolders; reading it tells.
    const Node* node = nodeOf(parent);
    return !node->read || !node->children.empty();
}

// Views ask this when a folder is expanded, then call fetchMore, which reads the subfolders and
// inserts their rows.
bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const { return !nodeOf(parent)->read; }

void FolderTreeModel::fetchMore(const QModelIndex& parent) { readSubfolders(*nodeOf(parent)); }

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Node& node = *nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node.title;
    case Qt::DecorationRole:
        // Relies on icons_ being in FolderIcon order.
        return icons_[std::size_t(node.icon)];
    case Qt::FontRole:
        // Only the list and favorites headings are bold.
        if (node.kind == FolderNodeKind::List || node.kind == FolderNodeKind::Favorites) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case PathRole:
        return node.path;
    case NodeKindRole:
        return int(node.kind);
    case ListKindRole:
        return int(node.list);
    case AnnotationRole:
        // Can queue a count as a side effect; see annotationOf.
        return annotationOf(node);
    default:
        return {};
    }
}

bool FolderTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Editability is checked again, so setData cannot rename roots, lists or the favorites heading
    // even if a view asks.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    Node& node = *nodeOf(index);
    const QString name = value.toString();
    return node.kind == FolderNodeKind::Favorite ? renameFavorite(node, name) : renameFolder(node, name);
}

Qt::ItemFlags FolderTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const FolderNodeKind kind = kindOf(index);
    // Top-level folders are excluded, so only favorites and subfolders can be renamed.
    const bool renamable = kind == FolderNodeKind::Favorite || (kind == FolderNodeKind::Folder && !isRoot(index));
    return renamable ? flags | Qt::ItemIsEditable : flags;
}

FolderNodeKind FolderTreeModel::kindOf(const QModelIndex& index) const { return nodeOf(index)->kind; }

QString FolderTreeModel::pathOf(const QModelIndex& index) const { return index.isValid() ? nodeOf(index)->path : QString(); }

bool FolderTreeModel::isRoot(const QModelIndex& index) const { return index.isValid() && !index.parent().isValid(); }

// Reading is on, so missing levels are read from disk along the way, and finding a deep folder may
// insert rows. The result is invalid when no root contains the path, or when a level is absent or
// hidden while hidden folders are off.
QModelIndex FolderTreeModel::findFolder(const QString& path) { return indexOf(followPath(QDir::cleanPath(path), true)); }

QString FolderTreeModel::newFolderName(const QModelIndex& folder) const
{
    // Files and hidden entries count as taken too, since mkdir would fail on any name already in
    // use.
    const QStringList taken =
        QDir(pathOf(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return uniqueName(text(newFolderTitle), taken);
}

QModelIndex FolderTreeModel::createFolder(const QModelIndex& folder, const QString& name)
{
    Node& parent = *nodeOf(folder);
    // A failed mkdir, for example because the name exists, leaves the tree unchanged and returns
    // the invalid index.
    if (parent.kind != FolderNodeKind::Folder || !isValidFolderName(name) || !QDir(parent.path).mkdir(name))
        return {};
    // An unread parent is read whole, which includes the new folder. Inserting the folder alone
    // would add it a second time when the parent is read later.
    if (!parent.read) {
        readSubfolders(parent);
        return indexOf(childFolder(parent, name));
    }
    return insertFolderNode(parent, name);
}

bool FolderTreeModel::removeFolder(const QModelIndex& folder)
{
    if (kindOf(folder) != FolderNodeKind::Folder || isRoot(folder))
        return false;
    Node& node = *nodeOf(folder);
    // rmdir removes only an empty folder. The row goes only after the disk has changed.
    if (!QDir(node.parent->path).rmdir(node.title))
        return false;
    // Drops the cached count, so a folder later made at the same path is counted fresh.
    annotations_.remove(node.path);
    removeNode(node);
    return true;
}

void FolderTreeModel::setListCount(ListKind kind, int count)
{
    const auto known = std::find_if(std::begin(listNodes), std::end(listNodes),
                                    [kind](const ListNodeTitle& list) { return list.kind == kind; });
    // Kinds missing from listNodes never get a node.
    if (known == std::end(listNodes))
        return;
    const QModelIndex present = listIndex(kind);
    // Told again and again as the lists change: only a new count redraws the node.
    if (listCounts_.value(kind, -1) == count && present.isValid() == (count > 0))
        return;
    listCounts_.insert(kind, count);
    // A zero or negative count removes the node, but the count is still stored.
    if (count <= 0) {
        if (present.isValid())
            removeNode(*nodeOf(present));
        return;
    }
    if (present.isValid()) {
        // The node already exists, so only its annotation, the count, needs redrawing.
        emit dataChanged(present, present, {AnnotationRole});
        return;
    }
    // Below the folders, after the present lists that come earlier in the order.
    int row = folderRootCount_;
    // Example: with 3 roots, SearchResult present and Marked absent, a new DragAndDrop node goes
    // to row 3 + 1 = 4.
    for (auto earlier = std::begin(listNodes); earlier != known; ++earlier)
        row += listIndex(earlier->kind).isValid() ? 1 : 0;
    auto node = makeNode(FolderNodeKind::List, text(known->title), {}, FolderIcon::List);
    node->list = kind;
    insertRootNode(std::move(node), row);
}

QModelIndex FolderTreeModel::listIndex(ListKind kind) const
{
    for (const auto& node : invisibleRoot_->children) {
        if (node->kind == FolderNodeKind::List && node->list == kind)
            return indexOf(node.get());
    }
    return {};
}

// Replaces all favorite rows in two steps, remove all and then insert all, rather than matching
// old against new. Afterwards the heading's count is redrawn.
void FolderTreeModel::setFavorites(const FavoriteList& favorites)
{
    const QModelIndex node = favoritesIndex();
    Node& favoritesNode = *nodeOf(node);
    if (!favoritesNode.children.empty()) {
        // The begin calls need a non-empty range, hence the guards.
        beginRemoveRows(node, 0, int(favoritesNode.children.size()) - 1);
        favoritesNode.children.clear();
        endRemoveRows();
    }
    favorites_ = favorites;
    if (favorites_.count() > 0) {
        beginInsertRows(node, 0, favorites_.count() - 1);
        for (const Favorite& favorite : favorites_.items())
            favoritesNode.insert(makeFavoriteNode(favorite), int(favoritesNode.children.size()));
        endInsertRows();
    }
    emit dataChanged(node, node, {AnnotationRole});
}

QModelIndex FolderTreeModel::favoritesIndex() const
{
    for (const auto& node : invisibleRoot_->children) {
        if (node->kind == FolderNodeKind::Favorites)
            return indexOf(node.get());
    }
    return {};
}

QModelIndex FolderTreeModel::addFavorite(const QString& folder)
{
    const QModelIndex node = favoritesIndex();
    // The returned row places the node and also reads the favorite back, so tree rows keep the
    // same indexes as favorites_.
    const int row = favorites_.add(QDir::cleanPath(folder));
    beginInsertRows(node, row, row);
    Node& favorite = nodeOf(node)->insert(makeFavoriteNode(favorites_.items()[row]), row);
    endInsertRows();
    emit dataChanged(node, node, {AnnotationRole});
    return indexOf(&favorite);
}

void FolderTreeModel::removeFavorite(const QModelIndex& favorite)
{
    if (!favorite.isValid() || kindOf(favorite) != FolderNodeKind::Favorite)
        return;
    // This relies on the favorite's row equalling its index in favorites_, which setFavorites and
    // addFavorite keep in step.
    favorites_.remove(favorite.row());
    removeNode(*nodeOf(favorite));
    const QModelIndex node = favoritesIndex();
    emit dataChanged(node, node, {AnnotationRole});
}

void FolderTreeModel::setHiddenFoldersShown(bool shown)
{
    if (shown == hiddenFoldersShown_)
        return;
    hiddenFoldersShown_ = shown;
    // Resyncs every read branch. Unread folders pick the setting up when they are first read.
    for (int row = 0; row < folderRootCount_; ++row)
        syncBranch(*invisibleRoot_->children[std::size_t(row)]);
}

void FolderTreeModel::rereadFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(path);
    // The same folder can be loaded under several roots, such as "/" and the home folder, and each
    // loaded copy is synced. Nothing unread is loaded here.
    for (Node* node : nodesOf(folder))
        syncSubfolders(*node);
    refreshAnnotation(folder);
}

void FolderTreeModel::rereadAll()
{
    for (int row = 0; row < folderRootCount_; ++row)
        syncBranch(*invisibleRoot_->children[std::size_t(row)]);
    // Only folders that already have a cached count are recounted.
    const QStringList counted = annotations_.keys();
    for (const QString& folder : counted)
        refreshAnnotation(folder);
}

void FolderTreeModel::markStale(const QModelIndex& folder)
{
    if (folder.isValid())
        nodeOf(folder)->stale = true;
}

void FolderTreeModel::rereadIfStale(const QModelIndex& folder)
{
    Node& node = *nodeOf(folder);
    // syncBranch clears the flag on every read folder in the branch.
    if (folder.isValid() && node.stale)
        syncBranch(node);
}

// Switching annotations on queues nothing by itself. Counts are requested as views ask for
// AnnotationRole.
void FolderTreeModel::setFolderAnnotations(bool shown) { folderAnnotations_ = shown; }

void FolderTreeModel::refreshAnnotation(const QString& folder)
{
    if (!folderAnnotations_ || folder.isEmpty())
        return;
    const QString path = QDir::cleanPath(folder);
    // Marks the path pending, so annotationOf does not queue it again before the result arrives.
    requested_.insert(path);
    worker_.request(path);
}

FolderTreeModel::Node* FolderTreeModel::nodeOf(const QModelIndex& index) const
{
    // The invalid index stands for the invisible root, so top-level calls use the same code as any
    // other node.
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : invisibleRoot_.get();
}

QModelIndex FolderTreeModel::indexOf(const Node* node) const
{
    if (!node || node == invisibleRoot_.get())
        return {};
    return createIndex(node->row(), 0, node);
}

void FolderTreeModel::readSubfolders(Node& folder)
{
    // read is set before syncing because syncSubfolders ignores unread folders.
    if (folder.read)
        return;
    folder.read = true;
    syncSubfolders(folder);
    if (folder.children.empty()) {
        // The expander goes.
        const QModelIndex index = indexOf(&folder);
        emit dataChanged(index, index);
    }
}

QStringList FolderTreeModel::subfolderNames(const QString& folder) const
{
    const QDir::Filters hidden = hiddenFoldersShown_ ? QDir::Hidden : QDir::Filters();
    // Left unsorted by QDir, because the collator below decides the order.
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | hidden, QDir::Unsorted);
    std::sort(names.begin(), names.end(),
              [this](const QString& a, const QString& b) { return collator_.compare(a, b) < 0; });
    return names;
}

bool FolderTreeModel::isShownName(const QString& name) const
{
    // Used where a name comes from a path rather than a listing: a dot name is refused while
    // hidden folders are off.
    return hiddenFoldersShown_ || !name.startsWith(u'.');
}

void FolderTreeModel::syncSubfolders(Node& folder)
{
    // Unread folders are left to fetchMore. Lists and favorites have no subfolders on disk.
    if (!folder.read || folder.kind != FolderNodeKind::Folder)
        return;
    folder.stale = false;
    const QStringList names = subfolderNames(folder.path);
    const QModelIndex parent = indexOf(&folder);
    if (folder.children.empty()) {
        // A folder read for the first time takes its subfolders in one insertion.
        if (names.isEmpty())
            return;
        beginInsertRows(parent, 0, int(names.size()) - 1);
        for (const QString& name : names) {
            folder.insert(makeNode(FolderNodeKind::Folder, name, childPath(folder.path, name), FolderIcon::Folder),
                          int(folder.children.size()));
        }
        endInsertRows();
        return;
    }
    // An already loaded folder is compared with the disk instead. Rows whose names are gone are
    // removed, new names get a sorted row, and kept rows keep their loaded subtrees.
    const QSet<QString> present(names.cbegin(), names.cend());
    QSet<QString> kept;
    // Walking backwards keeps the rows still to visit valid while removeNode erases.
    for (int row = int(folder.children.size()) - 1; row >= 0; --row) {
        Node& child = *folder.children[std::size_t(row)];
        if (present.contains(child.title))
            kept.insert(child.title);
        else
            removeNode(child);
    }
    for (const QString& name : names) {
        if (!kept.contains(name))
            insertFolderNode(folder, name);
    }
}

void FolderTreeModel::syncBranch(Node& folder)
{
    // Recurses only into read children. Unread ones are read fresh when they are expanded.
    syncSubfolders(folder);
    for (const auto& child : folder.children) {
        if (child->read)
            syncBranch(*child);
    }
}

FolderTreeModel::Node* FolderTreeModel::childFolder(const Node& folder, const QString& name) const
{
    const auto found = std::find_if(folder.children.cbegin(), folder.children.cend(),
                                    [&name](const std::unique_ptr<Node>& child) { return child->title == name; });
    return found == folder.children.cend() ? nullptr : found->get();
}

FolderTreeModel::Node* FolderTreeModel::followPath(const QString& path, bool read)
{
    // The deepest root containing the path is chosen, so the walk from it is shortest.
    Node* root = bestRootFor(path);
    return root ? followPathFrom(*root, path, read) : nullptr;
}

FolderTreeModel::Node* FolderTreeModel::followPathFrom(Node& root, const QString& path, bool read)
{
    Node* node = &root;
    // Example: root "/home/ann" and path "/home/ann/Pictures/2020" give the names "Pictures" and
    // "2020".
    const QStringList names = path.mid(node->path.size()).split(u'/', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (read)
            readSubfolders(*node);
        Node* child = childFolder(*node, name);
        // Adds a name the listing does not hold, such as a folder made since the read, if it is a
        // folder on disk and would be shown.
        if (!child && read && isShownName(name) && QFileInfo(childPath(node->path, name)).isDir())
            child = nodeOf(insertFolderNode(*node, name));
        if (!child)
            return nullptr;
        node = child;
    }
    return node;
}

std::vector<FolderTreeModel::Node*> FolderTreeModel::nodesOf(const QString& path)
{
    std::vector<Node*> nodes;
    for (int row = 0; row < folderRootCount_; ++row) {
        Node& root = *invisibleRoot_->children[std::size_t(row)];
        // The trailing-slash prefix keeps "/home/ann" from containing "/home/annex".
        const bool contains = path == root.path || path.startsWith(childPath(root.path, {}));
        if (!contains)
            continue;
        if (Node* node = followPathFrom(root, path, false))
            nodes.push_back(node);
    }
    return nodes;
}

QModelIndex FolderTreeModel::insertFolderNode(Node& parent, const QString& name)
{
    // A new name goes after any sibling that collates equal to it.
    const int row = sortedRow(parent, name, nullptr);
    beginInsertRows(indexOf(&parent), row, row);
    Node& child =
        parent.insert(makeNode(FolderNodeKind::Folder, name, childPath(parent.path, name), FolderIcon::Folder), row);
    endInsertRows();
    return indexOf(&child);
}

// Counts the siblings that collate at or before the title. Example: "a", "c", "d" and title "b"
// give row 1. The leaving node is skipped, so a node being moved does not count itself.
int FolderTreeModel::sortedRow(const Node& parent, const QString& title, const Node* leaving) const
{
    int row = 0;
    for (const auto& child : parent.children) {
        if (child.get() != leaving && collator_.compare(child->title, title) <= 0)
            ++row;
    }
    return row;
}

bool FolderTreeModel::renameFolder(Node& folder, const QString& name)
{
    if (!isValidFolderName(name))
        return false;
    // An unchanged name succeeds without touching the disk.
    if (name == folder.title)
        return true;
    const Node& parent = *folder.parent;
    // A loaded sibling with that name refuses the rename before the disk is touched.
    if (childFolder(parent, name) || !QDir(parent.path).rename(folder.title, name))
        return false;
    const QString oldPath = folder.path;
    folder.title = name;
    rebasePaths(folder, childPath(parent.path, name));
    const QModelIndex index = indexOf(&folder);
    emit dataChanged(index, index);
    // Moved after the dataChanged for the new title. folderRenamed then reports the old and new
    // paths of the top of the branch.
    moveToSortedRow(folder);
    emit folderRenamed(oldPath, folder.path);
    return true;
}

bool FolderTreeModel::renameFavorite(Node& favorite, const QString& name)
{
    if (name.isEmpty())
        return false;
    // When favorites_ refuses the name, favoriteNameTaken reports it and the title stays
    // unchanged.
    if (!favorites_.rename(favorite.row(), name)) {
        emit favoriteNameTaken(name);
        return false;
    }
    favorite.title = name;
    const QModelIndex index = indexOf(&favorite);
    emit dataChanged(index, index);
    return true;
}

void FolderTreeModel::moveToSortedRow(Node& node)
{
    Node& parent = *node.parent;
    const int from = node.row();
    const int to = sortedRow(parent, node.title, &node);
    if (to == from)
        return;
    const QModelIndex parentIndex = indexOf(&parent);
    // The destination counts the rows as they are before the move.
    beginMoveRows(parentIndex, from, from, parentIndex, to > from ? to + 1 : to);
    auto moving = std::move(parent.children[std::size_t(from)]);
    parent.children.erase(parent.children.begin() + from);
    parent.insert(std::move(moving), to);
    endMoveRows();
}

void FolderTreeModel::insertRootNode(std::unique_ptr<Node> node, int row)
{
    beginInsertRows({}, row, row);
    invisibleRoot_->insert(std::move(node), row);
    endInsertRows();
}

void FolderTreeModel::removeNode(Node& node)
{
    Node& parent = *node.parent;
    const int row = node.row();
    const QModelIndex parentIndex = indexOf(&parent);
    beginRemoveRows(parentIndex, row, row);
    // Erasing destroys the node and its whole subtree, so any reference to them dangles from here
    // on.
    parent.children.erase(parent.children.begin() + row);
    endRemoveRows();
    // A folder left empty is redrawn so that its expander goes. The top level has no index to
    // redraw.
    if (parent.children.empty() && parentIndex.isValid())
        emit dataChanged(parentIndex, parentIndex);
}

FolderTreeModel::Node* FolderTreeModel::bestRootFor(const QString& path) const
{
    Node* best = nullptr;
    for (int row = 0; row < folderRootCount_; ++row) {
        Node* root = invisibleRoot_->children[std::size_t(row)].get();
        const bool contains = path == root->path || path.startsWith(childPath(root->path, {}));
        // The longest matching root wins. For "/home/ann/x", the root "/home/ann" beats "/".
        if (contains && (!best || root->path.size() > best->path.size()))
            best = root;
    }
    return best;
}

QString FolderTreeModel::annotationOf(const Node& node) const
{
    switch (node.kind) {
    case FolderNodeKind::List:
        // Headings show counts; folders and favorites fall through to the cached disk count.
        return countAnnotation(listCounts_.value(node.list));
    case FolderNodeKind::Favorites:
        return countAnnotation(favorites_.count());
    case FolderNodeKind::Folder:
    case FolderNodeKind::Favorite:
        break;
    }
    if (!folderAnnotations_)
        return {};
    const auto known = annotations_.constFind(node.path);
    if (known != annotations_.cend())
        return *known;
    // Queued once per path until its result arrives, although views call data() on every paint.
    if (!requested_.contains(node.path)) {
        requested_.insert(node.path);
        worker_.request(node.path);
    }
    return {};
}

void FolderTreeModel::annotationCounted(const QString& folder, int count, qint64 kilobytes)
{
    // Clears the pending mark, so a later refresh asks for a count again.
    requested_.remove(folder);
    const QString annotation = folderAnnotation({count, kilobytes});
    const auto known = annotations_.constFind(folder);
    // An unchanged text emits nothing, so a recount with the same result causes no repaint.
    if (known != annotations_.cend() && *known == annotation)
        return;
    annotations_.insert(folder, annotation);
    announceChange(folder);
}

void FolderTreeModel::announceChange(const QString& folder)
{
    std::vector<const Node*> nodes;
    for (const Node* node : nodesOf(folder))
        nodes.push_back(node);
    // Favorites whose path equals the folder show the same count, so they are told as well.
    for (const auto& favorite : nodeOf(favoritesIndex())->children) {
        if (favorite->path == folder)
            nodes.push_back(favorite.get());
    }
    for (const Node* node : nodes) {
        const QModelIndex index = indexOf(node);
        emit dataChanged(index, index, {AnnotationRole});
    }
}

} // namespace glimmora
