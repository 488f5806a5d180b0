#include "SafeFileMove.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace glimmora {
namespace {

constexpr size_t copyBuffer = 1 << 20;

Outcome systemFailure(const QString& what, const QString& path, int error = errno)
{
    return Outcome::failure(QStringLiteral("%1 \"%2\": %3").arg(what, path, qt_error_string(error)));
}

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

enum class Flush { WhenReplacing, BeforePlacing };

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

// Copies in the kernel where it can (sharing the extents on file systems that allow it), else
// through a buffer.
Outcome copyContent(const QFile& source, const QFile& copy, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t copied = ::copy_file_range(source.handle(), nullptr, copy.handle(), nullptr, size_t(size - done), 0);
        if (copied <= 0)
            break;
        done += copied;
    }
    std::vector<char> buffer;
    while (done < size) {
        buffer.resize(copyBuffer);
        const ssize_t read = ::pread(source.handle(), buffer.data(), size_t(std::min<qint64>(copyBuffer, size - done)), done);
        if (read < 0)
            return systemFailure(QStringLiteral("Cannot read"), source.fileName());
        if (read == 0)
            return Outcome::failure(QStringLiteral("\"%1\" became shorter while it was copied.").arg(source.fileName()));
        if (::pwrite(copy.handle(), buffer.data(), size_t(read), done) != read)
            return systemFailure(QStringLiteral("Cannot write"), copy.fileName());
        done += read;
    }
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

// A copy that replaces nothing is put in place without waiting for the disk, as cp does: the
// source stays whole, so the worst a crash can leave is an incomplete copy beside it. A copy that
// replaces a file, or whose source goes afterwards, is on the disk before the old file goes.
Outcome copyThroughTemporaryFile(const QString& from, const QString& to, ExistingTarget existing, Flush flush)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Outcome::failure(QStringLiteral("Cannot read \"%1\": %2").arg(from, source.errorString()));
    if (existing == ExistingTarget::Keep && QFileInfo::exists(to))
        return systemFailure(QStringLiteral("Cannot copy to"), to, EEXIST);
    QTemporaryFile copy(to + QStringLiteral(".XXXXXX.tmp"));
    if (!copy.open())
        return Outcome::failure(QStringLiteral("Cannot create a file beside \"%1\": %2").arg(to, copy.errorString()));
    const qint64 size = source.size();
    if (const Outcome copied = copyContent(source, copy, size); !copied)
        return copied;
    if (copy.size() != size || source.size() != size)
        return Outcome::failure(QStringLiteral("The copy \"%1\" is incomplete.").arg(copy.fileName()));
    if (!copy.setFileTime(source.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime)
        || !copy.setPermissions(source.permissions()))
        return Outcome::failure(QStringLiteral("Cannot set the time and permissions of \"%1\".").arg(copy.fileName()));
    const bool flushed = existing == ExistingTarget::Replace || flush == Flush::BeforePlacing;
    if (flushed && ::fsync(copy.handle()) != 0)
        return systemFailure(QStringLiteral("Cannot write"), copy.fileName());
    copy.close();
    const QString copyPath = copy.fileName();
    if (const Outcome placed = renameWithin(copyPath, to, existing, renameInOneStep(copyPath, to, existing)); !placed)
        return placed;
    copy.setAutoRemove(false);
    if (flushed && !flushFolderOf(to))
        return systemFailure(QStringLiteral("Cannot write"), QFileInfo(to).absolutePath());
    return Outcome::success();
}

} // namespace

Outcome renameWithoutReplacing(const QString& from, const QString& to)
{
    return renameWithin(from, to, ExistingTarget::Keep, renameInOneStep(from, to, ExistingTarget::Keep));
}

Outcome copyFile(const QString& from, const QString& to, ExistingTarget existing)
{
    return copyThroughTemporaryFile(from, to, existing, Flush::WhenReplacing);
}

Outcome moveFile(const QString& from, const QString& to, ExistingTarget existing)
{
    const int error = renameInOneStep(from, to, existing);
    if (error != EXDEV)
        return renameWithin(from, to, existing, error);
    // Across file systems the copy is whole on the disk before the source goes.
    if (const Outcome copied = copyThroughTemporaryFile(from, to, existing, Flush::BeforePlacing); !copied)
        return copied;
    if (!QFile::remove(from))
        return Outcome::failure(QStringLiteral("Cannot remove \"%1\".").arg(from));
    return Outcome::success();
}

} // namespace glimmora
