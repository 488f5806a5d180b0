/*
 * Decodes 12-byte TIFF directory entries and the data they refer to. readEntry takes the tag, type
 * and count through the reader, then either keeps the value field as an offset or folds it through
 * inlineValue. entryBytes turns either form back into bytes, and dataReader gives offset data
 * their own byte order. pointedDirectoryKind tells which tags lead into further directories.
 */
#include "ExifEntry.h"

#include "TiffReader.h"

#include <algorithm>

namespace glimmora {
namespace {

quint32 inlineValue(const TiffReader& reader, qint64 field, quint16 type, quint32 count)
{
    switch (tiff::unitSize(type)) {
    case 1: {
        quint32 value = 0;
        // Bytes are folded most significant first, so inline bytes 12 34 56 give 0x123456 whatever
        // the byte order; count is at most four here because the data fit the field.
        for (quint32 index = 0; index < count; ++index)
            value = value << 8 | reader.byteAt(field + index);
        return value;
    }
    case 2:
        // A single SHORT is sign-extended: 0xFFFF becomes 0xFFFFFFFF.
        if (count == 1)
            return quint32(qint32(qint16(reader.shortAt(field))));
        return count == 2 ? quint32(reader.shortAt(field)) << 16 | reader.shortAt(field + 2) : 0;
    case 4:
        return count == 1 ? reader.longAt(field) : 0;
    default:
        return 0;
    }
}

} // namespace

std::optional<DirectoryKind> pointedDirectoryKind(quint16 tag)
{
    switch (tag) {
    case 0x014A:  // SubIFDs
    case 0x8769:  // EXIF
    case 0xC36E:
    case 0xC36F:
        return DirectoryKind::Exif;
    case 0x8825:
        return DirectoryKind::Gps;
    case 0xA005:
        return DirectoryKind::Interoperability;
    default:
        return std::nullopt;
    }
}

TiffReader dataReader(const TiffReader& reader, const ExifEntry& entry)
{
    return entry.dataLittleEndian ? reader.withByteOrder(*entry.dataLittleEndian) : reader;
}

ExifEntry readEntry(const TiffReader& reader, qint64 position, DirectoryKind kind)
{
    ExifEntry entry;
    entry.tag = reader.shortAt(position);
    entry.type = tiff::knownType(reader.shortAt(position + 2));
    entry.count = reader.longAt(position + 4);
    entry.kind = kind;
    const qint64 field = position + 8;
    entry.value = entry.dataAtOffset() ? reader.longAt(field) : inlineValue(reader, field, entry.type, entry.count);
    return entry;
}

quint32 unsignedValueAt(const TiffReader& reader, qint64 position)
{
    const qint64 field = position + 8;
    switch (tiff::unitSize(reader.shortAt(position + 2))) {
    case 1:
        return reader.byteAt(field);
    case 2:
        return reader.shortAt(field);
    default:
        return reader.longAt(field);
    }
}

QByteArray entryBytes(const TiffReader& reader, const ExifEntry& entry, quint32 maximumCount)
{
    if (entry.valueUnreadable)
        return {};
    if (entry.dataAtOffset()) {
        // Only what lies in the block: a count may promise far more than the file holds.
        const qint64 size = qint64(std::min(entry.count, maximumCount)) * tiff::unitSize(entry.type);
        // The clamp keeps the read inside the block: an offset at or past its end gives no bytes,
        // and data running over the end are cut there.
        const qint64 inBlock = std::clamp<qint64>(reader.tiffLength() - qint64(entry.value), 0, size);
        return reader.bytesAt(entry.value, inBlock).toByteArray();
    }
    QByteArray bytes;
    // Inline values are unfolded most significant byte first, undoing inlineValue's packing;
    // dataSize is at most four here.
    for (qint64 index = entry.dataSize() - 1; index >= 0; --index)
        bytes.append(char(entry.value >> (8 * index)));
    return bytes;
}

} // namespace glimmora
