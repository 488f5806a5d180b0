#pragma once

#include "ColourTransform.h"

#include <QString>

#include <memory>

namespace glimmora {

class SettingsStore;

// The colour transforms from sRGB to the profiles of the display and of the printer, one of each
// for the whole program, made from the settings UseDisplayProfile / DisplayProfile and
// UsePrinterProfile / PrinterProfile. A transform is there when its flag is on and its path names
// a readable profile file; a path that names no readable file is stored back as empty.
//
// The main thread rebuilds them when the settings are read or changed. Any thread may take one
// and convert with it: what it took stays valid until it lets go, even when a rebuild replaces it
// meanwhile.
void rebuildDeviceTransforms(SettingsStore& settings);

enum class ColourDevice { Display, Printer };

// The profile setting of one device: whether it is used, and the profile file.
struct DeviceProfileSetting {
    bool used = false;
    QString path;

    bool operator==(const DeviceProfileSetting&) const = default;
};

DeviceProfileSetting deviceProfileSetting(SettingsStore& settings, ColourDevice device);
// Stores the setting as it is; rebuildDeviceTransforms makes it take effect.
void storeDeviceProfileSetting(SettingsStore& settings, ColourDevice device, const DeviceProfileSetting& setting);

// Why a file cannot serve as a device's profile.
enum class DeviceProfileProblem {
    None,
    // There is no file of that name that can be read.
    Unreadable,
    // The file holds no RGB colour profile.
    NotRgbProfile,
};
DeviceProfileProblem checkDeviceProfile(const QString& profilePath);

// Nothing when the display rows stay as they are.
std::shared_ptr<const ColourTransform> displayTransform();
// Nothing when the printed rows stay as they are.
std::shared_ptr<const ColourTransform> printerTransform();

} // namespace glimmora
