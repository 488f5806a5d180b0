#pragma once

#include "FolderWalker.h"
#include "PictureExtensions.h"

#include "core/WorkerThread.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringView>

#include <chrono>
#include <mutex>
#include <optional>

namespace glimmora {

// What a walk of a folder tree has counted so far. Sizes are in whole kilobytes per file.
struct FolderCounters {
    qint64 pictures = 0;
    qint64 pictureKilobytes = 0;
    qint64 otherObjects = 0;
    qint64 otherKilobytes = 0;
    qint64 folders = 0;
};

// The whole kilobytes a file of this size counts for, rounded to the nearest.
qint64 roundedKilobytes(qint64 bytes);

// The size and free space of the file system that holds a folder. A folder whose file system
// cannot be asked gives 0 for both.
struct DriveFigures {
    QString drive;  // the mount point
    qint64 totalKilobytes = 0;
    qint64 freeKilobytes = 0;
};

DriveFigures driveFigures(const QString& folder);

// The angle of the free sector of the drive pie in radians, counted from the 3 o'clock radius;
// the used sector is the rest of the circle. None for a drive of no size, which has no pie.
std::optional<double> freeSectorSweep(const DriveFigures& drive);

// The labels of the folder properties: the dialog shows them and the copied text repeats them.
struct PropertyLabels {
    static constexpr QStringView size = u"Size:";
    static constexpr QStringView free = u"Free:";
    static constexpr QStringView pictures = u"Pictures:";
    static constexpr QStringView averagePictureSize = u"Average picture size:";
    static constexpr QStringView otherObjects = u"Other objects:";
    static constexpr QStringView folders = u"Folders:";
};

// The values of the folder properties as they are shown.
struct FolderPropertiesTexts {
    QString driveHeading;  // "Drive /home"
    QString driveSize;
    QString driveFree;
    QString folder;
    QString pictures;
    QString pictureSize;
    QString averagePictureSize;  // empty while there are no pictures
    QString otherObjects;
    QString otherSize;
    QString folders;
};

FolderPropertiesTexts folderPropertiesTexts(const DriveFigures& drive, const QString& folder,
                                            const FolderCounters& counters, const QLocale& locale = QLocale());

// The folder properties as the plain text the Copy button puts on the clipboard.
QString folderPropertiesCopyText(const FolderPropertiesTexts& texts);

// Counts the pictures, other files and subfolders of a folder tree on a thread of its own.
// Its signals are emitted on the thread the object lives on, and never once a stop was requested:
// an owner that stops the worker before it goes hears nothing more from it.
class FolderStatisticsWorker : public QObject, public WorkerThread, private FolderWalker {
    Q_OBJECT

public:
    FolderStatisticsWorker(QString folder, PictureExtensions extensions, QObject* parent = nullptr);
    ~FolderStatisticsWorker() override;

    // A consistent snapshot; safe from any thread at any time.
    FolderCounters counters() const;

signals:
    // The walk entered another folder. Reports closer together than a twentieth of a second are
    // left out, so that a large tree does not flood the receiver.
    void progressed();
    // The walk is complete; the counters hold the totals.
    void walkEnded();

private:
    void work() override;
    bool keepGoing() override;
    void onFolder(const QString& subfolder, const FolderEntry& entry) override;
    void onFile(const QString& path, const FolderEntry& entry) override;

    void reportProgress();
    // Runs the signal on the object's thread, unless a stop was requested meanwhile.
    void deliver(void (FolderStatisticsWorker::*signal)());

    const QString folder_;
    const PictureExtensions extensions_;

    mutable std::mutex countersMutex_;
    FolderCounters counters_;

    // Touched by the worker's thread only.
    std::optional<std::chrono::steady_clock::time_point> lastReport_;
};

} // namespace glimmora
