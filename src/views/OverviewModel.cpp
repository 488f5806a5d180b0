/*
 * Keeps one Item per picture path and serves the Qt roles that the grid and its delegate read.
 * Thumbnails arrive through setThumbnail. heldBytes_ tracks the bytes of all the thumbnails held,
 * and past the budget those with the oldest lastUse, stamped from useClock_, are dropped. Painting
 * a dropped row reads TileStateRole, which queues the row and posts thumbnailsWanted; the page
 * then calls takeWantedRows to collect the rows to make again.
 */
#include "OverviewModel.h"

#include "catalogue/PictureList.h"

#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace glimmora {

OverviewModel::OverviewModel(const PictureList& marked, QObject* parent, qint64 thumbnailBudget)
    : QAbstractListModel(parent), marked_(marked), budget_(thumbnailBudget)
{
}

void OverviewModel::fill(const QStringList& paths)
{
    // The byte count and the queued rows refer to the old rows, so both start over with the reset.
    beginResetModel();
    items_.clear();
    heldBytes_ = 0;
    wantedRows_.clear();
    items_.reserve(size_t(paths.size()));
    for (const QString& path : paths)
        items_.push_back({path, {}, TileState::Waiting, 0});
    endResetModel();
}

void OverviewModel::setThumbnail(int row, const QImage& thumbnail, int audioMarker)
{
    if (row < 0 || row >= rowCount())
        return;
    Item& item = items_[size_t(row)];
    // Only the difference is counted, so remaking a thumbnail that is already held adds just the
    // change in size.
    heldBytes_ += thumbnail.sizeInBytes() - item.thumbnail.sizeInBytes();
    item.thumbnail = thumbnail;
    item.state = thumbnail.isNull() ? TileState::Failed : TileState::Arrived;
    item.audioMarker = audioMarker;
    // Once the thumbnail is back, painting the row stops asking for it.
    item.dropped = false;
    item.wanted = false;
    // The arrival counts as a use, so the new thumbnail is the newest rather than the first to go
    // in the pass below.
    noteUse(item);
    keepWithinBudget();
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {ThumbnailRole, TileStateRole, AudioMarkerRole});
}

void OverviewModel::noteUse(const Item& item) const { item.lastUse = ++useClock_; }

void OverviewModel::dropThumbnail(Item& item)
{
    heldBytes_ -= item.thumbnail.sizeInBytes();
    item.thumbnail = {};
    item.state = TileState::Waiting;
    item.dropped = true;
}

void OverviewModel::keepWithinBudget()
{
    // Nothing happens at or below the budget.
    if (heldBytes_ <= budget_)
        return;
    // Drop down to three quarters of the budget at once, so that one pass over the rows serves
    // many arrivals.
    std::vector<Item*> held;
    for (Item& item : items_) {
        if (!item.thumbnail.isNull())
            held.push_back(&item);
    }
    // The least recently used thumbnails come first and are dropped first.
    std::sort(held.begin(), held.end(), [](const Item* a, const Item* b) { return a->lastUse < b->lastUse; });
    for (Item* item : held) {
        // The budget is divided first in integers; the default 67,108,864 bytes gives a target of
        // 16,777,216 × 3 = 50,331,648.
        if (heldBytes_ <= budget_ / 4 * 3)
            break;
        dropThumbnail(*item);
    }
}

std::vector<int> OverviewModel::takeWantedRows()
{
    std::vector<int> rows;
    rows.swap(wantedRows_);
    // Queued rows may lie beyond a list that has shrunk, or may have had their flag cleared when
    // the thumbnail arrived; both are left out.
    std::erase_if(rows, [this](int row) { return row >= rowCount() || !items_[size_t(row)].wanted; });
    for (const int row : rows)
        items_[size_t(row)].wanted = false;
    return rows;
}

void OverviewModel::appendPicture(const QString& path)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    items_.push_back({path, {}, TileState::Waiting, 0});
    endInsertRows();
}

void OverviewModel::removePicture(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    // The removed row's thumbnail bytes leave the count together with it.
    heldBytes_ -= items_[size_t(row)].thumbnail.sizeInBytes();
    items_.erase(items_.begin() + row);
    // The rows after it moved up; they ask again when painted.
    wantedRows_.clear();
    for (Item& item : items_)
        item.wanted = false;
    endRemoveRows();
}

void OverviewModel::renamePicture(int row, const QString& path)
{
    if (row < 0 || row >= rowCount())
        return;
    items_[size_t(row)].path = path;
    const QModelIndex changed = index(row);
    // The display name and the marker state are both derived from the path, so they change with
    // it.
    emit dataChanged(changed, changed, {Qt::DisplayRole, PathRole, Qt::CheckStateRole});
}

void OverviewModel::markerChanged(int row)
{
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::CheckStateRole});
}

std::vector<int> OverviewModel::rowsOf(const QString& path) const
{
    std::vector<int> rows;
    for (size_t row = 0; row < items_.size(); ++row) {
        if (items_[row].path == path)
            rows.push_back(int(row));
    }
    return rows;
}

int OverviewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(items_.size()); }

QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Item& item = items_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // Without a slash, lastIndexOf gives −1, so the slice starts at 0 and the whole path is
        // shown.
        return item.path.sliced(item.path.lastIndexOf(u'/') + 1);
    case Qt::CheckStateRole:
        return marked_.entries().contains(item.path) ? Qt::Checked : Qt::Unchecked;
    case PathRole:
        return item.path;
    case ThumbnailRole:
        return item.thumbnail;
    case TileStateRole:
        // Asked whenever the tile is painted.
        noteUse(item);
        // The wanted flag keeps a row that is painted several times before takeWantedRows from
        // being queued more than once.
        if (item.dropped && !item.wanted) {
            item.wanted = true;
            wantedRows_.push_back(index.row());
            // Painting is under way: the page hears of it once the paint is over.
            QMetaObject::invokeMethod(const_cast<OverviewModel*>(this), &OverviewModel::thumbnailsWanted,
                                      Qt::QueuedConnection);
        }
        return int(item.state);
    case AudioMarkerRole:
        return item.audioMarker;
    default:
        return {};
    }
}

Qt::ItemFlags OverviewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList OverviewModel::mimeTypes() const { return {QStringLiteral("text/uri-list")}; }

QMimeData* OverviewModel::mimeData(const QModelIndexList& indexes) const
{
    QModelIndexList ordered = indexes;
    // Selected indexes come in no set order; sorting gives the URLs in list order.
    std::sort(ordered.begin(), ordered.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QList<QUrl> urls;
    for (const QModelIndex& index : ordered)
        urls.append(QUrl::fromLocalFile(path(index.row())));
    // Under the QAbstractItemModel convention, the caller takes ownership of the returned data.
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

Qt::DropActions OverviewModel::supportedDragActions() const { return Qt::CopyAction | Qt::MoveAction; }

} // namespace glimmora
