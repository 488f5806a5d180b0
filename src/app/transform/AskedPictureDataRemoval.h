#pragma once

#include <QString>

namespace glimmora {

class FormatRegistry;
class PromptService;
class SettingsStore;

// The removal of one picture's data that the picture-data list offers: asks first, No being
// the default; then, when the settings keep originals, keeps the ".original" copy (the removal
// is cancelled when it cannot be made) and removes the data from the picture itself, never from
// a copy. Returns whether the picture changed; the caller tells the views.
bool removePictureDataAfterAsking(const QString& picture, SettingsStore& settings, const FormatRegistry& formats,
                                  PromptService& prompts);

} // namespace glimmora
