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
//
// The thumbnails held stay within a byte budget, so that a folder of tens of thousands of
// pictures does not grow without bound: past it, the thumbnails used longest ago (painted or
// arrived) go, and their rows wait again. A waiting row that is painted again asks for its
// thumbnail with thumbnailsWanted().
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

    // About 4,500 thumbnails of the default size: many screenfuls around the one shown.
    static constexpr qint64 defaultThumbnailBudget = 64 * 1024 * 1024;

    OverviewModel(const PictureList& marked, QObject* parent = nullptr,
                  qint64 thumbnailBudget = defaultThumbnailBudget);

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
    // The rows whose dropped thumbnail was asked for since the last call.
    std::vector<int> takeWantedRows();
    qint64 heldThumbnailBytes() const { return heldBytes_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Dragged pictures leave as file URLs.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

signals:
    // Rows whose thumbnail was dropped are being painted; takeWantedRows() names them.
    void thumbnailsWanted();

private:
    struct Item {
        QString path;
        QImage thumbnail;
        TileState state = TileState::Waiting;
        int audioMarker = 0;
        // Set when the thumbnail was dropped for the budget, until it is made again.
        bool dropped = false;
        mutable bool wanted = false;
        mutable quint64 lastUse = 0;
    };

    void noteUse(const Item& item) const;
    void dropThumbnail(Item& item);
    void keepWithinBudget();

    const PictureList& marked_;
    std::vector<Item> items_;
    const qint64 budget_;
    qint64 heldBytes_ = 0;
    mutable quint64 useClock_ = 0;
    mutable std::vector<int> wantedRows_;
};

} // namespace glimmora
