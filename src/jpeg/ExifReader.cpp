#include "ExifReader.h"

#include "DirectoryWalk.h"
#include "SegmentReader.h"
#include "TiffReader.h"

#include <optional>

namespace glimmora {
namespace {

bool isWindowsTextTag(quint16 tag) { return tag >= 0x9C9B && tag <= 0x9C9F; }

// Builds the entry tree. The maker note (0x927C) stays an entry without children here.
class EntryTreeReader {
public:
    explicit EntryTreeReader(const TiffReader& reader) : walk_(reader) {}

    // Reads the directory into the list; returns its next-directory offset (0 when it was not
    // read).
    quint32 read(qint64 offset, DirectoryKind kind, QList<ExifEntry>& target)
    {
        return walk_.enter(offset, [&](const TiffDirectory& directory) { readEntries(directory, kind, target); });
    }

private:
    void readEntries(const TiffDirectory& directory, DirectoryKind kind, QList<ExifEntry>& target)
    {
        for (int index = 0; index < directory.entryCount; ++index) {
            ExifEntry entry = readEntry(walk_.reader(), directory.entryPosition(index), kind);
            // Zeros after the last entry; in a GPS directory tag 0 is the version.
            if (entry.tag == 0 && kind != DirectoryKind::Gps)
                return;
            if (const std::optional<DirectoryKind> pointed = pointedDirectoryKind(entry.tag))
                read(entry.value, *pointed, entry.children);
            else if (isWindowsTextTag(entry.tag))
                entry.kind = DirectoryKind::WindowsText;
            target.append(std::move(entry));
        }
    }

    DirectoryWalk walk_;
};

void readTree(ExifData& data)
{
    const TiffReader reader(data.exif, data.exifTiffStart);
    data.littleEndian = reader.littleEndian();
    data.entries = readEntryTree(reader);
    data.thumbnail = locateThumbnail(data.exif, data.exifTiffStart);
}

} // namespace

QList<ExifEntry> readEntryTree(const TiffReader& reader)
{
    QList<ExifEntry> entries;
    EntryTreeReader tree(reader);
    const quint32 second = tree.read(reader.firstDirectoryOffset(), DirectoryKind::Ifd0, entries);
    tree.read(second, DirectoryKind::Ifd1, entries);
    return entries;
}

const ExifEntry* findEntry(const QList<ExifEntry>& entries, quint16 tag)
{
    for (const ExifEntry& entry : entries) {
        if (entry.tag == tag)
            return &entry;
        if (const ExifEntry* found = findEntry(entry.children, tag))
            return found;
    }
    return nullptr;
}

ExifData readExifData(const QString& path, const ExifReadOptions& options)
{
    ExifData data;
    static_cast<PictureDataBlocks&>(data) = readPictureDataBlocks(path, options.searchAudio, true, true, true);
    data.options = options;
    readTree(data);
    return data;
}

ExifData readExifData(const QByteArray& payload, const ExifReadOptions& options)
{
    ExifData data;
    data.exif = payload;
    data.exifTiffStart = payloadTiffStart;
    data.options = options;
    readTree(data);
    return data;
}

} // namespace glimmora
