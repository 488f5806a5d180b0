/*
 * Tries the byte-level commands before the full tool is loaded. Returning nothing tells the caller
 * to hand the arguments to the whole tool instead.
 */
#include "ByteCommands.h"

#include "FlagTurn.h"
#include "OrientCommand.h"
#include "TransformArguments.h"

#include <algorithm>

namespace glimmora::cli {

std::optional<int> runByteCommand(const QStringList& arguments, CliStreams& streams)
{
    if (arguments.isEmpty())
        return std::nullopt;
    const QStringList rest = arguments.mid(1);
    // Any help request is left to the whole tool, which prints the usage text.
    if (std::any_of(rest.begin(), rest.end(), isHelp))
        return std::nullopt;
    if (arguments.first() == QLatin1String("orient") && takesFileAndValue(rest))
        return orientCommand().run(rest, streams);
    const KindCommand* command = findKindCommand(arguments.first());
    const std::optional<ParsedArguments> parsed = command ? parseArguments(rest, {}) : std::nullopt;
    // Only a known kind command whose parsed options ask for the orientation mode gets this far.
    // Failed parses and other options fall through untouched.
    if (!parsed || !parsed->choices.orientationMode)
        return std::nullopt;
    return turnFlagsAlone(*command, parsed->files, streams);
}

} // namespace glimmora::cli
