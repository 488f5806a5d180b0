#include "ExifReader.h"

#include "App12Reader.h"
#include "DirectoryWalk.h"
#include "EntryElements.h"
#include "MakerNotes.h"
#include "SegmentReader.h"
#include "TiffReader.h"

#include <optional>

namespace glimmora {
namespace {

bool isWindowsTextTag(quint16 tag) { return tag >= 0x9C9B && tag <= 0x9C9F; }

constexpr quint16 makeTag = 0x010F;
constexpr quint16 makerNoteTag = 0x927C;
// Longer than any maker's name that selects a maker note.
constexpr quint32 longestMakeRead = 64;

// Builds the entry tree. A maker note (0x927C) of a known maker holds its entries as children.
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
            if (entry.tag == makeTag && !make_)
                make_ = entryText(walk_.reader(), entry, longestMakeRead);
            if (const std::optional<DirectoryKind> pointed = pointedDirectoryKind(entry.tag))
                read(entry.value, *pointed, entry.children);
            else if (isWindowsTextTag(entry.tag))
                entry.kind = DirectoryKind::WindowsText;
            else if (entry.tag == makerNoteTag)
                readMakerNoteOnce(entry);
            target.append(std::move(entry));
        }
    }

    // Cameras write one maker note; reading only the first keeps hostile files that repeat the
    // entry from multiplying the work.
    void readMakerNoteOnce(ExifEntry& note)
    {
        if (makerNoteRead_ || !make_)
            return;
        makerNoteRead_ = true;
        readMakerNote(walk_.reader(), *make_, note, note.children);
    }

    DirectoryWalk walk_;
    // The text of the first Make entry, which decides how a maker note is read.
    std::optional<QByteArray> make_;
    bool makerNoteRead_ = false;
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
    data.iptcRecord = readIptc(data.iptc);
    data.xmpItems = readXmp(data.xmp);
    data.app12Lines = readApp12(data.app12);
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
