/*
 * Builds the top-level roots of the folder tree: three standard user locations, the file system
 * root, then each mounted volume that isBrowsableVolume accepts. Every candidate goes through
 * addOnce, so call order decides which title and icon a path reached twice keeps: the first one
 * added wins.
 */
#include "FolderRoots.h"

#include "catalogue/BrowsableVolume.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace glimmora {
namespace {

void addOnce(QList<FolderRoot>& roots, const FolderRoot& root)
{
    const bool known = std::any_of(roots.cbegin(), roots.cend(),
                                   [&root](const FolderRoot& other) { return other.path == root.path; });
    // A standard location that is empty, missing or not a folder is dropped here, so callers need
    // not check.
    if (!known && !root.path.isEmpty() && QFileInfo(root.path).isDir())
        roots.append(root);
}

void addStandardLocation(QList<FolderRoot>& roots, QStandardPaths::StandardLocation location, FolderIcon icon)
{
    const QString path = QDir::cleanPath(QStandardPaths::writableLocation(location));
    addOnce(roots, {QDir(path).dirName(), path, icon});
}

QString volumeTitle(const QStorageInfo& volume, const QString& path)
{
    const QString name = volume.displayName();
    // Falls back to the folder's own name when the volume reports no name or only its mount path,
    // so "/media/disk" shows as "disk".
    return name.isEmpty() || name == volume.rootPath() ? QDir(path).dirName() : name;
}

} // namespace

QList<FolderRoot> standardFolderRoots()
{
    QList<FolderRoot> roots;
    addStandardLocation(roots, QStandardPaths::HomeLocation, FolderIcon::Home);
    addStandardLocation(roots, QStandardPaths::DesktopLocation, FolderIcon::Folder);
    addStandardLocation(roots, QStandardPaths::PicturesLocation, FolderIcon::Folder);
    addOnce(roots, {QStringLiteral("/"), QStringLiteral("/"), FolderIcon::Drive});
    // Cleaned paths compare equal to the "/" added above, so the root volume is not listed twice.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString path = QDir::cleanPath(volume.rootPath());
        if (volume.isValid() && isBrowsableVolume(path, volume.fileSystemType()))
            addOnce(roots, {volumeTitle(volume, path), path, FolderIcon::Drive});
    }
    return roots;
}

} // namespace glimmora
