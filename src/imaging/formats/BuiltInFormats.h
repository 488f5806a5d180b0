#pragma once

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"


namespace glimmora {

// Registers the formats the program reads and writes by itself, in this order: JPEG, its camera
// preview variant THM, BMP, and video and MP3 when multimedia content is shown.
void registerBuiltInFormats(FormatRegistry& registry, SettingsStore& settings, bool multimedia);

} // namespace glimmora
