#pragma once

#include "FileFailure.h"
#include "Outcome.h"
#include "TaskKind.h"
#include "WorkerThread.h"

#include <QObject>
#include <QString>

namespace glimmora {

// A long job on a thread of its own. The job never touches windows or the program's lists: it
// tells what it did through these signals, which reach receivers on the user-interface thread
// as queued calls carrying copies of their data, in the order they were sent.
//
// A task is destroyed only after its thread has ended (the task list sees to that). Cancelling
// is cooperative: the job reads isCancelled() between its pictures.
class BackgroundTask : public QObject, public WorkerThread {
    Q_OBJECT

public:
    BackgroundTask(TaskKind kind, QString description);
    ~BackgroundTask() override;

    // A process-wide number that fits into 26 bits, 1 for the first task made.
    int id() const { return id_; }
    TaskKind kind() const { return kind_; }
    // Shown under the title in the task list; the HTML task's is its target folder.
    const QString& description() const { return description_; }

    // Safe from any thread; the job sees it at its next check.
    void requestCancel() { requestStop(); }
    bool isCancelled() const { return isStopRequested(); }

signals:
    // The job knows its length: the task list adds the task's row.
    void announced(int id, int total);
    // One step done; a non-empty description replaces the row's.
    void stepDone(int id, const QString& description);
    // The job has ended, or failed with the reason given.
    void ended(int id, const QString& failure);
    // A picture was made or changed (flags of PictureChange).
    void pictureWritten(const QString& path, quint32 flags);
    // final is false while a picture only stands under a temporary name.
    void pictureRenamed(const QString& oldPath, const QString& newPath, bool final);
    // A run of renamings ended.
    void renamingRunEnded();
    // The pictures the job could not work on, told once near its end, so that the user hears
    // of them in one message; action as failureText takes it.
    void picturesFailed(const QString& action, const QList<FileFailure>& failures);

protected:
    // The job. It returns early with success when it sees isCancelled(); a failure (returned or
    // thrown) is shown in the task's row.
    virtual Outcome run() = 0;

    void announce(int total) { emit announced(id_, total); }
    void advance(const QString& newDescription = {}) { emit stepDone(id_, newDescription); }
    void reportFailures(const QString& action, const QList<FileFailure>& failures)
    {
        if (!failures.isEmpty())
            emit picturesFailed(action, failures);
    }

private:
    void work() override;
    void onFinished() override;

    const int id_;
    const TaskKind kind_;
    const QString description_;
    // Written by the thread before it reports the end.
    QString failure_;
};

// The tasks that exist, from their construction to their destruction.
namespace TaskRegistry {

// Whether a task with this description exists; letter case is ignored as the user's language
// compares texts. Lets a job refuse a second task for the same target.
bool isRunning(const QString& description);
int count();

} // namespace TaskRegistry

} // namespace glimmora
