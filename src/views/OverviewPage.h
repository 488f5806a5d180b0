#pragma once

#include "ContentScreen.h"
#include "CurrentList.h"

#include "catalogue/PictureObservers.h"

#include <QPersistentModelIndex>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;

namespace glimmora {

class FormatRegistry;
class LargePreviewWindow;
class OverviewGrid;
class OverviewModel;
class OverviewTileDelegate;
class SettingsStore;
class ThumbnailWorker;

// The overview page (display style 2): a header band with the list's title and the "Show large
// preview" check box above a grid of 80 × 80 thumbnail tiles of the current list, filled in the
// background, the visible tiles first. The grid's selection is the list's selection; the item the
// keyboard or a click moves to becomes the current picture; the check boxes on the tiles mark and
// unmark pictures. The mouse resting on a tile shows the picture's information text and, when the
// setting PopupWnd is on, the large preview.
class OverviewPage : public ContentScreen, public PictureObserver {
    Q_OBJECT

public:
    // The current list and its title are asked for whenever the page fills, as the window changes
    // which list is current.
    OverviewPage(CurrentList currentList, std::function<QString()> listTitle, PictureList& marked,
                 SettingsStore& settings, const FormatRegistry& formats,
                 PictureObserverTable& observers = PictureObserverTable::process(), QWidget* parent = nullptr);
    ~OverviewPage() override;

    void activate(quint64 value) override;
    void deactivate() override;

    // What the page says while its list holds no picture; the window chooses it.
    void setEmptyListMessage(const QString& text, Qt::Alignment alignment);
    // Command 40164: selects every picture of the list.
    void selectAll();
    // The window changed the current picture: the grid's focus follows it into view.
    void showCurrentPicture();
    // The window chose the selection itself (a new file made the only selected picture): the
    // grid selects what the list has selected, and its focus follows the current picture.
    void showListSelection();

    OverviewGrid& grid() { return *grid_; }
    OverviewModel& model() { return *model_; }
    LargePreviewWindow& largePreview() { return *largePreview_; }

    void reloadAll() override;
    void pictureChanged(const QString& path, quint32 flags) override;
    void pictureRemoved(const QString& path, int newCurrentIndex) override;
    void pictureAdded(const QString& path, int index) override;
    void pictureRenamed(const QString& oldPath, const QString& newPath, bool final) override;

signals:
    // A click or a key moved the focus to the picture at index of the list.
    void currentPictureChosen(int index);
    // The selection of the list was rewritten from the grid.
    void selectionChanged();
    // A check box marked or unmarked a picture; the page has repainted it.
    void markersChanged();
    // The information text of the picture under the mouse; empty when the mouse left the items.
    void statusText(const QString& text);
    void markerMenuRequested(const QPoint& globalPosition);
    void pictureMenuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureList& list() const { return currentList_(); }
    void fill();
    void readSettings();
    void startWorker();
    void stopWorker();
    void restoreSelection();
    void moveFocusTo(int row);
    void showEmptyState();
    void layOutHeader();
    int headerHeight() const;

    // Item maintenance under a running worker.
    template <typename Change>
    void whileWorkerPaused(Change&& change);

    // Thumbnails dropped to keep within the model's budget are made again once painted.
    void remakeWantedThumbnails();
    void writeSelection();
    void focusMoved(const QModelIndex& current);
    void markerBoxClicked(const QModelIndex& index);
    void hoveredItemChanged(const QModelIndex& index);
    void tellFirstVisible();
    void hidePreview();

    CurrentList currentList_;
    std::function<QString()> listTitle_;
    PictureList& marked_;
    SettingsStore& settings_;
    const FormatRegistry& formats_;

    OverviewModel* model_;
    OverviewTileDelegate* delegate_;
    OverviewGrid* grid_;
    QCheckBox* largePreviewBox_;
    LargePreviewWindow* largePreview_;
    std::unique_ptr<ThumbnailWorker> worker_;

    QString emptyText_;
    Qt::Alignment emptyAlignment_ = Qt::AlignHCenter | Qt::AlignTop;
    // The page fills when it is next shown: list events while it is hidden only set this.
    bool needsFill_ = true;
    // Focus and selection set by the page itself are not the user's choice.
    bool settingFocus_ = false;
    bool showsCheckBoxes_ = true;
};

} // namespace glimmora
