/*
 * Runs one step of a resize or conversion job on one picture and reports its result as an
 * OutputStep. A resize works either on a copy made by the caller's makeCopy or on the picture
 * itself, after its original has been kept as a backup; an in-place failure restores that backup.
 * A conversion writes a sibling file with a new extension, first asking mayReplace about an
 * existing target. Both steps do the actual work through PictureConverter.
 */
#include "PictureOutputs.h"

#include "catalogue/CompanionFiles.h"
#include "catalogue/FormatRegistry.h"
#include "core/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace glimmora {
namespace {

// Steps built here never report a restore and carry no reason.
OutputStep written(const QString& path) { return {OutputStep::State::Written, path, false, {}}; }
OutputStep skipped(const QString& picture) { return {OutputStep::State::Skipped, picture, false, {}}; }
OutputStep failed(const QString& picture) { return {OutputStep::State::Failed, picture, false, {}}; }

// The file the picture is resized in; empty when the picture cannot be worked on.
QString workingPath(const QString& picture, const ResizeChoices& choices)
{
    // The caller's makeCopy decides the copy's path. Work is done in place when no original is to
    // be kept or a backup already exists; otherwise the original must first be saved, and a
    // write-protected picture cannot be.
    if (choices.makeCopy)
        return choices.makeCopy(picture);
    if (!choices.keepsOriginal || QFileInfo::exists(originalBackupPath(picture)))
        return picture;
    if (isWriteProtected(picture) || !keepOriginal(picture))
        return {};
    return picture;
}

OutputStep noWorkingPath(const QString& picture, const ResizeChoices& choices)
{
    if (choices.makeCopy)
        return notDone(copyFailure(picture, QFileInfo(picture).absolutePath(), QStringLiteral("no copy could be made")));
    return notDone(fileFailure(picture, QStringLiteral("its original could not be kept")));
}

OutputStep failedInPlace(const QString& picture)
{
    OutputStep step = failed(picture);
    // Restored only when a backup exists and putting it back succeeds.
    step.restored = QFileInfo::exists(originalBackupPath(picture)) && restoreOriginal(picture).ok();
    return step;
}

bool convertsRawWithPreview(const FormatRegistry& formats, const QString& picture, const QString& target)
{
    // A RAW picture converted to JPEG with a preview companion takes its picture data from that
    // preview.
    return formats.sameFormat(picture, QStringLiteral(".raw")) && formats.sameFormat(target, QStringLiteral(".jpg")) &&
           QFileInfo::exists(previewCompanionPath(picture));
}

} // namespace

OutputStep notDone(const FileFailure& failure)
{
    return {OutputStep::State::NotDone, failure.path, false, failure.reason};
}

ConverterSettings resizeConverterSettings(const ResizeChoices& choices)
{
    // The record is used as it stands, neither turning pictures upright nor stripping picture
    // data.
    ConverterSettings settings{choices.parameters, false, false};
    if (!choices.forInternet)
        return settings;
    ResizeParameters& parameters = settings.parameters;
    // Internet copies are never rescaled to a box or ratio; with quality and file size on,
    // encodeAll searches the picture's size at 90/50 or 85/20, and the picture data is dropped.
    parameters.sizeOn = false;
    parameters.qualityOn = true;
    parameters.luminanceQuality = choices.internetHighQuality ? 90 : 85;
    parameters.chrominanceQuality = choices.internetHighQuality ? 50 : 20;
    parameters.fileSizeOn = true;
    settings.turnsUpright = choices.honoursOrientation;
    settings.stripsPictureData = true;
    return settings;
}

OutputStep resizePicture(const FormatRegistry& formats, const QString& picture, const ResizeChoices& choices)
{
    // Unwritable formats are skipped before the file is even checked for existence.
    if (!formats.isWritablePicture(picture))
        return skipped(picture);
    if (!QFileInfo::exists(picture))
        return notDone(readFailure(picture));
    const QString working = workingPath(picture, choices);
    if (working.isEmpty())
        return noWorkingPath(picture, choices);
    PictureConverter converter(formats, resizeConverterSettings(choices));
    // A copy that cannot be decoded is removed so that it is not left behind.
    if (!converter.load(working)) {
        if (choices.makeCopy)
            QFile::remove(working);
        return notDone(readFailure(picture));
    }
    if (converter.write(working))
        return written(working);
    // An in-place failure tries to bring back the kept original; a copy is simply deleted.
    if (!choices.makeCopy)
        return failedInPlace(picture);
    QFile::remove(working);
    return failed(picture);
}

QString conversionTarget(const QString& picture, const QString& extension, const QString& folder)
{
    const QFileInfo info(picture);
    // A name without a dot keeps all of itself.
    const QString stem = info.fileName().left(info.fileName().lastIndexOf(QLatin1Char('.')));
    return QDir(folder.isEmpty() ? info.absolutePath() : folder).filePath(stem + extension);
}

PictureConversion::PictureConversion(const FormatRegistry& formats, QString extension, QString folder,
                                     ReplaceDecider mayReplace)
    : formats_(formats), extension_(std::move(extension)), folder_(std::move(folder)), mayReplace_(std::move(mayReplace))
{
}

OutputStep PictureConversion::convert(const QString& picture)
{
    const QString target = conversionTarget(picture, extension_, folder_);
    // A picture already in the target format, or a target that cannot be written, is skipped.
    if (formats_.sameFormat(picture, extension_) || !formats_.isWritablePicture(target))
        return skipped(picture);
    // The decision is asked for only when the target exists and can be replaced; a write-protected
    // target goes on and fails at the write.
    if (QFileInfo::exists(target) && !isWriteProtected(target)) {
        switch (mayReplace_(target, picture)) {
        case ReplaceDecision::Replace:
            break;
        case ReplaceDecision::Keep:
            return skipped(picture);
        case ReplaceDecision::EndRun:
            return {OutputStep::State::EndsRun, picture, false, {}};
        }
    }
    // The third setting strips picture data unless a RAW preview supplies it; the JFIF thumbnail
    // is added only to a JPEG that ends up without segments.
    const bool carriesPreview = convertsRawWithPreview(formats_, picture, target);
    ResizeParameters unscaled;
    unscaled.sizeOn = false;
    unscaled.qualityOn = false;
    ConverterSettings settings{unscaled, false, !carriesPreview};
    settings.withJfifThumbnail = true;
    PictureConverter converter(formats_, settings);
    if (!converter.load(picture))
        return notDone(readFailure(picture));
    const Outcome outcome = converter.write(target, carriesPreview ? previewCompanionPath(picture) : QString());
    return outcome ? written(target) : failed(picture);
}

} // namespace glimmora
