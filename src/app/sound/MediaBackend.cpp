#include "MediaBackend.h"

#include <QLibrary>
#include <QtGlobal>

namespace glimmora {
namespace {

// The elements of the base plug-ins that Qt's GStreamer player needs to play a sound.
constexpr const char* playbackElements[] = {"uridecodebin", "audioconvert", "audioresample"};

// Asks GStreamer's own registry, through the library Qt's back end loads anyway, so that the
// program needs no GStreamer of its own to build.
bool gstreamerCanPlay()
{
    QLibrary gstreamer(QStringLiteral("gstreamer-1.0"), 0);
    using Init = int (*)(int* argc, char*** argv, void** error);
    using FindFactory = void* (*)(const char* name);
    using Unref = void (*)(void* object);
    const auto init = reinterpret_cast<Init>(gstreamer.resolve("gst_init_check"));
    const auto findFactory = reinterpret_cast<FindFactory>(gstreamer.resolve("gst_element_factory_find"));
    const auto unref = reinterpret_cast<Unref>(gstreamer.resolve("gst_object_unref"));
    if (!init || !findFactory || !unref || !init(nullptr, nullptr, nullptr))
        return false;
    for (const char* name : playbackElements) {
        void* factory = findFactory(name);
        if (!factory)
            return false;
        unref(factory);
    }
    return true;
}

} // namespace

bool mediaBackendPresent()
{
    static const bool present = [] {
        const QByteArray chosen = qgetenv("QT_MEDIA_BACKEND");
        return (!chosen.isEmpty() && chosen != "gstreamer") || gstreamerCanPlay();
    }();
    return present;
}

} // namespace glimmora
