#include "Launch.h"

#include "FirstRunDialog.h"
#include "ProgramSession.h"
#include "SplashWindow.h"
#include "TerminationSignals.h"
#include "app/window/MainWindow.h"

#include "core/ProgramInfo.h"
#include "core/StringTable.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace glimmora {
namespace {

// Shows the main window, behind the splash window while it gets ready, and runs it until it is
// closed; closing stores the window's settings and the personal list files.
void runMainWindow(ProgramSession& session, StartRequests requests)
{
    MainWindow window(session.settings, session.reader, session.extensions, session.formats, std::move(requests));
    window.setFunctionPlugins(session.plugins.functionPlugins());
    std::unique_ptr<SplashWindow> splash;
    if (window.opensWithSplash()) {
        splash = std::make_unique<SplashWindow>(window.openingArea(), QDate::currentDate());
        splash->setStatus(text(33109));
    }
    window.open();
    if (splash)
        splash->finish(&window);
    else
        window.show();
    // Ended from outside, the run closes the window as the user would, which stores its files.
    const TerminationSignals termination([&window] { window.close(); });
    QApplication::exec();
}

} // namespace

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
    if (isVersionRequest(arguments)) {
        std::printf("glimmora %s\n", qPrintable(versionText()));
        return 0;
    }
    if (const QString problem = commandLineProblem(arguments); !problem.isEmpty()) {
        std::fprintf(stderr, "glimmora: %s\n\n%s", qPrintable(problem), helpText().toLocal8Bit().constData());
        return 2;
    }

    QApplication application(argc, argv);
    ProgramSession session(QCoreApplication::applicationFilePath(), arguments);
    session.keepFilesCurrent();
    // The first-run request only points the folder tree out to a new user; the tree is not
    // part of the window yet.
    runFirstRunStep(session.settings, nullptr, session.extensions.readable());
    StartRequests requests = session.startup.applyArguments(arguments);
    // Files or folders were named and none gave a picture: the run ends without a window.
    if (!requests.nothingToShow())
        runMainWindow(session, std::move(requests));

    if (const Outcome written = session.finish(); !written)
        std::fprintf(stderr, "glimmora: %s\n", qPrintable(written.error()));
    return 0;
}

} // namespace glimmora
