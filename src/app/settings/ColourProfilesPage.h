#pragma once

#include "views/ContentScreen.h"

#include "imaging/colour/DeviceTransforms.h"

#include <functional>

namespace glimmora {

class DeviceProfileGroup;
class PromptService;
class SettingsStore;

// The colour profiles of the monitor and of the printer (screen value 8192). A choice is stored
// at once and the device transforms are built anew; a new monitor profile redraws the views. A
// file that is no usable profile is refused with a message and the setting stays as it was.
class ColourProfilesPage : public ContentScreen {
public:
    // The profile file the user chose, starting from the current one; the empty text when they
    // cancelled. Tests choose for the user.
    using ProfileChooser = std::function<QString(const QString& current)>;

    // refreshViews draws the views again with the new display colours.
    ColourProfilesPage(SettingsStore& settings, PromptService& prompts, std::function<void()> refreshViews,
                       ProfileChooser chooseProfile, QWidget* parent = nullptr);

    // Shows the settings the store holds now.
    void activate(quint64 value) override;

    DeviceProfileGroup& group(ColourDevice device) { return device == ColourDevice::Display ? *display_ : *printer_; }

    // The platform's open dialog for profile files over the parent.
    static ProfileChooser profileFileDialog(QWidget* parent);

private:
    DeviceProfileGroup* createGroup(ColourDevice device);
    void chooseUse(ColourDevice device, bool used);
    // A profile the user typed or chose; the empty path takes the profile away.
    void choosePath(ColourDevice device, const QString& path);
    void browse(ColourDevice device);
    void store(ColourDevice device, const DeviceProfileSetting& setting);

    SettingsStore& settings_;
    PromptService& prompts_;
    std::function<void()> refreshViews_;
    ProfileChooser chooseProfile_;
    DeviceProfileGroup* display_;
    DeviceProfileGroup* printer_;
};

} // namespace glimmora
