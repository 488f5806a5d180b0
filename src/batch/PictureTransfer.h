#pragma once

#include "PictureCompanions.h"
#include "SafeFileMove.h"

#include "core/Outcome.h"

#include <QString>
#include <QStringList>

namespace glimmora {

enum class TransferMode { Copy, Move };

// The path a picture gets in the target folder (which ends with "/"): the folder and the
// picture's file name.
QString transferTarget(const QString& picture, const QString& targetFolder);

// The picture would arrive where it is: the paths are equal, or name one file (as names that
// differ in letter case do on a memory card).
bool isSamePlace(const QString& picture, const QString& target);

// The target is there and could be replaced: the user is asked first. A write-protected target
// is never replaced.
bool asksBeforeReplacing(const QString& target);

// What carrying a picture did.
struct TransferResult {
    Outcome outcome = Outcome::success();
    // The companions that went along, by their old paths.
    QStringList companionsCarried;
};

// Copies or moves the picture to target; then its companions (found before the picture leaves,
// since the audio name depends on what is beside it) follow into target's folder under their own
// names, replacing files there only when the picture replaced its target, and without a report of
// their own.
TransferResult transferPicture(const QString& picture, const QString& target, TransferMode mode,
                               ExistingTarget existing, const PictureCompanions& companions);

} // namespace glimmora
