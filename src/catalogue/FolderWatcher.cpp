#include "FolderWatcher.h"

#include <QDir>
#include <QFileInfo>

namespace glimmora {
namespace {

// A burst is over after this long without a change: long enough to gather the events of one
// copy into one report, short enough that the user sees the change as it happens.
constexpr int quietMilliseconds = 300;
// A burst that goes on (a long copy) is still told this often, so that the view keeps up.
constexpr int longestWaitMilliseconds = 2000;

} // namespace

FolderWatcher::FolderWatcher(QObject* parent) : QObject(parent)
{
    quietTimer_.setSingleShot(true);
    quietTimer_.setInterval(quietMilliseconds);
    connect(&quietTimer_, &QTimer::timeout, this, &FolderWatcher::report);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::noteChange);
}

void FolderWatcher::watch(const QStringList& folders)
{
    QSet<QString> wanted;
    for (const QString& folder : folders) {
        if (!folder.isEmpty())
            wanted.insert(QDir::cleanPath(folder));
    }
    const QStringList current = watcher_.directories();
    QStringList leaving;
    for (const QString& folder : current) {
        if (!wanted.contains(folder))
            leaving.append(folder);
    }
    if (!leaving.isEmpty())
        watcher_.removePaths(leaving);
    QStringList coming;
    for (const QString& folder : std::as_const(wanted)) {
        if (!current.contains(folder) && QFileInfo(folder).isDir())
            coming.append(folder);
    }
    if (!coming.isEmpty())
        watcher_.addPaths(coming);
    folders_ = wanted;
    // Changes of folders no longer watched are of no interest.
    changed_.intersect(folders_);
}

void FolderWatcher::noteChange(const QString& folder)
{
    const QString path = QDir::cleanPath(folder);
    if (!folders_.contains(path))
        return;
    changed_.insert(path);
    if (!quietTimer_.isActive())
        burstStarted_.start();
    else if (burstStarted_.elapsed() >= longestWaitMilliseconds)
        return;
    quietTimer_.start();
}

void FolderWatcher::report()
{
    if (changed_.isEmpty())
        return;
    QStringList folders(changed_.cbegin(), changed_.cend());
    folders.sort();
    changed_.clear();
    // A folder removed and made again is watched anew.
    for (const QString& folder : std::as_const(folders)) {
        if (!watcher_.directories().contains(folder) && QFileInfo(folder).isDir())
            watcher_.addPath(folder);
    }
    emit foldersChanged(folders);
}

} // namespace glimmora
