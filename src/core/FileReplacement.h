#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace glimmora {

// Pictures are never rewritten in place: a new file is written beside the picture, flushed to
// disk and renamed over it, so that at every moment either the old or the new picture is whole.

// Puts newFile in the place of target in one step, with target's permission bits; a new target
// gets the mode of any new file (0666 less the umask). On failure newFile is removed and target
// is left as it was.
Outcome replaceFile(const QString& newFile, const QString& target);

// Writes bytes as the new content of picture (through a file beside it), with the given
// last-write time when one is given.
Outcome writeReplacement(const QString& picture, const QByteArray& bytes,
                         const std::optional<QDateTime>& lastWrite = std::nullopt);

// The backup of the unchanged picture: IMG_1.JPG has IMG_1.JPG.original.
QString originalBackupPath(const QString& picture);

// A picture that cannot be opened for writing; a missing file counts as write protected.
bool isWriteProtected(const QString& path);

// Copies the picture to its backup name with the picture's modification and access times and
// mode, unless a backup is there already (which is then kept, since it holds the older state).
Outcome keepOriginal(const QString& picture);

// Puts the backup back in the picture's place, with the backup's times and mode; fails, changing
// nothing, without a backup.
Outcome restoreOriginal(const QString& picture);

} // namespace glimmora
