#pragma once

namespace glimmora {

class SettingsStore;

// What the picture-data list shows besides the named entries.
struct PictureDataOptions {
    bool showUnknown = false;     // entries whose tag has no name, as "(unknown [0x...])"
    bool showTagNumbers = false;  // " [0x...]" after each name
    bool translate = true;        // names and value texts in the translation's language
};

// The options as the settings keep them (DisplayUnknownExifMarker, DisplayExifID,
// DisplayExifTranslation).
PictureDataOptions pictureDataOptions(SettingsStore& settings);

// The list writes its options back at two moments: the translation as soon as it is switched,
// the unknown tags and the tag numbers when the list is closed.
void storePictureDataTranslation(SettingsStore& settings, bool translate);
void storePictureDataListFlags(SettingsStore& settings, const PictureDataOptions& options);

} // namespace glimmora
