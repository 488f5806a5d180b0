/*
 * Decides in two stages whether a mount holds the user's files. First, its file-system type
 * excludes kernel and system file systems outright. Then its mount point excludes system folders
 * unless the mount lies under a media folder.
 */
#include "BrowsableVolume.h"

#include <QStringList>

#include <algorithm>

namespace glimmora {
namespace {

bool isSystemFileSystem(const QByteArray& type)
{
    static const QList<QByteArray> systemTypes{
        "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts",
        "devtmpfs", "efivarfs", "fusectl", "hugetlbfs", "mqueue", "nsfs", "overlay", "proc",
        "pstore", "ramfs", "rpc_pipefs", "securityfs", "squashfs", "sysfs", "tmpfs", "tracefs",
        "fuse.portal", "fuse.gvfsd-fuse", "fuse.snapfuse"};
    return systemTypes.contains(type);
}

// Where removable media and the user's own mounts appear, even under a system folder.
bool isMediaFolder(const QString& rootPath)
{
    static const QStringList mediaFolders{QStringLiteral("/media/"), QStringLiteral("/mnt/"),
                                          QStringLiteral("/run/media/")};
    return std::any_of(mediaFolders.cbegin(), mediaFolders.cend(),
                       [&rootPath](const QString& folder) { return rootPath.startsWith(folder); });
}

bool isInsideSystemFolder(const QString& rootPath)
{
    static const QStringList systemFolders{
        QStringLiteral("/boot"), QStringLiteral("/dev"),  QStringLiteral("/etc"), QStringLiteral("/proc"),
        QStringLiteral("/run"),  QStringLiteral("/snap"), QStringLiteral("/sys"), QStringLiteral("/var/lib"),
        QStringLiteral("/var/snap")};
    return std::any_of(systemFolders.cbegin(), systemFolders.cend(), [&rootPath](const QString& folder) {
        // Only whole components match: "/run" and "/run/user" are inside, but "/runner" is not.
        return rootPath == folder || rootPath.startsWith(folder + u'/');
    });
}

} // namespace

bool isBrowsableVolume(const QString& rootPath, const QByteArray& fileSystemType)
{
    if (isSystemFileSystem(fileSystemType))
        return false;
    // Media folders take precedence over system folders, so "/run/media/me/CARD" stays browsable
    // while "/var/lib/docker" does not. The media prefixes include the trailing slash, so "/media"
    // itself is judged only against the system folders.
    return isMediaFolder(rootPath) || !isInsideSystemFolder(rootPath);
}

} // namespace glimmora
