#pragma once

#include "catalogue/FolderAnnotation.h"
#include "core/WorkerThread.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace glimmora {

class PictureExtensions;

// Counts the pictures of folders on a thread of its own, so that a slow or hung mount never
// holds up drawing. Folders wait in a queue, the one asked for last counted first (it is the
// one most likely still on screen); a folder already waiting is not queued twice. Each result
// arrives as a queued signal on the thread that owns the worker.
class FolderAnnotationWorker : public QObject, public WorkerThread {
    Q_OBJECT

public:
    // The extensions must not change while the worker runs.
    explicit FolderAnnotationWorker(const PictureExtensions& extensions, QObject* parent = nullptr);
    ~FolderAnnotationWorker() override;

    // Queues the folder; starts the thread on the first request.
    void request(const QString& folder);

signals:
    void counted(const QString& folder, int count, qint64 kilobytes);

protected:
    void work() override;
    void wake() override;

private:
    // Waits for the next folder; empty when the worker is to stop.
    QString nextFolder();

    const PictureExtensions& extensions_;
    std::mutex mutex_;
    std::condition_variable queueChanged_;
    std::deque<QString> waiting_;
    QSet<QString> queued_;
};

} // namespace glimmora
