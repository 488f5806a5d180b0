/*
 * Wires the folder tree model into a tree view. It reads the annotation, hidden-folder and
 * favourites settings on construction and writes the favourites back on destruction. A user's move
 * of the current node passes through currentChanged to choose, which emits folderChosen or
 * listChosen. Moves the program makes itself go through makeCurrentQuietly or rereadQuietly, which
 * set choosingQuietly_ so that no choice signal follows. Expansion changes and removed or moved
 * rows rebuild the watcher's folder list, and model and expansion changes refit the column, both
 * through zero-delay timers that gather one event-loop turn's changes into one call. The watcher's
 * reports come back as quiet rereads of the model.
 */
#include "FolderTreeView.h"

#include "FolderAnnotationDelegate.h"

#include "catalogue/FavoriteList.h"
#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace glimmora {
namespace {

namespace Text {
// Numbers of texts looked up with text(); the message ones are formatted with a path or name
// through message().
constexpr int FolderNotAdded = 32859;
constexpr int FolderNotDeleted = 32861;
constexpr int FavoriteNameTaken = 33507;
constexpr int NewFolder = 40013;
constexpr int RemoveFolder = 40243;
constexpr int RenameFolder = 40290;
constexpr int RescanFolder = 40294;
constexpr int RescanWithSubfolders = 40296;
constexpr int AddToFavorites = 40031;
constexpr int Properties = 40299;
constexpr int RemoveFavorite = 40032;
constexpr int GoTo = 40018;
} // namespace Text

// The local files of a drag, as clean paths.
QStringList localFiles(const QMimeData& data)
{
    QStringList paths;
    // Other URLs are skipped, so an empty result means the drag carries nothing the tree takes;
    // the drag and drop handlers refuse it then.
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths.append(QDir::cleanPath(url.toLocalFile()));
    }
    return paths;
}

// The favourite menu gives the rename command (40290) a title of its own.
const QString renameFavoriteTitle = QStringLiteral("R&ename favorite");

// Looks up the text by its number and formats it with the single argument given.
QString message(int number, const QString& argument) { return formatMessage(text(number), {argument}); }

// A path in a menu title shows its "&" instead of underlining the next letter.
QString menuSafe(QString path) { return path.replace(u'&', QStringLiteral("&&")); }

} // namespace

FolderTreeView::FolderTreeView(SettingsStore& settings, const PictureExtensions& extensions, PromptService& prompts,
                               const QList<FolderRoot>& roots, QWidget* parent)
    : QTreeView(parent), settings_(settings), prompts_(prompts),
      model_(new FolderTreeModel(roots, extensions, this))
{
    setModel(model_);
    setItemDelegate(new FolderAnnotationDelegate(this));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // The section is sized by fitColumnWidth instead of stretching, so a long name widens it and
    // the horizontal scroll bar appears.
    header()->setStretchLastSection(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Editing starts by the edit key or a click on the node already selected; a double click does
    // not start it.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The menu comes through customContextMenuRequested to showContextMenu; mousePressEvent
    // swallows the right button so that it does not also make the node current.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The drop is taken where the nodes are, in their coordinates.
    viewport()->setAcceptDrops(true);

    // Defaults when a key is missing: folder annotations shown, hidden folders left out.
    model_->setFolderAnnotations(settings.getBool(QStringLiteral("ShellTreeJpegInfo"), true));
    model_->setHiddenFoldersShown(settings.getBool(QStringLiteral("ShowHiddenFolders"), false));
    // The model holds the favourites from here on, and store writes the model's list back.
    FavoriteList favorites;
    favorites.load(settings);
    model_->setFavorites(favorites);

    connect(this, &QWidget::customContextMenuRequested, this, &FolderTreeView::showContextMenu);
    connect(model_, &FolderTreeModel::favoriteNameTaken, this,
            [this](const QString& name) { prompts_.warn(message(Text::FavoriteNameTaken, name)); });
    // The remembered pictures move to the new path before the window hears of the rename, so a
    // receiver asking pictureIndex() already finds them under it.
    connect(model_, &FolderTreeModel::folderRenamed, this, [this](const QString& oldPath, const QString& newPath) {
        pictureIndex_.followRename(oldPath, newPath);
        emit folderRenamed(oldPath, newPath);
    });
    // Annotations arrive and folders open: the column follows the widest item.
    connect(model_, &QAbstractItemModel::dataChanged, this, &FolderTreeView::fitColumnWidthSoon);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &FolderTreeView::fitColumnWidthSoon);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &FolderTreeView::fitColumnWidthSoon);
    connect(this, &QTreeView::expanded, this, &FolderTreeView::fitColumnWidthSoon);
    connect(this, &QTreeView::collapsed, this, &FolderTreeView::fitColumnWidthSoon);
    // Only open folders are watched: a closed one is read again when it opens.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& folder) {
        // A folder marked stale on collapse is read again as it opens; done quietly, so a current
        // folder that vanished meanwhile yields to its nearest parent without a choice signal.
        rereadQuietly([this, folder] { model_->rereadIfStale(folder); });
        watchOpenFoldersSoon();
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& folder) {
        // A closed folder drops out of the watch list, so changes to it go unnoticed until
        // rereadIfStale on the next expand.
        model_->markStale(folder);
        watchOpenFoldersSoon();
    });
    // Removed or moved rows may take open folders with them, so the watch list is rebuilt.
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &FolderTreeView::watchOpenFoldersSoon);
    connect(model_, &QAbstractItemModel::rowsMoved, this, &FolderTreeView::watchOpenFoldersSoon);
    connect(&watcher_, &FolderWatcher::foldersChanged, this, &FolderTreeView::foldersChanged);

    // Opening the first top-level node lets the model read its children and, through expanded,
    // starts the first watch update.
    expand(model_->index(0, 0));
}

// The favourites go back to the store they were read from.
FolderTreeView::~FolderTreeView() { store(settings_); }

bool FolderTreeView::goToFolder(const QString& path, bool select)
{
    if (path.isEmpty())
        return false;
    // A relative path is made absolute against the working directory first; findFolder reads
    // folders on the way, so this may add nodes.
    const QModelIndex folder = model_->findFolder(QFileInfo(path).absoluteFilePath());
    if (!folder.isValid())
        return false;
    expandTo(folder);
    // Quiet, so currentChanged emits no folderChosen; select decides only the scrolling, since the
    // node becomes current either way.
    makeCurrentQuietly(folder);
    if (select)
        scrollTo(folder);
    return true;
}

QString FolderTreeView::currentFolderPath() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return {};
    const FolderNodeKind kind = model_->kindOf(current);
    const bool isFolder = kind == FolderNodeKind::Folder || kind == FolderNodeKind::Favorite;
    return isFolder ? model_->pathOf(current) : QString();
}

void FolderTreeView::setListCount(ListKind kind, int count) { model_->setListCount(kind, count); }

bool FolderTreeView::selectList(ListKind kind)
{
    // The list has no node while its count is 0, and false is returned then.
    const QModelIndex list = model_->listIndex(kind);
    if (!list.isValid())
        return false;
    makeCurrentQuietly(list);
    scrollTo(list);
    return true;
}

void FolderTreeView::setFolderAnnotations(bool shown)
{
    model_->setFolderAnnotations(shown);
    // Repainted and refitted here since annotations change the text and width of folder rows.
    viewport()->update();
    fitColumnWidthSoon();
}

void FolderTreeView::setHiddenFoldersShown(bool shown)
{
    // Every read folder is read again; a current hidden folder that disappears gives its place to
    // its nearest remaining parent, without a choice signal.
    rereadQuietly([this, shown] { model_->setHiddenFoldersShown(shown); });
}

void FolderTreeView::rereadAll()
{
    rereadQuietly([this] { model_->rereadAll(); });
}

void FolderTreeView::store(SettingsStore& settings) const { model_->favorites().store(settings); }

void FolderTreeView::addNewFolder(const QModelIndex& folder)
{
    // Favourites and lists are ignored, even though a favourite has a path.
    if (!folder.isValid() || model_->kindOf(folder) != FolderNodeKind::Folder)
        return;
    // The name is unused in the folder, so a failure comes from creating it, and the warning names
    // the full path that was tried.
    const QString name = model_->newFolderName(folder);
    const QModelIndex created = model_->createFolder(folder, name);
    if (!created.isValid()) {
        prompts_.warn(message(Text::FolderNotAdded, QDir(model_->pathOf(folder)).filePath(name)));
        return;
    }
    // Expanded first so that the new node has a visible row to become current and to be edited.
    expand(folder);
    // Not quiet: the window hears folderChosen for the new folder.
    setCurrentIndex(created);
    scrollTo(created);
    // The user names the new folder right away.
    edit(created);
}

void FolderTreeView::removeFolder(const QModelIndex& folder)
{
    if (!folder.isValid() || model_->kindOf(folder) != FolderNodeKind::Folder)
        return;
    const QString path = model_->pathOf(folder);
    // The model removes only an empty folder; anything else ends in the warning.
    if (!model_->removeFolder(folder))
        prompts_.warn(message(Text::FolderNotDeleted, path));
}

void FolderTreeView::rename(const QModelIndex& node) { edit(node); }

void FolderTreeView::rescan(const QModelIndex& folder, bool includeSubfolders)
{
    const QString path = model_->pathOf(folder);
    // An empty path means a node that is no folder or favourite, and nothing happens; the current
    // node does not change either way.
    if (path.isEmpty())
        return;
    model_->refreshAnnotation(path);
    emit folderChosen(path, includeSubfolders);
}

void FolderTreeView::addToFavorites(const QModelIndex& folder)
{
    const QString path = model_->pathOf(folder);
    if (path.isEmpty())
        return;
    const QModelIndex favorite = model_->addFavorite(path);
    // The favourites node is opened so that the new favourite can be made current, which is not
    // quiet and emits folderChosen for it.
    expand(model_->favoritesIndex());
    setCurrentIndex(favorite);
    scrollTo(favorite);
}

void FolderTreeView::removeFavorite(const QModelIndex& favorite) { model_->removeFavorite(favorite); }

// Moves the current node from the favourite to its folder under a root, quietly; nothing happens
// when the tree does not hold that folder.
void FolderTreeView::goToFavorite(const QModelIndex& favorite) { goToFolder(model_->pathOf(favorite)); }

void FolderTreeView::showProperties(const QModelIndex& folder)
{
    const QString path = model_->pathOf(folder);
    if (!path.isEmpty())
        emit propertiesRequested(path);
}

QMenu* FolderTreeView::contextMenu(const QModelIndex& node)
{
    if (!node.isValid())
        return nullptr;
    // List and favourites nodes have no menu, and showContextMenu then shows nothing.
    switch (model_->kindOf(node)) {
    case FolderNodeKind::Folder:
        return folderMenu(node);
    case FolderNodeKind::Favorite:
        return favoriteMenu(node);
    case FolderNodeKind::List:
    case FolderNodeKind::Favorites:
        break;
    }
    return nullptr;
}

void FolderTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    // Quiet changes stay silent, and an invalid current node is never chosen.
    if (!choosingQuietly_ && current.isValid())
        choose(current);
}

void FolderTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void FolderTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted on entry whenever local files come along; whether a node takes them is decided per
    // position in dragMoveEvent.
    if (localFiles(*event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void FolderTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    // The point is in viewport coordinates, as indexAt expects, which is why drops are enabled on
    // the viewport.
    if (dropFolderAt(event->position().toPoint()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void FolderTreeView::dropEvent(QDropEvent* event)
{
    const QString folder = dropFolderAt(event->position().toPoint());
    const QStringList pictures = localFiles(*event->mimeData());
    if (folder.isEmpty() || pictures.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Taken now and captured by value, since the event is gone when the queued call runs.
    const QPoint globalPosition = viewport()->mapToGlobal(event->position().toPoint());
    // The drag is still running while it delivers the drop: the receiver hears of it after.
    QMetaObject::invokeMethod(
        this, [this, folder, pictures, globalPosition] { emit picturesDropped(folder, pictures, globalPosition); },
        Qt::QueuedConnection);
}

void FolderTreeView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    // Fitted at once rather than deferred, because the column is at least as wide as the viewport
    // and must follow it.
    fitColumnWidth();
}

void FolderTreeView::choose(const QModelIndex& node)
{
    switch (model_->kindOf(node)) {
    case FolderNodeKind::Folder:
    case FolderNodeKind::Favorite: {
        const QString path = model_->pathOf(node);
        // Choosing a folder also recounts its pictures, so an annotation counted earlier is
        // brought up to date.
        model_->refreshAnnotation(path);
        emit folderChosen(path, false);
        return;
    }
    case FolderNodeKind::List:
        // The list kind comes back from ListKindRole as an int and is cast to ListKind.
        emit listChosen(ListKind(node.data(FolderTreeModel::ListKindRole).toInt()));
        return;
    case FolderNodeKind::Favorites:
        emit folderChosen({}, false);
        return;
    }
}

QString FolderTreeView::dropFolderAt(const QPoint& position) const
{
    const QModelIndex node = indexAt(position);
    if (!node.isValid())
        return {};
    const FolderNodeKind kind = model_->kindOf(node);
    return kind == FolderNodeKind::Folder || kind == FolderNodeKind::Favorite ? model_->pathOf(node) : QString();
}

void FolderTreeView::showContextMenu(const QPoint& position)
{
    // The caller owns the menu; the unique_ptr deletes it once exec returns, which also takes it
    // out of the view's children.
    const std::unique_ptr<QMenu> menu(contextMenu(indexAt(position)));
    if (menu)
        menu->exec(viewport()->mapToGlobal(position));
}

QMenu* FolderTreeView::folderMenu(const QModelIndex& folder)
{
    // Persistent, because exec runs an event loop in which rows may be inserted, removed or moved
    // before an action runs. Roots can be neither removed nor renamed from the menu.
    const QPersistentModelIndex target(folder);
    const bool isRoot = model_->isRoot(folder);
    auto* menu = new QMenu(this);
    menu->addAction(text(Text::NewFolder), this, [this, target] { addNewFolder(target); });
    menu->addAction(text(Text::RemoveFolder), this, [this, target] { removeFolder(target); })->setEnabled(!isRoot);
    menu->addAction(text(Text::RenameFolder), this, [this, target] { rename(target); })->setEnabled(!isRoot);
    menu->addSeparator();
    menu->addAction(text(Text::RescanFolder), this, [this, target] { rescan(target, false); });
    menu->addAction(text(Text::RescanWithSubfolders), this, [this, target] { rescan(target, true); });
    menu->addSeparator();
    menu->addAction(text(Text::AddToFavorites), this, [this, target] { addToFavorites(target); });
    menu->addSeparator();
    menu->addAction(text(Text::Properties), this, [this, target] { showProperties(target); });
    return menu;
}

QMenu* FolderTreeView::favoriteMenu(const QModelIndex& favorite)
{
    const QPersistentModelIndex target(favorite);
    auto* menu = new QMenu(this);
    menu->addAction(text(Text::RemoveFavorite), this, [this, target] { removeFavorite(target); });
    menu->addAction(renameFavoriteTitle, this, [this, target] { rename(target); });
    menu->addSeparator();
    // The path is read once, while the menu is built, and escaped before formatMessage puts it in
    // the title.
    menu->addAction(formatMessage(text(Text::GoTo), {menuSafe(model_->pathOf(favorite))}), this,
                    [this, target] { goToFavorite(target); });
    return menu;
}

void FolderTreeView::makeCurrentQuietly(const QModelIndex& node)
{
    choosingQuietly_ = true;
    // currentChanged reads the flag inside setCurrentIndex, so setting it just around the call is
    // enough.
    setCurrentIndex(node);
    choosingQuietly_ = false;
}

void FolderTreeView::rereadQuietly(const std::function<void()>& reread)
{
    const QModelIndex before = currentIndex();
    // Only a folder node is remembered; for a favourite or list node nothing is restored
    // afterwards.
    const bool wasFolder = before.isValid() && model_->kindOf(before) == FolderNodeKind::Folder;
    const QString path = wasFolder ? model_->pathOf(before) : QString();
    // The earlier value is saved and restored, so a quiet reread inside another quiet step leaves
    // the flag on.
    const bool quiet = choosingQuietly_;
    choosingQuietly_ = true;
    reread();
    choosingQuietly_ = quiet;
    // Nothing to do while the current node still has the same path.
    if (!wasFolder || model_->pathOf(currentIndex()) == path)
        return;
    // Example: current /a/b/c is gone; the loop tries /a/b, then /a, then /, making the first one
    // findFolder finds current. QFileInfo of "/" gives "/" again, hence the explicit stop there.
    for (QString above = QFileInfo(path).path(); !above.isEmpty(); above = QFileInfo(above).path()) {
        const QModelIndex folder = model_->findFolder(above);
        if (folder.isValid()) {
            makeCurrentQuietly(folder);
            return;
        }
        if (above == u"/")
            return;
    }
}

void FolderTreeView::foldersChanged(const QStringList& folders)
{
    // folders is captured by reference because the lambda runs inside rereadQuietly, before this
    // call returns.
    rereadQuietly([this, &folders] {
        for (const QString& folder : folders)
            model_->rereadFolder(folder);
    });
}

void FolderTreeView::watchOpenFoldersSoon()
{
    // Any number of expand, collapse and row signals in one event-loop turn lead to a single watch
    // call once control returns to the loop.
    if (watchUpdatePending_)
        return;
    watchUpdatePending_ = true;
    QTimer::singleShot(0, this, [this] {
        watchUpdatePending_ = false;
        watchOpenFolders();
    });
}

void FolderTreeView::watchOpenFolders()
{
    QStringList folders;
    // Starts from the top and descends only into expanded folder nodes, so a folder under a closed
    // one stays unwatched even if it is expanded itself, and favourites are never watched.
    collectOpenFolders({}, folders);
    watcher_.watch(folders);
}

void FolderTreeView::collectOpenFolders(const QModelIndex& parent, QStringList& folders) const
{
    for (int row = 0; row < model_->rowCount(parent); ++row) {
        const QModelIndex node = model_->index(row, 0, parent);
        if (model_->kindOf(node) != FolderNodeKind::Folder || !isExpanded(node))
            continue;
        folders.append(model_->pathOf(node));
        collectOpenFolders(node, folders);
    }
}

void FolderTreeView::expandTo(const QModelIndex& node)
{
    // Expands from the parent upward; the node itself stays open or closed as it was.
    for (QModelIndex ancestor = node.parent(); ancestor.isValid(); ancestor = ancestor.parent())
        expand(ancestor);
}

void FolderTreeView::fitColumnWidthSoon()
{
    // Gathers the signals of one event-loop turn into a single fit, as watchOpenFoldersSoon does
    // for the watch list.
    if (widthFitPending_)
        return;
    widthFitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        widthFitPending_ = false;
        fitColumnWidth();
    });
}

void FolderTreeView::fitColumnWidth()
{
    // At least as wide as the view, so that a chosen row is marked across it.
    header()->resizeSection(0, std::max(sizeHintForColumn(0), viewport()->width()));
}

} // namespace glimmora
