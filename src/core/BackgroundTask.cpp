/*
 * Gives each task a number and keeps it in a process-wide registry from construction to
 * destruction. On its thread, work runs run(), turns a thrown exception into a failure and keeps
 * the reason. onFinished then emits ended with that reason, which is empty after success.
 */
#include "BackgroundTask.h"

#include <QCollator>

#include <algorithm>
#include <exception>
#include <vector>

namespace glimmora {

namespace {

// Keeps the low 26 bits of the counter, so ids run from 1 to 67108863.
constexpr int idMask = (1 << 26) - 1;

int nextTaskId()
{
    static std::atomic<int> counter = 0;
    for (;;) {
        // When the masked counter reaches 0 it is skipped: the counter value 67108864 masks to 0,
        // and the next one, 67108865, gives 1.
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
    // The thread is stopped before the task leaves the registry, so a listed task never has a
    // thread running over destroyed members.
    stopAndWait();
    leave(this);
}

void BackgroundTask::work()
{
    Outcome outcome = Outcome::success();
    try {
        outcome = run();
    } catch (const std::exception& error) {
        outcome = Outcome::failure(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        outcome = Outcome::failure(QStringLiteral("Unknown error"));
    }
    // failure_ stays empty on success, and ended then carries an empty reason.
    if (!outcome)
        failure_ = outcome.error();
}

void BackgroundTask::onFinished()
{
    emit ended(id_, failure_);
}

namespace TaskRegistry {

bool isRunning(const QString& description)
{
    // A case-insensitive collator per call compares by the current locale, so "Photos" and
    // "photos" name the same target.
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
