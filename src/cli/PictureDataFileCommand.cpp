/*
 * Implements appdata by choosing savePictureData or loadPictureData from the first argument. It
 * then turns their Outcome into a message and the exit status. The byte-level work lies in those
 * two functions; here only the argument count and sub-command are checked before the result is
 * reported.
 */
#include "PictureDataFileCommand.h"

#include "jpeg/PictureDataFile.h"

namespace glimmora::cli {
namespace {

const char* const usage =
    "Usage: glimmora-cli appdata save FILE OUT.app\n"
    "       glimmora-cli appdata load FILE IN.app\n\n"
    "save writes the picture data of the JPEG file FILE, the APP and COM segments that follow its\n"
    "start (EXIF, XMP, IPTC, comments, colour profiles...), as they stand to OUT.app, which is\n"
    "replaced when it exists.\n"
    "load puts the segments of IN.app in the place of FILE's own. IN.app must hold whole APP and\n"
    "COM segments and nothing else; any other file is refused. The picture itself (tables, scan)\n"
    "and whatever follows its end stay byte for byte, and FILE keeps its permissions and\n"
    "modification time. FILE is rewritten beside itself and renamed into place.\n\n"
    "Exit status 1, with FILE unchanged, when the command fails; 2 for wrong arguments.\n";

int runAppdata(const QStringList& arguments, CliStreams& streams)
{
    // The sub-command must come first and there must be exactly three arguments. So "appdata save
    // a.jpg" or "appdata copy a b" print the usage with status 2.
    const bool saving = arguments.size() == 3 && arguments[0] == QLatin1String("save");
    const bool loading = arguments.size() == 3 && arguments[0] == QLatin1String("load");
    if (!saving && !loading) {
        streams.err << usage;
        return 2;
    }
    const QString& picture = arguments[1];
    const QString& dataFile = arguments[2];
    const Outcome outcome = saving ? savePictureData(picture, dataFile) : loadPictureData(picture, dataFile);
    // A failed Outcome carries its error text, which is printed after the command name; the status
    // is then 1.
    if (!outcome) {
        streams.err << QStringLiteral("glimmora-cli appdata: %1\n").arg(outcome.error());
        return 1;
    }
    // The success message names both files and says in which direction the picture data went.
    if (saving)
        streams.out << QStringLiteral("%1: picture data saved to %2\n").arg(picture, dataFile);
    else
        streams.out << QStringLiteral("%1: picture data loaded from %2\n").arg(picture, dataFile);
    return 0;
}

} // namespace

CliCommand appdataCommand()
{
    return {QStringLiteral("appdata"), QStringLiteral("save a JPEG file's picture data to a file, or load them"),
            QString::fromLatin1(usage), runAppdata};
}

} // namespace glimmora::cli
