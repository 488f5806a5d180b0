#include "CliCommand.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    glimmora::cli::CliStreams streams{out, err};
    return glimmora::cli::runCli(QCoreApplication::arguments().mid(1), streams);
}
