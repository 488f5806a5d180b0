#pragma once

#include "core/WorkerThread.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace glimmora {

class FormatRegistry;

// The picture fitted into the box, as the dialogs show the pictures they are about: its stored
// thumbnail when it has one, else the picture decoded small. A null image when the file cannot
// be read.
QImage previewImage(const QString& path, const FormatRegistry& formats, QSize box);

// Small pictures of files that go by faster than they decode, such as the pictures of a running
// copy. They are decoded on a thread of its own, and a request made while a picture decodes
// replaces any request still waiting: the pictures in between are skipped, and whoever asks never
// waits. After each picture the worker rests, three times as long as the decode took and at
// least until a twentieth of a second has passed, so that it takes no more than a quarter of a
// processor from the work it shows and no more pictures than the eye follows. Each result arrives
// as a queued signal on the thread that owns the worker.
class PreviewWorker final : public QObject, public WorkerThread {
    Q_OBJECT

public:
    // The formats must outlive the worker.
    PreviewWorker(const FormatRegistry& formats, QSize box, QObject* parent = nullptr);
    ~PreviewWorker() override;

    // Safe from any thread.
    void request(const QString& path);

signals:
    // A null picture means that the file could not be read.
    void ready(const QString& path, const QImage& picture);

protected:
    void work() override;
    void wake() override;

private:
    // Waits for a request; empty when the worker is to stop.
    QString nextPath();
    void restAfter(std::chrono::steady_clock::duration decoding);

    const FormatRegistry& formats_;
    const QSize box_;
    std::mutex mutex_;
    std::condition_variable requested_;
    QString waiting_;
};

} // namespace glimmora
