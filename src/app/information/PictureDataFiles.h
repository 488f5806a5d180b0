#pragma once

#include "app/files/OpenFileChooser.h"
#include "app/files/SaveFileChooser.h"

#include <QString>

namespace glimmora {

class PromptService;
class SettingsStore;

// The picture-data list's saving of all a picture's data to a picture information file
// (".app") and its loading of such a file into the picture. Each asks for the file, proposing
// the picture's name with the extension ".app", and tells the user what failed; nothing happens
// when they cancel.
class PictureDataFiles {
public:
    PictureDataFiles(SettingsStore& settings, PromptService& prompts, SaveFileChooser chooseTarget,
                     OpenFileChooser chooseSource);

    void save(const QString& picture);
    // Checks the chosen file before anything is written; then, when the settings keep
    // originals, keeps the ".original" copy (the load is cancelled when it cannot be made) and
    // replaces the picture's data in the picture itself. Returns whether the picture changed;
    // the caller tells the views.
    bool load(const QString& picture);

private:
    SettingsStore& settings_;
    PromptService& prompts_;
    SaveFileChooser chooseTarget_;
    OpenFileChooser chooseSource_;
};

} // namespace glimmora
