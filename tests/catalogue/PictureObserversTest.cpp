/*
 * Tests PictureBroadcaster and PictureObserverTable. Each broadcast is checked for how it updates
 * the current and marked lists, what registered observers are told, and where cache events fall
 * among the observer calls. The table tests check the order of telling, and what happens when an
 * observer unregisters, is destroyed or registers during a broadcast. They also cover the table
 * shared by the whole process. RecordingObserver and RecordingCacheEvents append to one shared
 * log, so a single comparison checks both content and order.
 */
#include "support/QtPrinters.h"
#include "catalogue/PictureObservers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>

namespace glimmora {
namespace {

// Writes every operation it is told into a log shared with the other observers of a test, so
// that the log also shows the order in which they were told.
class RecordingObserver : public PictureObserver {
public:
    // Registers in the given table through the base constructor; an empty name makes the log lines
    // carry no prefix.
    RecordingObserver(PictureObserverTable& table, QString name, QStringList& log)
        : PictureObserver(&table), name_(std::move(name)), log_(log)
    {
    }

    // Runs at the start of reloadAll, before the call is logged.
    std::function<void()> onReload;

    void reloadAll() override
    {
        if (onReload)
            onReload();
        record(QStringLiteral("reload"));
    }
    void pictureChanged(const QString& path, quint32 flags) override
    {
        // Flags are logged in hex so each bit shows: ContentChanged | 0x100 is logged as 0x101.
        record(QStringLiteral("changed %1 0x%2").arg(path).arg(flags, 0, 16));
    }
    void pictureRemoved(const QString& path, int newCurrentIndex) override
    {
        record(QStringLiteral("removed %1 %2").arg(path).arg(newCurrentIndex));
    }
    void beginChanges() override { record(QStringLiteral("begin")); }
    void endChanges() override { record(QStringLiteral("end")); }
    void pictureAdded(const QString& path, int index) override
    {
        record(QStringLiteral("added %1 %2").arg(path).arg(index));
    }
    void pictureRenamed(const QString& oldPath, const QString& newPath, bool final) override
    {
        record(QStringLiteral("renamed %1 %2 %3").arg(oldPath, newPath, final ? QStringLiteral("final") : QStringLiteral("temporary")));
    }
    void renamingStarts() override { record(QStringLiteral("renaming")); }
    void taskFinished() override { record(QStringLiteral("finished")); }

private:
    // Prefixes the event with the observer's name when it has one, so tests with several observers
    // can tell who heard what.
    void record(const QString& event) { log_.append(name_.isEmpty() ? event : name_ + u' ' + event); }

    QString name_;
    // Refers to the test's log, so the observer must not outlive it.
    QStringList& log_;
};

// With only .jpg readable, the broadcaster turns away paths such as /p/notes.txt.
PictureExtensions jpgExtensionOnly()
{
    PictureExtensions extensions;
    extensions.setReadable({QStringLiteral(".jpg")});
    return extensions;
}

// One scenario: the starting lists and current index, the change to apply, and the expected lists,
// index, selection and log afterwards.
struct ListCase {
    const char* name;
    QStringList current;
    int currentIndex;
    QStringList marked;
    std::function<void(PictureBroadcaster&)> change;
    QStringList expectedCurrent;
    int expectedCurrentIndex;
    QStringList expectedSelection;
    QStringList expectedMarked;
    QStringList expectedLog;

    friend void PrintTo(const ListCase& listCase, std::ostream* out) { *out << listCase.name; }
};

class PictureBroadcasterLists : public testing::TestWithParam<ListCase> {};

TEST_P(PictureBroadcasterLists, UpdatesTheListsAndTellsTheObservers)
{
    const ListCase& listCase = GetParam();
    PictureList current;
    for (const QString& path : listCase.current)
        current.entries().add(path);
    current.entries().setCurrentIndex(listCase.currentIndex);
    // Every case starts with /p/a.jpg selected, which is why most cases expect onlyA.
    current.selection().add(QStringLiteral("/p/a.jpg"));
    PictureList marked(ListKind::Marked);
    for (const QString& path : listCase.marked)
        marked.entries().add(path);
    const PictureExtensions extensions = jpgExtensionOnly();
    PictureObserverTable table;
    QStringList log;
    // Unnamed, so log lines are the bare events.
    RecordingObserver observer(table, {}, log);
    PictureBroadcaster broadcaster(current, marked, extensions, table);

    listCase.change(broadcaster);

    EXPECT_EQ(current.entries().paths(), listCase.expectedCurrent);
    EXPECT_EQ(current.entries().currentIndex(), listCase.expectedCurrentIndex);
    EXPECT_EQ(current.selection().paths(), listCase.expectedSelection);
    EXPECT_EQ(marked.entries().paths(), listCase.expectedMarked);
    // For a removal, the logged number is the current index after that removal. With a, b, a, c
    // and c current at 3, removing a tells two removals, and c moves to 2 and then to 1. Removing
    // the current last picture pulls the index back into the list, and removing the only one
    // leaves 0.
    EXPECT_EQ(log, listCase.expectedLog);
}

// Shorthand for pictureAdded, with no change flags by default.
void add(PictureBroadcaster& broadcaster, const char* path, quint32 flags = 0)
{
    broadcaster.pictureAdded(QString::fromUtf8(path), flags);
}

const QStringList abc{QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.jpg"), QStringLiteral("/p/c.jpg")};
const QStringList onlyA{QStringLiteral("/p/a.jpg")};

// A new picture is appended and logged with its index, 3 after three entries. BecomesCurrent also
// makes it current and the only selected picture. A picture already listed is neither added nor
// logged, but BecomesCurrent still moves to it. Paths are compared with case, so /p/B.jpg is a new
// picture.
INSTANTIATE_TEST_SUITE_P(
    Changes, PictureBroadcasterLists,
    testing::Values(
        ListCase{"NewPictureIsAppended", abc, 1, {},
                 [](PictureBroadcaster& broadcaster) { add(broadcaster, "/p/d.jpg"); },
                 abc + QStringList{QStringLiteral("/p/d.jpg")}, 1, onlyA, {},
                 {QStringLiteral("added /p/d.jpg 3")}},
        ListCase{"NewPictureBecomesCurrent", abc, 0, {},
                 [](PictureBroadcaster& broadcaster) { add(broadcaster, "/p/d.jpg", PictureChange::BecomesCurrent); },
                 abc + QStringList{QStringLiteral("/p/d.jpg")}, 3, {QStringLiteral("/p/d.jpg")}, {},
                 {QStringLiteral("added /p/d.jpg 3")}},
        ListCase{"ListedPictureIsNotAddedAgain", abc, 0, {},
                 [](PictureBroadcaster& broadcaster) { add(broadcaster, "/p/b.jpg"); },
                 abc, 0, onlyA, {}, {}},
        ListCase{"ListedPictureStillBecomesCurrent", abc, 0, {},
                 [](PictureBroadcaster& broadcaster) { add(broadcaster, "/p/c.jpg", PictureChange::BecomesCurrent); },
                 abc, 2, {QStringLiteral("/p/c.jpg")}, {}, {}},
        ListCase{"PathDifferingInCaseIsAnotherPicture", abc, 0, {},
                 [](PictureBroadcaster& broadcaster) { add(broadcaster, "/p/B.jpg"); },
                 abc + QStringList{QStringLiteral("/p/B.jpg")}, 0, onlyA, {},
                 {QStringLiteral("added /p/B.jpg 3")}},
        ListCase{"PathWithoutPictureExtensionIsIgnored", abc, 0, {},
                 [](PictureBroadcaster& broadcaster) {
                     // Even with BecomesCurrent, a path without a picture extension leaves lists,
                     // index, selection and log untouched.
                     add(broadcaster, "/p/notes.txt", PictureChange::BecomesCurrent);
                 },
                 abc, 0, onlyA, {}, {}},
        ListCase{"PathListedTwiceIsRemovedTwice",
                 {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.jpg"), QStringLiteral("/p/a.jpg"),
                  QStringLiteral("/p/c.jpg")},
                 3, {},
                 [](PictureBroadcaster& broadcaster) { broadcaster.pictureRemoved(QStringLiteral("/p/a.jpg")); },
                 {QStringLiteral("/p/b.jpg"), QStringLiteral("/p/c.jpg")}, 1, onlyA, {},
                 {QStringLiteral("removed /p/a.jpg 2"), QStringLiteral("removed /p/a.jpg 1")}},
        ListCase{"RemovingTheLastPictureKeepsTheCurrentIndexInTheList", abc, 2, {},
                 [](PictureBroadcaster& broadcaster) { broadcaster.pictureRemoved(QStringLiteral("/p/c.jpg")); },
                 {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.jpg")}, 1, onlyA, {},
                 {QStringLiteral("removed /p/c.jpg 1")}},
        ListCase{"RemovingAfterTheCurrentPictureKeepsTheCurrentIndex", abc, 0, {},
                 [](PictureBroadcaster& broadcaster) { broadcaster.pictureRemoved(QStringLiteral("/p/b.jpg")); },
                 {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/c.jpg")}, 0, onlyA, {},
                 {QStringLiteral("removed /p/b.jpg 0")}},
        ListCase{"RemovingTheOnlyPictureLeavesIndexZero", onlyA, 0, {},
                 [](PictureBroadcaster& broadcaster) { broadcaster.pictureRemoved(QStringLiteral("/p/a.jpg")); },
                 {}, 0, onlyA, {}, {QStringLiteral("removed /p/a.jpg 0")}},
        ListCase{"RemovingAnUnlistedPathTellsNobody", abc, 1, {},
                 [](PictureBroadcaster& broadcaster) { broadcaster.pictureRemoved(QStringLiteral("/p/x.jpg")); },
                 abc, 1, onlyA, {}, {}},
        ListCase{"MarkedPictureStaysMarkedUnderItsNewName",
                 {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.jpg"), QStringLiteral("/p/b.jpg")}, 0,
                 {QStringLiteral("/q/x.jpg"), QStringLiteral("/p/b.jpg")},
                 [](PictureBroadcaster& broadcaster) {
                     // Every copy of /p/b.jpg is renamed in the current list, and the marked list
                     // follows too, yet observers hear the rename once.
                     broadcaster.pictureRenamed(QStringLiteral("/p/b.jpg"), QStringLiteral("/p/e.jpg"), true);
                 },
                 {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/e.jpg"), QStringLiteral("/p/e.jpg")}, 0, onlyA,
                 {QStringLiteral("/q/x.jpg"), QStringLiteral("/p/e.jpg")},
                 {QStringLiteral("renamed /p/b.jpg /p/e.jpg final")}},
        ListCase{"ChangedPictureKeepsEveryFlag", abc, 0, {},
                 [](PictureBroadcaster& broadcaster) {
                     // The flags reach observers unchanged, including the bit with no named
                     // meaning.
                     broadcaster.pictureChanged(QStringLiteral("/p/b.jpg"), PictureChange::ContentChanged | 0x100);
                 },
                 abc, 0, onlyA, {}, {QStringLiteral("changed /p/b.jpg 0x101")}}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

// Logs the cache events into the observers' log, so that the log shows which came first.
class RecordingCacheEvents : public PictureCacheEvents {
public:
    explicit RecordingCacheEvents(QStringList& log) : log_(log) {}

    void forgetFile(const QString& path) override { log_.append(QStringLiteral("caches forget ") + path); }
    void renameFile(const QString& oldPath, const QString& newPath) override
    {
        log_.append(QStringLiteral("caches rename %1 %2").arg(oldPath, newPath));
    }
    void clearAll() override { log_.append(QStringLiteral("caches clear")); }

private:
    QStringList& log_;
};

struct CacheEventCase {
    const char* name;
    std::function<void(PictureBroadcaster&)> change;
    QStringList expectedLog;

    friend void PrintTo(const CacheEventCase& cacheCase, std::ostream* out) { *out << cacheCase.name; }
};

class PictureBroadcasterCacheEvents : public testing::TestWithParam<CacheEventCase> {};

// The cache events share the observers' log, so each test sees whether a cache was told before or
// after the observers.
TEST_P(PictureBroadcasterCacheEvents, ReachTheCachesInTheirPlaceAmongTheObservers)
{
    PictureList current;
    for (const QString& path : abc)
        current.entries().add(path);
    PictureList marked(ListKind::Marked);
    const PictureExtensions extensions = jpgExtensionOnly();
    PictureObserverTable table;
    QStringList log;
    RecordingObserver observer(table, {}, log);
    RecordingCacheEvents caches(log);
    PictureBroadcaster broadcaster(current, marked, extensions, table);
    broadcaster.setCacheEvents(&caches);

    GetParam().change(broadcaster);

    EXPECT_EQ(log, GetParam().expectedLog);
}

// For an added picture with changed content, the cache is forgotten first, and it is forgotten
// even when the picture is already listed and observers hear nothing. A path without a picture
// extension reaches neither. A removed path is forgotten before observers hear, even if it is not
// listed. refreshAll(true) clears the caches before reloading; refreshAll(false) only reloads.
INSTANTIATE_TEST_SUITE_P(
    Broadcasts, PictureBroadcasterCacheEvents,
    testing::Values(
        CacheEventCase{"ChangedContentIsForgottenBeforeTheObserversHear",
                       [](PictureBroadcaster& broadcaster) {
                           // Changed content is forgotten in the caches before any observer hears
                           // of the change.
                           broadcaster.pictureChanged(QStringLiteral("/p/b.jpg"), PictureChange::ContentChanged);
                       },
                       {QStringLiteral("caches forget /p/b.jpg"), QStringLiteral("changed /p/b.jpg 0x1")}},
        CacheEventCase{"ChangedCommentKeepsTheCaches",
                       [](PictureBroadcaster& broadcaster) {
                           // A comment change leaves every cache as it is.
                           broadcaster.pictureChanged(QStringLiteral("/p/b.jpg"), PictureChange::CommentChanged);
                       },
                       {QStringLiteral("changed /p/b.jpg 0x2")}},
        CacheEventCase{"AddedWithChangedContentIsForgottenFirst",
                       [](PictureBroadcaster& broadcaster) { add(broadcaster, "/p/d.jpg", PictureChange::ContentChanged); },
                       {QStringLiteral("caches forget /p/d.jpg"), QStringLiteral("added /p/d.jpg 3")}},
        CacheEventCase{"ListedPictureWithChangedContentIsForgottenToo",
                       [](PictureBroadcaster& broadcaster) { add(broadcaster, "/p/b.jpg", PictureChange::ContentChanged); },
                       {QStringLiteral("caches forget /p/b.jpg")}},
        CacheEventCase{"AddedPathWithoutPictureExtensionReachesNoCache",
                       [](PictureBroadcaster& broadcaster) { add(broadcaster, "/p/notes.txt", PictureChange::ContentChanged); },
                       {}},
        CacheEventCase{"RemovedPathIsForgottenEvenWhenNotListed",
                       [](PictureBroadcaster& broadcaster) { broadcaster.pictureRemoved(QStringLiteral("/p/x.jpg")); },
                       {QStringLiteral("caches forget /p/x.jpg")}},
        CacheEventCase{"RemovedPathIsForgottenBeforeTheObserversHear",
                       [](PictureBroadcaster& broadcaster) { broadcaster.pictureRemoved(QStringLiteral("/p/c.jpg")); },
                       {QStringLiteral("caches forget /p/c.jpg"), QStringLiteral("removed /p/c.jpg 0")}},
        CacheEventCase{"RenamedPictureMovesInTheCachesAfterTheObserversHear",
                       [](PictureBroadcaster& broadcaster) {
                           // A rename reaches the caches only after the observers have heard it.
                           broadcaster.pictureRenamed(QStringLiteral("/p/a.jpg"), QStringLiteral("/p/e.jpg"), true);
                       },
                       {QStringLiteral("renamed /p/a.jpg /p/e.jpg final"),
                        QStringLiteral("caches rename /p/a.jpg /p/e.jpg")}},
        CacheEventCase{"RefreshEmptiesTheCachesBeforeTheViewsReload",
                       [](PictureBroadcaster& broadcaster) { broadcaster.refreshAll(true); },
                       {QStringLiteral("caches clear"), QStringLiteral("reload")}},
        CacheEventCase{"RefreshMayKeepTheCaches", [](PictureBroadcaster& broadcaster) { broadcaster.refreshAll(false); },
                       {QStringLiteral("reload")}}),
    [](const testing::TestParamInfo<CacheEventCase>& info) { return info.param.name; });

// A broadcaster over empty lists that shares the table; each test makes its own named observers.
class PictureObserverTableTest : public testing::Test {
protected:
    PictureList current;
    PictureList marked{ListKind::Marked};
    PictureExtensions extensions = jpgExtensionOnly();
    PictureObserverTable table;
    QStringList log;
    PictureBroadcaster broadcaster{current, marked, extensions, table};
};

TEST_F(PictureObserverTableTest, ObserversAreToldInTheOrderTheyRegistered)
{
    RecordingObserver first(table, QStringLiteral("first"), log);
    RecordingObserver second(table, QStringLiteral("second"), log);
    RecordingObserver third(table, QStringLiteral("third"), log);
    // Registering again gives a new number, so the observer is now told last.
    first.registerIn(table);

    broadcaster.beginChanges();
    broadcaster.endChanges();

    EXPECT_EQ(log, (QStringList{QStringLiteral("second begin"), QStringLiteral("third begin"),
                                QStringLiteral("first begin"), QStringLiteral("second end"),
                                QStringLiteral("third end"), QStringLiteral("first end")}));
    // Registering again replaces the observer's entry instead of adding one, so the table still
    // holds three.
    EXPECT_EQ(table.count(), 3);
}

TEST_F(PictureObserverTableTest, ObserverMayUnregisterItselfWhileItIsTold)
{
    RecordingObserver first(table, QStringLiteral("first"), log);
    RecordingObserver leaving(table, QStringLiteral("leaving"), log);
    RecordingObserver last(table, QStringLiteral("last"), log);
    // Unregistering during its own reload does not stop the rest of that broadcast; the observer
    // is missing from the second one.
    leaving.onReload = [&leaving] { leaving.unregister(); };

    broadcaster.reloadAll();
    broadcaster.reloadAll();

    EXPECT_EQ(log, (QStringList{QStringLiteral("first reload"), QStringLiteral("leaving reload"),
                                QStringLiteral("last reload"), QStringLiteral("first reload"),
                                QStringLiteral("last reload")}));
    // -1 is the registration of an observer in no table.
    EXPECT_EQ(leaving.registration(), -1);
}

TEST_F(PictureObserverTableTest, ObserverDestroyedByAnEarlierOneIsNotTold)
{
    auto destroyed = std::make_unique<RecordingObserver>(table, QStringLiteral("destroyed"), log);
    RecordingObserver destroyer(table, QStringLiteral("destroyer"), log);
    RecordingObserver last(table, QStringLiteral("last"), log);
    // The destroyer must be told first for the test to mean anything.
    destroyed->registerIn(table);
    // Destroying an observer that is later in the order during the broadcast skips it, and its
    // destruction takes it out of the table, leaving two.
    destroyer.onReload = [&destroyed] { destroyed.reset(); };

    broadcaster.reloadAll();

    EXPECT_EQ(log, (QStringList{QStringLiteral("destroyer reload"), QStringLiteral("last reload")}));
    EXPECT_EQ(table.count(), 2);
}

TEST_F(PictureObserverTableTest, ObserverRegisteredWhileTheOthersAreToldWaitsForTheNextBroadcast)
{
    RecordingObserver first(table, QStringLiteral("first"), log);
    std::unique_ptr<RecordingObserver> late;
    // An observer registered during a broadcast is not told in that broadcast; it is told from the
    // next one on, after first.
    first.onReload = [&] {
        if (!late)
            late = std::make_unique<RecordingObserver>(table, QStringLiteral("late"), log);
    };

    broadcaster.reloadAll();
    broadcaster.reloadAll();

    EXPECT_EQ(log, (QStringList{QStringLiteral("first reload"), QStringLiteral("first reload"),
                                QStringLiteral("late reload")}));
}

TEST_F(PictureObserverTableTest, DestroyedObserverReceivesNoLaterBroadcast)
{
    {
        RecordingObserver gone(table, QStringLiteral("gone"), log);
        // Told while it is still alive; leaving the scope takes it out of the table.
        broadcaster.taskFinished();
    }
    RecordingObserver staying(table, QStringLiteral("staying"), log);

    broadcaster.renamingStarts();
    broadcaster.pictureAdded(QStringLiteral("/p/a.jpg"), 0);

    EXPECT_EQ(log, (QStringList{QStringLiteral("gone finished"), QStringLiteral("staying renaming"),
                                QStringLiteral("staying added /p/a.jpg 0")}));
    EXPECT_EQ(table.count(), 1);
}

TEST(PictureObserver, RegistersInTheProgramTableUnlessToldOtherwise)
{
    // The process table is shared, so counts are taken relative to what was already registered.
    const int before = PictureObserverTable::process().count();
    {
        PictureObserver registered;
        // Passing nullptr registers nowhere, so only the default-constructed observer adds to the
        // count, and both leave it as it was on destruction.
        PictureObserver unregistered(nullptr);
        EXPECT_GE(registered.registration(), 0);
        EXPECT_EQ(unregistered.registration(), -1);
        EXPECT_EQ(PictureObserverTable::process().count(), before + 1);
    }
    EXPECT_EQ(PictureObserverTable::process().count(), before);
}

} // namespace
} // namespace glimmora
