#pragma once

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"

#include <QString>

namespace glimmora {

// The default JPEG qualities for luminance and chrominance, kept as the text "L,C" in the
// format's properties; an empty text means 90 and 90.
struct JpegQualities {
    int luminance = 90;
    int chrominance = 90;

    static JpegQualities fromProperties(const QString& properties);
    QString toProperties() const;
};

// Registers the formats the program reads and writes by itself, in this order: JPEG, its camera
// preview variant THM, BMP, and video and MP3 when multimedia content is shown.
void registerBuiltInFormats(FormatRegistry& registry, SettingsStore& settings, bool multimedia);

} // namespace glimmora
