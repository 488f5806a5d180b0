#include "TransformCommand.h"

#include "OrientCommand.h"

#include "app/startup/ProgramSession.h"
#include "batch/PictureTransform.h"
#include "core/FileReplacement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRect>

#include <algorithm>
#include <functional>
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

// A transformation of the kind, offered as a command of this name.
struct KindCommand {
    const char* name;
    TransformKind kind;
    const char* summary;
    const char* description;
};

const KindCommand kindCommands[] = {
    {"rotate", TransformKind::RotateRight, "rotate JPEG pictures 90 degrees clockwise without loss",
     "Rotates each JPEG picture 90 degrees clockwise on its compressed data, without loss.\n"},
    {"rotate-left", TransformKind::RotateLeft, "rotate JPEG pictures 90 degrees anticlockwise without loss",
     "Rotates each JPEG picture 90 degrees anticlockwise on its compressed data, without loss.\n"},
    {"mirror", TransformKind::MirrorLeftRight, "mirror JPEG pictures left to right without loss",
     "Mirrors each JPEG picture left to right on its compressed data, without loss.\n"},
    {"flip", TransformKind::MirrorTopBottom, "mirror JPEG pictures top to bottom without loss",
     "Mirrors each JPEG picture top to bottom on its compressed data, without loss.\n"},
    {"transpose", TransformKind::MirrorMainDiagonal, "mirror JPEG pictures along the main diagonal",
     "Mirrors each JPEG picture along its main diagonal (top left to bottom right), without loss.\n"},
    {"transverse", TransformKind::MirrorSubDiagonal, "mirror JPEG pictures along the sub diagonal",
     "Mirrors each JPEG picture along its sub diagonal (top right to bottom left), without loss.\n"},
    {"grey", TransformKind::Greyscale, "make JPEG pictures grey without loss",
     "Drops the colour of each JPEG picture on its compressed data, without loss of the grey.\n"},
    {"autorotate", TransformKind::AutoRotate, "turn JPEG pictures upright by their orientation flag",
     "Turns each JPEG picture upright as its EXIF orientation flag says, without loss, and sets\n"
     "the flag to 1. A picture whose flag is 1 or missing is not changed.\n"},
};

QString usageOf(const KindCommand& command)
{
    const QString options = QString::fromLatin1(changeOptions)
        + QString::fromLatin1(turnsByOrientation(command.kind) ? turnOptions : "");
    return QStringLiteral("Usage: glimmora-cli %1 [OPTIONS] FILE...\n\n").arg(QLatin1String(command.name))
        + QString::fromLatin1(command.description) + u'\n' + options + QString::fromLatin1(exitStatus);
}

// What the arguments of a command ask for. Options that do not apply to a command are refused.
struct ParsedArguments {
    TransformChoices choices;
    QStringList files;
    std::optional<QRect> area;
    std::optional<int> orientation;
};

// The values of the options that take one.
struct ValueOptions {
    bool area = false;
    bool orientation = false;
};

std::optional<QRect> parseArea(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4] = {};
    for (int index = 0; index < 4; ++index) {
        bool isNumber = false;
        numbers[index] = parts[index].toInt(&isNumber);
        if (!isNumber || numbers[index] < 0)
            return std::nullopt;
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

// Sets the switch the argument names; false for an argument that is no switch.
bool takeSwitch(const QString& argument, TransformChoices& choices)
{
    const std::pair<const char*, std::function<void()>> switches[] = {
        {"--copy", [&] { choices.makeCopy = true; }},
        {"--keep-original", [&] { choices.keepOriginal = true; }},
        {"--no-thumbnails", [&] { choices.modifyThumbnails = false; }},
        {"--flag-only", [&] { choices.orientationMode = true; }},
        {"--no-reset", [&] { choices.resetOrientation = false; }},
    };
    for (const auto& [name, set] : switches) {
        if (argument == QLatin1String(name)) {
            set();
            return true;
        }
    }
    return false;
}

std::optional<ParsedArguments> parseArguments(const QStringList& arguments, ValueOptions values)
{
    ParsedArguments parsed;
    parsed.choices.keepOriginal = false;
    parsed.choices.makeCopy = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (values.area && argument == QLatin1String("--rect") && hasValue) {
            parsed.area = parseArea(arguments[++index]);
            if (!parsed.area)
                return std::nullopt;
        } else if (values.orientation && argument == QLatin1String("--value") && hasValue) {
            bool isNumber = false;
            parsed.orientation = arguments[++index].toInt(&isNumber);
            if (!isNumber)
                return std::nullopt;
        } else if (argument.startsWith(QLatin1String("--"))) {
            if (!takeSwitch(argument, parsed.choices))
                return std::nullopt;
        } else {
            parsed.files.append(argument);
        }
    }
    if (parsed.files.isEmpty() || (values.area && !parsed.area) || (values.orientation && !parsed.orientation))
        return std::nullopt;
    return parsed;
}

// Runs change on each file and reports it; returns the exit status.
int changeEach(const QString& command, const QStringList& files, CliStreams& streams,
               const std::function<QString(const QString& picture)>& change)
{
    bool allChanged = true;
    for (const QString& file : files) {
        const QString picture = QFileInfo(file).absoluteFilePath();
        const QString changed = QFileInfo(picture).isFile() ? change(picture) : QString();
        if (changed.isEmpty()) {
            streams.err << QStringLiteral("glimmora-cli %1: \"%2\" was not changed\n").arg(command, file);
            allChanged = false;
        } else {
            streams.out << QStringLiteral("%1 -> %2\n").arg(picture, changed);
        }
    }
    return allChanged ? 0 : 1;
}

CliCommand kindCommand(const KindCommand& command)
{
    const QString name = QString::fromLatin1(command.name);
    const QString usage = usageOf(command);
    const TransformKind kind = command.kind;
    return {name, QString::fromLatin1(command.summary), usage,
            [name, usage, kind](const QStringList& arguments, CliStreams& streams) {
                const std::optional<ParsedArguments> parsed = parseArguments(arguments, {});
                if (!parsed || (parsed->choices.orientationMode && !turnsByOrientation(kind))) {
                    streams.err << usage;
                    return 2;
                }
                ProgramSession session(QCoreApplication::applicationFilePath(), {});
                return changeEach(name, parsed->files, streams, [&](const QString& picture) {
                    return transformPicture(session.formats, picture, kind, parsed->choices);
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
    if (!parsed || parsed->choices.orientationMode || !parsed->choices.resetOrientation) {
        streams.err << cropUsage;
        return 2;
    }
    ProgramSession session(QCoreApplication::applicationFilePath(), {});
    const int options = parsed->choices.modifyThumbnails ? 1 : 0;
    return changeEach(QStringLiteral("crop"), parsed->files, streams, [&](const QString& picture) {
        const std::unique_ptr<PictureFormat> format = session.formats.createFor(picture);
        if (!format)
            return QString();
        return changeWorkingFile(picture, parsed->choices, [&](const QString& file) {
            return format->losslessCopy(file, file, *parsed->area, options);
        });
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
    if (!arguments.contains(QStringLiteral("--value")))
        return orientCommand().run(arguments, streams);
    const std::optional<ParsedArguments> parsed = parseArguments(arguments, {.orientation = true});
    if (!parsed || arguments.size() != parsed->files.size() + 2) {
        streams.err << orientUsage();
        return 2;
    }
    const int value = *parsed->orientation;
    ProgramSession session(QCoreApplication::applicationFilePath(), {});
    return changeEach(QStringLiteral("orient"), parsed->files, streams, [&](const QString& picture) {
        const std::unique_ptr<PictureFormat> format = session.formats.createFor(picture);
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
    for (const KindCommand& command : kindCommands)
        commands.append(kindCommand(command));
    commands.append({QStringLiteral("crop"), QStringLiteral("crop JPEG pictures without loss"), cropUsage, runCrop});
    commands.append({QStringLiteral("orient"), QStringLiteral("set the orientation flag of JPEG pictures"),
                     orientUsage(), runOrientFiles});
    commands.append({QStringLiteral("restore"), QStringLiteral("put the kept original pictures back"),
                     QString::fromLatin1(restoreUsage), runRestore});
    return commands;
}

} // namespace glimmora::cli
