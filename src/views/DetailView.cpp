/*
 * A table view of the current list gets its folder and name columns from the model at once, while
 * an information worker fills the other columns, starting with the first visible row. The view is
 * filled on first activation and refilled on reloads, and list changes are passed to the worker
 * while it is paused. The table's selection and current row are copied both ways with the list's;
 * selectingFromList_ stops the copy from the list from echoing back. Sorting is redone once the
 * worker reports that everything is read, and then the columns are fitted. The column order and
 * widths are read from the settings on construction and stored on destruction.
 */
#include "DetailView.h"

#include "EmptyListMessage.h"
#include "SettingColour.h"

#include "catalogue/MarkedList.h"
#include "core/SettingsStore.h"
#include "imaging/thumbnails/DetailColumnLayout.h"
#include "imaging/thumbnails/InformationWorker.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace glimmora {
namespace {

const QString userSelectKey = QStringLiteral("UserSelect");
constexpr int markerColumnWidth = 20;
// No column but the names takes more than this part of the table's width for its texts; the
// user can widen it further.
constexpr int widestColumnShare = 4;

} // namespace

// formats and comments are referenced, not owned, and must outlive the view, because the worker's
// read function captures them.
DetailView::DetailView(CurrentList current, PictureList& marked, SettingsStore& settings,
                       const FormatRegistry& formats, CommentStore& comments, PictureObserverTable* observers,
                       QWidget* parent)
    : ContentScreen(parent),
      PictureObserver(observers),
      current_(std::move(current)),
      marked_(marked),
      settings_(settings),
      formats_(formats),
      comments_(comments),
      table_(new QTableView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);

    table_->setModel(&model_);
    table_->setShowGrid(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setWordWrap(false);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->verticalHeader()->hide();
    // Fixed row heights keep long lists quick to lay out.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(markerColumnWidth);
    header->setStretchLastSection(false);

    // The marker setting is read before the layout is applied; the layout never resizes the marker
    // column beyond its fixed width.
    readMarkerSetting();
    applyLayout(DetailColumnLayout::read(settings_));

    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { sortByColumn(DetailColumn(column)); });
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onCurrentRowChanged(current); });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { copySelectionToList(); });
    connect(table_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { emit pictureOpened(model_.itemOfRow(index.row())); });
    connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) { onContextMenu(position); });
    // Each scroll tells the worker which item is now at the top, so reading moves to the rows on
    // screen.
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { tellWorkerFirstVisible(); });
    connect(&model_, &DetailTableModel::markerToggled, this, &DetailView::onMarkerToggled);
}

DetailView::~DetailView()
{
    // The worker goes first, so no entry reaches the model while the table and model are being
    // torn down.
    worker_.reset();
    storeLayout(settings_);
    // The table goes before the model it shows.
    delete table_;
}

// The first activation fills the table and starts reading; later ones only show the current
// picture again.
void DetailView::activate(quint64)
{
    if (!filled_)
        fill();
    showPicture(current_().entries().currentIndex());
}

void DetailView::setEmptyListMessage(const QString& text, Qt::Alignment alignment)
{
    emptyText_ = text;
    emptyAlignment_ = alignment;
    update();
}

void DetailView::selectAll() { table_->selectAll(); }

void DetailView::showPicture(int index)
{
    // The list's selection is applied even when the index is out of range, so the rows still
    // follow the list.
    selectListSelection();
    if (index < 0 || index >= model_.itemCount())
        return;
    const QModelIndex cell = model_.index(model_.rowOfItem(index), int(DetailColumn::Name));
    selectingFromList_ = true;
    // NoUpdate moves the current row without changing the selection just made. The guard stops the
    // move from being reported back as a choice of the user.
    table_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    selectingFromList_ = false;
    table_->scrollTo(cell);
}

void DetailView::sortByColumn(DetailColumn column)
{
    // For example, with no column sorted, a click on column 3 sorts ascending. A second click on
    // column 3 sorts descending, a third ascending again, and a click on another column sorts that
    // one ascending.
    sortDescending_ = int(column) == sortColumn_ && !sortDescending_;
    sortColumn_ = int(column);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    table_->horizontalHeader()->setSortIndicator(sortColumn_, sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Rows not yet read have empty cells, so the sort is repeated once the worker has read
    // everything.
    sortWhenReadAll_ = !readAll_;
    sortNow();
}

void DetailView::storeLayout(SettingsStore& settings) const { currentLayout().store(settings); }

void DetailView::reloadAll()
{
    readMarkerSetting();
    // A view never shown fills itself when it is.
    if (!filled_)
        return;
    fill();
    showPicture(current_().entries().currentIndex());
}

// Only the worker is told, to read the items again; their cells keep their old text until new
// entries arrive.
void DetailView::pictureChanged(const QString& path, quint32)
{
    if (!filled_)
        return;
    const QList<int> items = model_.itemsWithPath(path);
    if (items.isEmpty())
        return;
    changeItems([&] {
        for (const int item : items)
            worker_->forgetItem(item);
    });
    // After the pause, which has delivered whatever the worker said before.
    readAll_ = false;
}

// There is no filled_ check; without a worker the worker step is skipped, and the model still
// loses the row.
void DetailView::pictureRemoved(const QString& path, int newCurrentIndex)
{
    const QList<int> items = model_.itemsWithPath(path);
    if (items.isEmpty())
        return;
    // One removal is told per occurrence.
    const int item = items.first();
    changeItems([&] { worker_->removeItem(item); });
    // Removing a row changes the table's selection and current row. The guard keeps those changes
    // from being copied to the list or reported, and showPicture then restores the list's state.
    selectingFromList_ = true;
    model_.removeItem(item);
    selectingFromList_ = false;
    showEmptyOrTable();
    showPicture(newCurrentIndex);
}

void DetailView::pictureAdded(const QString& path, int)
{
    if (!filled_)
        return;
    changeItems([&] { worker_->appendItem(path); });
    readAll_ = false;
    model_.appendItem(path);
    showEmptyOrTable();
}

// Only folder and name change; the worker is not asked to read again.
void DetailView::pictureRenamed(const QString& oldPath, const QString& newPath, bool)
{
    for (const int item : model_.itemsWithPath(oldPath))
        model_.renameItem(item, newPath);
}

void DetailView::paintEvent(QPaintEvent*)
{
    // The view paints itself only while the table is hidden, which happens only when the list is
    // empty.
    if (!table_->isHidden())
        return;
    QPainter painter(this);
    paintEmptyList(painter, rect(), emptyText_, emptyAlignment_, settingColour(settings_, QStringLiteral("BackgroundColor")),
                   settingColour(settings_, QStringLiteral("TextColor")));
}

void DetailView::fill()
{
    // The old worker is destroyed before the model is refilled, so its entries, numbered by the
    // old items, cannot reach the new rows.
    worker_.reset();
    filled_ = true;
    readAll_ = false;
    sortWhenReadAll_ = false;
    // The model comes back in list order, so the sort column and indicator are cleared to match.
    sortColumn_ = -1;
    table_->horizontalHeader()->setSortIndicatorShown(false);
    model_.reset(current_().entries().paths());
    showEmptyOrTable();
    startWorker();
}

void DetailView::startWorker()
{
    // The lambda captures the registry and comment store themselves rather than this, so it needs
    // nothing else from the view.
    const FormatRegistry& formats = formats_;
    CommentStore& comments = comments_;
    worker_ = std::make_unique<InformationWorker>(
        [&formats, &comments](const QString& path) {
            return workerEntries(detailRow(readPictureFacts(path, formats, comments)));
        },
        current_().entries().paths());
    connect(worker_.get(), &InformationWorker::columnReady, &model_, &DetailTableModel::takeEntry);
    connect(worker_.get(), &InformationWorker::reloadStarted, &model_, &DetailTableModel::clearReadColumns);
    connect(worker_.get(), &ListWorker::allDone, this, &DetailView::onReadAll);
    // The first visible item is set before start, so reading begins on screen.
    tellWorkerFirstVisible();
    worker_->start();
}

void DetailView::readMarkerSetting()
{
    // A missing UserSelect setting counts as true, so the markers are shown.
    markersShown_ = settings_.getBool(userSelectKey, true);
    model_.setMarkers([this](const QString& path) { return marked_.entries().contains(path); }, markersShown_);
    table_->horizontalHeader()->setSectionHidden(int(DetailColumn::Marker), !markersShown_);
}

void DetailView::applyLayout(const DetailColumnLayout& layout)
{
    QHeaderView* header = table_->horizontalHeader();
    // For each position, the column named there is moved from wherever it is now. For example,
    // order {0,2,1,...} leaves position 0 alone and moves column 2 from visual 2 to 1, which
    // pushes column 1 to visual 2.
    for (int position = 0; position < detailColumnCount; ++position)
        header->moveSection(header->visualIndex(layout.order[std::size_t(position)]), position);
    for (int column = 0; column < detailColumnCount; ++column)
        header->resizeSection(column, column == int(DetailColumn::Marker) ? markerColumnWidth : layout.widths[std::size_t(column)]);
}

DetailColumnLayout DetailView::currentLayout() const
{
    const QHeaderView* header = table_->horizontalHeader();
    // The marker width stays at its default because the widths are read only from Folder on; the
    // marker column is always set to its fixed width.
    DetailColumnLayout layout = DetailColumnLayout::defaults();
    for (int position = 0; position < detailColumnCount; ++position)
        layout.order[std::size_t(position)] = header->logicalIndex(position);
    for (int column = int(DetailColumn::Folder); column < detailColumnCount; ++column)
        layout.widths[std::size_t(column)] = header->sectionSize(column);
    return layout;
}

void DetailView::showEmptyOrTable()
{
    const bool empty = model_.itemCount() == 0;
    table_->setVisible(!empty);
    // With no row left, the list keeps no selection either.
    if (empty)
        current_().selection().clear();
    update();
}

void DetailView::sortNow()
{
    if (sortColumn_ < 0)
        return;
    model_.sortBy(DetailColumn(sortColumn_), sortDescending_);
    const QModelIndexList selected = table_->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        table_->scrollTo(*std::min_element(selected.begin(), selected.end()));
}

void DetailView::onReadAll()
{
    readAll_ = true;
    // std::exchange both reads and clears the flag, so a waiting sort runs only once.
    if (std::exchange(sortWhenReadAll_, false))
        sortNow();
    fitColumns();
    table_->viewport()->update();
}

void DetailView::fitColumns()
{
    const QHeaderView* header = table_->horizontalHeader();
    // For example, an 800-pixel viewport gives 200. A column whose text needs 350 with a 90-pixel
    // title gets 200, and one with a 250-pixel title gets 250. A column narrower than this cap
    // keeps its text width.
    const int widest = std::max(markerColumnWidth, table_->viewport()->width() / widestColumnShare);
    for (int column = int(DetailColumn::Folder); column < detailColumnCount; ++column) {
        if (header->isSectionHidden(column))
            continue;
        // As wide as the widest text or the title, whichever is wider.
        table_->resizeColumnToContents(column);
        if (column != int(DetailColumn::Name)) {
            const int title = header->sectionSizeHint(column);
            table_->setColumnWidth(column, std::min(header->sectionSize(column), std::max(widest, title)));
        }
    }
    // The name column keeps its text width as its least width.
    nameWidth_ = header->sectionSize(int(DetailColumn::Name));
    giveSpareWidthToName();
}

void DetailView::giveSpareWidthToName()
{
    // Before the first fit, nameWidth_ is 0 and widths are left as the layout set them.
    if (nameWidth_ == 0)
        return;
    QHeaderView* header = table_->horizontalHeader();
    const int name = int(DetailColumn::Name);
    const int others = header->length() - header->sectionSize(name);
    // For example, with a 1000-pixel viewport and 600 pixels of other columns, a name needing 250
    // gets 400. With 900 pixels of others it keeps 250, and the table scrolls.
    header->resizeSection(name, std::max(nameWidth_, table_->viewport()->width() - others));
}

void DetailView::resizeEvent(QResizeEvent* event)
{
    ContentScreen::resizeEvent(event);
    giveSpareWidthToName();
}

void DetailView::onCurrentRowChanged(const QModelIndex& current)
{
    if (selectingFromList_ || !current.isValid())
        return;
    // The item number is the list index, whatever the sort.
    emit currentPictureChosen(model_.itemOfRow(current.row()));
}

void DetailView::copySelectionToList()
{
    if (selectingFromList_)
        return;
    QModelIndexList rows = table_->selectionModel()->selectedRows();
    // The rows are sorted in table order, so the list's selection follows the table's current
    // sort. The current row's place is recorded just before its path is added.
    std::sort(rows.begin(), rows.end());
    PathArray& selection = current_().selection();
    selection.clear();
    const QModelIndex currentRow = table_->selectionModel()->currentIndex();
    for (const QModelIndex& row : rows) {
        if (currentRow.isValid() && row.row() == currentRow.row())
            selection.setCurrentIndex(selection.count());
        selection.add(model_.pathOfItem(model_.itemOfRow(row.row())));
    }
}

void DetailView::selectListSelection()
{
    selectingFromList_ = true;
    QItemSelection selection;
    for (const QString& path : current_().selection().paths()) {
        // A path that is in the list more than once selects every one of its rows.
        for (const int item : model_.itemsWithPath(path)) {
            const int row = model_.rowOfItem(item);
            selection.select(model_.index(row, 0), model_.index(row, detailColumnCount - 1));
        }
    }
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    selectingFromList_ = false;
}

void DetailView::tellWorkerFirstVisible()
{
    if (!worker_)
        return;
    const int row = table_->rowAt(0);
    // rowAt gives -1 when no row is at the top, and then reading starts at item 0.
    worker_->setFirstVisible(row >= 0 ? model_.itemOfRow(row) : 0);
}

void DetailView::onContextMenu(const QPoint& position)
{
    const QModelIndex index = table_->indexAt(position);
    if (!index.isValid())
        return;
    const QPoint global = table_->viewport()->mapToGlobal(position);
    // The marker menu is offered only while the marker column is shown.
    if (markersShown_ && DetailColumn(index.column()) == DetailColumn::Marker)
        emit markerMenuRequested(global);
    else
        emit pictureMenuRequested(global);
}

void DetailView::onMarkerToggled(int item, bool marked)
{
    PathArray picture;
    picture.add(model_.pathOfItem(item));
    // markersChanged is sent only when the marked list really changed. The model learns the new
    // state through its marker callback.
    const bool changed = marked ? setMarker(marked_, picture) : resetMarker(marked_, picture);
    if (changed)
        emit markersChanged();
}

template <typename Change>
void DetailView::changeItems(Change&& change)
{
    // Without a worker, the change is skipped altogether, because it acts only on the worker.
    if (!worker_)
        return;
    // The items change only while the worker is paused, so it never works on a numbering that is
    // being rewritten.
    worker_->pause();
    change();
    worker_->resume();
}

} // namespace glimmora
