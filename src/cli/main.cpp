#include "CliCommand.h"

#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    QTextStream out(stdout);
    QTextStream err(stderr);
    glimmora::cli::CliStreams streams{out, err};
    return glimmora::cli::runCli(arguments, streams);
}
