/*
 * Turns JPEG files by rewriting only their orientation flag, and only when every file qualifies.
 * Otherwise nothing is touched and nothing is returned, so the caller falls back to the whole
 * tool.
 */
#include "FlagTurn.h"

#include "jpeg/JpegFileNames.h"
#include "jpeg/Orientation.h"

#include <QFileInfo>

#include <algorithm>

namespace glimmora::cli {

std::optional<int> turnFlagsAlone(const KindCommand& command, const QStringList& files, CliStreams& streams)
{
    const auto holdsFlag = [](const QString& file) {
        const QFileInfo picture(file);
        // A file qualifies only if it has a JPEG extension, is a regular file and its flag reads
        // as something other than -1.
        return hasJpegExtension(file) && picture.isFile() && readOrientation(picture.absoluteFilePath()) != -1;
    };
    if (!turnsByOrientation(command.kind) || !std::all_of(files.begin(), files.end(), holdsFlag))
        return std::nullopt;
    return changeEach(QString::fromLatin1(command.name), files, streams, [&command](const QString& picture) {
        // The new flag is derived from the current one for this command's kind.
        const int turned = orientationAfter(command.kind, readOrientation(picture));
        // A write reporting -1 is returned as an empty string for changeEach.
        return writeOrientation(picture, turned) != -1 ? picture : QString();
    });
}

} // namespace glimmora::cli
