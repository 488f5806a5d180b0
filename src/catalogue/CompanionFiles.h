#pragma once

#include "core/Outcome.h"

#include <QString>

namespace glimmora {

// The files that accompany a picture, named after it, and the backup of the original picture
// that is kept before the picture is changed in place.

// The backup of the unchanged picture: IMG_1.JPG has IMG_1.JPG.original.
QString originalBackupPath(const QString& picture);

// The sound the camera recorded for the picture, or the empty text when there is none: the
// picture's name with ".wav" for its extension (IMG_1.JPG has IMG_1.wav); failing that, and
// unless the name begins with "IMG_", that name with "SND_" for its first four characters
// (MVI_0001.AVI has SND_0001.wav).
QString audioCompanionPath(const QString& picture);

// The small preview cameras store beside RAW and video files: the extension becomes ".thm".
QString previewCompanionPath(const QString& picture);

// A picture that cannot be opened for writing; a missing file counts as write protected.
bool isWriteProtected(const QString& path);

// Copies the picture to its backup name, unless a backup is there already (which is then kept,
// since it holds the older state).
Outcome keepOriginal(const QString& picture);

// Puts the backup back in the picture's place; fails, changing nothing, without a backup.
Outcome restoreOriginal(const QString& picture);

} // namespace glimmora
