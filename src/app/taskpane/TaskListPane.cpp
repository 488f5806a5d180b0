/*
 * Keeps one TaskRow per row of the task list, in the same order, and stacks them from the top at
 * the pane's width with a gap between them. The list's insert, remove and data signals update
 * rows_, and then rowsChanged re-places the rows, asks the layout to query the height again and
 * repaints. rowGeometries is the single calculation behind placing, sizing and the separator
 * lines.
 */
#include "TaskListPane.h"

#include "TaskRow.h"

#include "core/TaskList.h"

#include <QPainter>

#include <algorithm>

namespace glimmora {

namespace {

constexpr int gapBetweenRows = 10;
constexpr int lineAboveRow = 4;

// The colours of the main window's task panels: their background, and the blue that fills
// progress bars and activity squares. The background is always light, hence dark text on it.
const QColor taskPanelBackground(0xE7, 0xE7, 0xEF);
const QColor taskPanelAccent(0x31, 0x6A, 0xC5);
const QColor taskPanelText(Qt::black);

} // namespace

TaskListPane::TaskListPane(TaskList& tasks, QWidget* parent) : QWidget(parent), tasks_(tasks)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, taskPanelBackground);
    colours.setColor(QPalette::WindowText, taskPanelText);
    colours.setColor(QPalette::Highlight, taskPanelAccent);
    setPalette(colours);
    setAutoFillBackground(true);

    connect(&tasks_, &TaskList::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { insertRows(first, last); });
    connect(&tasks_, &TaskList::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { removeRows(first, last); });
    connect(&tasks_, &TaskList::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                refreshRows(topLeft.row(), bottomRight.row());
            });
    // The signals report only later changes, so rows present at construction are added here.
    if (tasks_.rowCount() > 0)
        insertRows(0, tasks_.rowCount() - 1);
}

int TaskListPane::heightForWidth(int width) const
{
    const std::vector<QRect> geometries = rowGeometries(width);
    // bottom() is top + height - 1, hence the + 1.
    return geometries.empty() ? 0 : geometries.back().bottom() + 1;
}

QSize TaskListPane::sizeHint() const
{
    int widest = 0;
    for (const TaskRow* row : rows_)
        widest = std::max(widest, row->sizeHint().width());
    return {widest, heightForWidth(width())};
}

void TaskListPane::resizeEvent(QResizeEvent*)
{
    arrangeRows();
}

void TaskListPane::paintEvent(QPaintEvent*)
{
    const std::vector<QRect> geometries = rowGeometries(width());
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    for (size_t row = 1; row < geometries.size(); ++row) {
        // Every row but the first gets a line lineAboveRow pixels into the gap above it.
        const int lineY = geometries[row].top() - lineAboveRow;
        painter.drawLine(0, lineY, width() - 1, lineY);
    }
}

void TaskListPane::insertRows(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex task = tasks_.index(row);
        const int id = task.data(TaskList::IdRole).toInt();
        // The cancel call captures the task's id, not its row, since row numbers shift as other
        // tasks come and go.
        auto* shown = new TaskRow(task, [this, id] { tasks_.cancel(id); }, this);
        shown->show();
        rows_.insert(row, shown);
    }
    rowsChanged();
}

void TaskListPane::removeRows(int first, int last)
{
    // Taken from the back, so the lower row numbers still to be removed stay valid.
    for (int row = last; row >= first; --row) {
        TaskRow* removed = rows_.takeAt(row);
        removed->hide();
        // The row's own Cancel button may be the caller, in the middle of its click.
        removed->deleteLater();
    }
    rowsChanged();
}

void TaskListPane::refreshRows(int first, int last)
{
    for (int row = first; row <= last; ++row)
        rows_[row]->showState(tasks_.index(row));
    // A changed state may change a row's height.
    rowsChanged();
}

void TaskListPane::rowsChanged()
{
    arrangeRows();
    updateGeometry();
    update();
}

void TaskListPane::arrangeRows()
{
    const std::vector<QRect> geometries = rowGeometries(width());
    for (qsizetype row = 0; row < rows_.size(); ++row)
        rows_[row]->setGeometry(geometries[size_t(row)]);
}

std::vector<QRect> TaskListPane::rowGeometries(int width) const
{
    std::vector<QRect> geometries;
    int top = 0;
    for (const TaskRow* row : rows_) {
        geometries.emplace_back(0, top, width, row->heightForWidth(width));
        // With rows 30 and 40 high, the first spans 0 to 29 and the second starts at 29 + 1 + 10 =
        // 40 and ends at 79, so heightForWidth gives 80 and the line is at 36.
        top = geometries.back().bottom() + 1 + gapBetweenRows;
    }
    return geometries;
}

} // namespace glimmora
