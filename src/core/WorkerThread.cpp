/*
 * Runs a subclass's work() on one std::thread and lets other threads wait for its end: runOnThread
 * sets finished_ and notifies finishedSignal_, which waitUntilFinished waits on before joining.
 */
#include "WorkerThread.h"

#include <chrono>

namespace glimmora {

WorkerThread::~WorkerThread()
{
    stopAndWait();
}

void WorkerThread::start()
{
    if (thread_.joinable())
        return;
    thread_ = std::thread([this] { runOnThread(); });
}

void WorkerThread::requestStop()
{
    stopRequested_ = true;
    wake();
}

bool WorkerThread::waitUntilFinished(int milliseconds)
{
    {
        std::unique_lock lock(finishedMutex_);
        if (milliseconds < 0)
            finishedSignal_.wait(lock, [this] { return finished_.load(); });
        else
            finishedSignal_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return finished_.load(); });
    }
    // A thread waiting on itself cannot join itself, so it only reports the flag.
    if (finished_ && thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
    return finished_;
}

void WorkerThread::stopAndWait()
{
    if (!thread_.joinable())
        return;
    requestStop();
    waitUntilFinished(-1);
}

void WorkerThread::runOnThread()
{
    if (!stopRequested_) {
        try {
            work();
        } catch (...) {
        }
    }
    onFinished();
    {
        const std::lock_guard lock(finishedMutex_);
        // Setting the flag under the mutex keeps a waiter from missing the notification between
        // checking the flag and going to sleep.
        finished_ = true;
    }
    finishedSignal_.notify_all();
}

} // namespace glimmora
