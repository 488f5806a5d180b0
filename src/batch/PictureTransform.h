#pragma once

#include "jpeg/TransformKind.h"

#include <QString>

#include <functional>

namespace glimmora {

class FormatRegistry;

// How a lossless transformation treats the file, as the user chose it.
struct TransformChoices {
    // Keep the unchanged picture as its ".original" companion before it is changed in place.
    bool keepOriginal = true;
    // Turn the embedded thumbnails and previews along.
    bool modifyThumbnails = true;
    // Transform a "Copy of" file and leave the picture alone.
    bool makeCopy = true;
    // Set the orientation flag to 1 after a real rotation or mirror.
    bool resetOrientation = true;
    // Rotate and mirror by changing the orientation flag alone.
    bool orientationMode = false;
    // The display turns pictures by their orientation flag, so that the user sees a picture
    // with flag 6 upright.
    bool displayHonoursOrientation = true;
    // Where copies go; empty for none, and a folder that does not exist counts as none.
    QString workingFolder;
};

// Runs change on the file that is to change: with makeCopy a new "Copy of" file (removed again
// when change fails), else the picture itself, whose ".original" companion is made first when
// keepOriginal is set. The changed file's path, or empty when nothing changed.
QString changeWorkingFile(const QString& picture, const TransformChoices& choices,
                          const std::function<bool(const QString& file)>& change);

// Transforms one picture. The changed file's path (the copy's, when one was made), or empty
// when nothing changed: the format cannot do the kind, the copy or the ".original" companion
// could not be made, or the transformation failed (a copy made for it is then removed).
//
// Rotations and mirrors act on the picture as the user sees it: when the display honours the
// orientation flag and the flag is to be reset, a picture with flag 6 rotated right is turned
// by 180° in one lossless pass, so that it then shows, upright by itself, the upright picture
// turned right.
QString transformPicture(const FormatRegistry& formats, const QString& path, TransformKind kind,
                         const TransformChoices& choices);

} // namespace glimmora
