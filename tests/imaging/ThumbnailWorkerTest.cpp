/*
 * Drives ThumbnailWorker and InformationWorker with tile makers and column readers written in the
 * test, which never open the paths and only read the number N out of each "/pictures/N.jpg". The
 * workers make their items on another thread and report through tileReady, columnReady,
 * reloadStarted and allDone. The test waits with QTest::qWaitFor, which runs the event loop so
 * those signals reach handlers on the main thread. TileList mirrors a list model: each removal,
 * append or forget is applied to both the worker and the TileList, and the test then compares
 * which picture every index ends up showing. Gate holds the worker inside a maker at a chosen
 * picture, so the test can scroll or reload at a known moment. EndlessTileMaker blocks until the
 * worker's abort flag is raised.
 */
#include "imaging/thumbnails/InformationWorker.h"
#include "imaging/thumbnails/ThumbnailWorker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace glimmora {
namespace {

// Generous: a worker that does not get there has hung.
constexpr int patience = 20000;

QString picturePath(int number) { return QStringLiteral("/pictures/%1.jpg").arg(number); }

QStringList picturePaths(int count)
{
    QStringList paths;
    for (int number = 0; number < count; ++number)
        paths.append(picturePath(number));
    return paths;
}

// Reads N back from "/pictures/N.jpg". A name without a number, such as "broken", gives 0, because
// toInt fails that way.
int pictureNumber(const QString& path) { return QFileInfo(path).baseName().toInt(); }

// The range is half-open, e.g. numbers(100, 200) runs from 100 to 199.
QList<int> numbers(int from, int to)
{
    QList<int> result;
    for (int number = from; number < to; ++number)
        result.append(number);
    return result;
}

// A tile whose audio marker is the picture's number, so that a test can tell which picture an
// index was made from.
ThumbnailResult numberedTile(const QString& path)
{
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::white);
    // The marker slot carries the number, e.g. "/pictures/42.jpg" gives 42.
    return {tile, pictureNumber(path)};
}

// Opened by the test while the worker waits in its tile maker.
struct Gate {
    // reached is set on the worker's thread and read by the test, and open goes the other way, so
    // both flags are atomic.
    std::atomic_bool reached = false;
    std::atomic_bool open = false;

    void passThrough()
    {
        reached = true;
        // Sleeps in one-millisecond steps, keeping the worker inside the tile maker until the test
        // sets open.
        while (!open)
            QThread::msleep(1);
    }
};

// What the list learns from its worker: the indices in the order their tiles came, and per item
// the number of the picture it shows (-1 while it shows none), kept in step with the items as a
// list would keep its own.
class TileList {
public:
    // Every item starts at -1. tileReady writes the tile's marker, or -2 when the tile is null, so
    // "made but empty" stays distinct from "never made".
    TileList(ThumbnailWorker& worker, int count) : shown_(count, -1)
    {
        QObject::connect(&worker, &ThumbnailWorker::tileReady, [this](int index, const QImage& tile, int marker) {
            // Stays true only while every signal arrives on the application's main thread.
            onMainThread_ = onMainThread_ && QThread::currentThread() == QCoreApplication::instance()->thread();
            order_.append(index);
            // A failing ASSERT returns from this lambda only, so an out-of-range index is recorded
            // as a failure and is never written.
            ASSERT_GE(index, 0);
            ASSERT_LT(index, shown_.size());
            shown_[index] = tile.isNull() ? -2 : marker;
        });
        QObject::connect(&worker, &ThumbnailWorker::allDone, [this] {
            onMainThread_ = onMainThread_ && QThread::currentThread() == QCoreApplication::instance()->thread();
            ++allDone_;
        });
    }

    const QList<int>& order() const { return order_; }
    const QList<int>& shown() const { return shown_; }
    int allDoneCount() const { return allDone_; }
    bool onMainThread() const { return onMainThread_; }

    // qWaitFor processes events while it polls, and that is what delivers the worker's signals to
    // the handlers above.
    bool waitForAllDone(int count) { return QTest::qWaitFor([&] { return allDone_ >= count; }, patience); }
    // These three mirror the worker's removeItem, appendItem and forgetItem, so the indices here
    // stay aligned with the worker's list.
    void remove(int index) { shown_.removeAt(index); }
    void append() { shown_.append(-1); }
    void forget(int index) { shown_[index] = -1; }

private:
    QList<int> order_;
    QList<int> shown_;
    int allDone_ = 0;
    bool onMainThread_ = true;
};

TEST(ThumbnailWorker, StartsAtTheFirstVisibleItemAndFillsInTheItemsAboveAfterTheEnd)
{
    ThumbnailWorker worker(numberedTile, picturePaths(200));
    TileList list(worker, 200);
    worker.setFirstVisible(100);

    worker.start();

    ASSERT_TRUE(list.waitForAllDone(1));
    // Every index shows its own picture, and allDone comes once, after the wrapped pass has
    // covered all 200.
    EXPECT_EQ(list.order(), numbers(100, 200) + numbers(0, 100));
    EXPECT_EQ(list.shown(), numbers(0, 200));
    EXPECT_EQ(list.allDoneCount(), 1);
}

TEST(ThumbnailWorker, ScrollingWhileItRunsMakesItContinueAtTheFirstVisibleItem)
{
    Gate gate;
    ThumbnailWorker worker(
        [&gate](const QString& path) {
            if (pictureNumber(path) == 0)
                gate.passThrough();
            return numberedTile(path);
        },
        picturePaths(200));
    TileList list(worker, 200);
    worker.start();
    // The worker is now parked inside picture 0's tile maker.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.reached.load(); }, patience));

    // The scroll happens while item 0 is in progress. Item 0 still finishes and is reported first,
    // then the worker jumps to 100 and afterwards fills in 1 to 99.
    worker.setFirstVisible(100);
    gate.open = true;

    ASSERT_TRUE(list.waitForAllDone(1));
    EXPECT_EQ(list.order(), QList<int>{0} + numbers(100, 200) + numbers(1, 100));
    EXPECT_EQ(list.shown(), numbers(0, 200));
}

TEST(ThumbnailWorker, ItemChangesWhilePausedKeepEveryIndexOnItsPicture)
{
    std::atomic_int made = 0;
    ThumbnailWorker worker(
        [&made](const QString& path) {
            ++made;
            // The sleep slows each tile down so that the pause lands part-way through the 200.
            QThread::msleep(1);
            return numberedTile(path);
        },
        picturePaths(200));
    TileList list(worker, 200);
    QList<int> expected = numbers(0, 200);
    worker.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return made >= 20; }, patience));

    worker.pause();
    // Everything made so far has arrived, and nothing more comes while the list changes.
    const qsizetype reportedAtPause = list.order().size();
    EXPECT_EQ(reportedAtPause, made);
    worker.removeItem(3);
    list.remove(3);
    // After index 3 is removed, every later item moves up one, so index 5 now shows picture 6.
    expected.removeAt(3);
    worker.appendItem(picturePath(500));
    list.append();
    expected.append(500);
    worker.forgetItem(5);
    // Item 5 is cleared on both sides. The worker must make it again, and the final check expects
    // picture 6 there.
    list.forget(5);
    // Lets any stray signal arrive, so the next check proves the paused worker sent nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.order().size(), reportedAtPause);
    const int allDoneBefore = list.allDoneCount();
    worker.resume();

    ASSERT_TRUE(list.waitForAllDone(allDoneBefore + 1));
    EXPECT_EQ(list.shown(), expected);
    EXPECT_TRUE(list.order().mid(reportedAtPause).contains(5)) << "the forgotten item is made again";
}

TEST(ThumbnailWorker, IdleWorkerWakesForAppendedAndForgottenItems)
{
    ThumbnailWorker worker(
        [](const QString& path) {
            // A path containing "broken" yields a null tile with marker 1. TileList records it as
            // -2 and ignores the marker.
            return path.contains(QStringLiteral("broken")) ? ThumbnailResult{QImage(), 1} : numberedTile(path);
        },
        picturePaths(3));
    TileList list(worker, 3);
    worker.start();
    ASSERT_TRUE(list.waitForAllDone(1));

    worker.pause();
    // Appended as index 3 after the worker has sent its first allDone and gone idle.
    worker.appendItem(QStringLiteral("/pictures/broken.jpg"));
    list.append();
    worker.forgetItem(1);
    list.forget(1);
    worker.resume();

    ASSERT_TRUE(list.waitForAllDone(2));
    // After the first pass 0, 1, 2, the forgotten item 1 comes before the appended 3, and a second
    // allDone follows.
    EXPECT_EQ(list.order(), (QList<int>{0, 1, 2, 1, 3}));
    EXPECT_EQ(list.shown(), (QList<int>{0, 1, 2, -2})) << "a picture that cannot be made gets no tile";
    EXPECT_TRUE(list.onMainThread());
}

// A tile maker that decodes for ever unless the worker's abort flag ends it.
class EndlessTileMaker {
public:
    ThumbnailResult operator()(const QString&)
    {
        entered_ = true;
        // Polls the attached worker, so attach must be called before the worker starts. Once the
        // flag is set, it returns an empty result.
        while (!worker_->abortFlag()->load())
            QThread::msleep(1);
        sawAbort_ = true;
        return {};
    }

    // Holds a non-owning pointer, so the worker must outlive every call of the maker.
    void attach(const ListWorker& worker) { worker_ = &worker; }
    bool entered() const { return entered_; }
    bool sawAbort() const { return sawAbort_; }

private:
    const ListWorker* worker_ = nullptr;
    // Both flags are written on the worker's thread and read by the test.
    std::atomic_bool entered_ = false;
    std::atomic_bool sawAbort_ = false;
};

TEST(ThumbnailWorker, StopEndsATileMakerThatWatchesTheAbortFlag)
{
    EndlessTileMaker maker;
    ThumbnailWorker worker([&maker](const QString& path) { return maker(path); }, picturePaths(5));
    // Attached before start, because the maker dereferences the worker on its first call.
    maker.attach(worker);
    TileList list(worker, 5);
    worker.start();
    // Picture 0 comes first, so the worker is stuck before it has made any tile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return maker.entered(); }, patience));

    // Blocks until the worker's thread ends, which can only happen once the maker sees the abort
    // flag.
    worker.stopAndWait();

    EXPECT_TRUE(worker.hasFinished());
    EXPECT_TRUE(maker.sawAbort());
    // Delivers anything still in flight. The stopped worker's empty result must not show up as a
    // tile or as allDone.
    QCoreApplication::processEvents();
    EXPECT_TRUE(list.order().isEmpty()) << "what a stopped worker made is not reported";
    EXPECT_EQ(list.allDoneCount(), 0);
}

TEST(ThumbnailWorker, DestroyingARunningWorkerStopsIt)
{
    EndlessTileMaker maker;
    int reported = 0;
    {
        auto worker = std::make_unique<ThumbnailWorker>(
            [&maker](const QString& path) { return pictureNumber(path) == 50 ? maker(path) : numberedTile(path); },
            picturePaths(200));
        maker.attach(*worker);
        QObject::connect(worker.get(), &ThumbnailWorker::tileReady, [&reported] { ++reported; });
        worker->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return maker.entered(); }, patience));
    }
    EXPECT_TRUE(maker.sawAbort());
    const int reportedAtDestruction = reported;
    QCoreApplication::processEvents();
    // Nothing posted before the destruction may be delivered after it.
    EXPECT_EQ(reported, reportedAtDestruction);
}

// The detail view's side: the events in the order they came, as text.
void listenTo(InformationWorker& worker, QStringList& events)
{
    QObject::connect(&worker, &InformationWorker::columnReady, [&events](int index, int column, const QString& text) {
        // Each event becomes a line such as "7/3 70" for column 3 of item 7.
        events.append(QStringLiteral("%1/%2 %3").arg(index).arg(column).arg(text));
    });
    QObject::connect(&worker, &InformationWorker::reloadStarted, [&events] { events.append(QStringLiteral("reload")); });
    QObject::connect(&worker, &InformationWorker::allDone, [&events] { events.append(QStringLiteral("done")); });
}

QList<std::pair<int, QString>> twoColumns(const QString& path)
{
    // Only columns 0 and 3 are filled, with the file name and ten times the number.
    return {{0, QFileInfo(path).fileName()}, {3, QString::number(pictureNumber(path) * 10)}};
}

// The column events of the items in the order given.
QStringList columnsOf(const QList<int>& items)
{
    QStringList events;
    for (const int item : items) {
        // Matches what twoColumns produces, e.g. item 7 gives "7/0 7.jpg" and then "7/3 70".
        events.append(QStringLiteral("%1/0 %1.jpg").arg(item));
        events.append(QStringLiteral("%1/3 %2").arg(item).arg(item * 10));
    }
    return events;
}

TEST(InformationWorker, ReloadReadsEveryItemAgainFromTheFirstVisibleOne)
{
    InformationWorker worker(twoColumns, picturePaths(20));
    QStringList events;
    listenTo(worker, events);
    worker.start();
    // 20 items with two columns each, plus the closing "done", make 41 events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 41; }, patience));
    EXPECT_EQ(events, columnsOf(numbers(0, 20)) + QStringList{"done"});

    events.clear();
    worker.setFirstVisible(10);
    // The reload is announced before any column. The read then starts at 10, wraps to 0 to 9, and
    // ends with a single "done".
    worker.reload();

    ASSERT_TRUE(QTest::qWaitFor([&] { return events.endsWith(QStringLiteral("done")); }, patience));
    EXPECT_EQ(events, QStringList{"reload"} + columnsOf(numbers(10, 20) + numbers(0, 10)) + QStringList{"done"});
}

TEST(InformationWorker, ReloadWhileReadingStartsAgainAfterTheCurrentItem)
{
    Gate gate;
    InformationWorker worker(
        [&gate](const QString& path) {
            if (pictureNumber(path) == 5)
                gate.passThrough();
            return twoColumns(path);
        },
        picturePaths(20));
    QStringList events;
    listenTo(worker, events);
    worker.start();
    // The worker is held inside item 5's read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.reached.load(); }, patience));

    worker.reload();
    gate.open = true;

    ASSERT_TRUE(QTest::qWaitFor([&] { return events.endsWith(QStringLiteral("done")); }, patience));
    // Item 5 completes its columns before the reload is announced, so items 0 to 5 come first. The
    // reread then covers all 20 from item 0, and the interrupted pass sends no "done".
    EXPECT_EQ(events, columnsOf(numbers(0, 6)) + QStringList{"reload"} + columnsOf(numbers(0, 20)) + QStringList{"done"});
}

} // namespace
} // namespace glimmora
