#pragma once

#include "ContentScreen.h"
#include "CurrentList.h"
#include "DetailTableModel.h"

#include "catalogue/PictureObservers.h"
#include "imaging/thumbnails/DetailColumns.h"

#include <QPoint>
#include <QString>

#include <memory>

class QTableView;

namespace glimmora {

class CommentStore;
class FormatRegistry;
class InformationWorker;
class SettingsStore;
struct DetailColumnLayout;

// The detail view: the pictures of the current list as a table of their data. The folder and
// name are there at once; an information worker reads the other columns, the visible rows first.
// The selection of the table is the list's selection; the columns keep their places and widths
// in the settings ColumnOrder and ColumnSizes.
class DetailView final : public ContentScreen, public PictureObserver {
    Q_OBJECT

public:
    DetailView(CurrentList current, PictureList& marked, SettingsStore& settings, const FormatRegistry& formats,
               CommentStore& comments, PictureObserverTable* observers = &PictureObserverTable::process(),
               QWidget* parent = nullptr);
    // Stores the column layout.
    ~DetailView() override;

    void activate(quint64 value) override;

    // What the view shows while the list holds no picture; the window chooses it.
    void setEmptyListMessage(const QString& text, Qt::Alignment alignment);
    void selectAll();
    // Shows the list's selection, with the list's picture at index as the current row, in view.
    void showPicture(int index);
    // A header click: the first sorts ascending, each further one of the same column reverses.
    void sortByColumn(DetailColumn column);
    void storeLayout(SettingsStore& settings) const;

    // Whether the worker has read every picture of the list.
    bool hasReadAll() const { return readAll_; }
    QTableView& table() { return *table_; }
    const DetailTableModel& model() const { return model_; }

    void reloadAll() override;
    void pictureChanged(const QString& path, quint32 flags) override;
    void pictureRemoved(const QString& path, int newCurrentIndex) override;
    void pictureAdded(const QString& path, int index) override;
    void pictureRenamed(const QString& oldPath, const QString& newPath, bool final) override;

signals:
    // The user made the picture at this index of the list the current one.
    void currentPictureChosen(int index);
    // Enter or a double click: the picture is to be shown in the standard view.
    void pictureOpened(int index);
    // A check box changed the marked list.
    void markersChanged();
    void pictureMenuRequested(QPoint globalPosition);
    void markerMenuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill();
    void startWorker();
    void readMarkerSetting();
    void applyLayout(const DetailColumnLayout& layout);
    DetailColumnLayout currentLayout() const;
    void showEmptyOrTable();
    void sortNow();
    void onReadAll();
    // Once every row is read: each column as wide as its texts and its title, then the name
    // column takes the width the others leave.
    void fitColumns();
    void giveSpareWidthToName();
    void onCurrentRowChanged(const QModelIndex& current);
    void copySelectionToList();
    void selectListSelection();
    void tellWorkerFirstVisible();
    void onContextMenu(const QPoint& position);
    void onMarkerToggled(int item, bool marked);
    // Runs a change of the items while the worker rests.
    template <typename Change>
    void changeItems(Change&& change);

    CurrentList current_;
    PictureList& marked_;
    SettingsStore& settings_;
    const FormatRegistry& formats_;
    CommentStore& comments_;

    DetailTableModel model_;
    QTableView* table_ = nullptr;
    std::unique_ptr<InformationWorker> worker_;
    bool filled_ = false;
    bool readAll_ = false;
    bool markersShown_ = true;
    // What the names need; the name column never gets narrower than this.
    int nameWidth_ = 0;

    int sortColumn_ = -1;
    bool sortDescending_ = false;
    // A sort made before the worker had read everything is made again when it has.
    bool sortWhenReadAll_ = false;
    // Set while the table's selection is being made from the list's.
    bool selectingFromList_ = false;

    QString emptyText_;
    Qt::Alignment emptyAlignment_ = Qt::AlignHCenter;
};

} // namespace glimmora
