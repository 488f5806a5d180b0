/*
 * Walks the directories of TIFF data for visitPictureEntries: PictureEntryWalk reads one directory
 * through DirectoryWalk, hands each entry to the visitor, descends into the EXIF directory at each
 * pointer entry and stops everything once the visitor answers Stop.
 */
#include "PictureEntries.h"

#include "DirectoryWalk.h"

namespace glimmora {
namespace {

constexpr quint16 exifPointerTag = 0x8769;

class PictureEntryWalk {
public:
    PictureEntryWalk(const TiffReader& reader, const std::function<Visit(const ExifEntry&, qint64)>& visit)
        : walk_(reader), visit_(visit)
    {
    }

    // Returns the directory's next-directory offset, 0 when it was not read or the visit stopped.
    quint32 read(qint64 offset, DirectoryKind kind)
    {
        const quint32 next = walk_.enter(offset, [&](const TiffDirectory& directory) {
            for (int index = 0; index < directory.entryCount && !stopped_; ++index)
                readEntry(directory.entryPosition(index), kind);
        });
        // Returning 0 after a Stop also ends the caller's chain loop over IFD1 and later
        // directories.
        return stopped_ ? 0 : next;
    }

private:
    void readEntry(qint64 position, DirectoryKind kind)
    {
        const ExifEntry entry = glimmora::readEntry(walk_.reader(), position, kind);
        stopped_ = visit_(entry, position) == Visit::Stop;
        // The EXIF directory is read before this directory's next entry; its own next-directory
        // offset is dropped, and a Stop inside it ends this loop too through stopped_.
        if (!stopped_ && entry.tag == exifPointerTag)
            read(entry.value, DirectoryKind::Exif);
    }

    DirectoryWalk walk_;
    const std::function<Visit(const ExifEntry&, qint64)>& visit_;
    bool stopped_ = false;
};

} // namespace

void visitPictureEntries(const TiffReader& reader, bool followChain,
                         const std::function<Visit(const ExifEntry&, qint64)>& visit)
{
    PictureEntryWalk walk(reader, visit);
    quint32 next = walk.read(reader.firstDirectoryOffset(), DirectoryKind::Ifd0);
    while (followChain && next != 0)
        next = walk.read(next, DirectoryKind::Ifd1);
}

} // namespace glimmora
