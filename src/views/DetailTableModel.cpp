/*
 * A Qt table model for the detail view keeps three parallel structures: the paths and data rows
 * indexed by item (the picture's place in the list), order_ mapping each table row to an item, and
 * rowOfItem_ giving the inverse. Every edit first changes the item-indexed data and order_, then
 * rebuilds rowOfItem_ through renumberRows, so both maps stay inverse permutations. Worker entries
 * arrive by item and are turned into a table row before the change is signalled. Sorting permutes
 * only order_ and remaps persistent indexes, so items keep their numbers. Markers are not stored
 * here; they are asked of the isMarked_ callback each time.
 */
#include "DetailTableModel.h"

#include "core/StringTable.h"

#include <numeric>

namespace glimmora {
namespace {

// The title of each column; the marker column has none.
constexpr std::array<int, detailColumnCount> titleNumbers = {0,     33154, 33155, 33615, 33320, 33156, 33157,
                                                             33158, 33159, 33331, 33332, 33165, 33194, 33160};

// The numeric columns are right-aligned in both the cells and the header, so their digits line up.
bool isRightAligned(DetailColumn column)
{
    return column == DetailColumn::PictureSize || column == DetailColumn::FileSize
           || column == DetailColumn::Exposure || column == DetailColumn::Aperture;
}

} // namespace

DetailTableModel::DetailTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void DetailTableModel::setMarkers(std::function<bool(const QString&)> isMarked, bool markersShown)
{
    isMarked_ = std::move(isMarked);
    markersShown_ = markersShown;
    // The check boxes are repainted because both the callback and whether the column shows
    // anything may have changed.
    refreshMarkers();
}

// Any earlier sort is dropped: each row starts showing the item of the same number, and only
// folder and name are filled.
void DetailTableModel::reset(const QStringList& paths)
{
    beginResetModel();
    paths_ = paths;
    rows_.clear();
    rows_.reserve(std::size_t(paths.size()));
    for (const QString& path : paths)
        rows_.push_back(namedDetailRow(path));
    order_.resize(rows_.size());
    std::iota(order_.begin(), order_.end(), 0);
    renumberRows();
    endResetModel();
}

// A new item goes to the end, so its row number and item number are the same and both maps simply
// grow by one.
void DetailTableModel::appendItem(const QString& path)
{
    const int item = itemCount();
    beginInsertRows({}, item, item);
    paths_.append(path);
    rows_.push_back(namedDetailRow(path));
    order_.push_back(item);
    rowOfItem_.push_back(item);
    endInsertRows();
}

// An item number out of range is ignored.
void DetailTableModel::removeItem(int item)
{
    if (item < 0 || item >= itemCount())
        return;
    const int row = rowOfItem(item);
    beginRemoveRows({}, row, row);
    paths_.removeAt(item);
    rows_.erase(rows_.begin() + item);
    // The removed item's row disappears from order_. Every higher item number then drops by one to
    // match paths_ and rows_; for example, removing item 2 turns order {3,2,0,1} into {2,0,1}.
    order_.erase(order_.begin() + row);
    for (int& later : order_) {
        if (later > item)
            --later;
    }
    renumberRows();
    endRemoveRows();
}

void DetailTableModel::renameItem(int item, const QString& newPath)
{
    if (item < 0 || item >= itemCount())
        return;
    paths_[item] = newPath;
    const DetailRow named = namedDetailRow(newPath);
    DetailRow& row = rows_[std::size_t(item)];
    // Only the folder and name come from the path, so the columns the worker has already read are
    // kept.
    for (const DetailColumn column : {DetailColumn::Folder, DetailColumn::Name})
        row.texts[std::size_t(column)] = named.text(column);
    emit dataChanged(index(rowOfItem(item), int(DetailColumn::Folder)), index(rowOfItem(item), int(DetailColumn::Name)));
}

void DetailTableModel::takeEntry(int item, int code, const QString& text)
{
    if (item < 0 || item >= itemCount())
        return;
    takeWorkerEntry(rows_[std::size_t(item)], code, text);
    // Only codes below detailColumnCount name a cell to repaint; other codes emit no change.
    if (code < detailColumnCount) {
        const QModelIndex cell = index(rowOfItem(item), code);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
}

void DetailTableModel::clearReadColumns()
{
    // Each row is rebuilt from its path alone, so only folder and name stay filled until the
    // worker reads the rest again.
    for (std::size_t item = 0; item < rows_.size(); ++item)
        rows_[item] = namedDetailRow(paths_[qsizetype(item)]);
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, detailColumnCount - 1), {Qt::DisplayRole});
}

void DetailTableModel::refreshMarkers()
{
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

void DetailTableModel::sortBy(DetailColumn column, bool descending)
{
    // The marker state is not part of a row, so it is written into the row's first number as 1 or
    // 0 before sorting. This lets marked pictures sort together.
    if (column == DetailColumn::Marker) {
        for (std::size_t item = 0; item < rows_.size(); ++item)
            rows_[item].numbers[0] = isMarked_ && isMarked_(paths_[qsizetype(item)]) ? 1 : 0;
    }
    std::vector<const DetailRow*> shown;
    shown.reserve(order_.size());
    for (const int item : order_)
        shown.push_back(&rows_[std::size_t(item)]);
    // The rows are handed over in their current table order, so sorted[newRow] is an old row
    // number.
    const std::vector<int> sorted = detailSortOrder(shown, column, descending);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOfOldRow(sorted.size());
    std::vector<int> newOrder(sorted.size());
    for (std::size_t newRow = 0; newRow < sorted.size(); ++newRow) {
        // For example, with order_ {5,3,4} and sorted {2,0,1}, the old rows 2, 0 and 1 become rows
        // 0, 1 and 2, so newRowOfOldRow is {1,2,0} and newOrder is {4,5,3}.
        newRowOfOldRow[std::size_t(sorted[newRow])] = int(newRow);
        newOrder[newRow] = order_[std::size_t(sorted[newRow])];
    }
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(newRowOfOldRow[std::size_t(old.row())], old.column()));
    // Persistent indexes such as the selection and current row follow their items to the new rows,
    // so the view keeps the same pictures selected after sorting.
    changePersistentIndexList(before, after);
    order_ = std::move(newOrder);
    renumberRows();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The scan is linear over all items, and an empty list results when no item has the path.
QList<int> DetailTableModel::itemsWithPath(const QString& path) const
{
    QList<int> items;
    for (int item = 0; item < itemCount(); ++item) {
        if (paths_[item] == path)
            items.append(item);
    }
    return items;
}

int DetailTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : itemCount(); }

int DetailTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : detailColumnCount; }

QVariant DetailTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto column = DetailColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return rowOfData(index.row()).text(column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (isRightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::CheckStateRole:
        if (column != DetailColumn::Marker || !markersShown_)
            return {};
        // A missing callback shows every box as unchecked.
        return isMarked_ && isMarked_(paths_[itemOfRow(index.row())]) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool DetailTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || DetailColumn(index.column()) != DetailColumn::Marker)
        return false;
    // Nothing is stored here. The box shows the new state only once the receiver changes what
    // isMarked_ reports; the dataChanged signal asks the view to read it again.
    emit markerToggled(itemOfRow(index.row()), value.value<Qt::CheckState>() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

QVariant DetailTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= detailColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // Title number 0 means no title, which holds for the marker column.
        return titleNumbers[std::size_t(section)] != 0 ? text(titleNumbers[std::size_t(section)]) : QString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (isRightAligned(DetailColumn(section)) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::InitialSortOrderRole:
        return Qt::AscendingOrder;
    default:
        return {};
    }
}

Qt::ItemFlags DetailTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The marker column can be ticked only while markers are shown, matching what data returns for
    // the check state.
    if (markersShown_ && index.isValid() && DetailColumn(index.column()) == DetailColumn::Marker)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void DetailTableModel::renumberRows()
{
    // rowOfItem_ is rebuilt as the inverse of order_, so it must run after every change to order_
    // and before the model signals that the change is done.
    rowOfItem_.assign(order_.size(), 0);
    for (std::size_t row = 0; row < order_.size(); ++row)
        rowOfItem_[std::size_t(order_[row])] = int(row);
}

} // namespace glimmora
