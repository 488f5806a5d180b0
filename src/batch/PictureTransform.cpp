#include "PictureTransform.h"

#include "CopyNames.h"

#include "catalogue/FormatRegistry.h"
#include "core/FileReplacement.h"
#include "jpeg/LosslessTransform.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace glimmora {
namespace {

bool isOrientation(int value) { return value >= 1 && value <= 8; }

// Options of the format operations: non-zero turns the embedded pictures along.
int formatOptions(const TransformChoices& choices) { return choices.modifyThumbnails ? 1 : 0; }

// Sets the flag to 1; a file that has it already, or has none, is fine as it is.
bool resetOrientationFlag(PictureFormat& format, const QString& path)
{
    const int current = format.readOrientation(path);
    return current == 1 || format.writeOrientation(path, 1) == 1 || current == -1;
}

bool runFormatOperation(PictureFormat& format, const QString& path, TransformKind kind, int options)
{
    switch (kind) {
    case TransformKind::RotateRight: return format.rotateRight(path, options);
    case TransformKind::RotateLeft: return format.rotateLeft(path, options);
    case TransformKind::MirrorLeftRight: return format.mirrorLeftRight(path, options);
    case TransformKind::MirrorTopBottom: return format.mirrorTopBottom(path, options);
    case TransformKind::MirrorMainDiagonal: return format.mirrorMainDiagonal(path, options);
    case TransformKind::MirrorSubDiagonal: return format.mirrorSubDiagonal(path, options);
    case TransformKind::Greyscale: return format.makeGreyscale(path, options);
    case TransformKind::RemovePictureData: return format.removePictureData(path, options);
    case TransformKind::AutoRotate: return format.losslessTransform(path, int(kind), options);
    }
    return false;
}

// One picture's transformation, from its format and its flag as they were found.
class PictureTransformation {
public:
    PictureTransformation(const FormatRegistry& formats, const QString& path, TransformKind kind,
                          const TransformChoices& choices)
        : formats_(formats), path_(path), kind_(kind), choices_(choices), format_(formats.createFor(path))
    {
        if (format_ && (format_->capabilities() & orientationCapability))
            orientation_ = format_->readOrientation(path);
    }

    bool offered() const { return format_ && formatOffers(format_->capabilities(), kind_); }

    // Auto rotate of a picture that stands upright by its flag, or has none.
    bool isUpright() const
    {
        return kind_ == TransformKind::AutoRotate && operationForOrientation(orientation_) == TransformOperation::None;
    }

    bool inOrientationMode() const
    {
        return choices_.orientationMode && turnsByOrientation(kind_) && isOrientation(orientation_);
    }

    // Runs on target, the picture or its copy.
    bool apply(const QString& target) const
    {
        if (inOrientationMode())
            return format_->writeOrientation(target, orientationAfter(kind_, orientation_)) != -1;
        if (turnsByOrientation(kind_))
            return turn(target) && (!choices_.resetOrientation || resetOrientationFlag(*format_, target));
        if (kind_ == TransformKind::AutoRotate)
            return runFormatOperation(*format_, target, kind_, formatOptions(choices_))
                && resetOrientationFlag(*format_, target);
        return runFormatOperation(*format_, target, kind_, formatOptions(choices_));
    }

private:
    // The picture the user sees is the stored one turned by the flag. The flag that would show
    // it as the kind turns it names, as a flag, the one turn of the stored picture that does
    // both; the flag is then reset by the caller. Only JPEG files can be given that turn.
    bool turn(const QString& target) const
    {
        const bool turnsWhatIsShown = choices_.displayHonoursOrientation && choices_.resetOrientation
            && isOrientation(orientation_) && orientation_ != 1 && formats_.sameFormat(path_, QStringLiteral(".jpg"));
        if (!turnsWhatIsShown)
            return runFormatOperation(*format_, target, kind_, formatOptions(choices_));
        const int shownAfter = orientationAfter(kind_, orientation_);
        if (operationForOrientation(shownAfter) == TransformOperation::None)
            return true;
        return transformInPlace(target, {}, choices_.modifyThumbnails, shownAfter).ok();
    }

    const FormatRegistry& formats_;
    const QString path_;
    const TransformKind kind_;
    const TransformChoices& choices_;
    const std::unique_ptr<PictureFormat> format_;
    int orientation_ = -1;
};

} // namespace

QString transformActionText(TransformKind kind)
{
    switch (kind) {
    case TransformKind::RotateRight:
    case TransformKind::RotateLeft:
    case TransformKind::AutoRotate: return QStringLiteral("rotate %1");
    case TransformKind::MirrorLeftRight:
    case TransformKind::MirrorTopBottom:
    case TransformKind::MirrorMainDiagonal:
    case TransformKind::MirrorSubDiagonal: return QStringLiteral("mirror %1");
    case TransformKind::Greyscale: return QStringLiteral("turn %1 grey");
    case TransformKind::RemovePictureData: return QStringLiteral("remove the picture data of %1");
    }
    return QStringLiteral("change %1");
}

TransformResult changeWorkingFile(const QString& picture, const TransformChoices& choices,
                                  const std::function<bool(const QString& file)>& change, const QString& refusal)
{
    if (!QFileInfo::exists(picture))
        return {{}, fileFailure(picture, {})};
    if (!choices.makeCopy && choices.keepOriginal && !keepOriginal(picture))
        return {{}, fileFailure(picture, QStringLiteral("its original could not be kept"))};
    const QString file = choices.makeCopy ? makeCopyPath(picture, choices.workingFolder, true) : picture;
    if (file.isEmpty()) {
        const QString copyFolder = QFileInfo(makeCopyPath(picture, choices.workingFolder, false)).absolutePath();
        return {{}, copyFailure(picture, copyFolder, QStringLiteral("no copy could be made"))};
    }
    if (change(file))
        return {file, std::nullopt};
    // The reason is looked for at the file that failed, before a copy of it goes.
    QString reason = fileFailure(file, refusal).reason;
    if (file != picture)
        QFile::remove(file);
    if (reason.isEmpty())
        return {};
    return {{}, FileFailure{picture, std::move(reason)}};
}

TransformResult transformPicture(const FormatRegistry& formats, const QString& path, TransformKind kind,
                                 const TransformChoices& choices)
{
    const PictureTransformation transformation(formats, path, kind, choices);
    if (!transformation.offered())
        return {};
    if (!QFileInfo::exists(path))
        return {{}, fileFailure(path, {})};
    if (transformation.isUpright())
        return {};
    const auto apply = [&transformation](const QString& file) { return transformation.apply(file); };
    // The flag alone changes in place, with neither a copy nor a companion.
    if (transformation.inOrientationMode()) {
        if (apply(path))
            return {path, std::nullopt};
        return {{}, fileFailure(path, QStringLiteral("its orientation flag could not be written"))};
    }
    // A picture without picture data is refused by its format: there was nothing to remove.
    if (kind == TransformKind::RemovePictureData)
        return changeWorkingFile(path, choices, apply, {});
    return changeWorkingFile(path, choices, apply);
}

} // namespace glimmora
