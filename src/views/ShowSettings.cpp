/*
 * Reads every show setting in one pass, each falling back to the ShowSettings member initialisers.
 */
#include "ShowSettings.h"

#include "core/SettingsStore.h"

namespace glimmora {

ShowSettings ShowSettings::read(SettingsStore& settings) {
    // A default-constructed instance supplies each fallback, so the defaults are written only in
    // the header.
    const ShowSettings defaults;
    // Every integer setting is read with Validate::Yes; no range is checked in this function.
    const auto number = [&](const char* key, int defaultValue) {
        return settings.getInt(QLatin1String(key), defaultValue, SettingsStore::Validate::Yes);
    };
    ShowSettings read;
    read.transitions = settings.getBool(QStringLiteral("Transitions"), defaults.transitions);
    read.transitionsMask = number("TransitionsMask", defaults.transitionsMask);
    read.transitionsDelay = number("TransitionsDelay", defaults.transitionsDelay);
    read.panoramaAutoScroll = settings.getBool(QStringLiteral("PanoramaAutoScroll"), defaults.panoramaAutoScroll);
    read.panoramaAutoScrollSpeed = number("PanoramaAutoScrollSpeed", defaults.panoramaAutoScrollSpeed);
    read.autoShowDelaySeconds = number("AutoShowDelay", defaults.autoShowDelaySeconds);
    read.autoShowButtons = settings.getBool(QStringLiteral("AutoShowButtons"), defaults.autoShowButtons);
    return read;
}

} // namespace glimmora
