/*
 * Owns one run's settings, comment list, formats and plug-ins, and writes the settings and
 * comments both shortly after each change and at the end. keepFilesCurrent connects each store's
 * change listener to a DelayedWrite. finish and the destructor detach those listeners before
 * destroying the writers; finish then writes both files at once and merges their failures.
 */
#include "ProgramSession.h"

#include <cstdio>

namespace glimmora {
namespace {

// Both failures are told, the first one first.
Outcome combinedOutcome(const Outcome& first, const Outcome& second)
{
    // With one failure that failure is returned; with two, both messages are joined on separate
    // lines.
    if (first.ok())
        return second;
    if (second.ok())
        return first;
    return Outcome::failure(first.error() + u'\n' + second.error());
}

void tellOnStandardError(const QString& failure) { std::fprintf(stderr, "glimmora: %s\n", qPrintable(failure)); }

} // namespace

ProgramSession::ProgramSession(const QString& programFile, const QList<CommandLineArgument>& arguments)
    : settings(ProgramFolders::detect(programFile))
{
    // The comment list stays in the user's own personal folder, also when -b moves the settings.
    comments.load(CommentStore::listFileIn(settings.personalFolder()));
    startup.readSettings(arguments);
    for (const PluginProblem& problem : startup.loadFormats(formats, plugins, settings.programFolder()))
        std::fprintf(stderr, "glimmora: %s\n", qPrintable(describePluginProblem(problem)));
}

ProgramSession::~ProgramSession()
{
    stopKeepingFilesCurrent();
    plugins.unloadAll(formats, settings);
}

void ProgramSession::keepFilesCurrent()
{
    settingsWrite_ = std::make_unique<DelayedWrite>([this] { return settings.write(); }, tellOnStandardError);
    commentsWrite_ = std::make_unique<DelayedWrite>([this] { return comments.save(); }, tellOnStandardError);
    // The listener holds the writer's raw pointer, which is why stopKeepingFilesCurrent clears the
    // listeners before it resets the writers.
    settings.setChangeListener([write = settingsWrite_.get()] { write->changed(); });
    comments.setChangeListener([write = commentsWrite_.get()] { write->changed(); });
}

Outcome ProgramSession::finish()
{
    plugins.unloadAll(formats, settings);
    // Written at once below, whatever is still waiting.
    stopKeepingFilesCurrent();
    // The comments are saved before the settings, so a combined failure names the comment list
    // first.
    const Outcome commentsSaved = comments.save();
    return combinedOutcome(commentsSaved, settings.write());
}

void ProgramSession::stopKeepingFilesCurrent()
{
    settings.setChangeListener({});
    comments.setChangeListener({});
    settingsWrite_.reset();
    commentsWrite_.reset();
}

QString describePluginProblem(const PluginProblem& problem)
{
    // Line ends in the message become blanks so that each problem stays on one line; the reason is
    // added in parentheses only when present.
    QString line = problem.path + QStringLiteral(": ") + QString(problem.message).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!problem.reason.isEmpty())
        line += QStringLiteral(" (") + problem.reason + QLatin1Char(')');
    return line;
}

} // namespace glimmora
