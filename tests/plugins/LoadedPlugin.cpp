/*
 * Loads glm_<name>.so from the build-time plug-in folder, e.g. "copypaths" becomes
 * glm_copypaths.so.
 */
#include "LoadedPlugin.h"

namespace glimmora::test {

LoadedPlugin::LoadedPlugin(const QString& name)
    : library_(QStringLiteral(GLIMMORA_PLUGIN_DIR "/glm_%1.so").arg(name))
{
    // A failed load does not throw; callers check isLoaded() and error().
    library_.load();
}

bool LoadedPlugin::isLoaded() const { return library_.isLoaded(); }

QString LoadedPlugin::error() const { return library_.errorString(); }

} // namespace glimmora::test
