#include "PictureTransfer.h"

#include "core/FileReplacement.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace glimmora {
namespace {

Outcome transferFile(const QString& from, const QString& to, TransferMode mode, ExistingTarget existing)
{
    return mode == TransferMode::Copy ? copyFile(from, to, existing) : moveFile(from, to, existing);
}

} // namespace

QString transferTarget(const QString& picture, const QString& targetFolder)
{
    return targetFolder + QFileInfo(picture).fileName();
}

bool isSamePlace(const QString& picture, const QString& target)
{
    if (picture == target)
        return true;
    // Names that differ only in letter case are one file on the file systems of memory cards,
    // and two files elsewhere: the file system decides.
    struct stat pictureStatus = {}, targetStatus = {};
    return ::stat(QFile::encodeName(picture).constData(), &pictureStatus) == 0
           && ::stat(QFile::encodeName(target).constData(), &targetStatus) == 0
           && pictureStatus.st_dev == targetStatus.st_dev && pictureStatus.st_ino == targetStatus.st_ino;
}

bool asksBeforeReplacing(const QString& target)
{
    return QFileInfo::exists(target) && !isWriteProtected(target);
}

TransferResult transferPicture(const QString& picture, const QString& target, TransferMode mode,
                               ExistingTarget existing, const PictureCompanions& companions)
{
    TransferResult result{transferFile(picture, target, mode, existing), {}};
    if (!result.outcome)
        return result;
    // The companions of a replaced picture belonged to it and are replaced with it.
    const QString targetFolder = QFileInfo(target).path() + u'/';
    for (const QString& companion : companions.existing()) {
        if (transferFile(companion, transferTarget(companion, targetFolder), mode, existing))
            result.companionsCarried.append(companion);
    }
    return result;
}

} // namespace glimmora
