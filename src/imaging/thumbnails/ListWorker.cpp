#include "ListWorker.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

#ifdef __linux__
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace glimmora {

namespace {

// One step nicer than the thread that started it, so that the list stays responsive. Linux keeps
// a niceness per thread; a refusal only leaves the thread at its normal priority.
void lowerThreadPriority()
{
#ifdef __linux__
    const auto thread = static_cast<id_t>(gettid());
    errno = 0;
    const int niceness = getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        setpriority(PRIO_PROCESS, thread, niceness + 1);
#endif
}

} // namespace

ListWorker::ListWorker(QStringList paths, QObject* parent)
    : QObject(parent), paths_(std::move(paths)), done_(std::size_t(paths_.size()), false)
{
}

void ListWorker::pause()
{
    {
        std::unique_lock lock(stateMutex_);
        pauseRequested_ = true;
        stateChanged_.wait(lock, [this] { return !working_; });
    }
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void ListWorker::resume()
{
    {
        const std::lock_guard lock(stateMutex_);
        pauseRequested_ = false;
    }
    stateChanged_.notify_all();
}

void ListWorker::forgetItem(int index)
{
    if (index < 0 || index >= int(done_.size()))
        return;
    done_[std::size_t(index)] = false;
    lastJumped_ = -1;
    wakeUp();
}

void ListWorker::appendItem(const QString& path)
{
    paths_.append(path);
    done_.push_back(false);
    lastJumped_ = -1;
    wakeUp();
}

void ListWorker::removeItem(int index)
{
    if (index < 0 || index >= int(done_.size()))
        return;
    paths_.removeAt(index);
    done_.erase(done_.begin() + index);
}

void ListWorker::restart()
{
    lastJumped_ = -1;
}

void ListWorker::wakeUp()
{
    {
        const std::lock_guard lock(stateMutex_);
        wakeRequested_ = true;
    }
    stateChanged_.notify_all();
}

void ListWorker::forgetAllItems()
{
    std::fill(done_.begin(), done_.end(), false);
    lastJumped_ = -1;
}

void ListWorker::work()
{
    lowerThreadPriority();
    bool goOn = rest(false);
    while (goOn) {
        makeUndoneItems();
        if (isStopRequested())
            break;
        // Items skipped by a jump to the visible ones are picked up from the top.
        if (hasUndoneItem())
            continue;
        deliver([this] { emit allDone(); });
        goOn = rest(true);
    }
    endWork();
}

void ListWorker::wake()
{
    abort_ = true;
    // Under the lock, so that a worker about to rest cannot miss the stop.
    const std::lock_guard lock(stateMutex_);
    stateChanged_.notify_all();
}

void ListWorker::makeUndoneItems()
{
    for (int index = 0;;) {
        if (!rest(false))
            return;
        takeRequests();
        const int count = int(done_.size());
        if (index >= count)
            return;
        const int firstVisible = firstVisible_;
        if (firstVisible != lastJumped_) {
            lastJumped_ = firstVisible;
            if (firstVisible >= 0 && firstVisible < count)
                index = firstVisible;
            continue;
        }
        if (!done_[std::size_t(index)]) {
            makeItem(index, paths_[index]);
            done_[std::size_t(index)] = true;
        }
        ++index;
    }
}

bool ListWorker::hasUndoneItem() const
{
    return std::find(done_.begin(), done_.end(), false) != done_.end();
}

bool ListWorker::rest(bool untilWoken)
{
    std::unique_lock lock(stateMutex_);
    working_ = false;
    stateChanged_.notify_all();
    stateChanged_.wait(lock, [this, untilWoken] {
        return isStopRequested() || (!pauseRequested_ && (!untilWoken || wakeRequested_));
    });
    // Whatever the list changed while the worker rested, the item loop sees from here on.
    wakeRequested_ = false;
    working_ = !isStopRequested();
    return working_;
}

void ListWorker::endWork()
{
    {
        const std::lock_guard lock(stateMutex_);
        working_ = false;
    }
    stateChanged_.notify_all();
}

} // namespace glimmora
