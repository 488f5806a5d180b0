// The entry points Glimmora looks up in this library.

#include "CopyPathsFunction.h"

#include "glimmora/PluginInterface.h"

#include <new>

namespace {

glimmora::plugin::PictureFunction* createFunction()
{
    // With nothrow, a failed allocation returns null instead of throwing; the object is freed only
    // through destroy(), because its destructor is private.
    return new (std::nothrow) glimmora::copypaths::CopyPathsFunction;
}

} // namespace

// Returns 2, so Glimmora treats the library as a function plug-in and looks up the GetPluginProc
// that takes no index.
GLIMMORA_PLUGIN_EXPORT int GetPluginType() { return glimmora::plugin::FunctionPluginType; }

GLIMMORA_PLUGIN_EXPORT const char16_t* GetPluginVersion() { return glimmora::plugin::functionInterfaceVersion; }

GLIMMORA_PLUGIN_EXPORT glimmora::plugin::FunctionFactory GetPluginProc() { return &createFunction; }
