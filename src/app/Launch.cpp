#include "Launch.h"

#include "ProgramSession.h"

#include <QCoreApplication>

#include <cstdio>

namespace glimmora {

int launch(int& argc, char** argv)
{
    QStringList commandLine;
    for (int index = 1; index < argc; ++index)
        commandLine.append(QString::fromLocal8Bit(argv[index]));
    const QList<CommandLineArgument> arguments = parseCommandLine(commandLine);
    // Help is answered before anything else starts, so it works without a display.
    if (isHelpRequest(arguments)) {
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }

    QCoreApplication application(argc, argv);
    ProgramSession session(QCoreApplication::applicationFilePath(), arguments);
    // The main window will take these requests; until it exists a run ends here.
    session.startup.applyArguments(arguments);

    if (const Outcome written = session.finish(); !written)
        std::fprintf(stderr, "glimmora: %s\n", qPrintable(written.error()));
    return 0;
}

} // namespace glimmora
