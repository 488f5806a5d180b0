/*
 * Turns stored 0x00BBGGRR numbers into QColor values, reads colour settings through SettingsStore
 * and picks the picture background by the FullScreen setting.
 */
#include "SettingColour.h"

#include "core/SettingsStore.h"

namespace glimmora {

namespace {

constexpr int unsetColour = -1;

} // namespace

// For 0x000000FF the result is pure red, (255, 0, 0).
QColor colourFromBgr(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

QColor settingColour(SettingsStore& settings, const QString& key)
{
    return colourFromBgr(quint32(settings.getInt(key, unsetColour, SettingsStore::Validate::Yes)));
}

QColor pictureBackground(SettingsStore& settings) {
    const bool pictureOnly = settings.getBool(QStringLiteral("FullScreen"), false);
    return settingColour(settings, pictureOnly ? QStringLiteral("BackgroundColorFullScreen") : QStringLiteral("BackgroundColor"));
}

} // namespace glimmora
