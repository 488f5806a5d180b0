#pragma once

#include <QByteArray>
#include <QString>

namespace glimmora {

// Whether a mounted volume is one the user keeps files on (a disk, a partition, a memory card, a
// network share) rather than a file system of the system's own (proc, sysfs, tmpfs under /run,
// the squashfs images of snaps, container layers).
bool isBrowsableVolume(const QString& rootPath, const QByteArray& fileSystemType);

} // namespace glimmora
