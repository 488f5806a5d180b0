#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace glimmora {

// One command-line argument. Only a leading "-" makes an option (every absolute path begins with
// "/"); the option's name is the argument without that one dash, so "--help" is named "-help".
struct CommandLineArgument {
    QString text;  // as given
    QString name;  // without the leading dash, for options
    bool isOption = false;

    // Option names compare without regard to letter case, except "?".
    bool is(const QString& optionName) const;
};

QList<CommandLineArgument> parseCommandLine(const QStringList& arguments);

// Help is asked for by "-?", "-h", "-help" or "--help" (any letter case) as the first argument.
bool isHelpRequest(const QList<CommandLineArgument>& arguments);

// The help text, ending with a line end.
QString helpText();

// The version is asked for by "-version" or "--version" (any letter case) as the first argument.
bool isVersionRequest(const QList<CommandLineArgument>& arguments);

// How many of the arguments after the option at index are its values. A value option standing
// last, and a display mode that is no display mode, take none; the colour option takes what it
// reads.
int optionValueCount(const QList<CommandLineArgument>& arguments, qsizetype index);

// What keeps the command line from being run: an option the program does not know, or a value
// option standing last. Empty when the command line can be run.
QString commandLineProblem(const QList<CommandLineArgument>& arguments);

} // namespace glimmora
