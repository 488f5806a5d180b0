#include "DeviceTransforms.h"

#include "core/SettingsStore.h"

#include <QFileInfo>

#include <mutex>

namespace glimmora {

namespace {

struct DeviceTransforms {
    std::mutex guard;
    std::shared_ptr<const ColourTransform> display;
    std::shared_ptr<const ColourTransform> printer;
};

DeviceTransforms& deviceTransforms()
{
    static DeviceTransforms transforms;
    return transforms;
}

std::shared_ptr<const ColourTransform> transformFromSettings(SettingsStore& settings, const QString& useKey,
                                                             const QString& pathKey)
{
    const QString path = settings.getText(pathKey);
    if (path.isEmpty())
        return nullptr;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        settings.setText(pathKey, QString());
        return nullptr;
    }
    if (!settings.getBool(useKey, false))
        return nullptr;
    return ColourTransform::fromSrgbToDeviceProfile(path);
}

std::shared_ptr<const ColourTransform> current(std::shared_ptr<const ColourTransform> DeviceTransforms::*which)
{
    DeviceTransforms& transforms = deviceTransforms();
    const std::lock_guard lock(transforms.guard);
    return transforms.*which;
}

} // namespace

void rebuildDeviceTransforms(SettingsStore& settings)
{
    // Built outside the lock: reading a profile file takes a while, converting threads need not wait.
    std::shared_ptr<const ColourTransform> display =
        transformFromSettings(settings, QStringLiteral("UseDisplayProfile"), QStringLiteral("DisplayProfile"));
    std::shared_ptr<const ColourTransform> printer =
        transformFromSettings(settings, QStringLiteral("UsePrinterProfile"), QStringLiteral("PrinterProfile"));
    DeviceTransforms& transforms = deviceTransforms();
    const std::lock_guard lock(transforms.guard);
    transforms.display.swap(display);
    transforms.printer.swap(printer);
}

std::shared_ptr<const ColourTransform> displayTransform() { return current(&DeviceTransforms::display); }

std::shared_ptr<const ColourTransform> printerTransform() { return current(&DeviceTransforms::printer); }

} // namespace glimmora
