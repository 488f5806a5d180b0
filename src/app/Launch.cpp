#include "Launch.h"

#include "Startup.h"

#include "catalogue/CommentStore.h"

#include <QFileInfo>

#include <cstdio>

namespace glimmora {
namespace {

QString programFile() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

} // namespace

int launch(const QStringList& commandLine)
{
    const QList<CommandLineArgument> arguments = parseCommandLine(commandLine);
    // Help is answered before anything else starts, so it works without a display.
    if (isHelpRequest(arguments)) {
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }

    SettingsStore settings(ProgramFolders::detect(programFile()));
    CommentStore comments;
    PictureExtensions extensions;
    PictureReader reader(extensions, comments);
    Startup startup(settings, extensions, reader);
    startup.readSettings(arguments);
    startup.configureCatalogue();
    const StartRequests requests = startup.applyArguments(arguments);
    Q_UNUSED(requests);

    if (const Outcome written = settings.write(); !written)
        std::fprintf(stderr, "%s\n", qPrintable(written.error()));
    return 0;
}

} // namespace glimmora
