/*
 * Reads and stores the last choices of the resize, mail and convert panels, each value under its
 * own settings key with a default. Each store call passes the same default as the matching read.
 * resizeChoices combines the resize panel's choices with further settings (the working folder,
 * keeping the original, the orientation flag) into the record that a resize run reads.
 */
#include "OutputSettings.h"

#include "app/transform/TransformSettings.h"

#include "batch/PictureOutputTask.h"
#include "core/SettingsStore.h"

namespace glimmora {
namespace {

const QString resizeKey = QStringLiteral("Resize");
const QString resizeMakeCopyKey = QStringLiteral("ResizeMakeCopy");
const QString resizeInternetKey = QStringLiteral("ResizeInternet");
const QString resizeInternetHighQualityKey = QStringLiteral("ResizeInternetHQ");
const QString mailResizeKey = QStringLiteral("SendMailResize");
const QString mailPictureDataKey = QStringLiteral("SendMailPictureData");
const QString mailNoResizeKey = QStringLiteral("SendMailNoResize");
const QString convertKey = QStringLiteral("FormatConvert");
const QString copyOriginalKey = QStringLiteral("CopyOriginal");

// One default record, the text of a default-constructed ResizeParameters, serves both the resize
// key and the mail key, so reads and stores agree on what an absent key means.
const QString defaultRecord = ResizeParameters().toText();
const QString defaultConvertExtension = QStringLiteral(".jpg");

// When the key is absent, fromText receives the default record's own text.
ResizeParameters readRecord(SettingsStore& settings, const QString& key)
{
    return ResizeParameters::fromText(settings.getText(key, defaultRecord));
}

} // namespace

ResizePanelChoices readResizePanelChoices(SettingsStore& settings)
{
    // The defaults come from the struct's member initializers, so changing one there changes the
    // fallback here and in storeResizePanelChoices. The braces fill the fields in declaration
    // order: parameters, makeCopy, forInternet, internetHighQuality.
    const ResizePanelChoices defaults;
    return {readRecord(settings, resizeKey), settings.getBool(resizeMakeCopyKey, defaults.makeCopy),
            settings.getBool(resizeInternetKey, defaults.forInternet),
            settings.getBool(resizeInternetHighQualityKey, defaults.internetHighQuality)};
}

void storeResizePanelChoices(SettingsStore& settings, const ResizePanelChoices& choices)
{
    const ResizePanelChoices defaults;
    settings.setText(resizeKey, choices.parameters.toText(), defaultRecord);
    settings.setBool(resizeMakeCopyKey, choices.makeCopy, defaults.makeCopy);
    settings.setBool(resizeInternetKey, choices.forInternet, defaults.forInternet);
    settings.setBool(resizeInternetHighQualityKey, choices.internetHighQuality, defaults.internetHighQuality);
}

ResizeChoices resizeChoices(SettingsStore& settings, const ResizePanelChoices& panel)
{
    ResizeChoices choices;
    choices.parameters = panel.parameters;
    // The copy target is the working folder as the settings hold it at this call, not a stored
    // panel value. When makeCopy is off, choices.makeCopy keeps its default.
    if (panel.makeCopy)
        choices.makeCopy = copiesInto(workingFolder(settings));
    choices.forInternet = panel.forInternet;
    choices.internetHighQuality = panel.internetHighQuality;
    // Keeping the original is on when the key is absent. This key is only read in this file, never
    // stored.
    choices.keepsOriginal = settings.getBool(copyOriginalKey, true);
    choices.honoursOrientation = displayHonoursOrientation(settings);
    return choices;
}

MailPanelChoices readMailPanelChoices(SettingsStore& settings)
{
    const MailPanelChoices defaults;
    // The braces fill parameters, stripsPictureData and sendsUnchanged in that order.
    return {readRecord(settings, mailResizeKey), settings.getBool(mailPictureDataKey, defaults.stripsPictureData),
            settings.getBool(mailNoResizeKey, defaults.sendsUnchanged)};
}

void storeMailPanelChoices(SettingsStore& settings, const MailPanelChoices& choices)
{
    const MailPanelChoices defaults;
    settings.setText(mailResizeKey, choices.parameters.toText(), defaultRecord);
    settings.setBool(mailPictureDataKey, choices.stripsPictureData, defaults.stripsPictureData);
    settings.setBool(mailNoResizeKey, choices.sendsUnchanged, defaults.sendsUnchanged);
}

// An absent key gives ".jpg".
QString readConvertExtension(SettingsStore& settings) { return settings.getText(convertKey, defaultConvertExtension); }

void storeConvertExtension(SettingsStore& settings, const QString& extension)
{
    settings.setText(convertKey, extension, defaultConvertExtension);
}

} // namespace glimmora
