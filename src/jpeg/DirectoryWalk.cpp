#include "DirectoryWalk.h"

#include <algorithm>

namespace glimmora {
namespace {

// IFD0 → EXIF → Interoperability or maker note → a maker note's own directories: real files
// nest four deep at most.
constexpr int maximumDepth = 8;

} // namespace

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
