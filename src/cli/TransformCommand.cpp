/*
 * Builds the transformation commands: one per KindCommand row, then crop, orient and restore. Each
 * usage text is put together from the shared option blocks. Each run parses its arguments and
 * answers an option it does not support with usage and status 2. It then builds TransformFormats
 * for all its files and gives changeEach a per-picture lambda that returns the changed file's
 * path, or an empty string when nothing changed.
 */
#include "TransformCommand.h"

#include "FlagTurn.h"
#include "OrientCommand.h"
#include "TransformArguments.h"
#include "TransformFormats.h"

#include "batch/PictureTransform.h"
#include "core/FileReplacement.h"

#include <algorithm>
#include <optional>

namespace glimmora::cli {
namespace {

const char* const changeOptions =
    "Each FILE is changed in place: the new picture is written beside it (FILE.trans), checked\n"
    "and then renamed over it, so that an interruption leaves the old picture whole. The file\n"
    "keeps the date the picture was taken as its modification time.\n\n"
    "Options:\n"
    "  --copy           leave FILE alone and write the result to \"Copy of FILE\" (then\n"
    "                   \"Copy (2) of FILE\", ...) beside it\n"
    "  --keep-original  keep the unchanged picture as FILE.original (an existing one is kept)\n"
    "  --no-thumbnails  leave the embedded thumbnails and previews as they are\n";

const char* const turnOptions =
    "  --flag-only      change only the EXIF orientation flag, so that viewers that honour it\n"
    "                   show the picture turned; no other byte of the file changes\n"
    "  --no-reset       keep the orientation flag as it is (it is set to 1 otherwise)\n\n"
    "The turn applies to the picture as a viewer shows it: a picture whose orientation flag\n"
    "says it is shown turned is turned from there, in one lossless step.\n";

const char* const exitStatus = "\nExit status 0 when every FILE was changed, 1 when one was not, 2 for wrong arguments.\n";

QString usageOf(const KindCommand& command)
{
    // The turn options are listed only for kinds that turnsByOrientation accepts, the same test
    // the run uses to reject --flag-only.
    const QString options = QString::fromLatin1(changeOptions)
        + QString::fromLatin1(turnsByOrientation(command.kind) ? turnOptions : "");
    return QStringLiteral("Usage: glimmora-cli %1 [OPTIONS] FILE...\n\n").arg(QLatin1String(command.name))
        + QString::fromLatin1(command.description) + u'\n' + options + QString::fromLatin1(exitStatus);
}

CliCommand kindCommand(const KindCommand& command)
{
    const QString name = QString::fromLatin1(command.name);
    const QString usage = usageOf(command);
    // The lambda copies the command row, whose strings point into the static table, along with the
    // name and the usage.
    return {name, QString::fromLatin1(command.summary), usage,
            [command, name, usage](const QStringList& arguments, CliStreams& streams) {
                // Empty ValueOptions make --rect and --value unknown options for these commands.
                const std::optional<ParsedArguments> parsed = parseArguments(arguments, {});
                if (!parsed || (parsed->choices.orientationMode && !turnsByOrientation(command.kind))) {
                    streams.err << usage;
                    return 2;
                }
                if (parsed->choices.orientationMode) {
                    // When turnFlagsAlone gives a status, that status ends the run. When it gives
                    // nothing, the files go through the normal transformation below.
                    if (const std::optional<int> status = turnFlagsAlone(command, parsed->files, streams))
                        return *status;
                }
                // The formats are chosen for the whole file list. A single non-JPEG file makes
                // every file of the run use a full program session.
                const TransformFormats formats(parsed->files);
                return changeEach(name, parsed->files, streams, [&](const QString& picture) {
                    // parsed is captured by reference, which holds because changeEach runs before
                    // this lambda returns.
                    return transformPicture(formats.registry(), picture, command.kind, parsed->choices).changedFile;
                });
            }};
}

const QString cropUsage = QStringLiteral("Usage: glimmora-cli crop --rect X,Y,W,H [OPTIONS] FILE...\n\n"
                                         "Crops each JPEG picture to the rectangle W x H at X,Y (from the top left\n"
                                         "corner) on its compressed data, without loss. The corner moves up and left to\n"
                                         "the grid of the picture's blocks and the rectangle grows by what that cut\n"
                                         "off, so that its right and bottom edges stay where they were asked.\n\n")
    + QString::fromLatin1(changeOptions) + QString::fromLatin1(exitStatus);

int runCrop(const QStringList& arguments, CliStreams& streams)
{
    const std::optional<ParsedArguments> parsed = parseArguments(arguments, {.area = true});
    // Crop turns nothing, so --flag-only is rejected, and so is --no-reset, the only switch that
    // clears resetOrientation.
    if (!parsed || parsed->choices.orientationMode || !parsed->choices.resetOrientation) {
        streams.err << cropUsage;
        return 2;
    }
    const TransformFormats formats(parsed->files);
    // The flag is 1 unless --no-thumbnails was given. It is passed unchanged to losslessCopy.
    const int options = parsed->choices.modifyThumbnails ? 1 : 0;
    return changeEach(QStringLiteral("crop"), parsed->files, streams, [&](const QString& picture) {
        // A format is made for each picture. With no format, the picture is reported as not
        // changed.
        const std::unique_ptr<PictureFormat> format = formats.registry().createFor(picture);
        if (!format)
            return QString();
        return changeWorkingFile(picture, parsed->choices, [&](const QString& file) {
                   // The crop reads and writes the same working file that changeWorkingFile hands
                   // over.
                   return format->losslessCopy(file, file, *parsed->area, options);
               }).changedFile;
    });
}

QString orientUsage()
{
    return QStringLiteral("Usage: glimmora-cli orient --value N FILE...\n\n"
                          "Sets the EXIF orientation flag of each picture to N (1 to 8), without touching\n"
                          "any other byte; the files keep their modification time. A picture whose flag\n"
                          "already is N, or that has no flag, is not changed.\n")
        + QString::fromLatin1(exitStatus) + u'\n' + orientCommand().usage;
}

int runOrientFiles(const QStringList& arguments, CliStreams& streams)
{
    // The older form FILE VALUE is handed whole to the separate orient command.
    if (takesFileAndValue(arguments))
        return orientCommand().run(arguments, streams);
    const std::optional<ParsedArguments> parsed = parseArguments(arguments, {.orientation = true});
    // The count allows nothing besides the files and "--value N". For ["--value", "6", "a.jpg",
    // "b.jpg"], the size 4 equals 2 + 2 and passes. Adding "--copy" makes the size 5 against 4, so
    // the command prints usage.
    if (!parsed || arguments.size() != parsed->files.size() + 2) {
        streams.err << orientUsage();
        return 2;
    }
    const int value = *parsed->orientation;
    const TransformFormats formats(parsed->files);
    return changeEach(QStringLiteral("orient"), parsed->files, streams, [&](const QString& picture) {
        const std::unique_ptr<PictureFormat> format = formats.registry().createFor(picture);
        // The chain stops early when there is no format, no orientation capability, or a flag
        // already equal to the value. A write counts only when writeOrientation returns the value
        // asked for.
        const bool written = format && (format->capabilities() & orientationCapability)
            && format->readOrientation(picture) != value && format->writeOrientation(picture, value) == value;
        return written ? picture : QString();
    });
}

const char* const restoreUsage =
    "Usage: glimmora-cli restore FILE...\n\n"
    "Puts the unchanged picture kept as FILE.original back in the place of FILE. A FILE without\n"
    "that companion is left as it is.\n"
    "\nExit status 0 when every FILE was restored, 1 when one was not, 2 for wrong arguments.\n";

int runRestore(const QStringList& arguments, CliStreams& streams)
{
    // Restore takes no options, so any argument that starts with a dash, "-" alone included, gives
    // usage.
    if (arguments.isEmpty() || std::any_of(arguments.begin(), arguments.end(),
                                           [](const QString& argument) { return argument.startsWith(u'-'); })) {
        streams.err << restoreUsage;
        return 2;
    }
    return changeEach(QStringLiteral("restore"), arguments, streams, [](const QString& picture) {
        return restoreOriginal(picture) ? picture : QString();
    });
}

} // namespace

QList<CliCommand> transformCommands()
{
    QList<CliCommand> commands;
    for (const KindCommand& command : kindCommands())
        commands.append(kindCommand(command));
    // crop, orient and restore follow the table's commands in this order.
    commands.append({QStringLiteral("crop"), QStringLiteral("crop JPEG pictures without loss"), cropUsage, runCrop});
    commands.append({QStringLiteral("orient"), QStringLiteral("set the orientation flag of JPEG pictures"),
                     orientUsage(), runOrientFiles});
    commands.append({QStringLiteral("restore"), QStringLiteral("put the kept original pictures back"),
                     QString::fromLatin1(restoreUsage), runRestore});
    return commands;
}

} // namespace glimmora::cli
