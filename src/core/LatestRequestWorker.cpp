#include "LatestRequestWorker.h"

#include <utility>

namespace glimmora {

LatestRequestWorker::LatestRequestWorker(Job job) : job_(std::move(job))
{
    // Last, once every member is there for the thread.
    start();
}

LatestRequestWorker::~LatestRequestWorker() { stopAndWait(); }

void LatestRequestWorker::request(const QString& path)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_ = path;
        hasWaiting_ = true;
        abandoned_ = true;
    }
    requested_.notify_one();
}

void LatestRequestWorker::work()
{
    QString path;
    while (takeRequest(path))
        job_(path, abandoned_);
}

void LatestRequestWorker::wake()
{
    {
        // Taken so that the notification cannot fall between the waiter's test and its wait.
        const std::lock_guard lock(mutex_);
        abandoned_ = true;
    }
    requested_.notify_all();
}

bool LatestRequestWorker::takeRequest(QString& path)
{
    std::unique_lock lock(mutex_);
    requested_.wait(lock, [this] { return isStopRequested() || hasWaiting_; });
    if (isStopRequested())
        return false;
    path = std::exchange(waiting_, QString());
    hasWaiting_ = false;
    abandoned_ = false;
    return true;
}

} // namespace glimmora
