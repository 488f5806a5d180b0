/*
 * Copies or moves one picture with its companions. It does nothing when the target is the picture
 * itself, and asks before replacing an existing file. It warns when the transfer fails and tells
 * the listener of each picture that arrives.
 */
#include "PictureFileOperation.h"

#include "ReplaceQuestion.h"
#include "TransferListener.h"

#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/StringTable.h"

namespace glimmora {

PictureFileOperation::PictureFileOperation(ReplaceQuestion& replaceQuestion, PromptService& prompts,
                                           TransferListener& listener)
    : replaceQuestion_(replaceQuestion), prompts_(prompts), listener_(listener)
{
}

QString PictureFileOperation::failureText(const QString& target)
{
    return formatMessage(text(32823), {target});
}

bool PictureFileOperation::run(const QString& picture, const QString& targetFolder, TransferMode mode)
{
    if (mode == TransferMode::Copy)
        return transfer(picture, transferTarget(picture, targetFolder), mode);
    // A move is bracketed by seriesBegins and seriesEnds, so the listener takes its changes as one
    // series. A copy is not bracketed.
    listener_.seriesBegins();
    const bool moved = transfer(picture, transferTarget(picture, targetFolder), mode);
    listener_.seriesEnds();
    return moved;
}

bool PictureFileOperation::transfer(const QString& picture, const QString& target, TransferMode mode)
{
    if (isSamePlace(picture, target))
        return false;
    ExistingTarget existing = ExistingTarget::Keep;
    // Only a Yes answer continues, and the existing file is then replaced. Any other answer
    // returns false with nothing transferred.
    if (asksBeforeReplacing(target)) {
        if (replaceQuestion_.ask({target, picture, false}) != ReplaceAnswer::Yes)
            return false;
        existing = ExistingTarget::Replace;
    }
    if (!transferPicture(picture, target, mode, existing, PictureCompanions::of(picture)).outcome) {
        prompts_.warn(failureText(target));
        return false;
    }
    listener_.pictureArrived(mode, picture, target);
    return true;
}

} // namespace glimmora
