/*
 * Tests the folder properties figures. A FolderStatisticsWorker walks a whole tree, counting
 * pictures, other files and folders, with sizes in rounded kilobytes. It reports progress and
 * announces the end of the walk by signal. Separate functions turn those counters and the drive
 * figures into display texts, a clipboard text and the angle of the free-space pie sector. The
 * walk tests run the worker, then deliver its posted signals before reading the results.
 */
#include "catalogue/FolderStatistics.h"

#include "support/CatalogueFixture.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>

#include <gtest/gtest.h>

#include <numbers>

namespace glimmora {
namespace {

using test::TempFolder;

// A real JPEG picture, padded after its end to exactly this many bytes.
QByteArray jpegOfSize(qsizetype bytes)
{
    // A valid picture gives a real picture file; the padding only sets its size.
    QByteArray jpeg = test::plainJpeg();
    jpeg.resize(bytes, '\0');
    return jpeg;
}

struct WalkResult {
    FolderCounters counters;
    bool ended = false;
};

// Runs a whole walk and lets its reports arrive.
WalkResult walkToTheEnd(const QString& folder)
{
    FolderStatisticsWorker worker(folder, test::jpegExtensions());
    WalkResult result;
    QObject::connect(&worker, &FolderStatisticsWorker::walkEnded, [&result] { result.ended = true; });
    worker.start();
    worker.waitUntilFinished(-1);
    // Signals from the worker arrive as posted events. Sending them here runs the walkEnded
    // handler before the result is read.
    QCoreApplication::sendPostedEvents();
    result.counters = worker.counters();
    return result;
}

TEST(FolderStatistics, CountsPicturesOtherFilesAndFoldersOfTheWholeTree)
{
    TempFolder folder;
    folder.write(QStringLiteral("a.jpg"), jpegOfSize(1536));
    folder.write(QStringLiteral("sub/b.JPG"), jpegOfSize(2048));
    folder.write(QStringLiteral("notes.txt"), QByteArray(600, 'n'));
    // The ".original" backup does not count as a picture but as one of the other objects.
    folder.write(QStringLiteral("sub/deeper/a.jpg.original"), QByteArray(3000, 'o'));
    folder.makeFolder(QStringLiteral("empty"));

    const WalkResult result = walkToTheEnd(folder.path());
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.counters.pictures, 2);
    // Each picture rounds separately: 1536 bytes gives (1536 + 512) / 1024 = 2, and 2048 bytes
    // gives 2, so 4 in all.
    EXPECT_EQ(result.counters.pictureKilobytes, 4);
    EXPECT_EQ(result.counters.otherObjects, 2);
    // 600 bytes rounds to 1 KB and 3000 bytes to 3 KB.
    EXPECT_EQ(result.counters.otherKilobytes, 1 + 3);
    // sub, sub/deeper and empty are counted; the walked folder itself is not.
    EXPECT_EQ(result.counters.folders, 3);

    const FolderPropertiesTexts texts = folderPropertiesTexts({}, folder.path(), result.counters, QLocale::c());
    EXPECT_EQ(texts.pictures, QStringLiteral("2"));
    EXPECT_EQ(texts.pictureSize, QStringLiteral("4 KB"));
    // 4 KB over 2 pictures gives the 2 KB average.
    EXPECT_EQ(texts.averagePictureSize, QStringLiteral("2 KB"));
}

TEST(FolderStatistics, FilesCountTheirWholeSizeInRoundedKilobytes)
{
    const qint64 fourGibibytes = qint64(1) << 32;
    const struct {
        qint64 bytes;
        qint64 kilobytes;
    } cases[] = {
        {0, 0}, {511, 0}, {512, 1}, {1536, 2}, {2048, 2}, {fourGibibytes + 1536, 4194306},
    };
    // 2^32 bytes is 4194304 KB, and the extra 1536 bytes round to 2 more. That total needs 64-bit
    // arithmetic.
    for (const auto& c : cases)
        EXPECT_EQ(roundedKilobytes(c.bytes), c.kilobytes) << c.bytes;

    // A file beyond 4 GiB, made sparse, so that it costs no disk space.
    TempFolder folder;
    QFile large(folder.write(QStringLiteral("large.jpg")));
    // Resizing makes the file without writing its bytes. A file system that refuses such a size
    // skips the test rather than failing it.
    if (!large.resize(fourGibibytes + 1536))
        GTEST_SKIP() << "the file system holds no file of this size";
    EXPECT_EQ(walkToTheEnd(folder.path()).counters.pictureKilobytes, 4194306);
}

TEST(FolderStatistics, AStoppedWalkEndsWithoutReportingAgain)
{
    // Many files to look at in each folder, so that the walk is still busy when its first report
    // arrives. (Files, not folders: they cost little to make and to remove.)
    TempFolder folder;
    // 60 folders of 300 files each, 18000 files in all.
    constexpr int folders = 60;
    for (int subfolder = 0; subfolder < folders; ++subfolder) {
        for (int file = 0; file < 300; ++file)
            folder.write(QStringLiteral("%1/%2.jpg").arg(subfolder).arg(file));
    }

    FolderStatisticsWorker worker(folder.path(), test::jpegExtensions());
    int reports = 0;
    bool ended = false;
    QEventLoop loop;
    QObject::connect(&worker, &FolderStatisticsWorker::progressed, [&] {
        ++reports;
        // Stops from the first report and leaves the loop. The checks below show that no further
        // report and no walkEnded follow.
        worker.requestStop();
        loop.quit();
    });
    QObject::connect(&worker, &FolderStatisticsWorker::walkEnded, [&] {
        ended = true;
        loop.quit();
    });
    worker.start();
    loop.exec();
    worker.waitUntilFinished(-1);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(ended);
    EXPECT_GT(worker.counters().folders, 0);
    // The walk stopped partway, so some folders were counted but not all of them.
    EXPECT_LT(worker.counters().folders, folders);
}

TEST(FolderStatistics, CopiedTextOfAFolderWithoutPicturesHasAnEmptyAverage)
{
    FolderCounters counters;
    counters.otherObjects = 1;
    counters.otherKilobytes = 1;
    const FolderPropertiesTexts texts =
        folderPropertiesTexts({QStringLiteral("/mnt"), 2048, 1024}, QStringLiteral("/mnt/docs/"), counters, QLocale::c());
    // The drive figures are in kilobytes: 2048 and 1024 are written as 2.0 MB and 1.0 MB. Lines
    // end in CRLF, and the average is left blank with no pictures.
    EXPECT_EQ(folderPropertiesCopyText(texts),
              QStringLiteral("[Drive /mnt]\r\n"
                             "Size: 2.0 MB\r\n"
                             "Free: 1.0 MB\r\n"
                             "\r\n"
                             "[/mnt/docs/]\r\n"
                             "Pictures: 0    Average picture size: \r\n"
                             "Size: 0 KB\r\n"
                             "\r\n"
                             "Other objects: 1\r\n"
                             "Size: 1 KB\r\n"
                             "\r\n"
                             "Folders: 0\r\n"));
}

TEST(FolderStatistics, FreeSectorOfThePieGrowsWithTheFreeSpace)
{
    // Every expected sweep carries this same allowance on top of 2π × free / total, even with no
    // free space: 25 of 100 gives π/2 plus it.
    constexpr double allowance = 0.0031415926535897903;
    const struct {
        qint64 total;
        qint64 free;
        double sweep;
    } cases[] = {
        {100, 0, allowance},
        {100, 25, std::numbers::pi / 2 + allowance},
        {100, 100, 2 * std::numbers::pi + allowance},
    };
    for (const auto& c : cases) {
        const std::optional<double> sweep = freeSectorSweep({QString(), c.total, c.free});
        ASSERT_TRUE(sweep) << c.free;
        EXPECT_DOUBLE_EQ(*sweep, c.sweep) << c.free;
    }
    // A drive whose total is zero gives no sweep at all.
    EXPECT_FALSE(freeSectorSweep({QString(), 0, 0}));
}

TEST(FolderStatistics, DriveFiguresComeFromTheFileSystemOfTheFolder)
{
    TempFolder folder;
    const DriveFigures drive = driveFigures(folder.path());
    EXPECT_FALSE(drive.drive.isEmpty());
    EXPECT_GT(drive.totalKilobytes, 0);
    EXPECT_LE(drive.freeKilobytes, drive.totalKilobytes);

    const DriveFigures missing = driveFigures(folder.file(QStringLiteral("missing/folder")));
    // A folder that does not exist gives zero drive figures.
    EXPECT_EQ(missing.totalKilobytes, 0);
    EXPECT_EQ(missing.freeKilobytes, 0);
}

} // namespace
} // namespace glimmora
