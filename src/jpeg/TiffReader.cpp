/*
 * Gives bounds-checked reads of TIFF fields in the header's byte order, at offsets counted from a
 * header that sits inside a larger block.
 */
#include "TiffReader.h"

namespace glimmora {

TiffReader::TiffReader(QByteArrayView block, qint64 tiffStart)
    : block_(block), tiffStart_(tiffStart), littleEndian_(false)
{
    // A block too short for the header reads as zeros and so gives big-endian.
    littleEndian_ = byteAt(0) == 'I' && byteAt(1) == 'I';
}

TiffReader TiffReader::withByteOrder(bool littleEndian) const
{
    TiffReader reader = *this;
    reader.littleEndian_ = littleEndian;
    return reader;
}

bool TiffReader::contains(qint64 offset, qint64 size) const
{
    // Subtracts the length from the block size rather than adding offset and length. Negative
    // offsets down to -tiffStart reach bytes before the header. Example: in a 20-byte block with
    // start 6, a short at 12 ends at byte 20 and fits.
    return size >= 0 && offset >= -tiffStart_ && tiffStart_ + offset <= block_.size() - size;
}

quint8 TiffReader::byteAt(qint64 offset) const
{
    return contains(offset, 1) ? quint8(block_[tiffStart_ + offset]) : 0;
}

quint16 TiffReader::shortAt(qint64 offset) const
{
    if (!contains(offset, 2))
        return 0;
    const quint16 first = byteAt(offset);
    const quint16 second = byteAt(offset + 1);
    return littleEndian_ ? quint16(first | second << 8) : quint16(first << 8 | second);
}

quint32 TiffReader::longAt(qint64 offset) const
{
    if (!contains(offset, 4))
        return 0;
    const quint32 first = shortAt(offset);
    const quint32 second = shortAt(offset + 2);
    // Built from two shorts, each already read in the reader's byte order.
    return littleEndian_ ? first | second << 16 : first << 16 | second;
}

QByteArrayView TiffReader::bytesAt(qint64 offset, qint64 size) const
{
    return contains(offset, size) ? block_.sliced(tiffStart_ + offset, size) : QByteArrayView();
}

} // namespace glimmora
