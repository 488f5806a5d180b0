#pragma once

#include <QStringList>

namespace glimmora {

// The extensions of the formats the program reads by itself: JPEG and its camera preview
// variant, and video and MP3 files when multimedia content is shown.
QStringList builtInReadableExtensions(bool multimedia);

} // namespace glimmora
