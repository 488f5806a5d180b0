#include "ExifThumbnail.h"

#include "DirectoryWalk.h"
#include "EmbeddedJpegs.h"
#include "JpegMarkers.h"
#include "Orientation.h"
#include "PictureDataSignatures.h"
#include "SegmentWalk.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr quint32 jpegCompression = 6;

// The entries of a directory that describe a thumbnail. Their values are read by their own type
// as numbers without sign: cameras store offsets and lengths as SHORT or LONG.
class ThumbnailEntries {
public:
    void take(const TiffReader& reader, qint64 position)
    {
        switch (reader.shortAt(position)) {
        case 0x0103:
            compression_ = unsignedValueAt(reader, position);
            break;
        case 0x0201:
            offset_ = unsignedValueAt(reader, position);
            break;
        case 0x0202:
            length_ = unsignedValueAt(reader, position);
            lengthValuePosition_ = reader.tiffStart() + position + 8;
            break;
        default:
            break;
        }
    }

    // The JPEG thumbnail they describe; empty unless it is one and lies in the block.
    QByteArrayView jpeg(const TiffReader& reader) const
    {
        if (compression_ != jpegCompression || offset_ == 0 || length_ == 0)
            return {};
        return reader.bytesAt(offset_, length_);
    }

    qint64 blockOffset(const TiffReader& reader) const { return reader.tiffStart() + offset_; }
    qint64 lengthValuePosition() const { return lengthValuePosition_; }

private:
    quint32 compression_ = 0;
    quint32 offset_ = 0;
    quint32 length_ = 0;
    qint64 lengthValuePosition_ = 0;
};

// Walks IFD0, IFD1 and the directories they point to, noting the thumbnail entries and how far
// the TIFF data reach.
class ThumbnailSearch {
public:
    explicit ThumbnailSearch(const TiffReader& reader) : walk_(reader) {}

    // Returns the directory's next-directory offset (0 when it was not read).
    quint32 read(qint64 offset)
    {
        return walk_.enter(offset, [this](const TiffDirectory& directory) {
            for (int index = 0; index < directory.entryCount; ++index)
                readEntry(directory.entryPosition(index));
        });
    }

    const ThumbnailEntries& entries() const { return entries_; }
    // In the block.
    qint64 highestEnd() const { return walk_.reader().tiffStart() + highestEnd_; }

private:
    void readEntry(qint64 position)
    {
        const ExifEntry entry = glimmora::readEntry(walk_.reader(), position, DirectoryKind::None);
        highestEnd_ = std::max(highestEnd_, position + tiff::entrySize);
        if (entry.dataAtOffset())
            highestEnd_ = std::max(highestEnd_, qint64(entry.value) + entry.dataSize());
        entries_.take(walk_.reader(), position);
        if (pointedDirectoryKind(entry.tag))
            read(entry.value);
    }

    DirectoryWalk walk_;
    ThumbnailEntries entries_;
    qint64 highestEnd_ = 0;
};

// IFD1: the directory after IFD0.
ThumbnailEntries secondDirectoryEntries(const TiffReader& reader)
{
    ThumbnailEntries entries;
    const quint32 first = reader.firstDirectoryOffset();
    if (first == 0 || !reader.contains(first, 2))
        return entries;
    DirectoryWalk walk(reader);
    walk.enter(reader.longAt(nextPointerPosition(reader, first)), [&](const TiffDirectory& directory) {
        for (int index = 0; index < directory.entryCount; ++index)
            entries.take(reader, directory.entryPosition(index));
    });
    return entries;
}

// What the first walk over the segments finds.
struct SegmentFindings {
    QByteArray jfxxThumbnail;
    QByteArray exifBlock;  // the whole first APP1 segment
    bool hasAudio = false;
};

// "JFXX" 0 and the extension code 0x10: a thumbnail coded as JPEG.
bool isJpegJfxx(QByteArrayView payload) { return payload.startsWith(QByteArrayView("JFXX\0\x10", 6)); }

SegmentFindings readThumbnailSegments(SegmentSource& source, bool everySegment)
{
    SegmentFindings found;
    walkSegments(source, [&](const SegmentHeader& header) {
        if (!header.isMarker() || !isPictureDataMarker(header.marker) || header.offset + 10 > source.size())
            return false;
        const bool endsInside = header.end() <= source.size();
        if (header.marker == marker::application0 && found.jfxxThumbnail.isEmpty() && header.length >= 9
            && endsInside && isJpegJfxx(source.read(header.payloadOffset(), 6))) {
            found.jfxxThumbnail = source.read(header.offset + 10, qint64(header.length) - 8);
            return everySegment;
        }
        if (header.marker == marker::application1 && found.exifBlock.isEmpty() && header.length > 2 && endsInside) {
            found.exifBlock = source.read(header.offset, header.size());
            return everySegment;
        }
        if (header.marker == marker::application2 && everySegment && !found.hasAudio && endsInside)
            found.hasAudio = holdsAudioStream(source.read(header.offset, header.size()));
        return true;
    });
    return found;
}

// The last JPEG picture inside the payload of an APP or COM segment; the first segment that has
// one gives it.
QByteArray embeddedThumbnail(SegmentSource& source)
{
    QByteArray thumbnail;
    walkSegments(source, [&](const SegmentHeader& header) {
        if (!header.isMarker() || !isPictureDataMarker(header.marker))
            return false;
        if (header.length <= 5 || header.end() > source.size())
            return true;
        const QByteArray payload = source.read(header.payloadOffset(), header.payloadLength());
        if (const std::optional<EmbeddedJpegRange> range = findLastEmbeddedJpeg(payload))
            thumbnail = payload.sliced(range->start, range->length);
        return thumbnail.isEmpty();
    });
    return thumbnail;
}

} // namespace

QByteArray endedWithEndOfPicture(QByteArray jpeg)
{
    if (!jpeg.endsWith(QByteArrayView("\xFF\xD9", 2)))
        jpeg.append("\xFF\xD9", 2);
    return jpeg;
}

ThumbnailLocation locateThumbnail(QByteArrayView block, qint64 tiffStart)
{
    const TiffReader reader(block, tiffStart);
    ThumbnailSearch search(reader);
    search.read(search.read(reader.firstDirectoryOffset()));

    ThumbnailLocation location;
    location.highestEnd = search.highestEnd();
    location.lengthValuePosition = search.entries().lengthValuePosition();
    const qint64 offset = search.entries().blockOffset(reader);
    const QByteArrayView jpeg = search.entries().jpeg(reader);
    // Only a thumbnail behind all other data can be replaced by one of another length.
    if (offset < location.highestEnd || jpeg.isEmpty())
        return location;
    location.offset = offset;
    location.length = jpeg.size();
    location.bytes = jpeg.toByteArray();
    location.compression = jpegCompression;
    return location;
}

ThumbnailLocation locateThumbnail(QByteArrayView payload) { return locateThumbnail(payload, payloadTiffStart); }

DisplayThumbnail readDisplayThumbnail(const QString& path, bool everySegment)
{
    FileSegmentSource source(path);
    const SegmentFindings found = readThumbnailSegments(source, everySegment);
    DisplayThumbnail thumbnail;
    thumbnail.hasAudio = found.hasAudio;
    thumbnail.orientation = orientationValue(locateOrientation(found.exifBlock, segmentTiffStart));
    if (!found.jfxxThumbnail.isEmpty()) {
        thumbnail.jpeg = found.jfxxThumbnail;
        return thumbnail;
    }
    const TiffReader reader(found.exifBlock, segmentTiffStart);
    const QByteArrayView exifThumbnail = secondDirectoryEntries(reader).jpeg(reader);
    thumbnail.jpeg = exifThumbnail.isEmpty() ? embeddedThumbnail(source) : endedWithEndOfPicture(exifThumbnail.toByteArray());
    return thumbnail;
}

} // namespace glimmora
