#include "CliCommand.h"

#include <QCoreApplication>
#include <QTextStream>

// The whole tool, which glimmora-cli (main.cpp) loads for every command it does not run itself.
extern "C" __attribute__((visibility("default"))) int glimmoraCliMain(int* argc, char* argv[])
{
    QCoreApplication application(*argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    glimmora::cli::CliStreams streams{out, err};
    return glimmora::cli::runCli(QCoreApplication::arguments().mid(1), streams);
}
