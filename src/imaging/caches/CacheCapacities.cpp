#include "CacheCapacities.h"

#include "core/SettingsStore.h"

namespace glimmora {
namespace {

// Both settings keep -1 until the user sets them; their validation turns that into the default.
constexpr int notSet = -1;

} // namespace

int pictureCacheSize(SettingsStore& settings)
{
    return settings.getInt(QStringLiteral("PictureCacheSize"), notSet, SettingsStore::Validate::Yes);
}

int previewCacheSize(SettingsStore& settings)
{
    return settings.getInt(QStringLiteral("PreviewCacheSize"), notSet, SettingsStore::Validate::Yes);
}

} // namespace glimmora
