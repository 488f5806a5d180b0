/*
 * Finds the orientation entry (tag 0x0112) in the EXIF block of a JPEG's first APP1 segment, and
 * reads or rewrites its value in place. firstApplication1 walks the segment headers and hands that
 * segment's bytes to the block overload of locateOrientation. The position found there is shifted
 * by the segment offset into a file position, which writeOrientation seeks to before overwriting
 * two bytes.
 */
#include "Orientation.h"

#include "DirectoryWalk.h"
#include "JpegMarkers.h"
#include "SegmentWalk.h"

#include <QDateTime>
#include <QFile>

namespace glimmora {
namespace {

constexpr quint16 orientationTag = 0x0112;

bool isOrientation(int value) { return value >= 1 && value <= 8; }

std::optional<SegmentHeader> firstApplication1(SegmentSource& source)
{
    std::optional<SegmentHeader> found;
    walkSegments(source, [&](const SegmentHeader& header) {
        // Returning false ends the walk, so scanning stops at the first header that fails this
        // test.
        if (!header.isMarker() || !isPictureDataMarker(header.marker))
            return false;
        // A length of 2 covers only the length field itself and leaves no payload, and a segment
        // ending past the file size is truncated, so both are skipped.
        if (header.marker == marker::application1 && header.length > 2 && header.end() <= source.size())
            found = header;
        return !found;
    });
    return found;
}

} // namespace

std::optional<OrientationEntry> locateOrientation(QByteArrayView block, qint64 tiffStart)
{
    const TiffReader reader(block, tiffStart);
    std::optional<OrientationEntry> found;
    DirectoryWalk walk(reader);
    walk.enter(reader.firstDirectoryOffset(), [&](const TiffDirectory& directory) {
        for (int index = 0; index < directory.entryCount && !found; ++index) {
            const qint64 position = directory.entryPosition(index);
            if (reader.shortAt(position) == orientationTag)
                found = OrientationEntry{reader.shortAt(position + 8), tiffStart + position + 8, reader.littleEndian()};
        }
    });
    return found;
}

std::optional<OrientationEntry> locateOrientation(const QString& path)
{
    FileSegmentSource source(path);
    const std::optional<SegmentHeader> segment = firstApplication1(source);
    if (!segment)
        return std::nullopt;
    std::optional<OrientationEntry> entry =
        locateOrientation(source.read(segment->offset, segment->size()), segmentTiffStart);
    if (entry)
        entry->position += segment->offset;
    return entry;
}

int orientationValue(const std::optional<OrientationEntry>& entry)
{
    return entry && isOrientation(entry->value) ? entry->value : -1;
}

int readOrientation(const QString& path) { return orientationValue(locateOrientation(path)); }

int writeOrientation(const QString& path, int value)
{
    const std::optional<OrientationEntry> entry = locateOrientation(path);
    // An unchanged value is refused before the file is opened, so the file is left untouched.
    if (!entry || !isOrientation(value) || value == entry->value)
        return -1;
    QFile file(path);
    const QDateTime lastWrite = file.fileTime(QFileDevice::FileModificationTime);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return -1;
    QByteArray bytes(2, '\0');
    // Values 1 to 8 fit in the low byte, which comes first in little-endian order: 6 is written as
    // 06 00 there and as 00 06 in big-endian.
    bytes[entry->littleEndian ? 0 : 1] = char(value);
    // The time goes back before the file is closed, once the bytes are out of Qt's buffer.
    const bool stored = file.seek(entry->position) && file.write(bytes) == bytes.size() && file.flush()
                        && file.setFileTime(lastWrite, QFileDevice::FileModificationTime);
    file.close();
    return stored ? value : -1;
}

} // namespace glimmora
