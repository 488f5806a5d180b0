#pragma once

#include "core/WorkerThread.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace glimmora {

// Fills in the items of a list on a thread of its own, the items the user looks at first: it
// goes on from the list's first visible item whenever that changes, and picks up the items above
// it after the end of the list. When every item is done it says so and waits until the list gives
// it more to do.
//
// The list, on the thread the worker object lives on, changes the items only while the worker is
// paused:
//     worker.pause();  worker.removeItem(3);  worker.appendItem(path);  worker.resume();
// pause() returns once the worker rests between two items (at once when it is idle or not
// running), after the results it made so far have reached their receivers: the indices they
// carry still name the items they were made for.
//
// Results travel as signals emitted on the thread the worker object lives on (the list's), never
// while the list is between pause() and resume(). The concrete worker stops the thread in its own
// destructor, before the members its item work uses are gone.
class ListWorker : public QObject, public WorkerThread {
    Q_OBJECT

public:
    explicit ListWorker(QStringList paths, QObject* parent = nullptr);

    // A single-word write the worker reads before each item; no pause needed.
    void setFirstVisible(int index) { firstVisible_ = index; }
    // Set once a stop is requested, for the decoders the item work calls: a stop ends a long
    // decode instead of waiting for it.
    const std::atomic_bool* abortFlag() const { return &abort_; }

    // The list thread waits until the worker rests between items; resume() lets it go on.
    void pause();
    void resume();

    // Item maintenance, between pause() and resume() (or before the start).
    // The item is made again, the visible items first.
    void forgetItem(int index);
    void appendItem(const QString& path);
    // The items after it move down by one.
    void removeItem(int index);
    // The next item goes back to the first visible one.
    void restart();

signals:
    // Every item is done; the list repaints itself.
    void allDone();

protected:
    // Makes one item and delivers what it found; runs on the worker's thread.
    virtual void makeItem(int index, const QString& path) = 0;
    // Requests of the concrete worker, taken on the worker's thread between two items.
    virtual void takeRequests() {}

    // Runs the call on the worker object's thread, unless a stop was requested meanwhile: what a
    // stopped worker made is no longer wanted.
    template <typename Call>
    void deliver(Call&& call)
    {
        QMetaObject::invokeMethod(
            this,
            [this, call = std::forward<Call>(call)] {
                if (!isStopRequested())
                    call();
            },
            Qt::QueuedConnection);
    }

    // Lets an idle worker go through the items again.
    void wakeUp();
    // Every item is made again; for takeRequests().
    void forgetAllItems();

private:
    void work() override;
    void wake() override;

    void makeUndoneItems();
    bool hasUndoneItem() const;
    // Rests the worker until the list has resumed it (and, with untilWoken, until it is woken);
    // false once a stop is requested.
    bool rest(bool untilWoken);
    void endWork();

    // The items, touched by the worker only while it works and by the list only while the worker
    // rests.
    QStringList paths_;
    std::vector<bool> done_;
    // The first visible item the worker last went to; -1 makes it go there again.
    int lastJumped_ = -1;

    std::atomic_int firstVisible_ = 0;
    std::atomic_bool abort_ = false;

    std::mutex stateMutex_;
    std::condition_variable stateChanged_;
    bool pauseRequested_ = false;
    bool working_ = false;
    bool wakeRequested_ = false;
};

} // namespace glimmora
