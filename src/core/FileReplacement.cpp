#include "FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

} // namespace

Outcome replaceFile(const QString& newFile, const QString& target)
{
    const auto fail = [&newFile](const Outcome& failure) {
        QFile::remove(newFile);
        return failure;
    };
    if (QFileInfo::exists(target) && !QFile::setPermissions(newFile, QFile::permissions(target)))
        return fail(Outcome::failure(QStringLiteral("Cannot set the permissions of \"%1\".").arg(newFile)));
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
    QFile source(picture);
    if (!source.copy(backup))
        return Outcome::failure(source.errorString());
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
