/*
 * Turns file-system checks into user-facing reasons and messages. folderProblem tests, in order,
 * whether the folder exists, whether it can be written and whether the disk is full. fileProblem
 * adds a test for a missing picture before those and a test for write protection after them.
 * fileFailure and copyFailure fall back to the caller's reason when no check applies, and
 * failuresText joins a list of failures into one capped message.
 */
#include "FileFailure.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace glimmora {
namespace {

// A message box grows with its text: beyond these lines the rest is counted, not listed.
constexpr int listedFailures = 20;

QString missingPicture() { return QStringLiteral("the picture no longer exists"); }

bool diskIsFull(const QString& existingPath)
{
    const QStorageInfo storage(existingPath);
    // A full disk is reported only when the storage is valid and writable and has exactly zero
    // bytes available.
    return storage.isValid() && !storage.isReadOnly() && storage.bytesAvailable() == 0;
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

} // namespace

QString folderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    // isDir is false for a path that is missing as well as for a plain file.
    if (!info.isDir())
        return QStringLiteral("the folder no longer exists");
    // The folder's permission bit and a read-only mount are tested separately, because either one
    // alone blocks writing.
    if (!info.isWritable() || QStorageInfo(folder).isReadOnly())
        return QStringLiteral("the folder is read-only");
    if (diskIsFull(folder))
        return QStringLiteral("the disk is full");
    return {};
}

QString fileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return missingPicture();
    // The folder is tested before the file, because replacing a file needs a writable folder even
    // when the file itself is writable.
    if (const QString folder = folderProblem(info.absolutePath()); !folder.isEmpty())
        return folder;
    if (!info.isWritable())
        return QStringLiteral("the picture is write-protected");
    return {};
}

FileFailure fileFailure(const QString& path, const QString& fallbackReason)
{
    const QString problem = fileProblem(path);
    return {path, problem.isEmpty() ? fallbackReason : problem};
}

FileFailure copyFailure(const QString& source, const QString& folder, const QString& fallbackReason)
{
    // Only the source's existence is tested; its readability is left to the fallback reason.
    if (!QFileInfo::exists(source))
        return {source, missingPicture()};
    const QString problem = folderProblem(folder);
    return {source, problem.isEmpty() ? fallbackReason : problem};
}

FileFailure readFailure(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {path, missingPicture()};
    return {path, QStringLiteral("it could not be read as a picture")};
}

QString failureText(const QString& action, const FileFailure& failure)
{
    return QStringLiteral("Could not %1: %2.").arg(action.arg(fileName(failure.path)), failure.reason);
}

QString failuresText(const QString& action, const QList<FileFailure>& failures)
{
    if (failures.size() == 1)
        return failureText(action, failures.front());
    // For 25 failures the header reads "Could not rotate 25 pictures:", followed by 20 lines and
    // then "and 5 more.". An empty list gives the header with 0 and no lines.
    QString message = QStringLiteral("Could not %1:").arg(action.arg(QStringLiteral("%1 pictures").arg(failures.size())));
    for (const FileFailure& failure : failures.first(std::min<qsizetype>(failures.size(), listedFailures)))
        message += QStringLiteral("\n%1: %2.").arg(fileName(failure.path), failure.reason);
    if (failures.size() > listedFailures)
        message += QStringLiteral("\nand %1 more.").arg(failures.size() - listedFailures);
    return message;
}

} // namespace glimmora
