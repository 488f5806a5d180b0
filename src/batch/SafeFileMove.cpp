#include "SafeFileMove.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace glimmora {
namespace {

constexpr qint64 copyChunk = 1 << 20;

Outcome systemFailure(const QString& what, const QString& path, int error = errno)
{
    return Outcome::failure(QStringLiteral("%1 \"%2\": %3").arg(what, path, qt_error_string(error)));
}

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// File systems that know no atomic exclusive rename still give us an exclusive link.
bool noExclusiveRename(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

Outcome linkWithoutReplacing(const QString& from, const QString& to)
{
    if (::link(nativePath(from).constData(), nativePath(to).constData()) == 0) {
        if (::unlink(nativePath(from).constData()) == 0)
            return Outcome::success();
        const int error = errno;
        ::unlink(nativePath(to).constData());
        return systemFailure(QStringLiteral("Cannot remove"), from, error);
    }
    if (!noExclusiveRename(errno) && errno != EPERM)
        return systemFailure(QStringLiteral("Cannot move to"), to);
    // Neither an exclusive rename nor hard links (FAT memory cards behind some drivers): the
    // check and the rename are two steps here, the only place where a file appearing in
    // between could be replaced.
    if (QFileInfo::exists(to))
        return systemFailure(QStringLiteral("Cannot move to"), to, EEXIST);
    if (std::rename(nativePath(from).constData(), nativePath(to).constData()) != 0)
        return systemFailure(QStringLiteral("Cannot move to"), to);
    return Outcome::success();
}

// A rename is on the disk only once its folder is.
bool flushFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const int descriptor = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

Outcome copyContent(QFile& source, QTemporaryFile& copy)
{
    QByteArray chunk;
    while (!(chunk = source.read(copyChunk)).isEmpty()) {
        if (copy.write(chunk) != chunk.size())
            return Outcome::failure(QStringLiteral("Cannot write \"%1\": %2").arg(copy.fileName(), copy.errorString()));
    }
    if (source.error() != QFileDevice::NoError)
        return Outcome::failure(QStringLiteral("Cannot read \"%1\": %2").arg(source.fileName(), source.errorString()));
    if (!copy.flush() || ::fsync(copy.handle()) != 0)
        return systemFailure(QStringLiteral("Cannot write"), copy.fileName());
    return Outcome::success();
}

// 0 when the file was renamed, else the reason.
int renameInOneStep(const QString& from, const QString& to, ExistingTarget existing)
{
    const int renamed = existing == ExistingTarget::Replace
                            ? std::rename(nativePath(from).constData(), nativePath(to).constData())
                            : ::renameat2(AT_FDCWD, nativePath(from).constData(), AT_FDCWD,
                                          nativePath(to).constData(), RENAME_NOREPLACE);
    return renamed == 0 ? 0 : errno;
}

// A rename within one file system, whatever it supports.
Outcome renameWithin(const QString& from, const QString& to, ExistingTarget existing, int error)
{
    if (error == 0)
        return Outcome::success();
    if (existing == ExistingTarget::Keep && noExclusiveRename(error))
        return linkWithoutReplacing(from, to);
    return systemFailure(QStringLiteral("Cannot move to"), to, error);
}

} // namespace

Outcome renameWithoutReplacing(const QString& from, const QString& to)
{
    return renameWithin(from, to, ExistingTarget::Keep, renameInOneStep(from, to, ExistingTarget::Keep));
}

Outcome copyFile(const QString& from, const QString& to, ExistingTarget existing)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return Outcome::failure(QStringLiteral("Cannot read \"%1\": %2").arg(from, source.errorString()));
    if (existing == ExistingTarget::Keep && QFileInfo::exists(to))
        return systemFailure(QStringLiteral("Cannot copy to"), to, EEXIST);
    QTemporaryFile copy(to + QStringLiteral(".XXXXXX.tmp"));
    if (!copy.open())
        return Outcome::failure(QStringLiteral("Cannot create a file beside \"%1\": %2").arg(to, copy.errorString()));
    if (const Outcome copied = copyContent(source, copy); !copied)
        return copied;
    if (copy.size() != source.size())
        return Outcome::failure(QStringLiteral("The copy \"%1\" is incomplete.").arg(copy.fileName()));
    if (!copy.setFileTime(source.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime)
        || !copy.setPermissions(source.permissions()))
        return Outcome::failure(QStringLiteral("Cannot set the time and permissions of \"%1\".").arg(copy.fileName()));
    copy.close();
    const QString copyPath = copy.fileName();
    if (const Outcome placed = renameWithin(copyPath, to, existing, renameInOneStep(copyPath, to, existing)); !placed)
        return placed;
    copy.setAutoRemove(false);
    if (!flushFolderOf(to))
        return systemFailure(QStringLiteral("Cannot write"), QFileInfo(to).absolutePath());
    return Outcome::success();
}

Outcome moveFile(const QString& from, const QString& to, ExistingTarget existing)
{
    const int error = renameInOneStep(from, to, existing);
    if (error != EXDEV)
        return renameWithin(from, to, existing, error);
    // Across file systems the copy is whole on the disk before the source goes.
    if (const Outcome copied = copyFile(from, to, existing); !copied)
        return copied;
    if (!QFile::remove(from))
        return Outcome::failure(QStringLiteral("Cannot remove \"%1\".").arg(from));
    return Outcome::success();
}

} // namespace glimmora
