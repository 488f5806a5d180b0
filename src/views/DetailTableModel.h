#pragma once

#include "imaging/thumbnails/DetailColumns.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <vector>

namespace glimmora {

// The rows of the detail view. Each picture of the list is an item, numbered as in the list (and
// as the information worker numbers it); the rows show the items in the order of the last sort.
class DetailTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DetailTableModel(QObject* parent = nullptr);

    // Whether a picture is marked; with markersShown false the marker column shows nothing.
    void setMarkers(std::function<bool(const QString&)> isMarked, bool markersShown);

    // The items of a list filled anew, in list order, with their folder and name.
    void reset(const QStringList& paths);
    void appendItem(const QString& path);
    // The items after it move down by one.
    void removeItem(int item);
    void renameItem(int item, const QString& newPath);
    // A worker's entry for an item (DetailColumns' workerEntries).
    void takeEntry(int item, int code, const QString& text);
    // Every column the worker reads is emptied, to be read again.
    void clearReadColumns();
    // The marker column of every row shows the markers as they are now.
    void refreshMarkers();

    void sortBy(DetailColumn column, bool descending);

    int itemCount() const { return int(paths_.size()); }
    QString pathOfItem(int item) const { return paths_.value(item); }
    // The items with this path (a list may hold a path more than once).
    QList<int> itemsWithPath(const QString& path) const;
    int itemOfRow(int row) const { return order_[std::size_t(row)]; }
    int rowOfItem(int item) const { return rowOfItem_[std::size_t(item)]; }
    const DetailRow& rowOfData(int row) const { return rows_[std::size_t(itemOfRow(row))]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The user ticked or cleared an item's check box.
    void markerToggled(int item, bool marked);

private:
    void renumberRows();

    QStringList paths_;
    std::vector<DetailRow> rows_;  // by item
    std::vector<int> order_;       // row -> item
    std::vector<int> rowOfItem_;   // item -> row
    std::function<bool(const QString&)> isMarked_;
    bool markersShown_ = false;
};

} // namespace glimmora
