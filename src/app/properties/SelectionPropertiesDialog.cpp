/*
 * Shows statistics over several selected pictures. A read-only two-column table has one row per
 * format tally. Below it, grid lines give the number of pictures, their total size and their
 * average size. The table asks for a size that fits its contents, and each total line goes into
 * the next row of the grid.
 */
#include "SelectionPropertiesDialog.h"

#include "catalogue/FolderStatistics.h"
#include "catalogue/SizeText.h"
#include "core/StringTable.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int formatHeadingText = 33612;    // "Picture format"
constexpr int picturesHeadingText = 33613;  // "Pictures"

QTableWidget* formatTable(const QList<FormatTally>& formats)
{
    // One row per tally, in list order: column 0 holds the format name, column 1 the tally text.
    auto* table = new QTableWidget(int(formats.size()), 2);
    // The object name lets the table be found with findChild.
    table->setObjectName(QStringLiteral("formats"));
    table->setHorizontalHeaderLabels({text(formatHeadingText), text(picturesHeadingText)});
    table->verticalHeader()->hide();
    table->setShowGrid(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows can be selected one at a time, but no cell can be edited.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < formats.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(formats[row].name));
        table->setItem(row, 1, new QTableWidgetItem(formatTallyText(formats[row])));
    }
    table->resizeColumnsToContents();
    // With the columns already fitted, AdjustToContents makes the table's size hint cover its
    // contents, so the dialog grows to show them instead of a scrolled part.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return table;
}

void addLine(QGridLayout& grid, QStringView label, const QString& value)
{
    // Each call appends its caption and value on the row after those already filled.
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(label.toString()), row, 0);
    grid.addWidget(new QLabel(value), row, 1);
}

} // namespace

SelectionPropertiesDialog::SelectionPropertiesDialog(const SelectionStatistics& statistics, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Properties"));

    auto* totals = new QGridLayout;
    // The value column takes the extra width.
    totals->setColumnStretch(1, 1);
    addLine(*totals, PropertyLabels::pictures, QLocale().toString(statistics.pictures));
    // The sizes are given in kilobytes and turned into text by sizeText.
    addLine(*totals, PropertyLabels::size, sizeText(statistics.kilobytes));
    addLine(*totals, PropertyLabels::averagePictureSize, sizeText(statistics.averageKilobytes()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formatTable(statistics.formats));
    layout->addLayout(totals);
    layout->addWidget(buttons);
}

} // namespace glimmora
