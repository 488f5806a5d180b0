#include "FormatSettings.h"

#include "JpegPropertyDialog.h"

#include "core/StringTable.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace glimmora {
namespace {

// "The THM picture format is a Jpeg picture format and will be used as a preview."
constexpr int previewFormatText = 33423;
// "BMP picture format:\n24 bit color depth, uncompressed"
constexpr int bmpFormatText = 33418;

const FormatEntry* entryOf(const FormatRegistry& formats, const QString& extension)
{
    const QList<FormatEntry>& entries = formats.entries();
    const auto found = std::find_if(entries.cbegin(), entries.cend(), [&extension](const FormatEntry& entry) {
        return entry.extension.compare(extension, Qt::CaseInsensitive) == 0;
    });
    return found == entries.cend() ? nullptr : &*found;
}

// New default qualities change no picture already shown.
bool editJpegQualities(PictureFormat& format, QWidget* parent)
{
    JpegPropertyDialog dialog(JpegQualities::fromProperties(format.properties()), parent);
    if (dialog.exec() == QDialog::Accepted)
        format.setProperties(dialog.qualities().toProperties());
    return false;
}

} // namespace

FormatSettings::FormatSettings(const FormatRegistry& formats, SettingsStore& settings, PromptService& prompts,
                               std::function<void()> refreshViews)
    : formats_(formats), settings_(settings), prompts_(prompts), refreshViews_(std::move(refreshViews))
{
}

bool FormatSettings::run(const QString& extension, QWidget* parent)
{
    // The dialogs run their own event loops, in which the user can ask again.
    if (running_)
        return false;
    const FormatEntry* entry = entryOf(formats_, extension);
    const std::unique_ptr<PictureFormat> format = entry ? formats_.createFor(entry->extension) : nullptr;
    if (!format)
        return false;
    const QScopedValueRollback running(running_, true);

    const QString key = formatPropertyKey(format->name());
    format->setProperties(settings_.getText(key, {}, SettingsStore::Validate::Yes));
    if (runPropertyDialog(*format, *entry, parent) && refreshViews_)
        refreshViews_();
    const QString properties = format->properties();
    if (!properties.isEmpty())
        settings_.setText(key, properties, {}, SettingsStore::Validate::Yes);
    return true;
}

bool FormatSettings::runPropertyDialog(PictureFormat& format, const FormatEntry& entry, QWidget* parent)
{
    if (entry.external)
        return format.propertyDialog(parent);
    // The camera preview variant shares the JPEG name but is never written.
    const bool jpeg = entry.name == QLatin1String("Jpeg");
    if (jpeg && entry.writable())
        return editJpegQualities(format, parent);
    if (jpeg)
        prompts_.inform(text(previewFormatText));
    else if (entry.name == QLatin1String("BMP"))
        prompts_.inform(text(bmpFormatText));
    return false;
}

} // namespace glimmora
