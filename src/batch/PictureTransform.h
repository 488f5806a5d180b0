#pragma once

#include "core/FileFailure.h"
#include "jpeg/TransformKind.h"

#include <QString>

#include <functional>
#include <optional>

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

// What became of one picture.
struct TransformResult {
    // The file that changed (the copy, when one was made); empty when none did.
    QString changedFile;
    // Why the picture could not be changed; none when it changed or had nothing to change.
    std::optional<FileFailure> failure;
};

// The action of a kind for failureText: "rotate %1", "turn %1 grey".
QString transformActionText(TransformKind kind);

// Runs change on the file that is to change: with makeCopy a new "Copy of" file (removed again
// when change fails), else the picture itself, whose ".original" companion is made first when
// keepOriginal is set. A failure names the picture and why: the copy or the companion could
// not be made, or change failed. refusal is the reason of a change that failed where the file
// system shows none; empty when such a change only found nothing to change.
TransformResult changeWorkingFile(const QString& picture, const TransformChoices& choices,
                                  const std::function<bool(const QString& file)>& change,
                                  const QString& refusal = QStringLiteral("its picture data could not be transformed"));

// Transforms one picture. Nothing changes, without a failure, when the format cannot do the
// kind or auto rotate finds the picture upright already. A failure is a picture that is gone,
// a copy or ".original" companion that could not be made, or a transformation that failed (a
// copy made for it is then removed).
//
// Rotations and mirrors act on the picture as the user sees it: when the display honours the
// orientation flag and the flag is to be reset, a picture with flag 6 rotated right is turned
// by 180° in one lossless pass, so that it then shows, upright by itself, the upright picture
// turned right.
TransformResult transformPicture(const FormatRegistry& formats, const QString& path, TransformKind kind,
                                 const TransformChoices& choices);

} // namespace glimmora
