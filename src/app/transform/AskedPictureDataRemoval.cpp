/*
 * Runs the removal synchronously under a wait cursor with the stored transform choices, but only
 * after the prompt service confirms, and reports any failure through the same service.
 */
#include "AskedPictureDataRemoval.h"

#include "TransformSettings.h"
#include "app/shared/WaitCursor.h"

#include "batch/PictureTransform.h"
#include "core/PromptService.h"
#include "core/StringTable.h"

namespace glimmora {
namespace {

constexpr int removalQuestion = 33510;

} // namespace

bool removePictureDataAfterAsking(const QString& picture, SettingsStore& settings, const FormatRegistry& formats,
                                  PromptService& prompts)
{
    if (!prompts.confirm(text(removalQuestion), PromptAnswer::No))
        return false;
    TransformChoices choices = transformChoices(settings);
    choices.makeCopy = false;
    const TransformResult result = [&] {
        const WaitCursor waiting;
        return transformPicture(formats, picture, TransformKind::RemovePictureData, choices);
    }();
    if (result.failure)
        prompts.warn(failureText(transformActionText(TransformKind::RemovePictureData), *result.failure));
    // A failure warning and a changed file can come together; only the changed file decides the
    // result.
    return !result.changedFile.isEmpty();
}

} // namespace glimmora
