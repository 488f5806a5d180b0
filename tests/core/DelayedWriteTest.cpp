/*
 * Tests DelayedWrite, which collects changed() calls and runs its write function once after a
 * quiet delay of 10 ms here. It reports a failing write to its failure callback only once until a
 * write succeeds. isWaiting shows whether a write is pending, and cancel drops a pending write.
 * The last test connects a SettingsStore's change listener to it and checks that the settings file
 * on disk gains the new values.
 */
#include "core/DelayedWrite.h"
#include "core/SettingsStore.h"
#include "core/TextFile.h"

#include "support/ProgramFoldersFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace glimmora {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;

// Writes that only count, failing while failureText is not empty.
struct CountedWrites {
    // The number of times the write function ran, which the tests compare after each wait.
    int written = 0;
    QString failureText;
    // Every failure text that was passed to the failure callback, in order.
    QStringList told;

    DelayedWrite make()
    {
        // The lambdas capture this, so the returned DelayedWrite must not outlive the
        // CountedWrites that made it.
        return DelayedWrite(
            [this] {
                ++written;
                return failureText.isEmpty() ? Outcome::success() : Outcome::failure(failureText);
            },
            [this](const QString& failure) { told.append(failure); }, 10ms);
    }
};

bool waitForWrite(const DelayedWrite& delayed)
{
    // The wait is over when no write is pending, whether or not the write succeeded.
    return waitUntil([&delayed] { return !delayed.isWaiting(); });
}

TEST(DelayedWrite, ABurstOfChangesIsWrittenOnce)
{
    CountedWrites writes;
    DelayedWrite delayed = writes.make();
    for (int change = 0; change < 5; ++change)
        delayed.changed();
    // Five changes write nothing at once. They produce exactly one write after the delay, and a
    // later change starts a new one.
    EXPECT_EQ(writes.written, 0);
    ASSERT_TRUE(waitForWrite(delayed));
    EXPECT_EQ(writes.written, 1);

    delayed.changed();
    ASSERT_TRUE(waitForWrite(delayed));
    EXPECT_EQ(writes.written, 2);
}

TEST(DelayedWrite, ACancelledWriteDoesNotHappen)
{
    CountedWrites writes;
    DelayedWrite delayed = writes.make();
    delayed.changed();
    delayed.cancel();
    EXPECT_FALSE(delayed.isWaiting());
    // Processing events after the cancel gives any leftover timer a chance to fire, which must
    // still cause no write.
    QCoreApplication::processEvents();
    EXPECT_EQ(writes.written, 0);
}

TEST(DelayedWrite, AFailureIsToldOnceUntilItChanges)
{
    CountedWrites writes;
    DelayedWrite delayed = writes.make();
    const auto writeAfterChange = [&] {
        delayed.changed();
        ASSERT_TRUE(waitForWrite(delayed));
    };
    writes.failureText = QStringLiteral("Cannot write \"glimmora.xml\"");
    writeAfterChange();
    // The second failing write repeats the same failure and is not told again. A success in
    // between resets this, so the later failure is told a second time: 4 writes and 2 tellings.
    writeAfterChange();
    EXPECT_EQ(writes.told, QStringList{writes.failureText});

    writes.failureText.clear();
    writeAfterChange();
    writes.failureText = QStringLiteral("Cannot write \"glimmora.xml\"");
    writeAfterChange();
    EXPECT_EQ(writes.written, 4);
    EXPECT_EQ(writes.told, (QStringList{writes.failureText, writes.failureText}));
}

TEST(DelayedWrite, AChangeOnAWorkerThreadIsWrittenOnTheObjectsThread)
{
    CountedWrites writes;
    DelayedWrite delayed = writes.make();
    // changed() is called on a worker thread, but the write must still happen once the worker has
    // finished, driven from the object's own thread.
    const std::unique_ptr<QThread> worker(QThread::create([&delayed] { delayed.changed(); }));
    worker->start();
    ASSERT_TRUE(worker->wait());
    ASSERT_TRUE(waitUntil([&writes] { return writes.written == 1; }));
}

TEST(DelayedWrite, ChangedSettingsReachTheFileWhileTheProgramRuns)
{
    const test::TempFolder root;
    SettingsStore settings(test::foldersIn(root));
    DelayedWrite delayed([&settings] { return settings.write(); }, [](const QString&) {}, 10ms);
    settings.setChangeListener([&delayed] { delayed.changed(); });

    settings.setInt(QStringLiteral("AutoShowDelay"), 3, 10);
    settings.setBool(QStringLiteral("ExpertMode"), true, false);

    // ExpertMode is set last, so once it appears the earlier AutoShowDelay change must already be
    // in the file too.
    ASSERT_TRUE(waitUntil([&] { return readText(settings.settingsFilePath()).contains(QStringLiteral("ExpertMode")); }));
    const QString file = readText(settings.settingsFilePath());
    EXPECT_TRUE(file.contains(QStringLiteral("<c Attr=\"AutoShowDelay\" Type=\"int\">3</c>")));
    EXPECT_TRUE(file.contains(QStringLiteral("<c Attr=\"ExpertMode\" Type=\"bool\">true</c>")));
}

} // namespace
} // namespace glimmora
