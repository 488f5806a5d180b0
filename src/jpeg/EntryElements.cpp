#include "EntryElements.h"

#include "TiffReader.h"

#include <algorithm>
#include <bit>

namespace glimmora {
namespace {

// entryBytes gives the data of an offset entry in the file's byte order, and an inline value
// most significant byte first.
quint64 unsignedAt(const QByteArray& bytes, qint64 position, qint64 size, bool littleEndian)
{
    quint64 value = 0;
    for (qint64 index = 0; index < size; ++index) {
        const qint64 byte = littleEndian ? position + size - 1 - index : position + index;
        value = value << 8 | quint8(bytes.at(byte));
    }
    return value;
}

qint64 signedFrom(quint64 value, qint64 size)
{
    const int unusedBits = int(64 - 8 * size);
    return qint64(value << unusedBits) >> unusedBits;
}

bool isSigned(quint16 type)
{
    return type == tiff::SignedByte || type == tiff::SignedShort || type == tiff::SignedLong
        || type == tiff::SignedRational;
}

} // namespace

QList<EntryElement> entryElements(const TiffReader& reader, const ExifEntry& entry, quint32 maximumCount)
{
    const QByteArray bytes = entryBytes(reader, entry, maximumCount);
    const bool littleEndian = entry.dataAtOffset() && dataReader(reader, entry).littleEndian();
    const bool fraction = entry.type == tiff::Rational || entry.type == tiff::SignedRational;
    const qint64 size = fraction ? 4 : tiff::unitSize(entry.type);
    const auto number = [&](qint64 position) {
        const quint64 value = unsignedAt(bytes, position, size, littleEndian);
        return isSigned(entry.type) ? signedFrom(value, size) : qint64(value);
    };

    QList<EntryElement> elements;
    const qint64 elementSize = tiff::unitSize(entry.type);
    for (qint64 position = 0; position + elementSize <= bytes.size(); position += elementSize) {
        if (fraction)
            elements.append({number(position), number(position + 4), true});
        else
            elements.append({number(position), 1, false});
    }
    return elements;
}

// The EXIF directory holds the maker note, which holds directories of its own whose data it
// holds too: each byte is counted at most this often in a well-formed block.
constexpr qint64 nestingLevels = 4;

EntryDataBudget::EntryDataBudget(const TiffReader& reader)
    : reader_(reader), bytesLeft_(nestingLevels * std::max<qint64>(0, reader.tiffLength()))
{
}

bool EntryDataBudget::take(const ExifEntry& entry)
{
    if (!entry.dataAtOffset())
        return true;
    const qint64 inBlock = std::clamp<qint64>(reader_.tiffLength() - qint64(entry.value), 0, entry.dataSize());
    if (inBlock > bytesLeft_)
        return false;
    bytesLeft_ -= inBlock;
    return true;
}

QList<double> entryRealNumbers(const TiffReader& reader, const ExifEntry& entry, quint32 maximumCount)
{
    if (entry.type != tiff::Float && entry.type != tiff::Double)
        return {};
    // The elements of FLOAT and DOUBLE entries hold the numbers' bits.
    QList<double> numbers;
    for (const EntryElement& element : entryElements(reader, entry, maximumCount)) {
        numbers.append(entry.type == tiff::Float ? double(std::bit_cast<float>(quint32(element.numerator)))
                                                 : std::bit_cast<double>(element.numerator));
    }
    return numbers;
}

QByteArray entryText(const TiffReader& reader, const ExifEntry& entry, quint32 maximumCount)
{
    const QByteArray bytes = entryBytes(reader, entry, maximumCount);
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

} // namespace glimmora
