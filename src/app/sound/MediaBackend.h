#pragma once

namespace glimmora {

// Whether Qt's media player has a working back end on this machine. Qt 6.4 plays through
// GStreamer unless QT_MEDIA_BACKEND names another back end, and its GStreamer player crashes
// when the elements of GStreamer's base plug-ins it builds its pipeline from are missing.
// Checked once per run: the answer does not change while the program runs.
bool mediaBackendPresent();

} // namespace glimmora
