#pragma once

#include <QColor>
#include <QString>

namespace glimmora {

class SettingsStore;

// A colour setting's 0x00BBGGRR value: red in the lowest byte, blue in the third.
QColor colourFromBgr(quint32 bgr);

// The colour kept under key. Colour settings hold 0x00BBGGRR; an unset colour reads as the key's
// own default.
QColor settingColour(SettingsStore& settings, const QString& key);

// The background of the picture screens: BackgroundColorFullScreen while the window shows
// pictures only, else BackgroundColor.
QColor pictureBackground(SettingsStore& settings);

} // namespace glimmora
