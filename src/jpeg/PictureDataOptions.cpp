#include "PictureDataOptions.h"

#include "core/SettingsStore.h"

namespace glimmora {

PictureDataOptions pictureDataOptions(SettingsStore& settings)
{
    const PictureDataOptions defaults;
    return {settings.getBool(QStringLiteral("DisplayUnknownExifMarker"), defaults.showUnknown),
            settings.getBool(QStringLiteral("DisplayExifID"), defaults.showTagNumbers),
            settings.getBool(QStringLiteral("DisplayExifTranslation"), defaults.translate)};
}

} // namespace glimmora
