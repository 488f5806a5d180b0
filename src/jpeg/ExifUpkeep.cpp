/*
 * Rewrites size and orientation entries inside TIFF data in place, so that they match an edited
 * picture. Each public function opens a TiffBuffer over the caller's span; the buffer checks the
 * header, fixes the byte order and finds IFD0 through the low 16 bits of the header's
 * first-directory offset. From IFD0 the code follows the EXIF pointer, and for the
 * interoperability sizes the Interoperability pointer inside the EXIF directory. Nothing grows or
 * moves: each write replaces the type, count and value field of an existing 12-byte entry. When
 * any check fails, the function returns without writing anything.
 */
#include "ExifUpkeep.h"

#include "ExifEntry.h"

#include <QList>

#include <optional>

namespace glimmora {
namespace {

constexpr quint16 exifPointerTag = 0x8769;
constexpr quint16 interoperabilityPointerTag = 0xA005;
constexpr quint16 orientationTag = 0x0112;
constexpr quint16 exifWidthTag = 0xA002;
constexpr quint16 exifHeightTag = 0xA003;
constexpr quint16 interoperabilityWidthTag = 0x1001;
constexpr quint16 interoperabilityHeightTag = 0x1002;

// Both sub-directories the dimensions live in hold more than the one entry a stray pointer would
// find.
constexpr int minimumSubDirectoryEntries = 2;

// TIFF data that can be changed in place. Offsets are 16-bit: a directory further away is left
// alone, as are entries that do not end before the buffer does.
class TiffBuffer {
public:
    // Accepts "II" 42 only with bytes 6 and 7 zero, or "MM" 42 only with bytes 4 and 5 zero: those
    // are the high bytes of the first-directory offset, so the offset fits 16 bits. Data shorter
    // than 12 bytes are refused.
    static std::optional<TiffBuffer> open(std::span<char> bytes);

    // Reads the low half of the first-directory offset: bytes 4 and 5 in little-endian data, bytes
    // 6 and 7 in big-endian data.
    std::optional<qint64> firstDirectory() const { return directoryAt(shortAt(littleEndian_ ? 4 : 6)); }

    // The directory an entry points to, when it has enough entries.
    std::optional<qint64> subDirectory(qint64 entry) const;

    // The positions of the directory's entries with the tag.
    QList<qint64> entries(qint64 directory, quint16 tag) const;
    std::optional<qint64> firstEntry(qint64 directory, quint16 tag) const;

    // Rewrites an entry as one value of the type: a SHORT or a LONG of at most 16 bits, the rest
    // of the value field zero.
    void writeEntry(qint64 position, quint16 type, quint16 value);

private:
    TiffBuffer(std::span<char> bytes, bool littleEndian) : bytes_(bytes), littleEndian_(littleEndian) {}

    quint8 byteAt(qint64 offset) const { return quint8(bytes_[offset]); }
    quint16 shortAt(qint64 offset) const;
    void putShort(qint64 offset, quint16 value);
    void putLong(qint64 offset, quint32 value);
    std::optional<qint64> directoryAt(qint64 offset) const;

    std::span<char> bytes_;
    bool littleEndian_;
};

std::optional<TiffBuffer> TiffBuffer::open(std::span<char> bytes)
{
    if (bytes.size() < 12)
        return std::nullopt;
    const auto byte = [&bytes](int index) { return quint8(bytes[index]); };
    if (byte(0) == 'I' && byte(1) == 'I' && byte(2) == 42 && byte(3) == 0 && byte(6) == 0 && byte(7) == 0)
        return TiffBuffer(bytes, true);
    if (byte(0) == 'M' && byte(1) == 'M' && byte(2) == 0 && byte(3) == 42 && byte(4) == 0 && byte(5) == 0)
        return TiffBuffer(bytes, false);
    return std::nullopt;
}

quint16 TiffBuffer::shortAt(qint64 offset) const
{
    const quint16 first = byteAt(offset);
    const quint16 second = byteAt(offset + 1);
    return littleEndian_ ? quint16(first | second << 8) : quint16(first << 8 | second);
}

void TiffBuffer::putShort(qint64 offset, quint16 value)
{
    bytes_[offset + (littleEndian_ ? 0 : 1)] = char(value & 0xFF);
    bytes_[offset + (littleEndian_ ? 1 : 0)] = char(value >> 8);
}

// Accepts an offset only when its two-byte entry count lies inside the buffer; size minus 2 is the
// last offset that passes.
std::optional<qint64> TiffBuffer::directoryAt(qint64 offset) const
{
    if (offset > qint64(bytes_.size()) - 2)
        return std::nullopt;
    return offset;
}

std::optional<qint64> TiffBuffer::subDirectory(qint64 entry) const
{
    // The value field holds the pointer, and a nonzero upper half means it lies beyond 65535
    // bytes. For example, the big-endian field 00 00 01 2C points to 300.
    const qint64 field = entry + 8;
    const quint16 upperHalf = shortAt(littleEndian_ ? field + 2 : field);
    const quint16 lowerHalf = shortAt(littleEndian_ ? field : field + 2);
    if (upperHalf != 0)
        return std::nullopt;
    const std::optional<qint64> directory = directoryAt(lowerHalf);
    // A directory with fewer than two entries is taken for a stray pointer and refused.
    if (!directory || shortAt(*directory) < minimumSubDirectoryEntries)
        return std::nullopt;
    return directory;
}

QList<qint64> TiffBuffer::entries(qint64 directory, quint16 tag) const
{
    QList<qint64> found;
    for (qint64 index = 0, count = shortAt(directory); index < count; ++index) {
        // Entries follow the two-byte count, 12 bytes each: entry 3 of a directory at offset 100
        // starts at 138.
        const qint64 position = directory + 2 + index * tiff::entrySize;
        // The loop stops at the first entry that would not end inside the buffer, so a count
        // larger than the data yields only the entries actually present.
        if (position > qint64(bytes_.size()) - tiff::entrySize)
            break;
        if (shortAt(position) == tag)
            found.append(position);
    }
    return found;
}

std::optional<qint64> TiffBuffer::firstEntry(qint64 directory, quint16 tag) const
{
    const QList<qint64> found = entries(directory, tag);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

void TiffBuffer::putLong(qint64 offset, quint32 value)
{
    // The low half goes at offset in little-endian data and at offset + 2 in big-endian data.
    putShort(offset + (littleEndian_ ? 0 : 2), quint16(value & 0xFFFF));
    putShort(offset + (littleEndian_ ? 2 : 0), quint16(value >> 16));
}

void TiffBuffer::writeEntry(qint64 position, quint16 type, quint16 value)
{
    // The type is written at +2 and the count at +4 is set to 1. The value field at +8 is zeroed
    // first, so the two bytes after a SHORT stay zero.
    putShort(position + 2, type);
    putLong(position + 4, 1);
    putLong(position + 8, 0);
    // A SHORT fills the first two bytes of the field, where TIFF puts a short value; a LONG fills
    // all four bytes with the 16-bit value.
    if (type == tiff::Short)
        putShort(position + 8, value);
    else
        putLong(position + 8, value);
}

// Finds IFD0's first EXIF pointer entry, then the directory it leads to; the result is empty when
// either is missing or fails the subDirectory checks.
std::optional<qint64> exifDirectory(const TiffBuffer& buffer)
{
    const std::optional<qint64> first = buffer.firstDirectory();
    if (!first)
        return std::nullopt;
    const std::optional<qint64> pointer = buffer.firstEntry(*first, exifPointerTag);
    return pointer ? buffer.subDirectory(*pointer) : std::nullopt;
}

void writeDimensions(TiffBuffer& buffer, qint64 directory, quint16 widthTag, quint16 heightTag, int width,
                     int height)
{
    // Each width and height entry is rewritten as a LONG, also when it was stored as a SHORT,
    // holding the size cut to its low 16 bits: a width of 70000 writes 4464.
    for (const qint64 position : buffer.entries(directory, widthTag))
        buffer.writeEntry(position, tiff::Long, quint16(width));
    for (const qint64 position : buffer.entries(directory, heightTag))
        buffer.writeEntry(position, tiff::Long, quint16(height));
}

} // namespace

void adjustExifDimensions(std::span<char> tiff, int width, int height)
{
    std::optional<TiffBuffer> buffer = TiffBuffer::open(tiff);
    if (!buffer)
        return;
    if (const std::optional<qint64> exif = exifDirectory(*buffer))
        writeDimensions(*buffer, *exif, exifWidthTag, exifHeightTag, width, height);
}

void resetExifOrientation(std::span<char> tiff)
{
    std::optional<TiffBuffer> buffer = TiffBuffer::open(tiff);
    if (!buffer)
        return;
    const std::optional<qint64> first = buffer->firstDirectory();
    if (!first)
        return;
    // Only the first orientation entry of IFD0 is set; any later one in IFD0 keeps its value.
    if (const std::optional<qint64> orientation = buffer->firstEntry(*first, orientationTag))
        buffer->writeEntry(*orientation, tiff::Short, 1);
}

void adjustInteropDimensions(std::span<char> tiff, int width, int height)
{
    std::optional<TiffBuffer> buffer = TiffBuffer::open(tiff);
    if (!buffer)
        return;
    const std::optional<qint64> exif = exifDirectory(*buffer);
    if (!exif)
        return;
    // The Interoperability pointer is looked for in the EXIF directory, not in IFD0, and must pass
    // the same 16-bit and two-entry checks.
    const std::optional<qint64> pointer = buffer->firstEntry(*exif, interoperabilityPointerTag);
    if (const std::optional<qint64> interoperability = pointer ? buffer->subDirectory(*pointer) : std::nullopt)
        writeDimensions(*buffer, *interoperability, interoperabilityWidthTag, interoperabilityHeightTag, width,
                        height);
}

} // namespace glimmora
