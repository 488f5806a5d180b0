/*
 * Turns one launch's command line into settings and start requests through three calls made in
 * order: readSettings looks only at -x and -b, so the settings are read first; loadFormats
 * registers the built-in formats, then the plug-in ones, and hands the readable extensions to the
 * catalogue; applyArguments walks the arguments, letting the option handlers write settings and
 * skip over their values while plain arguments go to the picture reader.
 */
#include "Startup.h"

#include "core/NumberText.h"
#include "imaging/colour/DeviceTransforms.h"
#include "imaging/formats/BuiltInFormats.h"

#include <QDir>
#include <QFileInfo>

namespace glimmora {
namespace {

QString absolutePath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The value after the first occurrence of an option, when there is one.
const CommandLineArgument* valueOfFirst(const QList<CommandLineArgument>& arguments, const QString& option)
{
    // Stops one short of the end, so an option given last counts as absent; the argument after a
    // match is returned whatever it is.
    for (qsizetype index = 0; index + 1 < arguments.size(); ++index) {
        if (arguments[index].is(option))
            return &arguments[index + 1];
    }
    return nullptr;
}

constexpr int notSet = -1;

} // namespace

Startup::Startup(SettingsStore& settings, PictureExtensions& extensions, PictureReader& reader)
    : settings_(settings), extensions_(extensions), reader_(reader)
{
}

void Startup::readSettings(const QList<CommandLineArgument>& arguments, const QDate& today)
{
    // When -x is given, -b is ignored and the settings come from that file.
    if (const CommandLineArgument* file = valueOfFirst(arguments, QStringLiteral("x"))) {
        settings_.readFrom(absolutePath(file->text), today);
    } else {
        if (const CommandLineArgument* folder = valueOfFirst(arguments, QStringLiteral("b")))
            settings_.setPersonalFolder(absolutePath(folder->text));
        settings_.read(today);
    }
    // Runs after either branch, so the transforms follow whichever settings were read.
    rebuildDeviceTransforms(settings_);
}

QList<PluginProblem> Startup::loadFormats(FormatRegistry& registry, PluginLoader& plugins, const QString& pluginFolder)
{
    registerBuiltInFormats(registry, settings_, settings_.getBool(QStringLiteral("UseAVI"), true));
    const QList<PluginProblem> problems = plugins.loadAll(pluginFolder, registry, settings_);
    // Read after the plug-ins loaded, so plug-in formats count as readable.
    extensions_.setReadable(registry.readableExtensions());
    extensions_.setPictureListExtension(
        settings_.getText(QStringLiteral("PictureListExtension"), {}, SettingsStore::Validate::Yes));
    return problems;
}

StartRequests Startup::applyArguments(QList<CommandLineArgument> arguments)
{
    StartRequests requests;
    // -i counts wherever it stands, even after the plain arguments, because it is taken out before
    // the loop; only its first occurrence is removed.
    const auto includeOption = std::find_if(arguments.begin(), arguments.end(),
                                            [](const CommandLineArgument& a) { return a.is(QStringLiteral("i")); });
    if (includeOption != arguments.end()) {
        requests.includeSubfolders = true;
        arguments.erase(includeOption);
    }

    for (int index = 0; index < arguments.size(); ++index) {
        // An option handler returns how many values it used and the loop skips them, so a value is
        // never taken for a file name.
        if (arguments[index].isOption)
            index += applyOption(arguments, index, requests);
        else
            addPlainArgument(arguments[index].text, requests);
    }

    // A start folder from -p empties the list the plain arguments built.
    if (!requests.startFolder.isEmpty())
        reader_.clear(requests.commandLineList);
    return requests;
}

int Startup::applyOption(const QList<CommandLineArgument>& arguments, int index, StartRequests& requests)
{
    const CommandLineArgument& option = arguments[index];
    const int valueCount = optionValueCount(arguments, index);
    if (option.is(QStringLiteral("a")))
        settings_.setBool(QStringLiteral("AutoShow"), true, false);
    else if (option.is(QStringLiteral("c")))
        applyColourOption(arguments, index, valueCount);
    // Unknown options, and value options without their value, do nothing.
    if (valueCount == 0 || option.is(QStringLiteral("c")))
        return valueCount;

    const QString& value = arguments[index + 1].text;
    if (option.is(QStringLiteral("p"))) {
        requests.startFolder = absolutePath(value);
    } else if (option.is(QStringLiteral("l"))) {
        // Only styles 1 to 4 are stored, as one bit each: -l 3 sets the mask 1 << 2 = 4.
        const int style = leadingDecimal(value);
        if (style >= 1 && style <= 4)
            settings_.setBits(QStringLiteral("Screen"), quint64(1) << (style - 1), 1);
    } else if (option.is(QStringLiteral("v"))) {
        // -v 2 hides the selection view, -v 3 turns on both full-screen settings, and any mode but
        // 2 shows the view.
        const int mode = leadingDecimal(value);
        settings_.setBool(QStringLiteral("SelectionViewVisible"), mode != 2, true);
        settings_.setBool(QStringLiteral("AppFullScreenMode"), mode == 3, false);
        settings_.setBool(QStringLiteral("FullScreen"), mode == 3, false);
    } else if (option.is(QStringLiteral("d"))) {
        settings_.setInt(QStringLiteral("AutoShowDelay"), leadingDecimal(value), 10, SettingsStore::Validate::Yes);
    } else if (option.is(QStringLiteral("e"))) {
        const QString key = QStringLiteral("PictureListExtension");
        // Read back after storing, so the catalogue gets the validated value.
        settings_.setText(key, value, {}, SettingsStore::Validate::Yes);
        extensions_.setPictureListExtension(settings_.getText(key, {}, SettingsStore::Validate::Yes));
    }
    // -b and -x took effect before the settings were read; here they only skip their value.
    return valueCount;
}

void Startup::applyColourOption(const QList<CommandLineArgument>& arguments, int index, int valueCount)
{
    static const QStringList colourKeys = {QStringLiteral("BackgroundColor"),
                                           QStringLiteral("BackgroundColorFullScreen"),
                                           QStringLiteral("TextColor")};
    if (valueCount == 0)
        return;
    const int which = leadingDecimal(arguments[index + 1].text);
    if (which < 1 || which > 3)
        return;
    int colour = 0;
    // Components that are missing count as 0; a negative one stores nothing.
    for (int component = 0; component + 1 < valueCount; ++component) {
        // Components after the key number fill bytes from the lowest and are capped at 255: -c 2
        // 255 128 0 stores 255 | 128 << 8 = 33023 under BackgroundColorFullScreen.
        const int value = leadingNumberAnyBase(arguments[index + 2 + component].text);
        if (value < 0)
            return;
        colour |= std::min(value, 255) << (8 * component);
    }
    settings_.setInt(colourKeys[which - 1], colour, notSet, SettingsStore::Validate::Yes);
}

void Startup::addPlainArgument(const QString& argument, StartRequests& requests)
{
    if (reader_.addArgument(absolutePath(argument), requests.includeSubfolders, requests.commandLineList))
        requests.plainArgumentsGiven = true;
}

} // namespace glimmora
