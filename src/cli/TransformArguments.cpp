/*
 * Holds the table of lossless transformation commands and the argument parsing they share.
 * parseArguments walks the arguments once. It consumes a value after --rect or --value only when
 * the command's ValueOptions allow that option, gives any other "--" argument to takeSwitch, and
 * takes everything else as a file. changeEach runs a per-file change and turns the path it returns
 * into the report and the exit status.
 */
#include "TransformArguments.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace glimmora::cli {
namespace {

// The rows are returned in this order by kindCommands, which sets the order of the commands built
// from them.
const KindCommand kindCommandTable[] = {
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

// "10,20,300,200" becomes QRect(10, 20, 300, 200). "10,20,300" fails for its count, and
// "-5,0,10,10" fails for its negative number. Zero sizes pass this check.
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
    // The table is built on each call, and its lambdas write into choices by reference. An unknown
    // "--name" matches no entry and returns false, which makes parseArguments fail.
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

} // namespace

std::span<const KindCommand> kindCommands() { return kindCommandTable; }

const KindCommand* findKindCommand(const QString& name)
{
    const auto found = std::find_if(std::begin(kindCommandTable), std::end(kindCommandTable),
                                    [&name](const KindCommand& command) { return name == QLatin1String(command.name); });
    // The pointer points into the static table, so it stays valid for the life of the program.
    return found == std::end(kindCommandTable) ? nullptr : found;
}

std::optional<ParsedArguments> parseArguments(const QStringList& arguments, ValueOptions values)
{
    ParsedArguments parsed;
    // These two are set here regardless of TransformChoices' initial values. The other choices
    // keep the values TransformChoices starts with until a switch changes them.
    parsed.choices.keepOriginal = false;
    parsed.choices.makeCopy = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        // Take "--rect" as the last argument, or passed to a command without area values. It falls
        // through to the "--" branch, takeSwitch rejects it, and the parse fails. The value after
        // --rect is taken even if it starts with "--".
        if (values.area && argument == QLatin1String("--rect") && hasValue) {
            parsed.area = parseArea(arguments[++index]);
            if (!parsed.area)
                return std::nullopt;
        } else if (values.orientation && argument == QLatin1String("--value") && hasValue) {
            bool isNumber = false;
            // Any integer is accepted here; a range check is left to the command.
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
    // A repeated --rect or --value keeps the last value. Only a missing one fails here.
    if (parsed.files.isEmpty() || (values.area && !parsed.area) || (values.orientation && !parsed.orientation))
        return std::nullopt;
    return parsed;
}

int changeEach(const QString& command, const QStringList& files, CliStreams& streams,
               const std::function<QString(const QString& picture)>& change)
{
    bool allChanged = true;
    for (const QString& file : files) {
        const QString picture = QFileInfo(file).absoluteFilePath();
        // A path that is not a regular file never reaches change and is reported as not changed.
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

} // namespace glimmora::cli
