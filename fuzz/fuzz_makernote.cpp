// Feeds arbitrary bytes to the maker-note readers: the first byte picks the camera maker, the
// rest is the maker note that IFD0 points to. Reading costs memory and output in proportion to the
// note.
#include "BoundedWork.h"

#include "jpeg/ExifReader.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

using namespace glimmora;

namespace {

constexpr std::array<const char*, 5> makes = {"Canon", "NIKON", "OLYMPUS", "CASIO", "FUJIFILM"};
constexpr qsizetype largestNote = 65000;

void appendShort(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value & 0xFF)).append(char(value >> 8));
}

void appendLong(QByteArray& bytes, quint32 value)
{
    appendShort(bytes, quint16(value & 0xFFFF));
    appendShort(bytes, quint16(value >> 16));
}

void appendEntry(QByteArray& bytes, quint16 tag, quint16 type, quint32 count, quint32 field)
{
    appendShort(bytes, tag);
    appendShort(bytes, type);
    appendLong(bytes, count);
    appendLong(bytes, field);
}

// "Exif" 0 0, a little-endian TIFF header, IFD0 with the Make and the maker note, the Make's
// text, then the note.
QByteArray payloadFor(const char* make, const QByteArray& note)
{
    const QByteArray makeText = QByteArray(make) + '\0';
    const quint32 directory = 8;
    const quint32 makeOffset = directory + 2 + 2 * 12 + 4;
    const quint32 noteOffset = makeOffset + quint32(makeText.size());
    QByteArray tiff("II*\0", 4);
    appendLong(tiff, directory);
    appendShort(tiff, 2);
    appendEntry(tiff, 0x010F, 2, quint32(makeText.size()), makeOffset);
    appendEntry(tiff, 0x927C, 7, quint32(note.size()), noteOffset);
    appendLong(tiff, 0);
    return QByteArray("Exif\0\0", 6) + tiff + makeText + note;
}

} // namespace

// The first reading builds the name tables and texts, which are no part of a note's work.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::AllocationMeter::install();
    for (const char* make : makes)
        fuzz::handedOut(readExifData(payloadFor(make, QByteArray(64, '\0'))));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char* make = makes[data[0] % makes.size()];
    const qsizetype noteSize = qsizetype(std::min<std::size_t>(size - 1, largestNote));
    const QByteArray note(reinterpret_cast<const char*>(data + 1), noteSize);
    const QByteArray payload = payloadFor(make, note);
    fuzz::checkBoundedWork(payload.size(), [&] { return readExifData(payload); });
    return 0;
}
