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

} // namespace glimmora
