/*
 * Shows the current list as a grid of thumbnails under a header that holds the list's title and
 * the large-preview check box. fill() rebuilds everything: it reads the settings, refills the
 * model, restores the selection and the focus, and starts a ThumbnailWorker whose tiles go to the
 * model through setThumbnail. The observer callbacks change the worker and the model together
 * while the worker is paused, or refill; while needsFill_ is set they wait for the coming fill.
 * settingFocus_ keeps the page's own changes to the selection and focus from being written back to
 * the list or announced.
 */
#include "OverviewPage.h"

#include "EmptyListMessage.h"
#include "LargePreviewWindow.h"
#include "MarkerBox.h"
#include "OverviewGrid.h"
#include "OverviewItemLayout.h"
#include "OverviewModel.h"
#include "OverviewTileDelegate.h"
#include "SettingColour.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureInformation.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/caches/CacheCapacities.h"
#include "imaging/thumbnails/FreedesktopThumbnails.h"
#include "imaging/pixels/PixelImageConversion.h"
#include "imaging/thumbnails/ThumbnailPicture.h"
#include "imaging/thumbnails/ThumbnailTile.h"
#include "imaging/thumbnails/ThumbnailWorker.h"

#include <QCheckBox>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace glimmora {
namespace {

const QString userSelectKey = QStringLiteral("UserSelect");
const QString largePreviewKey = QStringLiteral("PopupWnd");
const QString picturesWithAudioKey = QStringLiteral("PicturesWithAudio");
const QString backgroundKey = QStringLiteral("BackgroundColor");
const QString textColourKey = QStringLiteral("TextColor");
constexpr int largePreviewText = 33568;
constexpr int largePreviewTip = 40473;

// Makes the worker's thumbnails with the thumbnail list's picture, set up from the settings and
// kept from one picture to the next on the worker's thread. The thumbnail stays as it was fitted,
// without the tile around it: the page paints the tile, and a full tile per picture would cost half
// as much memory again.
class FittedThumbnailMaker {
public:
    // The settings are read once here, so a change to them takes effect when the next fill starts
    // a new worker.
    FittedThumbnailMaker(SettingsStore& settings, const FormatRegistry& formats)
        : state_(std::make_shared<State>()), formats_(&formats)
    {
        ThumbnailPicture& picture = state_->picture;
        picture.setBox({tileSide, tileSide});
        picture.setCacheCapacity(CacheCapacity::thumbnailWorker);
        picture.setHonoursOrientation(settings.getBool(QStringLiteral("Orientation"), true));
        picture.setChecksAudio(settings.getBool(picturesWithAudioKey, true));
        if (freedesktopThumbnailsEnabled(settings))
            picture.setSharedCache(&state_->sharedCache);
    }

    // state_ is shared, so the copy the worker keeps gets the flag even though it is set after the
    // worker is made.
    void setAbortFlag(const std::atomic_bool* abort) { state_->picture.setAbortFlag(abort); }

    ThumbnailResult operator()(const QString& path)
    {
        ThumbnailPicture& picture = state_->picture;
        // A picture that fails to load yields a default result.
        if (!picture.load(path, *formats_) || !picture.isLoaded())
            return {};
        return {toQImage(picture.pixels()), int(picture.audioMarker())};
    }

private:
    struct State {
        const FreedesktopThumbnails sharedCache;
        ThumbnailPicture picture;
    };
    // Shared by the copies the worker's function makes of the maker.
    std::shared_ptr<State> state_;
    const FormatRegistry* formats_;
};

} // namespace

// The model reads the marked list for each row's check state, and the large preview takes the page
// as its list, so it stays above the page's window.
OverviewPage::OverviewPage(CurrentList currentList, std::function<QString()> listTitle,
                           PictureList& marked, SettingsStore& settings, const FormatRegistry& formats,
                           PictureObserverTable& observers, QWidget* parent)
    : ContentScreen(parent),
      PictureObserver(&observers),
      currentList_(std::move(currentList)),
      listTitle_(std::move(listTitle)),
      marked_(marked),
      settings_(settings),
      formats_(formats),
      model_(new OverviewModel(marked, this)),
      delegate_(new OverviewTileDelegate(this)),
      grid_(new OverviewGrid(this)),
      largePreviewBox_(new QCheckBox(text(largePreviewText), this)),
      largePreview_(new LargePreviewWindow(formats, this))
{
    grid_->setModel(model_);
    grid_->setItemDelegate(delegate_);
    largePreviewBox_->setToolTip(text(largePreviewTip));
    largePreviewBox_->setFocusPolicy(Qt::NoFocus);
    largePreviewBox_->setChecked(settings_.getBool(largePreviewKey, true));

    // Switching the box off also ends any preview on screen, not only future ones.
    connect(largePreviewBox_, &QCheckBox::toggled, this, [this](bool on) {
        settings_.setBool(largePreviewKey, on, true);
        if (!on)
            hidePreview();
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &OverviewPage::writeSelection);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, &OverviewPage::focusMoved);
    connect(grid_, &OverviewGrid::checkBoxClicked, this, &OverviewPage::markerBoxClicked);
    connect(grid_, &OverviewGrid::hoveredItemChanged, this, &OverviewPage::hoveredItemChanged);
    // A scroll moves the tile under the preview's anchor, so the preview goes, and the worker
    // hears of the new first visible row.
    connect(grid_, &OverviewGrid::scrolled, this, [this] {
        hidePreview();
        tellFirstVisible();
    });
    connect(grid_, &OverviewGrid::pressed, this, &OverviewPage::hidePreview);
    connect(grid_, &OverviewGrid::markerMenuRequested, this, &OverviewPage::markerMenuRequested);
    connect(grid_, &OverviewGrid::pictureMenuRequested, this, &OverviewPage::pictureMenuRequested);
    // Once the preview is gone, the grid repaints the area it covered.
    connect(largePreview_, &LargePreviewWindow::previewHidden, grid_->viewport(), qOverload<>(&QWidget::update));
    connect(model_, &OverviewModel::thumbnailsWanted, this, &OverviewPage::remakeWantedThumbnails);
    layOutHeader();
}

// The worker is destroyed in the body, before the members it was connected to.
OverviewPage::~OverviewPage() { stopWorker(); }

void OverviewPage::activate(quint64)
{
    // A reload that was asked for while the page was hidden happens on the first activation.
    if (needsFill_)
        fill();
}

void OverviewPage::deactivate() { hidePreview(); }

void OverviewPage::setEmptyListMessage(const QString& text, Qt::Alignment alignment)
{
    emptyText_ = text;
    emptyAlignment_ = alignment;
    update();
}

void OverviewPage::selectAll() { grid_->selectAll(); }

void OverviewPage::showCurrentPicture() { moveFocusTo(list().entries().currentIndex()); }

void OverviewPage::reloadAll()
{
    if (isVisible())
        fill();
    else
        needsFill_ = true;
}

void OverviewPage::pictureChanged(const QString& path, quint32 flags)
{
    // Only content changes need new thumbnails; while needsFill_ is set, the coming fill covers
    // every row.
    if (needsFill_ || !(flags & PictureChange::ContentChanged))
        return;
    const std::vector<int> rows = model_->rowsOf(path);
    whileWorkerPaused([&] {
        for (const int row : rows)
            worker_->forgetItem(row);
    });
}

void OverviewPage::pictureRemoved(const QString& path, int newCurrentIndex)
{
    if (needsFill_)
        return;
    const std::vector<int> rows = model_->rowsOf(path);
    if (rows.empty())
        return;
    // Each removal is told on its own: one row goes per call.
    whileWorkerPaused([&] {
        // The worker and the model lose the same row within one pause, so their rows stay aligned.
        worker_->removeItem(rows.front());
        model_->removePicture(rows.front());
    });
    // The last picture is gone: fill shows the empty message.
    if (model_->rowCount() == 0) {
        fill();
        return;
    }
    // The title counts the pictures.
    update();
    moveFocusTo(newCurrentIndex);
}

void OverviewPage::pictureAdded(const QString& path, int)
{
    if (needsFill_)
        return;
    // An empty list runs no worker, because fill stops before startWorker, so the first picture
    // needs a full fill rather than an append.
    if (model_->rowCount() == 0) {
        fill();
        return;
    }
    whileWorkerPaused([&] {
        worker_->appendItem(path);
        model_->appendPicture(path);
    });
    // The title counts the pictures.
    update();
}

void OverviewPage::pictureRenamed(const QString& oldPath, const QString& newPath, bool)
{
    if (needsFill_)
        return;
    const std::vector<int> rows = model_->rowsOf(oldPath);
    // The worker knows the items by their old paths: one still to be made needs a new worker.
    const bool waiting = std::any_of(rows.begin(), rows.end(), [this](int row) {
        return model_->tileState(row) == OverviewModel::TileState::Waiting;
    });
    if (waiting) {
        fill();
        return;
    }
    // Every row is already made, so only the path, the name and the marker change.
    for (const int row : rows)
        model_->renamePicture(row, newPath);
}

void OverviewPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor background = settingColour(settings_, backgroundKey);
    const QColor textColour = settingColour(settings_, textColourKey);
    // The empty message covers the whole page, without the header.
    if (model_->rowCount() == 0) {
        paintEmptyList(painter, rect(), emptyText_, emptyAlignment_, background, textColour);
        return;
    }
    const int lineHeight = fontMetrics().height();
    painter.fillRect(QRect(0, 0, width(), headerHeight()), background);
    painter.setPen(textColour);
    // With a line height of 16, the title spans y 8 to 30, the rule is drawn at 44 and the grid
    // starts at headerHeight() = 49.
    const QRect titleArea(QPoint(10, 8), QPoint(width() - 10, lineHeight + 14));
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     fontMetrics().elidedText(listTitle_(), Qt::ElideRight, titleArea.width()));
    painter.drawLine(10, lineHeight + 28, width() - 12, lineHeight + 28);
}

void OverviewPage::resizeEvent(QResizeEvent* event)
{
    ContentScreen::resizeEvent(event);
    layOutHeader();
    tellFirstVisible();
}

void OverviewPage::fill()
{
    // The flag is cleared first, so the callbacks act again during and after this fill.
    needsFill_ = false;
    hidePreview();
    // The old worker goes before the model is refilled, so no tile from the old list lands on the
    // new rows.
    stopWorker();
    readSettings();
    PictureList& pictures = list();
    model_->fill(pictures.entries().paths());
    // The model is refilled even when empty, so rowCount is 0 and paintEvent draws the message.
    if (pictures.count() == 0) {
        showEmptyState();
        return;
    }
    grid_->show();
    largePreviewBox_->show();
    // The selection is restored before the focus moves; both calls set settingFocus_, so neither
    // is written back.
    restoreSelection();
    moveFocusTo(pictures.entries().currentIndex());
    // The worker starts last, after scrollTo, so startWorker tells it the first row actually
    // visible.
    startWorker();
    update();
}

void OverviewPage::readSettings()
{
    showsCheckBoxes_ = settings_.getBool(userSelectKey, true);
    grid_->setShowsCheckBoxes(showsCheckBoxes_);
    delegate_->setShowsCheckBoxes(showsCheckBoxes_);
    delegate_->setShowsAudio(settings_.getBool(picturesWithAudioKey, true));
    const QColor textColour = settingColour(settings_, textColourKey);
    delegate_->setTextColour(textColour);
    QPalette colours = grid_->palette();
    colours.setColor(QPalette::Base, settingColour(settings_, backgroundKey));
    colours.setColor(QPalette::Text, textColour);
    grid_->setPalette(colours);
    QPalette boxColours = largePreviewBox_->palette();
    boxColours.setColor(QPalette::WindowText, textColour);
    largePreviewBox_->setPalette(boxColours);
    largePreviewBox_->setChecked(settings_.getBool(largePreviewKey, true));
}

void OverviewPage::startWorker()
{
    FittedThumbnailMaker maker(settings_, formats_);
    // The worker keeps a copy of the maker, which shares state_ with this one; that is why the
    // abort flag set next reaches it.
    worker_ = std::make_unique<ThumbnailWorker>(maker, list().entries().paths());
    maker.setAbortFlag(worker_->abortFlag());
    connect(worker_.get(), &ThumbnailWorker::tileReady, model_, &OverviewModel::setThumbnail);
    tellFirstVisible();
    worker_->start();
}

void OverviewPage::stopWorker() { worker_.reset(); }

void OverviewPage::restoreSelection()
{
    const PathArray& selected = list().selection();
    QItemSelection selection;
    // Consecutive selected rows are gathered into ranges: rows 2, 3, 4 and 7 give the ranges 2 to
    // 4 and 7 to 7.
    int rangeStart = -1;
    const auto closeRange = [&](int end) {
        if (rangeStart >= 0)
            selection.select(model_->index(rangeStart), model_->index(end - 1));
        rangeStart = -1;
    };
    if (!selected.isEmpty()) {
        for (int row = 0; row < model_->rowCount(); ++row) {
            if (!selected.contains(model_->path(row)))
                closeRange(row);
            else if (rangeStart < 0)
                rangeStart = row;
        }
    }
    // This closes a range that runs to the last row. With nothing selected, the selection stays
    // empty and ClearAndSelect only clears.
    closeRange(model_->rowCount());
    settingFocus_ = true;
    grid_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    settingFocus_ = false;
}

void OverviewPage::moveFocusTo(int row)
{
    // The row is clamped into the list: 12 with 10 rows gives 9, and −1 gives 0. With no rows,
    // index 0 is invalid and nothing happens.
    const QModelIndex index = model_->index(std::clamp(row, 0, std::max(0, model_->rowCount() - 1)));
    if (!index.isValid())
        return;
    settingFocus_ = true;
    // NoUpdate moves the current item without touching the selection, and settingFocus_ keeps
    // focusMoved from announcing it as the user's choice.
    grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    settingFocus_ = false;
    grid_->scrollTo(index);
    tellFirstVisible();
}

void OverviewPage::showEmptyState()
{
    list().selection().clear();
    grid_->hide();
    largePreviewBox_->hide();
    update();
}

void OverviewPage::layOutHeader()
{
    const int lineHeight = fontMetrics().height();
    // The 25 extra pixels make room for the check indicator beside the text.
    const int boxWidth = largePreviewBox_->fontMetrics().horizontalAdvance(largePreviewBox_->text()) + 25;
    largePreviewBox_->setGeometry(10, 24, boxWidth, lineHeight + 4);
    grid_->setGeometry(0, headerHeight(), width(), std::max(0, height() - headerHeight()));
}

// The header ends 5 pixels below the rule that paintEvent draws at lineHeight + 28.
int OverviewPage::headerHeight() const { return fontMetrics().height() + 33; }

template <typename Change>
void OverviewPage::whileWorkerPaused(Change&& change)
{
    // Without a worker the change is not made at all, model included.
    if (!worker_)
        return;
    worker_->pause();
    change();
    worker_->resume();
}

void OverviewPage::remakeWantedThumbnails()
{
    // takeWantedRows has already left out stale rows and cleared their flags.
    const std::vector<int> rows = model_->takeWantedRows();
    if (rows.empty())
        return;
    whileWorkerPaused([&] {
        for (const int row : rows)
            worker_->forgetItem(row);
    });
}

void OverviewPage::writeSelection()
{
    // Selection changes made by restoreSelection are not written back.
    if (settingFocus_)
        return;
    QModelIndexList rows = grid_->selectionModel()->selectedIndexes();
    // selectedIndexes is not in row order; sorting keeps the list's selection in list order.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    PathArray& selection = list().selection();
    selection.clear();
    for (const QModelIndex& row : rows)
        selection.add(model_->path(row.row()));
    const QModelIndex focused = grid_->currentIndex();
    // The focused picture's place in the selection becomes its current index; when it is not
    // there, or nothing is focused, find gives −1 and 0 is used.
    const int focusedInSelection = focused.isValid() ? selection.find(model_->path(focused.row())) : -1;
    selection.setCurrentIndex(std::max(0, focusedInSelection));
    emit selectionChanged();
}

void OverviewPage::focusMoved(const QModelIndex& current)
{
    if (settingFocus_ || !current.isValid())
        return;
    emit currentPictureChosen(current.row());
}

void OverviewPage::markerBoxClicked(const QModelIndex& index)
{
    const QString path = model_->path(index.row());
    toggleMarker(marked_, path);
    // The path may appear in several rows, and all of them show the new check state.
    for (const int row : model_->rowsOf(path))
        model_->markerChanged(row);
    emit markersChanged();
}

void OverviewPage::hoveredItemChanged(const QModelIndex& index)
{
    // Any change of the hovered item ends the current preview before a new one may start.
    hidePreview();
    if (!index.isValid()) {
        emit statusText({});
        return;
    }
    const QString path = model_->path(index.row());
    emit statusText(pictureInformationText(path, formats_));
    if (!largePreviewBox_->isChecked())
        return;
    QWidget* viewport = grid_->viewport();
    // The anchor is the thumbnail's centre in screen coordinates, as showPreview expects.
    const QPoint anchor = viewport->mapToGlobal(overview::imageArea(grid_->visualRect(index)).center());
    QRect visibleArea(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    // The area is clipped to the screen, so the preview is placed where it can be seen.
    if (const QScreen* screen = viewport->screen())
        visibleArea &= screen->geometry();
    largePreview_->showPreview(path, anchor, visibleArea);
}

void OverviewPage::tellFirstVisible()
{
    // firstVisibleRow gives −1 when no item is visible; the worker is told 0 instead.
    if (worker_)
        worker_->setFirstVisible(std::max(0, grid_->firstVisibleRow()));
}

void OverviewPage::hidePreview() { largePreview_->hidePreview(); }

} // namespace glimmora
