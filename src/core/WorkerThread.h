#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace glimmora {

// Work on a thread of its own that stops when asked: the work reads isStopRequested() between
// its items and returns. Threads are never ended by force.
//
// The owner stops the thread before it destroys the object (stopAndWait(), or waitUntilFinished
// after requestStop()): a subclass's members are gone before this base's destructor runs, so a
// destructor that still finds the thread running can only wait for it as a last resort.
class WorkerThread {
public:
    WorkerThread() = default;
    virtual ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the thread once; later calls do nothing.
    void start();
    // Safe from any thread; the work sees it at its next check.
    void requestStop();
    bool isStopRequested() const { return stopRequested_; }
    bool hasFinished() const { return finished_; }
    // Waits for the work to end, without limit when milliseconds is negative. Returns whether it
    // has ended.
    bool waitUntilFinished(int milliseconds);
    // Asks the work to stop and waits until the thread has ended.
    void stopAndWait();

protected:
    // The work; exceptions that leave it are swallowed.
    virtual void work() = 0;
    // Runs on the thread after the work, also when the stop came before the work began.
    virtual void onFinished() {}
    // Called by requestStop(), so that a worker waiting for something notices the request.
    virtual void wake() {}

private:
    void runOnThread();

    std::atomic_bool stopRequested_ = false;
    std::atomic_bool finished_ = false;
    std::mutex finishedMutex_;
    std::condition_variable finishedSignal_;
    std::thread thread_;
};

} // namespace glimmora
