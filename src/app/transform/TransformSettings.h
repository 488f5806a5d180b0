#pragma once

#include "batch/PictureTransform.h"

#include <QString>

namespace glimmora {

class SettingsStore;

// The three choices that the confirmation popup and the task panel of the lossless
// transformations offer, as the user last left them.
struct TransformToggleState {
    bool modifyThumbnails = true;
    bool makeCopy = true;
    bool orientationFlag = false;
};

TransformToggleState readTransformToggles(SettingsStore& settings);
void storeTransformToggles(SettingsStore& settings, const TransformToggleState& state);

// The folder where copies go: the working folder when the settings use one, else empty.
QString workingFolder(SettingsStore& settings);

// Whether pictures are shown turned by their orientation flag; also the condition for changing
// the flag alone.
bool displayHonoursOrientation(SettingsStore& settings);

// Everything a transformation reads from the settings: the toggles, the original copy, the
// reset of the orientation flag, the display's orientation and the working folder. The flag
// alone is changed only while the display honours it.
TransformChoices transformChoices(SettingsStore& settings);

} // namespace glimmora
