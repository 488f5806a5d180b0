#pragma once

#include "BackgroundTask.h"

#include <QAbstractListModel>
#include <QList>

#include <map>
#include <memory>

namespace glimmora {

// The running tasks, a row each, as the task-list pane shows them: title, description, the
// progress bar (or activity indicator) and a Cancel button. The list owns its tasks and frees
// each once its thread has ended. It also passes the tasks' picture messages on, so that the
// main window hears every task at one place.
class TaskList : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        TitleRole = Qt::DisplayRole,
        DescriptionRole = Qt::UserRole + 1,
        ProgressRole,       // steps done
        TotalRole,          // steps announced
        ShowsActivityRole,  // an activity indicator instead of a progress bar
        FailureRole,        // why the task failed; empty while it runs
        IdRole,
    };

    explicit TaskList(QObject* parent = nullptr);
    // Cancels the tasks and waits until each has ended.
    ~TaskList() override;

    // Takes the task, hears its messages and starts it.
    void start(std::unique_ptr<BackgroundTask> task);
    // The Cancel button of a row: the row goes at once, the task when its thread has ended.
    // On a failed task's row it only dismisses the row.
    void cancel(int id);
    // Cancels every task and waits until each has reached a point where it can stop.
    void stopAll();
    // Tasks whose threads have not ended yet, with or without a row.
    int taskCount() const { return int(tasks_.size()); }
    int rowOf(int id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void pictureWritten(const QString& path, quint32 flags);
    void pictureRenamed(const QString& oldPath, const QString& newPath, bool final);
    void renamingRunEnded();
    void picturesFailed(const QString& action, const QList<FileFailure>& failures);
    // A task has ended and been freed.
    void taskEnded(int id);

private:
    struct Row {
        int id = 0;
        TaskKind kind = TaskKind::HtmlPages;
        QString description;
        int progress = 0;
        int total = 0;
        QString failure;
    };

    void announceRow(int id, int total);
    void addRow(const BackgroundTask& task, int total);
    void advanceRow(int id, const QString& description);
    void endTask(int id, const QString& failure);
    void removeRow(int id);

    QList<Row> rows_;
    std::map<int, std::unique_ptr<BackgroundTask>> tasks_;
};

} // namespace glimmora
