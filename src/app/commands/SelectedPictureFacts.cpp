/*
 * Reads the facts the enabling rules need about the selected picture, and caches them for one path
 * at a time. readSelectedPicture takes the file facts first, so a file whose format is unknown
 * still reports its protection and backup, with the format facts left at false.
 * SelectedPictureFacts::of recomputes only when the path, the metadata change time, the size or
 * the backup's presence differ from the last read.
 */
#include "SelectedPictureFacts.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PathArray.h"
#include "catalogue/PictureFormat.h"
#include "core/FileReplacement.h"

#include <QFileInfo>

#include <algorithm>

namespace glimmora {

SelectedPicture readSelectedPicture(const FormatRegistry& formats, const QString& path)
{
    SelectedPicture facts;
    facts.writableOnDisk = !isWriteProtected(path);
    facts.backupExists = QFileInfo::exists(originalBackupPath(path));
    const std::unique_ptr<PictureFormat> format = formats.createFor(path);
    if (!format)
        return facts;
    facts.capabilities = format->capabilities();
    facts.jpegOrThumbnail = format->name() == QLatin1String("Jpeg");
    const int orientation = format->readOrientation(path);
    facts.orientationReadable = orientation >= 1 && orientation <= 8;
    return facts;
}

bool anySelectedWritable(const FormatRegistry& formats, const PathArray& selection)
{
    const QList<QString>& paths = selection.paths();
    return std::any_of(paths.cbegin(), paths.cend(),
                       [&formats](const QString& path) { return formats.isWritablePicture(path); });
}

const SelectedPicture& SelectedPictureFacts::of(const QString& path)
{
    const QFileInfo file(path);
    // The change time moves with every write and with every change of the permissions.
    const QDateTime modified = file.metadataChangeTime();
    // A missing file gives -1. The empty facts_ forces the first read even when this matches the
    // initial size_.
    const qint64 size = file.exists() ? file.size() : -1;
    const bool backupExists = QFileInfo::exists(originalBackupPath(path));
    if (!facts_ || path != path_ || modified != modified_ || size != size_ || backupExists != backupExists_) {
        facts_ = readSelectedPicture(formats_, path);
        path_ = path;
        modified_ = modified;
        size_ = size;
        backupExists_ = backupExists;
    }
    return *facts_;
}

} // namespace glimmora
