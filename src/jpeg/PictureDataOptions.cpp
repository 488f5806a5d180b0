/*
 * Reads and writes the picture-data list's three display switches in the settings store, each
 * under its own key with the struct's member initialisers as fallback. Writing is split: the
 * translation alone, and the other two together.
 */
#include "PictureDataOptions.h"

#include "core/SettingsStore.h"

namespace glimmora {
namespace {

const QString showUnknownKey = QStringLiteral("DisplayUnknownExifMarker");
const QString showTagNumbersKey = QStringLiteral("DisplayExifID");
const QString translateKey = QStringLiteral("DisplayExifTranslation");

// A default-constructed options value supplies every fallback, so the defaults are kept only in
// the struct's member initialisers.
constexpr PictureDataOptions defaults;

} // namespace

PictureDataOptions pictureDataOptions(SettingsStore& settings)
{
    return {settings.getBool(showUnknownKey, defaults.showUnknown),
            settings.getBool(showTagNumbersKey, defaults.showTagNumbers),
            settings.getBool(translateKey, defaults.translate)};
}

void storePictureDataTranslation(SettingsStore& settings, bool translate)
{
    settings.setBool(translateKey, translate, defaults.translate);
}

void storePictureDataListFlags(SettingsStore& settings, const PictureDataOptions& options)
{
    settings.setBool(showUnknownKey, options.showUnknown, defaults.showUnknown);
    settings.setBool(showTagNumbersKey, options.showTagNumbers, defaults.showTagNumbers);
}

} // namespace glimmora
