#include "BackgroundTask.h"

#include <QCollator>

#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

namespace glimmora {

namespace {

constexpr int idMask = (1 << 26) - 1;

int nextTaskId()
{
    static std::atomic<int> counter = 0;
    for (;;) {
        const int id = ++counter & idMask;
        if (id != 0)
            return id;
    }
}

struct Registry {
    std::mutex mutex;
    std::vector<const BackgroundTask*> tasks;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

void enter(const BackgroundTask* task)
{
    Registry& tasks = registry();
    const std::lock_guard lock(tasks.mutex);
    tasks.tasks.push_back(task);
}

void leave(const BackgroundTask* task)
{
    Registry& tasks = registry();
    const std::lock_guard lock(tasks.mutex);
    std::erase(tasks.tasks, task);
}

} // namespace

BackgroundTask::BackgroundTask(TaskKind kind, QString description)
    : id_(nextTaskId()), kind_(kind), description_(std::move(description))
{
    enter(this);
}

BackgroundTask::~BackgroundTask()
{
    requestCancel();
    if (thread_.joinable())
        thread_.join();
    leave(this);
}

void BackgroundTask::start()
{
    if (thread_.joinable())
        return;
    cancelled_ = false;
    thread_ = std::thread([this] { runOnThread(); });
}

bool BackgroundTask::waitUntilFinished(int milliseconds)
{
    std::unique_lock lock(finishedMutex_);
    if (milliseconds < 0)
        finishedSignal_.wait(lock, [this] { return finished_.load(); });
    else
        finishedSignal_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return finished_.load(); });
    return finished_;
}

void BackgroundTask::runOnThread()
{
    const Outcome outcome = cancelled_ ? Outcome::success() : runCatchingExceptions();
    emit ended(id_, outcome.ok() ? QString() : outcome.error());
    {
        const std::lock_guard lock(finishedMutex_);
        finished_ = true;
    }
    finishedSignal_.notify_all();
}

Outcome BackgroundTask::runCatchingExceptions()
{
    try {
        return run();
    } catch (const std::exception& error) {
        return Outcome::failure(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return Outcome::failure(QStringLiteral("Unknown error"));
    }
}

namespace TaskRegistry {

bool isRunning(const QString& description)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    Registry& tasks = registry();
    const std::lock_guard lock(tasks.mutex);
    return std::any_of(tasks.tasks.begin(), tasks.tasks.end(), [&](const BackgroundTask* task) {
        return collator.compare(task->description(), description) == 0;
    });
}

int count()
{
    Registry& tasks = registry();
    const std::lock_guard lock(tasks.mutex);
    return int(tasks.tasks.size());
}

} // namespace TaskRegistry

} // namespace glimmora
