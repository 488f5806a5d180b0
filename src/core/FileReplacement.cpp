#include "FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimmora {
namespace {

Outcome systemFailure(const QString& what, const QString& path)
{
    return Outcome::failure(QStringLiteral("%1 \"%2\": %3").arg(what, path, qt_error_string(errno)));
}

// The data must be on the disk before the rename makes it the picture.
bool flushToDisk(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

// The process's file-creation mask. Linux tells it in /proc without changing it; asking umask()
// itself means setting it for a moment, which other threads creating files would see, so that
// fallback sets the strictest mask meanwhile.
mode_t creationMask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    const mode_t mask = ::umask(0777);
    ::umask(mask);
    return mask;
}

// A new file gets the mode any program gives the files it creates (0666 less the mask), not the
// owner-only mode of the temporary file it was written as; a replaced one keeps its own.
bool giveModeOfTarget(const QString& newFile, const QString& target)
{
    struct stat existing {};
    mode_t mode = 0666 & ~creationMask();
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0)
        mode = existing.st_mode & 07777;
    else if (errno != ENOENT)
        return false;
    return ::chmod(QFile::encodeName(newFile).constData(), mode) == 0;
}

// The file's times to the nanosecond, as stat gives them.
bool copyTimes(const struct stat& from, const QString& to)
{
    const struct timespec times[2] = {from.st_atim, from.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(to).constData(), times, 0) == 0;
}

} // namespace

Outcome replaceFile(const QString& newFile, const QString& target)
{
    const auto fail = [&newFile](const Outcome& failure) {
        QFile::remove(newFile);
        return failure;
    };
    if (!giveModeOfTarget(newFile, target))
        return fail(systemFailure(QStringLiteral("Cannot set the permissions of"), newFile));
    if (!flushToDisk(newFile))
        return fail(systemFailure(QStringLiteral("Cannot write"), newFile));
    if (std::rename(QFile::encodeName(newFile).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(systemFailure(QStringLiteral("Cannot replace"), target));
    return Outcome::success();
}

Outcome writeReplacement(const QString& picture, const QByteArray& bytes, const std::optional<QDateTime>& lastWrite)
{
    QTemporaryFile replacement(picture + QStringLiteral(".XXXXXX.trans"));
    if (!replacement.open())
        return Outcome::failure(QStringLiteral("Cannot create a file beside \"%1\": %2").arg(picture, replacement.errorString()));
    if (replacement.write(bytes) != bytes.size() || !replacement.flush())
        return Outcome::failure(QStringLiteral("Cannot write \"%1\": %2").arg(replacement.fileName(), replacement.errorString()));
    if (lastWrite && !replacement.setFileTime(*lastWrite, QFileDevice::FileModificationTime))
        return Outcome::failure(QStringLiteral("Cannot set the time of \"%1\".").arg(replacement.fileName()));
    replacement.close();
    const Outcome replaced = replaceFile(replacement.fileName(), picture);
    if (replaced)
        replacement.setAutoRemove(false);
    return replaced;
}

QString originalBackupPath(const QString& picture) { return picture + QStringLiteral(".original"); }

bool isWriteProtected(const QString& path)
{
    const QFileInfo info(path);
    return !info.isFile() || !info.isWritable();
}

Outcome keepOriginal(const QString& picture)
{
    const QString backup = originalBackupPath(picture);
    if (QFileInfo::exists(backup))
        return Outcome::success();
    if (isWriteProtected(picture))
        return Outcome::failure(QStringLiteral("\"%1\" is write protected.").arg(picture));
    // Taken before the copy reads the picture, which may touch its access time.
    struct stat original {};
    if (::stat(QFile::encodeName(picture).constData(), &original) != 0)
        return systemFailure(QStringLiteral("Cannot read"), picture);
    QFile source(picture);
    if (!source.copy(backup))
        return Outcome::failure(source.errorString());
    // The backup is the picture as it was, down to its times and mode, so that restoring it
    // gives that file back.
    if (!copyTimes(original, backup) || ::chmod(QFile::encodeName(backup).constData(), original.st_mode & 07777) != 0) {
        const Outcome failure = systemFailure(QStringLiteral("Cannot keep the times and mode of"), picture);
        QFile::remove(backup);
        return failure;
    }
    return Outcome::success();
}

Outcome restoreOriginal(const QString& picture)
{
    const QString backup = originalBackupPath(picture);
    if (!QFileInfo::exists(backup))
        return Outcome::failure(QStringLiteral("There is no original of \"%1\".").arg(picture));
    // Renamed in one step; there is no second try of copying the backup over the picture,
    // since pictures are never rewritten in place.
    if (std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(picture).constData()) != 0)
        return systemFailure(QStringLiteral("Cannot restore"), picture);
    return Outcome::success();
}

} // namespace glimmora
