#pragma once

#include "cli/CliCommand.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace glimmora::cli {

// What one run of the command-line tool printed and returned.
struct CliRun {
    int status;
    QString out;
    QString err;
};

inline CliRun runWith(const QStringList& arguments)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    CliStreams streams{outStream, errStream};
    const int status = runCli(arguments, streams);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

} // namespace glimmora::cli
