#pragma once

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"

// The built-in picture formats, registered once for the whole benchmark program.
inline const glimmora::FormatRegistry& builtInFormatRegistry()
{
    static glimmora::SettingsStore settings{glimmora::ProgramFolders{}};
    static const glimmora::FormatRegistry registry = [] {
        glimmora::FormatRegistry made;
        glimmora::registerBuiltInFormats(made, settings, false);
        return made;
    }();
    return registry;
}
