#pragma once

#include <QColor>
#include <QString>

namespace glimmora {

class SettingsStore;

// The colour settings hold a colour as 0x00BBGGRR: red in the lowest byte, blue in the third.
QColor colourFromBgr(quint32 bgr);

// The colour kept under key; an unset colour is the key's own default (white or black).
QColor storedColour(SettingsStore& settings, const QString& key);

} // namespace glimmora
