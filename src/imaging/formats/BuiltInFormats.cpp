/*
 * Registers the built-in formats with the registry as factories, in a fixed order. builtIn makes a
 * factory for a plain BuiltInFormat that carries only its name, extensions, description text and
 * capabilities. registerBuiltInFormats adds JPEG, THM and BMP every time, and video and MP3 only
 * when multimedia is set.
 */
#include "BuiltInFormats.h"

#include "BmpFormat.h"
#include "JpegFormat.h"
#include "Mp3Format.h"

#include <memory>

namespace glimmora {
namespace {

FormatFactory builtIn(const char* name, const char* extensions, int descriptionText, quint32 capabilities)
{
    // The factory captures the literal pointers and builds a fresh format from them on each call.
    return [=] {
        return std::make_unique<BuiltInFormat>(QString::fromLatin1(name), QString::fromLatin1(extensions),
                                               descriptionText, capabilities);
    };
}

} // namespace

void registerBuiltInFormats(FormatRegistry& registry, SettingsStore& settings, bool multimedia)
{
    // A single QString is shared by every JpegFormat this factory creates.
    const auto jpegProperties = std::make_shared<QString>();
    registry.registerFormat([jpegProperties] { return std::make_unique<JpegFormat>(jpegProperties); }, false, settings);
    registry.registerFormat(
        [] { return std::make_unique<JpegFileFormat>(QStringLiteral(".thm"), allJpegCapabilities & ~quint32(FormatCapability::CanWrite)); },
        false, settings);
    registry.registerFormat([] { return std::make_unique<BmpFormat>(); }, false, settings);
    if (multimedia) {
        registry.registerFormat(builtIn("Video", ".avi;.qt;.mov;.mpg;.mpeg;.m1v;.wmv", 33463, FormatCapability::CanRead),
                                false, settings);
        registry.registerFormat([] { return std::make_unique<Mp3Format>(); }, false, settings);
    }
}

} // namespace glimmora
