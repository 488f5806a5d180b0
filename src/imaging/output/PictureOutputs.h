#pragma once

#include "PictureConverter.h"
#include "ResizeParameters.h"

#include "core/FileFailure.h"

#include <QString>

#include <functional>

namespace glimmora {

class FormatRegistry;

// What became of one picture of a resize, convert or copy run.
struct OutputStep {
    // Skipped: nothing to do (a format that cannot be written, a target the user keeps).
    // NotDone: the picture could not be worked on (it could not be read, no copy or backup
    // could be made); reason says why. Failed: the new file could not be written.
    enum class State { Written, Skipped, NotDone, Failed, EndsRun };
    State state = State::Skipped;
    // The file written; otherwise the picture.
    QString path;
    // After a failed write in place: the picture was put back from its backup.
    bool restored = false;
    // Why a picture was NotDone, in words for the user.
    QString reason;
};

// A picture that could not be worked on, and why.
OutputStep notDone(const FileFailure& failure);

// Makes a copy of the picture to work on and returns its path; empty when it could not.
using CopyMaker = std::function<QString(const QString& picture)>;

// The resize panel's choices for a run.
struct ResizeChoices {
    ResizeParameters parameters;
    // "Make copy": the copy is resized, the picture left alone. None: the picture is resized
    // in its own place.
    CopyMaker makeCopy;
    bool forInternet = false;         // ResizeInternet
    bool internetHighQuality = false; // ResizeInternetHQ
    bool keepsOriginal = false;       // CopyOriginal
    bool honoursOrientation = true;   // Orientation
};

// "For internet use" replaces the size and quality switches: the picture keeps its size, is
// written at 85 and 20 (better quality: 90 and 50) near the file size, turned upright and
// without picture data. Otherwise the record applies as it is and picture data are kept.
ConverterSettings resizeConverterSettings(const ResizeChoices& choices);

// Resizes one picture in its copy, or in its own place (after keeping its ".original"
// backup when asked). A picture whose format cannot be written is skipped; one that cannot be
// loaded, or whose copy or backup cannot be made, is not done; a failed write removes the copy,
// or puts the picture back from its backup.
OutputStep resizePicture(const FormatRegistry& formats, const QString& picture, const ResizeChoices& choices);

// Where a converted picture goes: its name with the extension, in the folder (empty: beside
// the picture).
QString conversionTarget(const QString& picture, const QString& extension, const QString& folder);

enum class ReplaceDecision { Replace, Keep, EndRun };
// Whether the picture may replace the existing file of the target's name.
using ReplaceDecider = std::function<ReplaceDecision(const QString& existing, const QString& picture)>;

// Converts the pictures of a run into one format, asking before it replaces a writable file.
class PictureConversion {
public:
    PictureConversion(const FormatRegistry& formats, QString extension, QString folder, ReplaceDecider mayReplace);

    // Skips a picture already of the target format, or when the target format cannot be
    // written; a picture that cannot be loaded is not done. A RAW picture with a ".thm" preview beside it becomes a JPEG that carries the
    // preview's picture data; every other conversion strips them. A failed write leaves an
    // existing target as it was.
    OutputStep convert(const QString& picture);

private:
    const FormatRegistry& formats_;
    const QString extension_;
    const QString folder_;
    const ReplaceDecider mayReplace_;
};

} // namespace glimmora
