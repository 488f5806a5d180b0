/*
 * Tests the cache of decoded pixels that each ViewPicture keeps, and the process-wide LivePictures
 * registry that passes forget, rename and clear events to every live picture. CountingPicture
 * counts decodes and error draws, so a cache hit shows up as an unchanged count. The fixture
 * registers the built-in formats, sets a 100 by 100 box and writes three flat-coloured jpegs. The
 * tests cover least-recently-used eviction, what makes an entry distinct, state restored on a hit,
 * edits kept in memory, renames, failed loads, capacity settings, events sent from another thread,
 * and which broadcaster events force a fresh decode.
 */
#include "PixelPictures.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureObservers.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/caches/LivePictures.h"
#include "imaging/caches/ViewPicture.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

namespace glimmora {
namespace {

using test::encodeJpeg;

// A view picture that computes without a surface and counts what it does.
class CountingPicture : public ViewPicture {
public:
    // Rises only when the base class must really decode; a load served from the cache leaves it
    // unchanged.
    int decodes = 0;
    int errorsDrawn = 0;

protected:
    std::optional<RgbPixels> decode(PictureFormat& format) override
    {
        ++decodes;
        return ViewPicture::decode(format);
    }
    void drawError() override
    {
        ++errorsDrawn;
        ViewPicture::drawError();
    }
    // With no surface, drawing reports success, so loads can finish in a headless test.
    bool draw() override { return surface_ ? ViewPicture::draw() : true; }
};

QByteArray flatJpeg(QColor colour, int width = 48, int height = 32)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return encodeJpeg(picture);
}

// Left half red, right half blue: a quarter turn shows.
QByteArray splitJpeg()
{
    QImage picture(48, 32, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 24, 32, Qt::red);
    painter.fillRect(24, 0, 24, 32, Qt::blue);
    // The painter must end before encoding so that its fills are in the image.
    painter.end();
    return encodeJpeg(picture);
}

class PictureCacheTest : public ::testing::Test {
protected:
    PictureCacheTest()
    {
        // Formats must be registered before any load, or no decoder would be found.
        registerBuiltInFormats(formats, settings, false);
        picture.setBox({100, 100});
    }

    QString write(const QString& name, const QByteArray& bytes) const { return folder.write(name, bytes); }

    // Loads the file and returns how many decodes that took.
    int decodesToShow(const QString& path)
    {
        const int before = picture.decodes;
        picture.load(path, formats);
        return picture.decodes - before;
    }

    // The pixels a picture without a cache makes of the file.
    PixelImage freshlyDecoded(const QString& path)
    {
        CountingPicture fresh;
        // A shownOnce capacity keeps nothing, so this picture decodes anew each time and gives a
        // reference that cannot come from a cache.
        fresh.setCacheCapacity(CacheCapacity::shownOnce);
        // Uses the same box so that sizes and pixels compare like for like.
        fresh.setBox(picture.box());
        EXPECT_TRUE(fresh.load(path, formats));
        return fresh.pixels();
    }

    test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    CountingPicture picture;
    // Members are initialised in declaration order, so folder must stay declared above these
    // writes.
    const QString red = write(QStringLiteral("red.jpg"), flatJpeg(Qt::red));
    const QString green = write(QStringLiteral("green.jpg"), flatJpeg(Qt::green));
    const QString blue = write(QStringLiteral("blue.jpg"), flatJpeg(Qt::blue));
};

TEST_F(PictureCacheTest, TheLeastRecentlyUsedPictureGoesFirst)
{
    // With room for two: red and green are stored, the hit on red makes it most recent, and blue
    // then evicts green.
    settings.setInt(QStringLiteral("PictureCacheSize"), 2, -1);
    picture.setCacheCapacity(pictureCacheSize(settings));

    EXPECT_EQ(decodesToShow(red), 1);
    EXPECT_EQ(decodesToShow(green), 1);
    EXPECT_EQ(decodesToShow(red), 0);
    EXPECT_EQ(decodesToShow(blue), 1);

    EXPECT_TRUE(picture.isCached(red));
    EXPECT_FALSE(picture.isCached(green));
    EXPECT_TRUE(picture.isCached(blue));
    // Green was evicted, so it costs a decode again, and the load still succeeds.
    EXPECT_EQ(decodesToShow(green), 1);
    EXPECT_TRUE(picture.isLoaded());
}

TEST_F(PictureCacheTest, EachBoxScaleAndSpellingOfThePathIsAnEntryOfItsOwn)
{
    // Two files whose names differ only in letter case are two pictures.
    const QString upperCase = write(QStringLiteral("RED.jpg"), flatJpeg(Qt::green));
    struct Case {
        const char* name;
        std::function<void(CountingPicture&)> change;
        QString path;
    };
    const Case cases[] = {
        {"another box", [](CountingPicture& shown) { shown.setBox({60, 60}); }, red},
        {"another scale", [](CountingPicture& shown) { shown.setScale({1, 2}); }, red},
        {"the name in capitals", [](CountingPicture&) {}, upperCase},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        CountingPicture shown;
        shown.setBox({100, 100});
        ASSERT_TRUE(shown.load(red, formats));
        example.change(shown);
        ASSERT_TRUE(shown.load(example.path, formats));
        ASSERT_TRUE(shown.load(red, formats));
        ASSERT_TRUE(shown.load(example.path, formats));
        // Red and the alternative are each decoded once, and the later loads of both are hits, so
        // both stayed as separate entries.
        EXPECT_EQ(shown.decodes, 2);
    }
    // The capital-letter file holds green, so matching green's colour shows it was decoded as a
    // file of its own and not served from red's entry.
    EXPECT_EQ(test::colourAt(freshlyDecoded(upperCase), 0, 0), test::colourAt(freshlyDecoded(green), 0, 0));
}

TEST_F(PictureCacheTest, TwoPicturesShowingTheSameFileCacheItTwice)
{
    CountingPicture strip;
    strip.setBox({60, 60});
    ASSERT_TRUE(picture.load(red, formats));
    ASSERT_TRUE(strip.load(red, formats));

    // Forgetting on one picture drops only that picture's own entry.
    picture.forgetFile(red);

    EXPECT_FALSE(picture.isCached(red));
    EXPECT_TRUE(strip.isCached(red));
}

TEST_F(PictureCacheTest, AHitRestoresWhatTheLoadFound)
{
    // Orientation 6 on a 64 by 48 image swaps the sides, giving the full size of 48 by 64 checked
    // below.
    const QString turned = write(QStringLiteral("turned.jpg"), test::withOrientation(flatJpeg(Qt::red, 64, 48), 6));
    ASSERT_TRUE(picture.load(turned, formats));
    const QSize size = picture.size();
    const QSize fullSize = picture.fullSize();
    const QSize blockSize = picture.blockSize();
    ASSERT_TRUE(picture.load(green, formats));

    // A hit must bring back sizes, block size and orientation from the entry, since no decode runs
    // to find them again.
    EXPECT_EQ(decodesToShow(turned), 0);
    EXPECT_EQ(picture.size(), size);
    EXPECT_EQ(picture.fullSize(), fullSize);
    EXPECT_EQ(picture.fullSize(), QSize(48, 64));
    EXPECT_EQ(picture.blockSize(), blockSize);
    EXPECT_EQ(picture.orientation(), 6);
}

TEST_F(PictureCacheTest, APictureChangedInMemoryIsShownChangedWhenItComesBack)
{
    const QString split = write(QStringLiteral("split.jpg"), splitJpeg());
    struct Case {
        const char* name;
        std::function<void(CountingPicture&)> change;
    };
    const Case cases[] = {
        {"quarter turn", [](CountingPicture& shown) { ASSERT_TRUE(shown.rotate90(true)); }},
        {"mirror across the diagonal", [](CountingPicture& shown) { ASSERT_TRUE(shown.transverse(true)); }},
        {"inverted", [](CountingPicture& shown) { shown.invert(); }},
        {"mirrored", [](CountingPicture& shown) { shown.mirrorHorizontal(); }},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        CountingPicture shown;
        shown.setBox({100, 100});
        ASSERT_TRUE(shown.load(split, formats));
        example.change(shown);
        const PixelImage changed = shown.pixels();
        const QSize fullSize = shown.fullSize();
        ASSERT_TRUE(shown.load(green, formats));

        ASSERT_TRUE(shown.load(split, formats));
        // Only split and green were decoded; the return to split is served from the entry that
        // holds the changed pixels.
        EXPECT_EQ(shown.decodes, 2);
        EXPECT_EQ(shown.size(), QSize(changed.width, changed.height));
        EXPECT_EQ(shown.fullSize(), fullSize);
        EXPECT_EQ(test::pixelsOf(shown.pixels()), test::pixelsOf(changed));
        // Differing from a fresh decode proves the shown pixels are the changed ones and not a
        // re-read of the file.
        EXPECT_NE(test::pixelsOf(shown.pixels()), test::pixelsOf(freshlyDecoded(split)));
    }
}

TEST_F(PictureCacheTest, ARenamedFileIsShownUnderItsNewNameWithoutDecoding)
{
    ASSERT_TRUE(picture.load(red, formats));
    const QString renamed = folder.file(QStringLiteral("renamed.jpg"));
    ASSERT_TRUE(QFile::rename(red, renamed));

    // A rename sent to the process registry reaches this picture's cache.
    LivePictures::process().renameFile(red, renamed);

    EXPECT_EQ(decodesToShow(renamed), 0);
    EXPECT_TRUE(picture.isLoaded());
    EXPECT_EQ(test::colourAt(picture.pixels(), 0, 0), test::colourAt(freshlyDecoded(renamed), 0, 0));
    // The entry moved, so the old name no longer has one.
    EXPECT_FALSE(picture.isCached(red));
}

TEST_F(PictureCacheTest, ARenameReplacesWhatTheNewNameHadCached)
{
    ASSERT_TRUE(picture.load(red, formats));
    ASSERT_TRUE(picture.load(green, formats));
    ASSERT_TRUE(QFile::remove(green));
    ASSERT_TRUE(QFile::rename(red, green));

    // The red entry replaces green's old entry; the green file now holds red, which the fresh
    // decode below confirms.
    picture.renameFile(red, green);

    EXPECT_EQ(decodesToShow(green), 0);
    EXPECT_EQ(test::colourAt(picture.pixels(), 0, 0), test::colourAt(freshlyDecoded(green), 0, 0));
}

TEST_F(PictureCacheTest, ForgettingAndRenamingMatchTheWholePath)
{
    const QString longer = write(QStringLiteral("red.jpg.jpg"), flatJpeg(Qt::red));
    ASSERT_TRUE(picture.load(longer, formats));

    // Neither call names the longer path exactly, so its entry has to survive both.
    picture.forgetFile(red);
    picture.renameFile(red, blue);

    EXPECT_TRUE(picture.isCached(longer));
    EXPECT_EQ(decodesToShow(longer), 0);
}

TEST_F(PictureCacheTest, AFailedLoadIsRememberedAndPaintsTheErrorWithoutDecoding)
{
    // These bytes fail to decode, which gives a failed load to cache.
    const QString broken = write(QStringLiteral("broken.jpg"), QByteArrayLiteral("\xFF\xD8\xFF\xE0 not a picture"));
    EXPECT_EQ(decodesToShow(broken), 1);
    EXPECT_FALSE(picture.isLoaded());
    // The failure itself is stored as an entry.
    EXPECT_TRUE(picture.isCached(broken));

    const int errorsBefore = picture.errorsDrawn;
    EXPECT_EQ(decodesToShow(broken), 0);
    EXPECT_FALSE(picture.isLoaded());
    // A cached failure paints the error once per load instead of decoding.
    EXPECT_EQ(picture.errorsDrawn, errorsBefore + 1);
}

TEST_F(PictureCacheTest, ACapacityOfZeroKeepsNothing)
{
    picture.setCacheCapacity(CacheCapacity::shownOnce);

    EXPECT_EQ(decodesToShow(red), 1);
    EXPECT_FALSE(picture.isCached(red));
    EXPECT_EQ(decodesToShow(red), 1);
    EXPECT_TRUE(picture.isLoaded());
}

TEST_F(PictureCacheTest, OnlyANewCapacityEmptiesTheCache)
{
    // The default capacity is plainPicture; setting the same value again keeps the entries.
    EXPECT_EQ(picture.cacheCapacity(), CacheCapacity::plainPicture);
    ASSERT_TRUE(picture.load(red, formats));

    picture.setCacheCapacity(CacheCapacity::plainPicture);
    EXPECT_TRUE(picture.isCached(red));

    picture.setCacheCapacity(CacheCapacity::largePreview);
    EXPECT_FALSE(picture.isCached(red));
    EXPECT_EQ(decodesToShow(red), 1);
}

TEST_F(PictureCacheTest, PixelsStayWithThePictureWhenItsEntryGoes)
{
    ASSERT_TRUE(picture.load(red, formats));
    const std::vector<test::Rgb> expected = test::pixelsOf(freshlyDecoded(red));

    // The picture's own pixels outlive its cache entry, whether one file is forgotten or
    // everything is cleared.
    LivePictures::process().forgetFile(red);
    EXPECT_EQ(test::pixelsOf(picture.pixels()), expected);
    ASSERT_TRUE(picture.load(red, formats));
    LivePictures::process().clearAll();
    EXPECT_EQ(test::pixelsOf(picture.pixels()), expected);
    picture.invert();
    // Inverting twice checks that pixels left without an entry can still be changed and come back
    // unchanged.
    picture.invert();
    EXPECT_EQ(test::pixelsOf(picture.pixels()), expected);
}

TEST(LivePictures, EveryPictureIsListedUnderANewNumberWhileItLives)
{
    LivePictures& live = LivePictures::process();
    const int before = live.count();
    {
        ViewPicture first;
        ViewPicture second;
        EXPECT_EQ(second.instanceNumber(), first.instanceNumber() + 1);
        // Counts are taken relative to before, since pictures from other tests may still be alive.
        EXPECT_EQ(live.count(), before + 2);
    }
    EXPECT_EQ(live.count(), before);
    ViewPicture later;
    EXPECT_EQ(live.count(), before + 1);
}

TEST_F(PictureCacheTest, ProgramWideEventsReachPicturesOfOtherThreads)
{
    // A worker keeps making pictures and loading with them while the main thread tells every
    // live picture of changes; every load must still come out right.
    std::atomic_bool failed = false;
    // Each of 20 rounds makes a new picture with a 40 by 40 box and loads four paths with it.
    std::thread worker([&] {
        for (int round = 0; round < 20; ++round) {
            CountingPicture loader;
            loader.setBox({40, 40});
            for (const QString& path : {red, green, red, blue})
                failed = failed || !loader.load(path, formats);
        }
    });
    // Events are sent from the main thread while the worker is loading.
    for (int round = 0; round < 200; ++round) {
        LivePictures::process().forgetFile(red);
        LivePictures::process().renameFile(blue, blue + QStringLiteral(".moved"));
        LivePictures::process().clearAll();
    }
    worker.join();
    EXPECT_FALSE(failed);
}

TEST(CacheCapacities, SettingsOutsideTheirRangeGiveTheDefault)
{
    struct Case {
        const char* key;
        int (*read)(SettingsStore&);
        std::optional<int> stored;
        int expected;
    };
    // Picture cache sizes from 1 to 1000 are kept and others give 4; preview sizes up to 10000 are
    // kept and others give 25. An unset key also gives the default.
    const Case cases[] = {
        {"PictureCacheSize", pictureCacheSize, std::nullopt, 4},
        {"PictureCacheSize", pictureCacheSize, 0, 4},
        {"PictureCacheSize", pictureCacheSize, 1000, 1000},
        {"PictureCacheSize", pictureCacheSize, 1001, 4},
        {"PreviewCacheSize", previewCacheSize, std::nullopt, 25},
        {"PreviewCacheSize", previewCacheSize, 1, 1},
        {"PreviewCacheSize", previewCacheSize, 10000, 10000},
        {"PreviewCacheSize", previewCacheSize, 10001, 25},
    };
    for (const Case& example : cases) {
        // -1 marks a case where nothing was stored.
        SCOPED_TRACE(testing::Message() << example.key << " " << example.stored.value_or(-1));
        SettingsStore settings{ProgramFolders{}};
        if (example.stored)
            settings.setInt(QString::fromLatin1(example.key), *example.stored, -1);
        EXPECT_EQ(example.read(settings), example.expected);
    }
}

// The broadcasts of the main window, wired to the live pictures as the program does.
struct BroadcastCase {
    const char* name;
    std::function<void(PictureBroadcaster&, const QString& shown)> broadcast;
    int expectedDecodes;

    // Lets gtest print the case by its name.
    friend void PrintTo(const BroadcastCase& broadcastCase, std::ostream* out) { *out << broadcastCase.name; }
};

class PictureCacheBroadcasts : public PictureCacheTest, public testing::WithParamInterface<BroadcastCase> {};

TEST_P(PictureCacheBroadcasts, DecideWhetherTheNextLoadDecodes)
{
    PictureList current;
    // Red is the current list's only entry, the marked list is empty, and .jpg is the only
    // readable extension.
    current.entries().add(red);
    PictureList marked(ListKind::Marked);
    PictureExtensions extensions;
    extensions.setReadable({QStringLiteral(".jpg")});
    PictureObserverTable observers;
    PictureBroadcaster broadcaster(current, marked, extensions, observers);
    // Without this link, no broadcast would reach the picture caches.
    broadcaster.setCacheEvents(&LivePictures::process());
    // Loading before the broadcast makes sure an entry exists for it to keep or drop.
    ASSERT_TRUE(picture.load(red, formats));

    GetParam().broadcast(broadcaster, red);

    // 1 means the broadcast dropped the entry; 0 means it was kept.
    EXPECT_EQ(decodesToShow(red), GetParam().expectedDecodes);
}

// The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Changes, PictureCacheBroadcasts,
    testing::Values(
        BroadcastCase{"ContentChanged",
                      [](PictureBroadcaster& broadcaster, const QString& shown) {
                          broadcaster.pictureChanged(shown, PictureChange::ContentChanged);
                      },
                      1},
        BroadcastCase{"CommentChanged",
                      [](PictureBroadcaster& broadcaster, const QString& shown) {
                          broadcaster.pictureChanged(shown, PictureChange::CommentChanged);
                      },
                      0},
        BroadcastCase{"AddedWithChangedContent",
                      [](PictureBroadcaster& broadcaster, const QString& shown) {
                          broadcaster.pictureAdded(shown, PictureChange::ContentChanged);
                      },
                      1},
        BroadcastCase{"AddedAsCurrent",
                      [](PictureBroadcaster& broadcaster, const QString& shown) {
                          broadcaster.pictureAdded(shown, PictureChange::BecomesCurrent);
                      },
                      0},
        BroadcastCase{"Removed",
                      [](PictureBroadcaster& broadcaster, const QString& shown) { broadcaster.pictureRemoved(shown); },
                      1},
        BroadcastCase{"RenamedBackAndForth",
                      [](PictureBroadcaster& broadcaster, const QString& shown) {
                          // Moving the name out and back, with the last flag different on each
                          // call, leaves the entry under red, so the next load is a hit.
                          broadcaster.pictureRenamed(shown, shown + QStringLiteral(".tmp"), false);
                          broadcaster.pictureRenamed(shown + QStringLiteral(".tmp"), shown, true);
                      },
                      0},
        BroadcastCase{"RefreshedWithEmptyCaches",
                      [](PictureBroadcaster& broadcaster, const QString&) { broadcaster.refreshAll(true); }, 1},
        BroadcastCase{"RefreshedKeepingTheCaches",
                      [](PictureBroadcaster& broadcaster, const QString&) { broadcaster.refreshAll(false); }, 0}),
    [](const testing::TestParamInfo<BroadcastCase>& info) { return info.param.name; });

} // namespace
} // namespace glimmora
