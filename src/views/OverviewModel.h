#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QStringList>

#include <vector>

namespace glimmora {

class PictureList;

// The pictures of the overview page, one row per picture of the list in its order: the file name,
// the thumbnail once the worker has made it and whether the picture is marked. Only the fitted
// thumbnail is kept per picture; the tile around it is painted.
class OverviewModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        // The fitted thumbnail; null while it is waiting or when none could be made.
        ThumbnailRole,
        TileStateRole,
        AudioMarkerRole,
    };
    enum class TileState { Waiting, Arrived, Failed };

    OverviewModel(const PictureList& marked, QObject* parent = nullptr);

    // Every picture waits for its thumbnail again.
    void fill(const QStringList& paths);
    // A null thumbnail means none could be made.
    void setThumbnail(int row, const QImage& thumbnail, int audioMarker);
    void appendPicture(const QString& path);
    void removePicture(int row);
    void renamePicture(int row, const QString& path);
    // The marked list changed for this row.
    void markerChanged(int row);

    QString path(int row) const { return items_[size_t(row)].path; }
    TileState tileState(int row) const { return items_[size_t(row)].state; }
    // The rows that show the path (a list may hold it more than once).
    std::vector<int> rowsOf(const QString& path) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Dragged pictures leave as file URLs.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

private:
    struct Item {
        QString path;
        QImage thumbnail;
        TileState state = TileState::Waiting;
        int audioMarker = 0;
    };

    const PictureList& marked_;
    std::vector<Item> items_;
};

} // namespace glimmora
