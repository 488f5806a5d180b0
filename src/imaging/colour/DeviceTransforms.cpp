/*
 * Keeps one pair of sRGB-to-device colour transforms for the whole program, one for the display
 * and one for the printer, behind a single mutex. rebuildDeviceTransforms reads each device's path
 * and use flag from the settings, builds both transforms without the lock, then swaps them in
 * under it. displayTransform and printerTransform copy a shared pointer under the same lock, so a
 * caller keeps its transform alive after a later rebuild replaces it. The setting helpers only
 * read and write the two keys of a device and leave the stored transforms alone.
 */
#include "DeviceTransforms.h"

#include "core/SettingsStore.h"

#include <QFileInfo>

#include <mutex>

namespace glimmora {

namespace {

const QString displayUseKey = QStringLiteral("UseDisplayProfile");
const QString displayPathKey = QStringLiteral("DisplayProfile");
const QString printerUseKey = QStringLiteral("UsePrinterProfile");
const QString printerPathKey = QStringLiteral("PrinterProfile");

struct DeviceTransforms {
    std::mutex guard;
    std::shared_ptr<const ColourTransform> display;
    std::shared_ptr<const ColourTransform> printer;
};

DeviceTransforms& deviceTransforms()
{
    // A function-local static, so it is built on the first call, and the language makes that first
    // construction thread-safe.
    static DeviceTransforms transforms;
    return transforms;
}

const QString& useKey(ColourDevice device) { return device == ColourDevice::Display ? displayUseKey : printerUseKey; }

const QString& pathKey(ColourDevice device)
{
    return device == ColourDevice::Display ? displayPathKey : printerPathKey;
}

bool isReadableFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isReadable();
}

std::shared_ptr<const ColourTransform> transformFromSettings(SettingsStore& settings, ColourDevice device)
{
    // The path is checked before the flag, so an unreadable path is cleared even while the
    // device's profile is switched off. For example, with the flag off and a deleted file, the
    // path is stored as empty and null is returned.
    const QString path = settings.getText(pathKey(device));
    if (path.isEmpty())
        return nullptr;
    if (!isReadableFile(path)) {
        settings.setText(pathKey(device), QString());
        return nullptr;
    }
    if (!settings.getBool(useKey(device), false))
        return nullptr;
    // This can still be null when the file holds no usable profile; checkDeviceProfile reports
    // that case as NotRgbProfile.
    return ColourTransform::fromSrgbToDeviceProfile(path);
}

// which is a pointer to member that selects the display or printer slot. The shared pointer is
// copied while the lock is held, which is what keeps the transform alive for the caller.
std::shared_ptr<const ColourTransform> current(std::shared_ptr<const ColourTransform> DeviceTransforms::*which)
{
    DeviceTransforms& transforms = deviceTransforms();
    const std::lock_guard lock(transforms.guard);
    return transforms.*which;
}

} // namespace

DeviceProfileSetting deviceProfileSetting(SettingsStore& settings, ColourDevice device)
{
    return {settings.getBool(useKey(device), false), settings.getText(pathKey(device))};
}

void storeDeviceProfileSetting(SettingsStore& settings, ColourDevice device, const DeviceProfileSetting& setting)
{
    settings.setBool(useKey(device), setting.used, false);
    settings.setText(pathKey(device), setting.path);
}

DeviceProfileProblem checkDeviceProfile(const QString& profilePath)
{
    if (!isReadableFile(profilePath))
        return DeviceProfileProblem::Unreadable;
    if (!ColourTransform::fromSrgbToDeviceProfile(profilePath))
        return DeviceProfileProblem::NotRgbProfile;
    return DeviceProfileProblem::None;
}

void rebuildDeviceTransforms(SettingsStore& settings)
{
    // Built outside the lock: reading a profile file takes a while, converting threads need not wait.
    std::shared_ptr<const ColourTransform> display = transformFromSettings(settings, ColourDevice::Display);
    std::shared_ptr<const ColourTransform> printer = transformFromSettings(settings, ColourDevice::Printer);
    DeviceTransforms& transforms = deviceTransforms();
    const std::lock_guard lock(transforms.guard);
    // Swapping leaves the old transforms in the locals. The lock is destroyed before them, so any
    // last release of an old transform happens after the mutex is unlocked.
    transforms.display.swap(display);
    transforms.printer.swap(printer);
}

std::shared_ptr<const ColourTransform> displayTransform() { return current(&DeviceTransforms::display); }

std::shared_ptr<const ColourTransform> printerTransform() { return current(&DeviceTransforms::printer); }

} // namespace glimmora
