/*
 * Checks how `ThumbnailPicture` works with a freedesktop-style shared cache kept under the
 * temporary folder. A decoded picture is stored there as a PNG of normal size, with the file's
 * modification time. A later load of the unchanged file is served from that PNG, while a changed
 * file is decoded again and its entry replaced. Cache entries are stored upright. The cache is
 * neither written nor read for files with their own thumbnail, for pictures shown without
 * orientation, or for placeholders, and nothing is written without a cache. A box larger than the
 * cached size decodes the picture, and a failed store is reported while the picture still shows.
 */
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/thumbnails/FreedesktopThumbnails.h"
#include "imaging/pixels/PixelImageConversion.h"
#include "imaging/thumbnails/ThumbnailPicture.h"
#include "support/JpegFixture.h"
#include "support/ScenePictures.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::cornerColours;
using test::encodeJpeg;
using test::flatScene;

// Red on the left, blue on the right: which way it stands shows in the corners.
QImage leftRightScene(int width, int height)
{
    QImage scene(width, height, QImage::Format_RGB32);
    QPainter painter(&scene);
    // `width - width / 2` gives the right half the odd column when the width is odd.
    painter.fillRect(0, 0, width / 2, height, Qt::red);
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    return scene;
}

// An EXIF thumbnail in IFD1, green and 64 × 48.
QByteArray exifWithThumbnail()
{
    // Green, so it cannot be mistaken for the red main picture or a blue cache entry.
    const QByteArray thumbnail = encodeJpeg(flatScene(64, 48, Qt::green), 80);
    test::TiffBuilder tiff = test::tiffWithThumbnail(thumbnail);
    return test::exifSegment(tiff.build());
}

// Replaces the file's bytes and gives it the modification time it had plus the shift.
void rewrite(const QString& path, const QByteArray& bytes, qint64 shiftSeconds)
{
    // Read before writing, because writing changes the time.
    const QDateTime modified = QFileInfo(path).lastModified();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    // Written out first: a later flush would set the time again.
    ASSERT_TRUE(file.flush());
    // A shift of 0 keeps the old time, so the cache still sees the file as unchanged.
    ASSERT_TRUE(file.setFileTime(modified.addSecs(shiftSeconds), QFileDevice::FileModificationTime));
}

class ThumbnailSharedCacheTest : public ::testing::Test {
protected:
    ThumbnailSharedCacheTest() { registerBuiltInFormats(formats, settings, true); }

    // A fresh picture for each load: its own picture cache never answers.
    std::unique_ptr<ThumbnailPicture> load(const QString& path, QSize box = {80, 80}, bool honoursOrientation = true)
    {
        auto picture = std::make_unique<ThumbnailPicture>();
        picture->setBox(box);
        picture->setHonoursOrientation(honoursOrientation);
        picture->setSharedCache(&cache);
        EXPECT_TRUE(picture->load(path, formats));
        return picture;
    }

    // Reads the cache's normal-size PNG for the path, or gives a null image if there is none.
    QImage cached(const QString& path) const { return QImage(cache.thumbnailPath(path, ThumbnailSize::Normal), "png"); }

    QStringList cacheFiles() const
    {
        return QDir(cacheRoot + QStringLiteral("/normal")).entryList(QDir::Files);
    }

    test::TempFolder folder;
    // Members are set up in declaration order: the folder, then `cacheRoot` inside it, then the
    // cache built on that root.
    QString cacheRoot = folder.file(QStringLiteral("thumbnails"));
    FreedesktopThumbnails cache{cacheRoot};
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
};

TEST_F(ThumbnailSharedCacheTest, ADecodedPictureIsStoredAndServesTheNextLoadWithoutItsFile)
{
    const QString path = folder.write(QStringLiteral("plain.jpg"), encodeJpeg(flatScene(320, 240, Qt::red)));

    const auto first = load(path);
    EXPECT_EQ(first->source(), ThumbnailSource::Decoded);
    EXPECT_TRUE(first->sharedCacheStore().ok()) << first->sharedCacheStore().error().toStdString();
    EXPECT_EQ(first->size(), QSize(80, 60));
    // Shown at 80 × 60 but stored at 128 × 96: 320 × 240 scaled so its long side is 128.
    EXPECT_EQ(cached(path).size(), QSize(128, 96));
    EXPECT_EQ(cornerColours(cached(path)), "red red red red");

    // Bytes that no longer decode, under the same modification time: only the cache can show it.
    rewrite(path, "no picture any more", 0);
    const auto second = load(path);
    EXPECT_EQ(second->source(), ThumbnailSource::SharedCache);
    EXPECT_EQ(second->size(), QSize(80, 60));
    // Served from the cache, the full size is the cached PNG's 128 × 96, not the original 320 ×
    // 240.
    EXPECT_EQ(second->fullSize(), QSize(128, 96));
    EXPECT_EQ(second->orientation(), 1);
    EXPECT_EQ(cornerColours(toQImage(second->pixels())), "red red red red");
}

TEST_F(ThumbnailSharedCacheTest, AThumbnailOfAnEarlierVersionIsReplaced)
{
    const QString path = folder.write(QStringLiteral("changed.jpg"), encodeJpeg(flatScene(320, 240, Qt::red)));
    load(path);

    // Moving the time 100 seconds forward makes the cached entry stale.
    rewrite(path, encodeJpeg(flatScene(320, 240, Qt::blue)), 100);
    const auto changed = load(path);

    EXPECT_EQ(changed->source(), ThumbnailSource::Decoded);
    EXPECT_EQ(cornerColours(toQImage(changed->pixels())), "blue blue blue blue");
    const QImage replaced = cached(path);
    EXPECT_EQ(cornerColours(replaced), "blue blue blue blue");
    // The entry records the file's modification time in whole seconds.
    EXPECT_EQ(replaced.text(QStringLiteral("Thumb::MTime")),
              QString::number(QFileInfo(path).lastModified().toSecsSinceEpoch()));
}

TEST_F(ThumbnailSharedCacheTest, AStoredThumbnailStandsUpright)
{
    // Stored a quarter turn the other way, with the flag that turns it back.
    const QImage turned = leftRightScene(300, 200).transformed(QTransform().rotate(270));
    const QString path = folder.write(QStringLiteral("turned.jpg"), test::withOrientation(encodeJpeg(turned), 6));

    const auto first = load(path);
    EXPECT_EQ(first->size(), QSize(80, 53));
    EXPECT_EQ(cornerColours(toQImage(first->pixels())), "red blue red blue");
    EXPECT_EQ(cached(path).size(), QSize(128, 85));
    EXPECT_EQ(cornerColours(cached(path)), "red blue red blue");

    const auto second = load(path);
    EXPECT_EQ(second->source(), ThumbnailSource::SharedCache);
    // The upright cache entry is not turned a second time.
    EXPECT_EQ(cornerColours(toQImage(second->pixels())), "red blue red blue");
}

TEST_F(ThumbnailSharedCacheTest, TheCacheIsLeftAloneWhenItCannotServe)
{
    const QString plain = folder.write(QStringLiteral("plain.jpg"), encodeJpeg(flatScene(320, 240, Qt::red)));
    const QString thumbnailed = folder.write(QStringLiteral("thumbnailed.jpg"),
                                             test::withSegmentAfterStart(encodeJpeg(flatScene(320, 240, Qt::red)),
                                                                         exifWithThumbnail()));
    // Not a picture, so a placeholder is shown.
    const QString audio = folder.write(QStringLiteral("sound.mp3"), "ID3");

    struct Case {
        const char* what;
        QString path;
        bool honoursOrientation;
    };
    const Case cases[] = {
        {"a picture with its own thumbnail", thumbnailed, true},
        {"a picture shown as stored, turned or not", plain, false},
        {"an audio file's placeholder", audio, true},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        load(example.path, {80, 80}, example.honoursOrientation);
        EXPECT_TRUE(cacheFiles().isEmpty());
    }

    // Nor is a thumbnail found there used for them.
    ASSERT_TRUE(cache.store(thumbnailed, flatScene(128, 96, Qt::blue), ThumbnailSize::Normal).ok());
    const auto own = load(thumbnailed);
    EXPECT_EQ(own->source(), ThumbnailSource::Embedded);
    EXPECT_EQ(cornerColours(toQImage(own->pixels())), "green green green green");
}

TEST_F(ThumbnailSharedCacheTest, WithoutACacheNothingIsWritten)
{
    const QString path = folder.write(QStringLiteral("plain.jpg"), encodeJpeg(flatScene(320, 240, Qt::red)));
    ThumbnailPicture picture;
    picture.setBox({80, 80});
    picture.setSharedCache(nullptr);
    ASSERT_TRUE(picture.load(path, formats));
    EXPECT_EQ(picture.source(), ThumbnailSource::Decoded);
    // The cache root is never created.
    EXPECT_FALSE(QFileInfo::exists(cacheRoot));
}

TEST_F(ThumbnailSharedCacheTest, ABoxLargerThanTheCachedThumbnailsDecodesThePicture)
{
    const QString path = folder.write(QStringLiteral("plain.jpg"), encodeJpeg(flatScene(320, 240, Qt::red)));
    // 128 × 96 is smaller than a 200 × 200 box can show.
    ASSERT_TRUE(cache.store(path, flatScene(128, 96, Qt::blue), ThumbnailSize::Normal).ok());

    const auto large = load(path, {200, 200});

    EXPECT_EQ(large->source(), ThumbnailSource::Decoded);
    EXPECT_EQ(large->size(), QSize(200, 150));
    EXPECT_EQ(cornerColours(toQImage(large->pixels())), "red red red red");
    // The decoded red picture also replaces the blue entry.
    EXPECT_EQ(cornerColours(cached(path)), "red red red red");
}

TEST_F(ThumbnailSharedCacheTest, AFailedStoreIsReportedAndThePictureStillShows)
{
    // A file where the cache folder belongs: nothing can be written into it.
    folder.write(QStringLiteral("thumbnails"), "in the way");
    const QString path = folder.write(QStringLiteral("plain.jpg"), encodeJpeg(flatScene(320, 240, Qt::red)));

    const auto picture = load(path);

    EXPECT_EQ(picture->size(), QSize(80, 60));
    EXPECT_FALSE(picture->sharedCacheStore().ok());
    EXPECT_TRUE(picture->sharedCacheStore().error().contains(cacheRoot));
}

} // namespace
} // namespace glimmora
