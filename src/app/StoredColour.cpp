#include "StoredColour.h"

#include "core/SettingsStore.h"

namespace glimmora {
namespace {

// What a colour setting holds while the user has chosen none.
constexpr int unsetColour = -1;

} // namespace

QColor colourFromBgr(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

QColor storedColour(SettingsStore& settings, const QString& key)
{
    return colourFromBgr(quint32(settings.getInt(key, unsetColour, SettingsStore::Validate::Yes)));
}

} // namespace glimmora
