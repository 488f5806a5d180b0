#pragma once

#include <QString>

namespace glimmora {

// The files that accompany a picture, named after it. (The backup of the original picture is
// kept by core/FileReplacement.h.)

// The sound the camera recorded for the picture, or the empty text when there is none: the
// picture's name with ".wav" for its extension (IMG_1.JPG has IMG_1.wav); failing that, and
// unless the name begins with "IMG_", that name with "SND_" for its first four characters
// (MVI_0001.AVI has SND_0001.wav).
QString audioCompanionPath(const QString& picture);

// The small preview cameras store beside RAW and video files: the extension becomes ".thm".
QString previewCompanionPath(const QString& picture);

} // namespace glimmora
