/*
 * Works out the folder properties dialog's figures: the drive's size and free space, the angle of
 * its pie's free sector, and the counts of a folder tree. These are formatted as texts and as the
 * copied text. FolderStatisticsWorker walks the tree on its own thread. It adds each file and
 * folder to counters behind a mutex, which the owner may read at any time. Its signals are posted
 * to the object's thread and dropped when a stop was requested before they run.
 */
#include "FolderStatistics.h"

#include "SizeText.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QStorageInfo>

#include <numbers>

namespace glimmora {
namespace {

constexpr int driveHeadingText = 33149;  // "Drive %s"

// Progress reports come at most this often.
constexpr std::chrono::milliseconds reportInterval(50);

// Added to the free sector's angle, so that a nearly full drive still shows a sliver of free space.
constexpr double freeSectorAllowance = 0.0031415926535897903;

} // namespace

// Half a kilobyte rounds up: 1535 bytes give 1 and 1536 give 2.
qint64 roundedKilobytes(qint64 bytes) { return (bytes + 512) / 1024; }

DriveFigures driveFigures(const QString& folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return {storage.rootPath(), 0, 0};
    // The drive figures are cut down, not rounded like roundedKilobytes: 2047 bytes give 1.
    return {storage.rootPath(), storage.bytesTotal() / 1024, storage.bytesAvailable() / 1024};
}

std::optional<double> freeSectorSweep(const DriveFigures& drive)
{
    if (drive.totalKilobytes <= 0)
        return std::nullopt;
    // 250 free of 1000 gives pi/2 plus the allowance; a drive with nothing free gets the allowance
    // alone.
    return 2 * std::numbers::pi * double(drive.freeKilobytes) / double(drive.totalKilobytes) + freeSectorAllowance;
}

FolderPropertiesTexts folderPropertiesTexts(const DriveFigures& drive, const QString& folder,
                                            const FolderCounters& counters, const QLocale& locale)
{
    FolderPropertiesTexts texts;
    texts.driveHeading = formatMessage(text(driveHeadingText), {drive.drive});
    texts.driveSize = sizeText(drive.totalKilobytes, locale);
    texts.driveFree = sizeText(drive.freeKilobytes, locale);
    texts.folder = folder;
    texts.pictures = locale.toString(counters.pictures);
    texts.pictureSize = sizeText(counters.pictureKilobytes, locale);
    // Integer division of the rounded total, so 10 KB over 3 pictures shows 3 KB; with no pictures
    // it is skipped, which also keeps it from dividing by zero.
    if (counters.pictures > 0)
        texts.averagePictureSize = sizeText(counters.pictureKilobytes / counters.pictures, locale);
    texts.otherObjects = locale.toString(counters.otherObjects);
    texts.otherSize = sizeText(counters.otherKilobytes, locale);
    texts.folders = locale.toString(counters.folders);
    return texts;
}

QString folderPropertiesCopyText(const FolderPropertiesTexts& texts)
{
    const auto line = [](QStringView label, const QString& value) { return label.toString() + u' ' + value; };
    const QString lineEnd = QStringLiteral("\r\n");
    // The picture count and the average size share one line, four spaces apart.
    return u'[' + texts.driveHeading + u']' + lineEnd
           + line(PropertyLabels::size, texts.driveSize) + lineEnd
           + line(PropertyLabels::free, texts.driveFree) + lineEnd + lineEnd
           + u'[' + texts.folder + u']' + lineEnd
           + line(PropertyLabels::pictures, texts.pictures) + QStringLiteral("    ")
           + line(PropertyLabels::averagePictureSize, texts.averagePictureSize) + lineEnd
           + line(PropertyLabels::size, texts.pictureSize) + lineEnd + lineEnd
           + line(PropertyLabels::otherObjects, texts.otherObjects) + lineEnd
           + line(PropertyLabels::size, texts.otherSize) + lineEnd + lineEnd
           + line(PropertyLabels::folders, texts.folders) + lineEnd;
}

FolderStatisticsWorker::FolderStatisticsWorker(QString folder, PictureExtensions extensions, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), extensions_(std::move(extensions))
{
}

FolderStatisticsWorker::~FolderStatisticsWorker()
{
    stopAndWait();
}

FolderCounters FolderStatisticsWorker::counters() const
{
    const std::lock_guard lock(countersMutex_);
    return counters_;
}

void FolderStatisticsWorker::work()
{
    walk(folder_, true);
    // A stopped walk ends without walkEnded.
    if (keepGoing())
        deliver(&FolderStatisticsWorker::walkEnded);
}

bool FolderStatisticsWorker::keepGoing() { return !isStopRequested(); }

void FolderStatisticsWorker::onFolder(const QString&, const FolderEntry&)
{
    {
        const std::lock_guard lock(countersMutex_);
        // The lock ends before reportProgress, so it is never held while a signal is posted.
        ++counters_.folders;
    }
    reportProgress();
}

void FolderStatisticsWorker::onFile(const QString&, const FolderEntry& entry)
{
    // Size and extension are worked out before locking, so the lock covers only the additions.
    const qint64 kilobytes = roundedKilobytes(entry.details().size());
    const bool picture = extensions_.hasPictureExtension(entry.name());
    const std::lock_guard lock(countersMutex_);
    if (picture) {
        ++counters_.pictures;
        counters_.pictureKilobytes += kilobytes;
    } else {
        ++counters_.otherObjects;
        counters_.otherKilobytes += kilobytes;
    }
}

void FolderStatisticsWorker::reportProgress()
{
    const auto now = std::chrono::steady_clock::now();
    // The first folder always reports. After that, reports come at most every 50 ms, and a dropped
    // report is not made up later. Files never report.
    if (lastReport_ && now - *lastReport_ < reportInterval)
        return;
    lastReport_ = now;
    deliver(&FolderStatisticsWorker::progressed);
}

void FolderStatisticsWorker::deliver(void (FolderStatisticsWorker::*signal)())
{
    QMetaObject::invokeMethod(
        this,
        [this, signal] {
            // The stop is checked when the queued call runs, so a stop requested after posting
            // still silences it.
            if (!isStopRequested())
                emit(this->*signal)();
        },
        Qt::QueuedConnection);
}

} // namespace glimmora
