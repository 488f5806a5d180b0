/*
 * The settings page for the monitor and printer colour profiles. Each device has a
 * DeviceProfileGroup whose signals (use toggled, path typed, browse) are sent, tagged with the
 * device, to chooseUse, choosePath and browse. Each of these reads the current setting from the
 * store, changes one part and hands it to store. store writes the setting, rebuilds the device
 * transforms, shows the stored setting again and, for the monitor only, redraws the views. A path
 * is checked before it is stored; on a problem the user is warned and the group goes back to the
 * unchanged setting.
 */
#include "ColourProfilesPage.h"

#include "DeviceProfileGroup.h"
#include "PageHeading.h"

#include "app/files/SaveFileChooser.h"

#include "core/PromptService.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int titleText = 33457;
// "Color profile (*.icm;*.icc)|*.icm;*.icc||"
constexpr int profileFilterText = 32896;

QString introduction()
{
    return QStringLiteral("A color profile describes the colors a device can show. With a profile in use, the "
                          "colors of the pictures are converted for the monitor or the printer.");
}

// None yields the empty text; choosePath warns only for a problem other than None.
QString problemText(DeviceProfileProblem problem, const QString& path)
{
    switch (problem) {
    case DeviceProfileProblem::Unreadable:
        return QStringLiteral("The color profile \"%1\"\ncannot be read.").arg(path);
    case DeviceProfileProblem::NotRgbProfile:
        return QStringLiteral("The file \"%1\"\nis not a color profile that can be used for a monitor or a printer "
                              "(an ICC profile of red, green and blue colors).")
            .arg(path);
    case DeviceProfileProblem::None:
        break;
    }
    return {};
}

} // namespace

ColourProfilesPage::ColourProfilesPage(SettingsStore& settings, PromptService& prompts,
                                       std::function<void()> refreshViews, ProfileChooser chooseProfile,
                                       QWidget* parent)
    : ContentScreen(parent), settings_(settings), prompts_(prompts), refreshViews_(std::move(refreshViews)),
      chooseProfile_(std::move(chooseProfile)), display_(createGroup(ColourDevice::Display)),
      printer_(createGroup(ColourDevice::Printer))
{
    auto* layout = new QVBoxLayout(this);
    addPageHeading(*layout, text(titleText), introduction());
    layout->addWidget(display_);
    layout->addWidget(printer_);
    layout->addStretch(1);
}

DeviceProfileGroup* ColourProfilesPage::createGroup(ColourDevice device)
{
    const bool display = device == ColourDevice::Display;
    auto* group = new DeviceProfileGroup(display ? QStringLiteral("Monitor") : QStringLiteral("Printer"),
                                         display ? QStringLiteral("Use this color profile for the monitor")
                                                 : QStringLiteral("Use this color profile for printing"));
    // Each lambda captures the device by value, so one set of handlers serves both groups.
    connect(group, &DeviceProfileGroup::useChosen, this, [this, device](bool used) { chooseUse(device, used); });
    connect(group, &DeviceProfileGroup::pathTyped, this,
            [this, device](const QString& path) { choosePath(device, path); });
    connect(group, &DeviceProfileGroup::browseRequested, this, [this, device] { browse(device); });
    return group;
}

// The value is ignored; both groups are reloaded from the store, so any change made elsewhere
// shows up.
void ColourProfilesPage::activate(quint64 /*value*/)
{
    for (const ColourDevice device : {ColourDevice::Display, ColourDevice::Printer})
        group(device).showSetting(deviceProfileSetting(settings_, device));
}

void ColourProfilesPage::chooseUse(ColourDevice device, bool used)
{
    // Starts from the stored setting, not from what the group shows, so only the use flag changes.
    DeviceProfileSetting setting = deviceProfileSetting(settings_, device);
    setting.used = used;
    store(device, setting);
}

void ColourProfilesPage::choosePath(ColourDevice device, const QString& path)
{
    DeviceProfileSetting setting = deviceProfileSetting(settings_, device);
    // An empty path skips the check, clears the path and leaves the use flag as stored.
    if (!path.isEmpty()) {
        if (const DeviceProfileProblem problem = checkDeviceProfile(path); problem != DeviceProfileProblem::None) {
            prompts_.warn(problemText(problem, path));
            // Puts the group back to the stored setting, which drops the rejected path from view.
            group(device).showSetting(setting);
            return;
        }
        // Choosing a profile means using it.
        setting.used = true;
    }
    setting.path = path;
    store(device, setting);
}

void ColourProfilesPage::browse(ColourDevice device)
{
    // The chooser opens at the stored path; an empty result means the user cancelled, and nothing
    // changes.
    const QString chosen = chooseProfile_(deviceProfileSetting(settings_, device).path);
    if (!chosen.isEmpty())
        choosePath(device, chosen);
}

void ColourProfilesPage::store(ColourDevice device, const DeviceProfileSetting& setting)
{
    storeDeviceProfileSetting(settings_, device, setting);
    // The transforms are rebuilt on every store, for either device.
    rebuildDeviceTransforms(settings_);
    // The rebuild empties a path that names no readable file.
    group(device).showSetting(deviceProfileSetting(settings_, device));
    // Only the monitor profile changes the colours the views draw with.
    if (device == ColourDevice::Display)
        refreshViews_();
}

ColourProfilesPage::ProfileChooser ColourProfilesPage::profileFileDialog(QWidget* parent)
{
    // The QPointer becomes null if the window is destroyed, so the dialog then opens without a
    // parent instead of with a dangling one.
    return [window = QPointer<QWidget>(parent)](const QString& current) {
        // Opens in the folder of the current profile, or in the default folder when there is none.
        QFileDialog dialog(window, text(titleText), current.isEmpty() ? QString() : QFileInfo(current).absolutePath());
        dialog.setFileMode(QFileDialog::ExistingFile);
        // The profile filters built from the text come first, then a filter for all files.
        dialog.setNameFilters(dialogFilters(text(profileFilterText)) << QStringLiteral("All files (*)"));
        if (!current.isEmpty())
            dialog.selectFile(current);
        // Cancelling, or choosing no file, gives the empty text that browse treats as no choice.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

} // namespace glimmora
