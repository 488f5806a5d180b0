#pragma once

#include "CommandLine.h"
#include "Startup.h"

#include "catalogue/CommentStore.h"
#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureExtensions.h"
#include "catalogue/PictureReader.h"
#include "catalogue/PluginLoader.h"
#include "core/DelayedWrite.h"
#include "core/SettingsStore.h"

#include <memory>

namespace glimmora {

// What one run of the program sets up before anything is shown: the settings (from -x, or the
// personal folder moved by -b), the picture comments (always from the personal folder found at
// start), the picture formats with the plug-ins of the program folder, and the catalogue's
// readers. Refused plug-ins are reported on standard error.
class ProgramSession {
public:
    ProgramSession(const QString& programFile, const QList<CommandLineArgument>& arguments);
    // Releases the plug-ins when finish() was not called; the settings are then not written.
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    SettingsStore settings;
    CommentStore comments;
    PictureExtensions extensions;
    FormatRegistry formats;
    PluginLoader plugins;
    PictureReader reader{extensions, comments};
    Startup startup{settings, extensions, reader};

    // From now on the settings file and the comment list are also written a moment after each
    // change, so that a crash or a killed session loses no more than that moment. A failure is
    // told on standard error. The program's runs ask for this; glimmora-cli's write nothing.
    void keepFilesCurrent();

    // The end of a run: the formats store their properties, the plug-ins are released, the
    // comment list and the settings file are written. A failure of either is told.
    Outcome finish();

private:
    void stopKeepingFilesCurrent();

    std::unique_ptr<DelayedWrite> settingsWrite_;
    std::unique_ptr<DelayedWrite> commentsWrite_;
};

// A refused plug-in as one line for standard error.
QString describePluginProblem(const PluginProblem& problem);

} // namespace glimmora
