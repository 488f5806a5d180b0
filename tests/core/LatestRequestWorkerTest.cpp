// The worker of the latest request: a request replaces the one waiting and gives up the one
// that runs, and the worker ends with a job running.

#include "core/LatestRequestWorker.h"

#include "support/WaitUntil.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace glimmora {
namespace {

// A job that holds the first path until it is given up, and records what it finished and what
// it gave up.
class LatestRequestJobs {
public:
    void run(const QString& path, const std::atomic_bool& abandoned)
    {
        if (path == QLatin1String("slow")) {
            {
                const std::lock_guard lock(mutex_);
                slowStarted_ = true;
            }
            while (!abandoned)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::lock_guard lock(mutex_);
        (abandoned ? givenUp_ : finished_).append(path);
    }
    bool slowStarted()
    {
        const std::lock_guard lock(mutex_);
        return slowStarted_;
    }
    QStringList finished()
    {
        const std::lock_guard lock(mutex_);
        return finished_;
    }
    QStringList givenUp()
    {
        const std::lock_guard lock(mutex_);
        return givenUp_;
    }

private:
    std::mutex mutex_;
    bool slowStarted_ = false;
    QStringList finished_;
    QStringList givenUp_;
};

TEST(LatestRequestWorker, OnlyTheLatestRequestIsWorkedOnToTheEnd)
{
    LatestRequestJobs jobs;
    LatestRequestWorker worker([&](const QString& path, const std::atomic_bool& abandoned) { jobs.run(path, abandoned); });
    worker.request(QStringLiteral("slow"));
    ASSERT_TRUE(test::waitUntil([&] { return jobs.slowStarted(); }));
    // Three requests while the slow one runs: it is given up, and only the last one follows it.
    worker.request(QStringLiteral("first"));
    worker.request(QStringLiteral("second"));
    worker.request(QStringLiteral("third"));
    ASSERT_TRUE(test::waitUntil([&] { return !jobs.finished().isEmpty(); }));
    EXPECT_EQ(jobs.givenUp(), QStringList{QStringLiteral("slow")});
    EXPECT_EQ(jobs.finished(), QStringList{QStringLiteral("third")});
}

TEST(LatestRequestWorker, StoppingGivesUpTheJobThatRuns)
{
    LatestRequestJobs jobs;
    {
        LatestRequestWorker worker([&](const QString& path, const std::atomic_bool& abandoned) { jobs.run(path, abandoned); });
        worker.request(QStringLiteral("slow"));
        ASSERT_TRUE(test::waitUntil([&] { return jobs.slowStarted(); }));
    }
    EXPECT_EQ(jobs.givenUp(), QStringList{QStringLiteral("slow")});
    EXPECT_TRUE(jobs.finished().isEmpty());
}

} // namespace
} // namespace glimmora
