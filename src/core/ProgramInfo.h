#pragma once

#include <QString>

namespace glimmora {

// The caption of every message box and the name of the shortcuts made on first run.
inline QString applicationTitle() { return QStringLiteral("Glimmora 1.5"); }

// The full version, written into the settings file and the help text.
inline QString versionText() { return QStringLiteral("1.5.8.1"); }

} // namespace glimmora
