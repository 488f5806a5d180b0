/*
 * Sets up the settings from the program file's folders, reads the command-line settings and loads
 * the format plugins, printing each plugin problem to standard error; finish and the destructor
 * both unload the plugins.
 */
#include "ProgramSession.h"

#include <cstdio>

namespace glimmora {

ProgramSession::ProgramSession(const QString& programFile, const QList<CommandLineArgument>& arguments)
    : settings(ProgramFolders::detect(programFile))
{
    startup.readSettings(arguments);
    // Each problem is printed as one line prefixed with the program name.
    for (const PluginProblem& problem : startup.loadFormats(formats, plugins, settings.programFolder()))
        std::fprintf(stderr, "glimmora: %s\n", qPrintable(describePluginProblem(problem)));
}

ProgramSession::~ProgramSession() { plugins.unloadAll(formats, settings); }

Outcome ProgramSession::finish()
{
    // Plugins are unloaded before the settings are written.
    plugins.unloadAll(formats, settings);
    return settings.write();
}

QString describePluginProblem(const PluginProblem& problem)
{
    // Newlines in the message become spaces, so one problem stays on one line; path "a", message
    // "x\ny" and reason "r" give "a: x y (r)".
    QString line = problem.path + QStringLiteral(": ") + QString(problem.message).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The reason in parentheses is added only when it is not empty.
    if (!problem.reason.isEmpty())
        line += QStringLiteral(" (") + problem.reason + QLatin1Char(')');
    return line;
}

} // namespace glimmora
