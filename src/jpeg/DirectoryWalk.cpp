#include "DirectoryWalk.h"

#include <algorithm>

namespace glimmora {
namespace {

// IFD0 → EXIF → Interoperability or maker note → a maker note's own directories: real files
// nest four deep at most.
constexpr int maximumDepth = 8;

// Real directories carry an odd broken entry at most: one pointing past a cut block, say.
constexpr qint64 mostSenselessEntries = 3;

bool isPadding(const TiffReader& reader, qint64 position)
{
    return reader.shortAt(position) == 0 && reader.shortAt(position + 2) == 0 && reader.longAt(position + 4) == 0
        && reader.longAt(position + 8) == 0;
}

bool entryMakesSense(const TiffReader& reader, qint64 position, std::optional<qint64> valueBase)
{
    const quint16 type = reader.shortAt(position + 2);
    if (tiff::knownType(type) != type)
        return isPadding(reader, position);
    const qint64 size = tiff::unitSize(type) * reader.longAt(position + 4);
    if (size > reader.tiffLength())
        return false;
    return size <= 4 || !valueBase || reader.contains(*valueBase + reader.longAt(position + 8), size);
}

} // namespace

bool makesSense(const TiffReader& reader, const TiffDirectory& directory, std::optional<qint64> valueBase)
{
    qint64 senseless = 0;
    // Only the entries the walk reads are looked at, which keeps the looking bounded as well.
    for (int index = 0; index < directory.entryCount && senseless <= mostSenselessEntries; ++index) {
        if (!entryMakesSense(reader, directory.entryPosition(index), valueBase))
            ++senseless;
    }
    return senseless <= mostSenselessEntries && 2 * senseless <= directory.entryCount;
}

// The entries of well-formed data do not overlap, so a block holds at most length ÷ 12 of them; twice that
// leaves room for odd but harmless layouts and still keeps every walk linear in the block size.
DirectoryWalk::DirectoryWalk(const TiffReader& reader)
    : reader_(reader), entriesLeft_(std::max<qint64>(0, reader.tiffLength()) * 2 / tiff::entrySize)
{
}

bool DirectoryWalk::admits(qint64 offset) const
{
    return offset != 0 && reader_.contains(offset, 2) && depth_ < maximumDepth && !visited_.contains(offset);
}

TiffDirectory DirectoryWalk::open(qint64 offset)
{
    visited_.insert(offset);
    const quint16 declared = reader_.shortAt(offset);
    const qint64 fitting = (reader_.tiffLength() - offset - 2) / tiff::entrySize;
    const qint64 count = std::min({qint64(declared), std::max<qint64>(0, fitting), entriesLeft_});
    entriesLeft_ -= count;
    return TiffDirectory{offset, int(count), nextPointerPosition(reader_, offset)};
}

} // namespace glimmora
