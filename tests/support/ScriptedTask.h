#pragma once

#include "core/BackgroundTask.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace glimmora::test {

// A background task whose job the test writes.
class ScriptedTask : public BackgroundTask {
public:
    using Job = std::function<Outcome(ScriptedTask&)>;

    explicit ScriptedTask(Job job, TaskKind kind = TaskKind::ResizePictures, QString description = {})
        : BackgroundTask(kind, std::move(description)), job_(std::move(job))
    {
    }

    using BackgroundTask::advance;
    using BackgroundTask::announce;

private:
    Outcome run() override { return job_(*this); }

    Job job_;
};

// Runs the event loop until the condition holds; false when it did not within the time.
inline bool processEventsUntil(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

} // namespace glimmora::test
