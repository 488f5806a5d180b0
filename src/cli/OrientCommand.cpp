/*
 * Implements the orient command as a thin wrapper over readOrientation and writeOrientation. It
 * reports the orientation read before the write beside the value asked for.
 */
#include "OrientCommand.h"

#include "jpeg/Orientation.h"

namespace glimmora::cli {
namespace {

const char* const usage =
    "Usage: glimmora-cli orient FILE VALUE\n\n"
    "Sets the EXIF orientation flag of a JPEG file to VALUE (1 to 8) by changing its two bytes\n"
    "in place; nothing else in the file changes and it keeps its modification time. The flag\n"
    "must already be in the file. Exit status 1 when nothing was written: no flag, a value\n"
    "out of range, or the value the file already holds.\n";

int runOrient(const QStringList& arguments, CliStreams& streams)
{
    bool isNumber = false;
    // With anything but exactly two arguments, value stays 0 and isNumber stays false, so both
    // "orient a.jpg" and "orient a.jpg 3 x" print the usage. The range 1 to 8 is left to
    // writeOrientation.
    const int value = arguments.size() == 2 ? arguments[1].toInt(&isNumber) : 0;
    if (!isNumber) {
        streams.err << usage;
        return 2;
    }
    const QString& path = arguments.first();
    const int before = readOrientation(path);
    // A negative result means nothing was written. The message shows the orientation read before
    // the attempt beside the asked value.
    if (writeOrientation(path, value) < 0) {
        streams.err << QStringLiteral("glimmora-cli orient: nothing written to \"%1\" (orientation %2, asked %3)\n")
                           .arg(path)
                           .arg(before)
                           .arg(value);
        return 1;
    }
    streams.out << QStringLiteral("%1: orientation %2 -> %3\n").arg(path).arg(before).arg(value);
    return 0;
}

} // namespace

// True unless "--value" appears anywhere among the arguments; it does not check the position or
// count of FILE and VALUE.
bool takesFileAndValue(const QStringList& arguments) { return !arguments.contains(QStringLiteral("--value")); }

CliCommand orientCommand()
{
    return {QStringLiteral("orient"), QStringLiteral("set the orientation flag of a JPEG file"),
            QString::fromLatin1(usage), runOrient};
}

} // namespace glimmora::cli
