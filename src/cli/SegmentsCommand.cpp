/*
 * Implements segments. After checking that the path is a regular file, it reads the segment list
 * with readJpegStructure. It then prints one row per segment: offset, markerAbbreviation, size,
 * and markerDescription followed by the size of each embedded picture.
 */
#include "SegmentsCommand.h"

#include "jpeg/JpegMarkers.h"
#include "jpeg/JpegStructure.h"

#include <QFileInfo>

namespace glimmora::cli {
namespace {

const char* const usage =
    "Usage: glimmora-cli segments FILE\n\n"
    "Lists the marker segments of a JPEG file from the one after its start through the scan:\n"
    "the offset of each segment, its marker, its size in bytes, what it holds and the pictures\n"
    "embedded in it. A file that is no JPEG lists nothing and gives exit status 1.\n";

int runSegments(const QStringList& arguments, CliStreams& streams)
{
    if (arguments.size() != 1) {
        streams.err << usage;
        return 2;
    }
    const QString& path = arguments.first();
    // This check comes before reading, so a folder or a missing path gets its own message instead
    // of the no-segments one.
    if (!QFileInfo(path).isFile()) {
        streams.err << QStringLiteral("glimmora-cli segments: \"%1\" is not a file\n").arg(path);
        return 1;
    }
    const QList<JpegSegment> segments = readJpegStructure(path);
    // An empty segment list is how a file that is no JPEG shows here; the status is 1.
    if (segments.isEmpty()) {
        streams.err << QStringLiteral("glimmora-cli segments: \"%1\" holds no JPEG segments\n").arg(path);
        return 1;
    }
    // Field width 10 right-aligns offset and bytes, and -7 left-aligns the marker. The header uses
    // the same widths, so its titles sit over the columns.
    streams.out << QStringLiteral("%1 %2 %3 %4\n").arg(QStringLiteral("offset"), 10).arg(QStringLiteral("marker"), -7)
                       .arg(QStringLiteral("bytes"), 10).arg(QStringLiteral("holds"));
    for (const JpegSegment& segment : segments) {
        QString holds = markerDescription(segment.marker());
        // Each embedded picture appends ", picture WxH" to the description, e.g. ", picture
        // 160x120".
        for (const QImage& picture : segment.pictures)
            holds += QStringLiteral(", picture %1x%2").arg(picture.width()).arg(picture.height());
        streams.out << QStringLiteral("%1 %2 %3 %4\n")
                           .arg(segment.offset, 10)
                           .arg(markerAbbreviation(segment.marker()), -7)
                           .arg(segment.size, 10)
                           .arg(holds);
    }
    return 0;
}

} // namespace

CliCommand segmentsCommand()
{
    return {QStringLiteral("segments"), QStringLiteral("list the marker segments of a JPEG file"),
            QString::fromLatin1(usage), runSegments};
}

} // namespace glimmora::cli
