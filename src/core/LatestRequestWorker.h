#pragma once

#include "WorkerThread.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace glimmora {

// Runs a job for a file on a thread of its own, for whoever shows one file at a time and must
// never wait for it (a page that follows the current picture). Only the latest request counts:
// a request replaces the one still waiting and gives up the one that runs, so stepping quickly
// through large pictures works only on the picture stepped to.
class LatestRequestWorker final : public WorkerThread {
public:
    // The job runs on the worker's thread and hands its result over itself (a queued call). The
    // flag is set when its result is no longer wanted: a job that sees it set returns early and
    // hands nothing over, since what it has is cut short.
    using Job = std::function<void(const QString& path, const std::atomic_bool& abandoned)>;

    explicit LatestRequestWorker(Job job);
    ~LatestRequestWorker() override;

    // Safe from any thread.
    void request(const QString& path);

protected:
    void work() override;
    void wake() override;

private:
    // Waits for a request; false when the worker is to stop.
    bool takeRequest(QString& path);

    const Job job_;
    std::mutex mutex_;
    std::condition_variable requested_;
    QString waiting_;
    bool hasWaiting_ = false;
    std::atomic_bool abandoned_ = false;
};

} // namespace glimmora
