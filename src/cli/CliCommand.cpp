/*
 * Dispatches glimmora-cli subcommands. runCli matches the first argument against the static
 * command list and answers help for the tool or for a command; otherwise it runs the matched
 * command with the remaining arguments. overview builds its aligned summary table from the same
 * list, and fileArguments separates --json from the file operands.
 */
#include "CliCommand.h"

#include "ExifCommand.h"
#include "FormatsCommand.h"
#include "HistogramCommand.h"
#include "InfoCommand.h"
#include "ListCommand.h"
#include "OutputCommands.h"
#include "PictureDataFileCommand.h"
#include "SegmentsCommand.h"
#include "ThumbsCommand.h"
#include "TransferCommand.h"
#include "TransformCommand.h"
#include "ViewCommand.h"

namespace glimmora::cli {
namespace {

QString overview()
{
    QString text = QStringLiteral("Usage: glimmora-cli COMMAND [OPTIONS] [ARGUMENTS]\n\n"
                                  "Glimmora's headless commands. Each command answers --help.\n\nCommands:\n");
    // Names are padded to the longest one so the summaries line up; the negative field width
    // left-aligns each name.
    qsizetype nameWidth = 0;
    for (const CliCommand& command : cliCommands())
        nameWidth = std::max(nameWidth, command.name.size());
    for (const CliCommand& command : cliCommands())
        text += QStringLiteral("  %1  %2\n").arg(command.name, -int(nameWidth)).arg(command.summary);
    return text;
}

} // namespace

FileArguments fileArguments(const QStringList& arguments)
{
    // Every --json occurrence is removed wherever it stands, so it is never taken as a file name.
    FileArguments parsed{arguments.contains(QStringLiteral("--json")), arguments};
    parsed.files.removeAll(QStringLiteral("--json"));
    return parsed;
}

const QList<CliCommand>& cliCommands()
{
    // The list is built once, on the first call. Its order is both the overview's order and the
    // matching order.
    static const QList<CliCommand> commands = QList<CliCommand>{listCommand(), formatsCommand(), segmentsCommand(), exifCommand(),
                                              infoCommand(), histogramCommand(), appdataCommand(), viewCommand(),
                                              thumbsCommand(),
                                              copyCommand(), moveCommand()} + transformCommands()
                                              + QList<CliCommand>{qualityCommand(), resizeCommand(), convertCommand()};
    return commands;
}

int runCli(const QStringList& arguments, CliStreams& streams)
{
    // No arguments is an error, giving the overview on err and status 2. An explicit help gives
    // the overview on out and status 0.
    if (arguments.isEmpty() || isHelp(arguments.first())) {
        (arguments.isEmpty() ? streams.err : streams.out) << overview();
        return arguments.isEmpty() ? 2 : 0;
    }
    for (const CliCommand& command : cliCommands()) {
        if (command.name != arguments.first())
            continue;
        const QStringList rest = arguments.mid(1);
        // A help flag anywhere after the name wins over running the command.
        if (std::any_of(rest.begin(), rest.end(), isHelp)) {
            streams.out << command.usage;
            return 0;
        }
        return command.run(rest, streams);
    }
    // An unknown name prints the complaint followed by the overview on err, with status 2.
    streams.err << QStringLiteral("glimmora-cli: unknown command \"%1\"\n\n").arg(arguments.first()) << overview();
    return 2;
}

} // namespace glimmora::cli
