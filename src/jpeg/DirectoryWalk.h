#pragma once

#include "ExifEntry.h"
#include "TiffReader.h"

#include <QSet>

#include <optional>

namespace glimmora {

// A directory as a walk reads it.
struct TiffDirectory {
    qint64 offset = 0;
    // As declared, but never more than the block holds, nor more than the walk has left to read.
    int entryCount = 0;
    // Where the next-directory offset is stored: after the declared entries.
    qint64 nextPointerPosition = 0;

    qint64 entryPosition(int index) const { return offset + 2 + tiff::entrySize * index; }
};

// Where a directory stores the offset of the next one: after the entries its count declares.
inline qint64 nextPointerPosition(const TiffReader& reader, qint64 directory)
{
    return directory + 2 + tiff::entrySize * reader.shortAt(directory);
}

// Whether the entries of the directory make sense as entries: known types, data that fit into
// the block and, where the offsets of the data are known to count from the base, data inside the
// block. Zeros after the last entry are padding, not nonsense. A directory with more than a
// handful of senseless entries, or more of them than sensible ones, is no directory at all: text,
// pixels or a misread note. A count running past the block is cut there, as the walk cuts it.
bool makesSense(const TiffReader& reader, const TiffDirectory& directory, std::optional<qint64> valueBase);

// The guards of one walk through the directories of a TIFF block. Files point anywhere: a
// directory may point to itself, to a directory above it or to one already read, and counts may
// promise far more entries than the block holds. A walk reads each directory once, follows
// pointers only to a limited depth, reads a bounded number of entries in all and abandons a
// directory that makes no sense, so that it ends quickly on any data and shows no garbage.
class DirectoryWalk {
public:
    explicit DirectoryWalk(const TiffReader& reader);

    const TiffReader& reader() const { return reader_; }

    // Calls readEntries(const TiffDirectory&) for the directory at the offset, unless the offset
    // is 0 or outside the block, the directory was read before in this walk, it lies too deep or
    // it makes no sense, its data counting from the value base (nothing: not known). Returns the
    // offset of the directory chained after it; 0 when it was not read.
    template <typename ReadEntries>
    quint32 enter(qint64 offset, ReadEntries&& readEntries, std::optional<qint64> valueBase = 0)
    {
        if (!admits(offset))
            return 0;
        const TiffDirectory directory = open(offset);
        if (!makesSense(reader_, directory, valueBase))
            return 0;
        ++depth_;
        readEntries(directory);
        --depth_;
        return reader_.longAt(directory.nextPointerPosition);
    }

private:
    bool admits(qint64 offset) const;
    TiffDirectory open(qint64 offset);

    const TiffReader& reader_;
    QSet<qint64> visited_;
    int depth_ = 0;
    qint64 entriesLeft_;
};

} // namespace glimmora
