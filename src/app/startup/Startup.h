#pragma once

#include "CommandLine.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureExtensions.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureReader.h"
#include "catalogue/PluginLoader.h"
#include "core/SettingsStore.h"

#include <QDate>

namespace glimmora {

// What the command line asks of the main window.
struct StartRequests {
    QString startFolder;              // -p
    bool includeSubfolders = false;   // -i
    PictureList commandLineList{ListKind::CommandLine};
    bool plainArgumentsGiven = false; // some argument named an existing file or folder

    // Files or folders were named, but none of them gave a picture: there is nothing to show.
    bool nothingToShow() const { return plainArgumentsGiven && commandLineList.count() == 0; }
};

// Turns one launch's command line into settings and start requests.
class Startup {
public:
    Startup(SettingsStore& settings, PictureExtensions& extensions, PictureReader& reader);

    // Reads the settings from the file of -x, else from the personal folder (moved by -b).
    void readSettings(const QList<CommandLineArgument>& arguments, const QDate& today = QDate::currentDate());

    // Registers the built-in formats and the plug-ins of the folder, and tells the catalogue
    // which files are pictures and which are picture lists. Returns the plug-ins refused.
    QList<PluginProblem> loadFormats(FormatRegistry& registry, PluginLoader& plugins, const QString& pluginFolder);

    // Applies the options to the settings and collects the pictures the plain arguments name.
    StartRequests applyArguments(QList<CommandLineArgument> arguments);

private:
    // Each option handler returns how many of the following arguments it used as values.
    int applyOption(const QList<CommandLineArgument>& arguments, int index, StartRequests& requests);
    void applyColourOption(const QList<CommandLineArgument>& arguments, int index, int valueCount);
    void addPlainArgument(const QString& argument, StartRequests& requests);

    SettingsStore& settings_;
    PictureExtensions& extensions_;
    PictureReader& reader_;
};

} // namespace glimmora
