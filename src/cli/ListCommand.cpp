/*
 * Answers the list command by running its paths through the same command-line parsing and start-up
 * handling as a program start, then printing the picture paths that handling collected. The
 * arguments become start arguments, a ProgramSession is built from them, and only the
 * commandLineList of the returned requests is read. The pictures therefore come out in the order
 * and with the deduplication the start-up gives them.
 */
#include "ListCommand.h"

#include "app/startup/ProgramSession.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace glimmora::cli {
namespace {

const char* const usage =
    "Usage: glimmora-cli list [-r] [--json] PATH...\n\n"
    "Lists the pictures that Glimmora shows when started with these paths: picture files,\n"
    "folders (sorted by path) and picture list files, each picture once. A PATH that does\n"
    "not exist is reported and makes the exit status 1.\n\n"
    "Options:\n"
    "  -r       include the pictures of subfolders\n"
    "  --json   print a JSON array of paths instead of one path a line\n";

// --json and -r may stand anywhere among the paths and may repeat. Any other argument starting
// with '-' ends the command with status 2 before anything is read.
int runList(const QStringList& arguments, CliStreams& streams)
{
    bool json = false;
    QStringList startArguments;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--json")) {
            json = true;
        } else if (argument == QLatin1String("-r")) {
            // -r reaches the start-up as -i. If the user types -i, it falls into the
            // unknown-option branch below and gives status 2.
            startArguments.append(QStringLiteral("-i"));
        } else if (argument.startsWith(QLatin1Char('-'))) {
            streams.err << QStringLiteral("glimmora-cli list: unknown option \"%1\"\n").arg(argument) << usage;
            return 2;
        } else {
            startArguments.append(argument);
        }
    }
    // Each -r added exactly one -i, so equal counts mean only options were given. For example
    // "list -r -r" counts 2 and 2 and is refused, while "list -r a" counts 2 and 1 and goes on.
    if (startArguments.size() == arguments.count(QStringLiteral("-r"))) {
        streams.err << QStringLiteral("glimmora-cli list: no PATH given\n") << usage;
        return 2;
    }

    // The same settings, formats and reading as a start of the program, without writing anything.
    const QList<CommandLineArgument> parsed = parseCommandLine(startArguments);
    ProgramSession session(QCoreApplication::applicationFilePath(), parsed);
    const StartRequests requests = session.startup.applyArguments(parsed);

    // A missing path sets status 1, but the pictures that were found are still printed below.
    int status = 0;
    for (const CommandLineArgument& argument : parsed) {
        if (!argument.isOption && !QFileInfo::exists(argument.text)) {
            streams.err << QStringLiteral("glimmora-cli list: \"%1\" does not exist\n").arg(argument.text);
            status = 1;
        }
    }

    const QList<QString>& pictures = requests.commandLineList.entries().paths();
    if (json) {
        streams.out << QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(pictures)).toJson(QJsonDocument::Indented));
    } else {
        for (const QString& picture : pictures)
            streams.out << picture << '\n';
    }
    return status;
}

} // namespace

CliCommand listCommand()
{
    return {QStringLiteral("list"), QStringLiteral("list the pictures of files, folders and picture lists"),
            QString::fromLatin1(usage), runList};
}

} // namespace glimmora::cli
