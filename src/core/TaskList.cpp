/*
 * Keeps the rows of the task-list pane in step with the background tasks it owns. start() connects
 * every task signal through queued connections, so announce, step and end messages reach
 * announceRow, advanceRow and endTask on this object's thread in the order they were sent, while
 * the picture signals are passed on unchanged. Tasks live in tasks_ by id until their end message
 * frees them; rows_ holds only what the pane shows. A task can therefore exist without a row, and
 * a failed task's row can outlive the task.
 */
#include "TaskList.h"

namespace glimmora {

TaskList::TaskList(QObject* parent) : QAbstractListModel(parent) {}

TaskList::~TaskList()
{
    stopAll();
}

void TaskList::start(std::unique_ptr<BackgroundTask> task)
{
    // The reference is taken before the pointer moves into the map, so the task can still be
    // reached to connect and start it.
    BackgroundTask& started = *task;
    const int id = started.id();
    // Queued even if a task should emit from this thread, so that rows change in message order.
    connect(&started, &BackgroundTask::announced, this, &TaskList::announceRow, Qt::QueuedConnection);
    connect(&started, &BackgroundTask::stepDone, this, &TaskList::advanceRow, Qt::QueuedConnection);
    connect(&started, &BackgroundTask::ended, this, &TaskList::endTask, Qt::QueuedConnection);
    connect(&started, &BackgroundTask::pictureWritten, this, &TaskList::pictureWritten, Qt::QueuedConnection);
    connect(&started, &BackgroundTask::pictureRenamed, this, &TaskList::pictureRenamed, Qt::QueuedConnection);
    connect(&started, &BackgroundTask::renamingRunEnded, this, &TaskList::renamingRunEnded, Qt::QueuedConnection);
    connect(&started, &BackgroundTask::picturesFailed, this, &TaskList::picturesFailed, Qt::QueuedConnection);
    // Stored before the thread starts, so every message handled later finds the task in the map.
    tasks_.emplace(id, std::move(task));
    started.start();
}

void TaskList::cancel(int id)
{
    if (const auto task = tasks_.find(id); task != tasks_.end())
        task->second->requestCancel();
    // Runs even when no task has the id, which is how the row of a failed task, already freed, is
    // dismissed.
    removeRow(id);
}

void TaskList::stopAll()
{
    // Asking every task first lets them wind down together instead of one after another.
    for (auto& [id, task] : tasks_)
        task->requestCancel();
    // A task's thread must have ended before the task is destroyed.
    for (auto& [id, task] : tasks_)
        task->waitUntilFinished(-1);
    tasks_.clear();
}

int TaskList::rowOf(int id) const
{
    // Linear search by id; -1 means the id has no row.
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_[row].id == id)
            return row;
    return -1;
}

int TaskList::rowCount(const QModelIndex& parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant TaskList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row& row = rows_[index.row()];
    switch (role) {
    case TitleRole: return taskTitle(row.kind);
    case DescriptionRole: return row.description;
    case ProgressRole: return row.progress;
    case TotalRole: return row.total;
    case ShowsActivityRole: return showsActivity(row.kind);
    case FailureRole: return row.failure;
    case IdRole: return row.id;
    default: return {};
    }
}

QHash<int, QByteArray> TaskList::roleNames() const
{
    return {{TitleRole, "title"},       {DescriptionRole, "description"},     {ProgressRole, "progress"},
            {TotalRole, "total"},       {ShowsActivityRole, "showsActivity"}, {FailureRole, "failure"},
            {IdRole, "taskId"}};
}

void TaskList::announceRow(int id, int total)
{
    // A task cancelled before its first message never shows a row.
    if (const auto task = tasks_.find(id); task != tasks_.end() && !task->second->isCancelled())
        addRow(*task->second, total);
}

void TaskList::addRow(const BackgroundTask& task, int total)
{
    if (rowOf(task.id()) >= 0)
        return;
    // Appended at the end, so rows keep the order in which their tasks announced themselves.
    beginInsertRows({}, int(rows_.size()), int(rows_.size()));
    rows_.append(Row{task.id(), task.kind(), task.description(), 0, total, {}});
    endInsertRows();
}

void TaskList::advanceRow(int id, const QString& description)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    Row& advanced = rows_[row];
    // An activity indicator counts on for ever; a progress bar stops at its end.
    if (showsActivity(advanced.kind) || advanced.progress < advanced.total)
        ++advanced.progress;
    // An empty description keeps the previous one.
    if (!description.isEmpty())
        advanced.description = description;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

void TaskList::endTask(int id, const QString& failure)
{
    const auto found = tasks_.find(id);
    if (found == tasks_.end())
        return;
    // The thread has sent its last message; joining it takes no time.
    const std::unique_ptr<BackgroundTask> task = std::move(found->second);
    tasks_.erase(found);
    task->waitUntilFinished(-1);

    if (failure.isEmpty()) {
        removeRow(id);
    } else {
        // A task that fails before announcing itself still gets a row, with total 0, unless it was
        // cancelled.
        if (rowOf(id) < 0 && !task->isCancelled())
            addRow(*task, 0);
        if (const int row = rowOf(id); row >= 0) {
            rows_[row].failure = failure;
            emit dataChanged(index(row), index(row));
        }
    }
    emit taskEnded(id);
}

void TaskList::removeRow(int id)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    rows_.removeAt(row);
    endRemoveRows();
}

} // namespace glimmora
