/*
 * The settings page for the list of dead pixels that pictures are repaired with. deadPixels_ holds
 * the list; activate loads it and the use flag from the store. fillTable rewrites the whole table
 * from the list while its signals are blocked. Each change (cell edit, add, remove, import)
 * updates deadPixels_ first, refills the table when rows change, and ends in storeList. storeList
 * writes the list and redraws the views only while the list is in use. The delegate bounds each
 * cell's spin box by asking deadPixels_ for the row's entry. The use check box stores its state
 * and redraws the views at once.
 */
#include "DeadPixelsPage.h"

#include "DeadPixelCells.h"
#include "PageHeading.h"

#include "app/shared/WaitCursor.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureFormat.h"
#include "core/PromptService.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/pixels/DarkFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace glimmora {
namespace {

constexpr int titleText = 33077;
constexpr int introductionText = 40182;
constexpr int useListText = 33087;
constexpr int importText = 33500;
constexpr int importHelpText = 33441;
// "The selected picture cannot be used to import dead pixel. ..."
constexpr int notDarkText = 33501;
constexpr int addText = 40233;
constexpr int removeText = 40235;
constexpr int removeAllText = 40430;
constexpr int copyText = 40431;

// Eight titles in DeadPixelColumn order; X and Y are given as they are.
QStringList columnTitles()
{
    return {text(33084), text(33085), text(33086), QStringLiteral("X"), QStringLiteral("Y"),
            text(33081),  text(33082), text(33083)};
}

QString unreadablePictureText(const QString& path)
{
    return QStringLiteral("The picture \"%1\"\ncould not be read.").arg(path);
}

QString selectOnePictureText()
{
    return QStringLiteral("Select the one picture, taken with the lens cap on, whose dead pixel you want to import.");
}

// The value is held as an int, so the cell edits as a number and cellEdited reads it back with
// toInt.
QTableWidgetItem* numberItem(int value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

DeadPixelsPage::DeadPixelsPage(SettingsStore& settings, PromptService& prompts, const FormatRegistry& formats,
                               std::function<QStringList()> selectedPictures, std::function<void()> refreshViews,
                               QWidget* parent)
    : ContentScreen(parent), settings_(settings), prompts_(prompts), formats_(formats),
      selectedPictures_(std::move(selectedPictures)), refreshViews_(std::move(refreshViews)),
      useListBox_(new QCheckBox(text(useListText))), table_(createTable()),
      importButton_(new QPushButton(text(importText)))
{
    connect(useListBox_, &QCheckBox::toggled, this, &DeadPixelsPage::storeUse);
    connect(importButton_, &QPushButton::clicked, this, &DeadPixelsPage::importFromDarkFrame);

    auto* importHelp = new QLabel(text(importHelpText));
    importHelp->setWordWrap(true);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(importButton_, 0, Qt::AlignTop);
    importRow->addWidget(importHelp, 1);

    auto* layout = new QVBoxLayout(this);
    addPageHeading(*layout, titleText, introductionText);
    layout->addWidget(useListBox_);
    layout->addWidget(table_, 1);
    layout->addLayout(importRow);
}

QTableWidget* DeadPixelsPage::createTable()
{
    auto* table = new QTableWidget(0, DeadPixelColumn::Count);
    table->setHorizontalHeaderLabels(columnTitles());
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // QList::value gives a default-constructed entry for a row outside the list instead of reading
    // past its end. The table owns the delegate.
    table->setItemDelegate(new DeadPixelCellDelegate([this](int row) { return deadPixels_.value(row); }, table));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &DeadPixelsPage::showRowMenu);
    // itemChanged also fires when code sets items. fillTable and the revert in cellEdited block
    // it, so only the user's edits reach cellEdited.
    connect(table, &QTableWidget::itemChanged, this, &DeadPixelsPage::cellEdited);
    return table;
}

void DeadPixelsPage::activate(quint64 /*value*/)
{
    // Blocks toggled, so loading neither stores the flag back nor redraws the views.
    const QSignalBlocker quiet(useListBox_);
    useListBox_->setChecked(deadPixelListInUse(settings_));
    deadPixels_ = readDeadPixelList(settings_);
    fillTable();
}

void DeadPixelsPage::fillTable()
{
    // Blocks itemChanged while every item is replaced.
    const QSignalBlocker quiet(table_);
    table_->setRowCount(int(deadPixels_.size()));
    for (int row = 0; row < deadPixels_.size(); ++row) {
        QTableWidgetItem* number = numberItem(row + 1);
        // The number column counts from 1 and cannot be edited.
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        table_->setItem(row, DeadPixelColumn::Number, number);
        for (int column = DeadPixelColumn::PictureWidth; column < DeadPixelColumn::Count; ++column)
            table_->setItem(row, column, numberItem(deadPixelValue(deadPixels_[row], column)));
    }
}

void DeadPixelsPage::cellEdited(QTableWidgetItem* item)
{
    const int row = item->row();
    // Ignores items in rows that have no entry in the list.
    if (row < 0 || row >= deadPixels_.size())
        return;
    DeadPixel edited = deadPixels_[row];
    setDeadPixelValue(edited, item->column(), item->data(Qt::DisplayRole).toInt());
    // An editor closed without a change stores nothing.
    if (edited == deadPixels_[row])
        return;
    // Any match found here is another entry, since edited differs from this row's own entry. An
    // invalid entry or a duplicate puts the cell back to the stored value and leaves the list
    // unchanged.
    if (!isValidDeadPixel(edited) || deadPixels_.contains(edited)) {
        const QSignalBlocker quiet(table_);
        item->setData(Qt::DisplayRole, deadPixelValue(deadPixels_[row], item->column()));
        return;
    }
    deadPixels_[row] = edited;
    storeList();
}

void DeadPixelsPage::showRowMenu(const QPoint& position)
{
    // Remove all and Copy need a list that is not empty; Remove needs selected rows.
    const bool listed = !deadPixels_.isEmpty();
    QMenu menu(this);
    menu.addAction(text(addText), this, &DeadPixelsPage::addDeadPixel);
    menu.addAction(text(removeText), this, &DeadPixelsPage::removeChosenDeadPixels)->setEnabled(!chosenRows().isEmpty());
    menu.addAction(text(removeAllText), this, &DeadPixelsPage::removeAllDeadPixels)->setEnabled(listed);
    menu.addSeparator();
    menu.addAction(text(copyText), this, &DeadPixelsPage::copyChosenDeadPixels)->setEnabled(listed);
    // Positions of item views are in their viewport.
    menu.exec(table_->viewport()->mapToGlobal(position));
}

void DeadPixelsPage::addDeadPixel()
{
    // The new entry starts at the corner of a picture of the camera's size, which the user then
    // corrects: the size of the entry above, else of the selected picture.
    QSize size(1, 1);
    if (!deadPixels_.isEmpty())
        size = QSize(deadPixels_.last().pictureWidth, deadPixels_.last().pictureHeight);
    else if (const std::optional<QSize> selected = selectedPictureSize())
        size = *selected;
    // The three colour values start at -1.
    DeadPixel added{size.width(), size.height(), 0, 0, -1, -1, -1};
    // Entries are unique: the next free position of the first row.
    while (deadPixels_.contains(added) && added.x + 1 < added.pictureWidth)
        ++added.x;
    if (deadPixels_.contains(added))
        return;
    deadPixels_.append(added);
    // The whole table is refilled and stored, then editing opens on X of the new last row.
    fillTable();
    storeList();
    const int row = int(deadPixels_.size()) - 1;
    table_->setCurrentCell(row, DeadPixelColumn::X);
    table_->editItem(table_->item(row, DeadPixelColumn::X));
}

void DeadPixelsPage::removeChosenDeadPixels()
{
    const QList<int> rows = chosenRows();
    if (rows.isEmpty())
        return;
    // Removes from the highest row down, so no removal shifts an index still to be removed;
    // chosenRows is sorted ascending.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        deadPixels_.removeAt(*row);
    fillTable();
    storeList();
}

void DeadPixelsPage::removeAllDeadPixels()
{
    if (deadPixels_.isEmpty())
        return;
    deadPixels_.clear();
    fillTable();
    storeList();
}

void DeadPixelsPage::copyChosenDeadPixels() const
{
    // With no selection, every row is copied. The title line comes first, cells are tab-separated,
    // and every line, the last included, ends with a newline.
    QList<int> rows = chosenRows();
    if (rows.isEmpty()) {
        for (int row = 0; row < deadPixels_.size(); ++row)
            rows.append(row);
    }
    QStringList lines{columnTitles().join(u'\t')};
    for (const int row : rows) {
        QStringList cells{QString::number(row + 1)};
        for (int column = DeadPixelColumn::PictureWidth; column < DeadPixelColumn::Count; ++column)
            cells.append(QString::number(deadPixelValue(deadPixels_[row], column)));
        lines.append(cells.join(u'\t'));
    }
    QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

void DeadPixelsPage::importFromDarkFrame()
{
    const QStringList selected = selectedPictures_();
    // Exactly one picture is needed; none or several bring up the message.
    if (selected.size() != 1) {
        prompts_.inform(selectOnePictureText());
        return;
    }
    DarkFrameReading reading;
    {
        // The wait cursor lasts only while the picture is read, so it is gone before any message
        // appears.
        const WaitCursor waiting;
        reading = readDarkFrame(selected.constFirst(), formats_);
    }
    switch (reading.outcome) {
    case DarkFrameReading::Outcome::Unreadable:
        prompts_.warn(unreadablePictureText(selected.constFirst()));
        return;
    case DarkFrameReading::Outcome::NotDark:
        prompts_.warn(text(notDarkText));
        return;
    case DarkFrameReading::Outcome::Found:
        break;
    }
    // When the list's size does not change, nothing is refilled or stored.
    const qsizetype listed = deadPixels_.size();
    addDeadPixels(deadPixels_, reading.deadPixels);
    if (deadPixels_.size() == listed)
        return;
    fillTable();
    storeList();
}

QList<int> DeadPixelsPage::chosenRows() const
{
    QList<int> rows;
    // selectedRows lists the rows whose cells are all selected; they are sorted ascending for
    // removeChosenDeadPixels.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::optional<QSize> DeadPixelsPage::selectedPictureSize() const
{
    const QStringList selected = selectedPictures_();
    if (selected.size() != 1)
        return std::nullopt;
    const std::unique_ptr<PictureFormat> format = formats_.createFor(selected.constFirst());
    // With no format for the file, or a header that cannot be read, there is no size.
    if (!format || !format->readHeader(selected.constFirst()))
        return std::nullopt;
    const QSize size(format->geometry().width, format->geometry().height);
    // An empty size is no size, so addDeadPixel falls back to 1 by 1.
    if (size.isEmpty())
        return std::nullopt;
    return size;
}

void DeadPixelsPage::storeList()
{
    storeDeadPixelList(settings_, deadPixels_);
    // Pictures are repaired with the list only while it is in use.
    if (deadPixelListInUse(settings_))
        refreshViews_();
}

void DeadPixelsPage::storeUse(bool used)
{
    // The views are redrawn on both turning the list on and turning it off, since either changes
    // how pictures are repaired.
    setDeadPixelListInUse(settings_, used);
    refreshViews_();
}

} // namespace glimmora
