/*
 * Exercises FreedesktopThumbnails, a thumbnail cache under a given root with separate normal and
 * large folders. store writes a PNG named by the hex MD5 digest of the picture's file URI, with
 * text keys for that URI, the modification time in seconds and the file size; files get mode 0600
 * and folders 0700. find returns the thumbnail only while its URI and time keys still match the
 * picture. Further tests cover percent-encoding of URIs, shrinking into each size's box, errors
 * reported when the cache path is blocked, refusal to thumbnail files inside the cache, and the
 * setting that switches the shared cache off.
 */
#include "imaging/thumbnails/FreedesktopThumbnails.h"

#include "core/SettingsStore.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <vector>

namespace glimmora {
namespace {

// A picture whose every pixel differs from its neighbours, so that a changed pixel shows.
QImage gradient(int width, int height)
{
    // Red rises with x, green with y and blue cycles with x + y, so any scaled or altered
    // thumbnail compares unequal; for width 100, x = 50 gives red 50 × 255 / 100 = 127.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) % 256));
    }
    return picture;
}

int permissionBits(const QString& path)
{
    struct stat status {};
    // Returns only the permission bits, such as 0600, or -1 when stat fails, so a missing file
    // never matches an expected mode.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

QString digestFileName(const QByteArray& uri)
{
    // The hex MD5 of the URI bytes plus .png: the file name the cache must use inside its size
    // folder.
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) + QStringLiteral(".png");
}

qint64 modificationSeconds(const QString& path)
{
    // Whole seconds since the epoch, the form the Thumb::MTime key holds.
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

void moveModificationTime(const QString& path, qint64 seconds)
{
    QFile file(path);
    // Shifts the current time instead of setting an absolute one, so the new time surely differs
    // from the recorded one; setFileTime needs the file open.
    const QDateTime moved = QFileInfo(path).lastModified().addSecs(seconds);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(moved, QFileDevice::FileModificationTime));
}

// A thumbnail as another program writes it: a PNG with whatever text keys it chose.
void writeForeignThumbnail(const QString& target, const QList<std::pair<QString, QString>>& texts)
{
    // Creates the size folder first, since the foreign thumbnail may be the first file in it.
    QDir().mkpath(QFileInfo(target).path());
    QImage thumbnail = gradient(40, 30);
    for (const auto& [key, value] : texts)
        thumbnail.setText(key, value);
    ASSERT_TRUE(thumbnail.save(target, "png"));
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // Collects files at every depth and sorts them, so two listings compare equal whatever order
    // the directory returns.
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.next();
    files.sort();
    return files;
}

class FreedesktopThumbnailsTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // Members initialise in declaration order, so folder exists before cacheRoot, cache and
    // picture are derived from it.
    QString cacheRoot = folder.file(QStringLiteral("thumbnails"));
    FreedesktopThumbnails cache{cacheRoot};
    // A real JPEG on disk, whose time and size feed the thumbnail's text keys.
    QString picture = folder.write(QStringLiteral("IMG_0001.JPG"), test::plainJpeg());
};

TEST_F(FreedesktopThumbnailsTest, StoredThumbnailIsFoundUnderTheDigestOfItsUri)
{
    const QImage thumbnail = gradient(100, 60);

    const Outcome stored = cache.store(picture, thumbnail, ThumbnailSize::Normal);

    ASSERT_TRUE(stored.ok()) << stored.error().toStdString();
    const QByteArray uri = "file://" + picture.toUtf8();
    const QString file = cacheRoot + QStringLiteral("/normal/") + digestFileName(uri);
    EXPECT_EQ(cache.thumbnailPath(picture, ThumbnailSize::Normal), file);

    QImage written;
    ASSERT_TRUE(written.load(file, "png"));
    EXPECT_EQ(written.text(QStringLiteral("Thumb::URI")), QString::fromLatin1(uri));
    EXPECT_EQ(written.text(QStringLiteral("Thumb::MTime")), QString::number(modificationSeconds(picture)));
    EXPECT_EQ(written.text(QStringLiteral("Thumb::Size")), QString::number(QFileInfo(picture).size()));
    // The thumbnail is private to its owner, and both the root and the size folder are 0700.
    EXPECT_EQ(permissionBits(file), 0600);
    EXPECT_EQ(permissionBits(cacheRoot), 0700);
    EXPECT_EQ(permissionBits(cacheRoot + QStringLiteral("/normal")), 0700);

    const std::optional<QImage> found = cache.find(picture, ThumbnailSize::Normal);
    ASSERT_TRUE(found.has_value());
    // Converted first because the PNG may load in another pixel format; 100 × 60 fits the normal
    // box, so no shrinking changes the pixels.
    EXPECT_EQ(found->convertToFormat(QImage::Format_RGB32), thumbnail);
    // Each size has its own folder, so a normal thumbnail never answers a large request.
    EXPECT_FALSE(cache.find(picture, ThumbnailSize::Large).has_value());
}

TEST_F(FreedesktopThumbnailsTest, ThumbnailOfAnEarlierVersionIsIgnoredUntilStoredAgain)
{
    ASSERT_TRUE(cache.store(picture, gradient(100, 60), ThumbnailSize::Large).ok());

    // Ten seconds later the stored MTime no longer matches, so find misses until store rewrites
    // the thumbnail with the new time.
    moveModificationTime(picture, 10);

    EXPECT_FALSE(cache.find(picture, ThumbnailSize::Large).has_value());
    ASSERT_TRUE(cache.store(picture, gradient(100, 60), ThumbnailSize::Large).ok());
    EXPECT_TRUE(cache.find(picture, ThumbnailSize::Large).has_value());
}

TEST_F(FreedesktopThumbnailsTest, ThumbnailOfAnotherProgramIsUsedWhenUriAndTimeMatch)
{
    const QString uri = QString::fromLatin1(FreedesktopThumbnails::fileUri(picture));
    const QString time = QString::number(modificationSeconds(picture));
    const QString uriKey = QStringLiteral("Thumb::URI");
    const QString timeKey = QStringLiteral("Thumb::MTime");
    struct Case {
        const char* what;
        QList<std::pair<QString, QString>> texts;
        bool used;
    };
    const std::vector<Case> cases = {
        {"both match", {{uriKey, uri}, {timeKey, time}}, true},
        {"another file's URI", {{uriKey, uri + QStringLiteral("x")}, {timeKey, time}}, false},
        {"no URI", {{timeKey, time}}, false},
        {"a time a second later", {{uriKey, uri}, {timeKey, QString::number(time.toLongLong() + 1)}}, false},
        {"a time that is no number", {{uriKey, uri}, {timeKey, QStringLiteral("yesterday")}}, false},
        {"no time", {{uriKey, uri}}, false},
    };
    // Each case overwrites the same thumbnail path, so no earlier case lingers; only an exact URI
    // and the same whole number of seconds make find use the file.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        writeForeignThumbnail(cache.thumbnailPath(picture, ThumbnailSize::Normal), test.texts);

        EXPECT_EQ(cache.find(picture, ThumbnailSize::Normal).has_value(), test.used);
    }
}

TEST_F(FreedesktopThumbnailsTest, PathWithSpacesAndNonAsciiLettersIsPercentEncoded)
{
    const QString named = folder.write(QStringLiteral("my pictures/caf\u00e9 1.jpg"), test::plainJpeg());

    ASSERT_TRUE(cache.store(named, gradient(50, 50), ThumbnailSize::Normal).ok());

    // The space becomes %20 and é becomes its UTF-8 bytes %C3%A9, while slashes stay; the file
    // name is the digest of this encoded URI, not of the raw path.
    const QByteArray uri = "file://" + folder.path().toUtf8() + "my%20pictures/caf%C3%A9%201.jpg";
    EXPECT_EQ(FreedesktopThumbnails::fileUri(named), uri);
    QImage written;
    ASSERT_TRUE(written.load(cacheRoot + QStringLiteral("/normal/") + digestFileName(uri), "png"));
    EXPECT_EQ(written.text(QStringLiteral("Thumb::URI")), QString::fromLatin1(uri));
    EXPECT_TRUE(cache.find(named, ThumbnailSize::Normal).has_value());
}

TEST_F(FreedesktopThumbnailsTest, LargerThumbnailsShrinkIntoTheBoxOfTheirSize)
{
    struct Case {
        QSize given;
        ThumbnailSize size;
        QSize stored;
    };
    // 300 × 150 into the normal box of 128 scales by 128/300 to 128 × 64, and 150 × 300 into the
    // large box of 256 gives 128 × 256. Pictures already within the box keep their size, 128 × 128
    // included. 1000 × 2 shrinks to 128 × 1, since 2 × 128 / 1000 would fall below one row.
    const std::vector<Case> cases = {
        {{300, 150}, ThumbnailSize::Normal, {128, 64}},
        {{150, 300}, ThumbnailSize::Large, {128, 256}},
        {{100, 60}, ThumbnailSize::Normal, {100, 60}},
        {{128, 128}, ThumbnailSize::Normal, {128, 128}},
        {{1000, 2}, ThumbnailSize::Normal, {128, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.given.width() << "x" << test.given.height() << " into "
                                        << (test.size == ThumbnailSize::Normal ? "normal" : "large"));
        // Every round stores for the same picture, replacing the previous round's thumbnail.
        ASSERT_TRUE(cache.store(picture, gradient(test.given.width(), test.given.height()), test.size).ok());

        const std::optional<QImage> found = cache.find(picture, test.size);

        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->size(), test.stored);
    }
}

// Each obstacle stops any user, the owner of every file included.
TEST_F(FreedesktopThumbnailsTest, StoringReportsWhyTheCacheCouldNotBeWritten)
{
    struct Case {
        const char* what;
        std::function<QString()> prepareCacheRoot;
    };
    // Each lambda prepares a root and returns it: a file where the root belongs, a file where
    // normal/ belongs, or a folder at the exact thumbnail path; store must fail with a message in
    // each case and leave find empty.
    const std::vector<Case> cases = {
        {"a file stands where the cache folder belongs",
         [this] { return folder.write(QStringLiteral("in the way")) + QStringLiteral("/thumbnails"); }},
        {"a file stands where the size folder belongs",
         [this] {
             folder.write(QStringLiteral("blocked/normal"));
             return folder.file(QStringLiteral("blocked"));
         }},
        {"a folder has the thumbnail's name",
         [this] {
             const QString root = folder.file(QStringLiteral("taken"));
             // A throwaway cache on the same root is used only to learn the thumbnail's path,
             // which is then occupied by a folder.
             QDir().mkpath(FreedesktopThumbnails(root).thumbnailPath(picture, ThumbnailSize::Normal));
             return root;
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const FreedesktopThumbnails obstructed(test.prepareCacheRoot());

        const Outcome stored = obstructed.store(picture, gradient(100, 60), ThumbnailSize::Normal);

        EXPECT_FALSE(stored.ok());
        EXPECT_FALSE(stored.error().isEmpty());
        EXPECT_FALSE(obstructed.find(picture, ThumbnailSize::Normal).has_value());
    }
}

TEST_F(FreedesktopThumbnailsTest, FilesInsideTheCacheAreNotThumbnailed)
{
    // The file lies in the cache's large folder and is reached three ways: directly, through a
    // path with '..', and through a symbolic link outside the cache.
    const QString inside = folder.write(QStringLiteral("thumbnails/large/0123.png"), test::plainJpeg());
    folder.makeFolder(QStringLiteral("pictures"));
    ASSERT_TRUE(QFile::link(inside, folder.file(QStringLiteral("pictures/link.png"))));
    const QStringList before = filesUnder(cacheRoot);

    for (const QString& path : {inside, folder.file(QStringLiteral("pictures/../thumbnails/large/0123.png")),
                                folder.file(QStringLiteral("pictures/link.png"))}) {
        SCOPED_TRACE(path.toStdString());

        // Every form must be refused, so a check on the literal path alone would let the '..' and
        // link forms through.
        EXPECT_FALSE(cache.store(path, gradient(100, 60), ThumbnailSize::Normal).ok());
    }
    // An unchanged file list shows that a refused store wrote nothing, not even a partial file.
    EXPECT_EQ(filesUnder(cacheRoot), before);
}

TEST(FreedesktopThumbnailsSettingTest, SharedCacheIsUsedUnlessSwitchedOff)
{
    SettingsStore settings{ProgramFolders{}};
    // With no stored value the shared cache is on; writing false under UseSharedThumbnailCache
    // turns it off.
    EXPECT_TRUE(freedesktopThumbnailsEnabled(settings));

    settings.setBool(QStringLiteral("UseSharedThumbnailCache"), false, true);

    EXPECT_FALSE(freedesktopThumbnailsEnabled(settings));
}

} // namespace
} // namespace glimmora
