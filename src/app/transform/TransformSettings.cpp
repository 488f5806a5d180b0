/*
 * Reads and stores the three transform toggles, and gathers every setting a lossless
 * transformation needs into one TransformChoices. readTransformToggles and storeTransformToggles
 * use the same keys and the same defaults. transformChoices merges the toggles with the display's
 * orientation setting, the original-copy and reset options, and the checked working folder. Its
 * flag-only choice is switched off whenever the display ignores orientation.
 */
#include "TransformSettings.h"

#include "core/SettingsStore.h"

#include <QFileInfo>

namespace glimmora {
namespace {

const QString modifyThumbnailsKey = QStringLiteral("TransformModifyExifImage");
const QString makeCopyKey = QStringLiteral("TransformMakeCopy");
const QString orientationFlagKey = QStringLiteral("SetOrientationFlag");
const QString copyOriginalKey = QStringLiteral("CopyOriginal");
const QString resetOrientationKey = QStringLiteral("ResetOrientationFlag");
const QString orientationKey = QStringLiteral("Orientation");
const QString useWorkingFolderKey = QStringLiteral("UseWorkingFolder");
const QString workingFolderKey = QStringLiteral("WorkingFolder");

// A default-constructed TransformToggleState (thumbnails and copy on, flag off). Read and store
// both take their defaults from it.
constexpr TransformToggleState defaults;

} // namespace

TransformToggleState readTransformToggles(SettingsStore& settings)
{
    return {settings.getBool(modifyThumbnailsKey, defaults.modifyThumbnails),
            settings.getBool(makeCopyKey, defaults.makeCopy),
            settings.getBool(orientationFlagKey, defaults.orientationFlag)};
}

void storeTransformToggles(SettingsStore& settings, const TransformToggleState& state)
{
    settings.setBool(modifyThumbnailsKey, state.modifyThumbnails, defaults.modifyThumbnails);
    settings.setBool(makeCopyKey, state.makeCopy, defaults.makeCopy);
    settings.setBool(orientationFlagKey, state.orientationFlag, defaults.orientationFlag);
}

QString workingFolder(SettingsStore& settings)
{
    // The folder counts only while its option is on, which is off when absent.
    if (!settings.getBool(useWorkingFolderKey, false))
        return {};
    const QString folder = settings.getText(workingFolderKey);
    // A stored path that is empty or no longer a directory gives an empty result, the same as
    // having no working folder. For example, a folder deleted after it was chosen gives QString().
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

bool displayHonoursOrientation(SettingsStore& settings) { return settings.getBool(orientationKey, true); }

TransformChoices transformChoices(SettingsStore& settings)
{
    const TransformToggleState toggles = readTransformToggles(settings);
    const bool honoured = displayHonoursOrientation(settings);
    TransformChoices choices;
    // keepOriginal and resetOrientation both default to true when their keys are absent.
    choices.keepOriginal = settings.getBool(copyOriginalKey, true);
    choices.modifyThumbnails = toggles.modifyThumbnails;
    choices.makeCopy = toggles.makeCopy;
    choices.resetOrientation = settings.getBool(resetOrientationKey, true);
    // Both conditions are needed: with the display ignoring orientation, a stored orientationFlag
    // of true still yields false here, while choices.displayHonoursOrientation reports the setting
    // itself.
    choices.orientationMode = honoured && toggles.orientationFlag;
    choices.displayHonoursOrientation = honoured;
    choices.workingFolder = workingFolder(settings);
    return choices;
}

} // namespace glimmora
