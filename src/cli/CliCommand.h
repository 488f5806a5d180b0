#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace glimmora::cli {

// Where a subcommand writes: human or JSON output to out, problems to err.
struct CliStreams {
    QTextStream& out;
    QTextStream& err;
};

// One subcommand of glimmora-cli.
struct CliCommand {
    QString name;
    QString summary;  // one line for the overview
    QString usage;    // the whole --help text
    // Runs with the arguments after the subcommand's name; returns the exit status.
    std::function<int(const QStringList& arguments, CliStreams& streams)> run;
};

// "--help" or "-h", which every command answers.
inline bool isHelp(const QString& argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

// The files of a command of the form "COMMAND [--json] FILE...", and whether --json was given.
struct FileArguments {
    bool json = false;
    QStringList files;
};
FileArguments fileArguments(const QStringList& arguments);

// Every subcommand, in the order the overview lists them.
const QList<CliCommand>& cliCommands();

// The whole tool: arguments without the program name. Returns the exit status.
int runCli(const QStringList& arguments, CliStreams& streams);

} // namespace glimmora::cli
