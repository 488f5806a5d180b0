#pragma once

#include <QByteArrayView>

namespace glimmora {

// Where the TIFF header starts in an EXIF block: after FF E1, the length and "Exif" 0 0 in a
// whole APP1 segment; after "Exif" 0 0 in a segment's payload.
constexpr qint64 segmentTiffStart = 10;
constexpr qint64 payloadTiffStart = 6;

// Reads the TIFF data inside an EXIF block. Offsets count from the TIFF header, which starts
// some bytes into the block; every read is checked against the whole block and a read that does
// not fit gives 0, so that counts and offsets from the file can be used as they stand.
class TiffReader {
public:
    // The byte order comes from the TIFF header: "II" is little-endian, anything else big-endian.
    TiffReader(QByteArrayView block, qint64 tiffStart);

    // The same data read in another byte order: maker notes may have their own.
    TiffReader withByteOrder(bool littleEndian) const;

    bool littleEndian() const { return littleEndian_; }

    quint8 byteAt(qint64 offset) const;
    quint16 shortAt(qint64 offset) const;
    quint32 longAt(qint64 offset) const;

    bool contains(qint64 offset, qint64 size) const;
    // The bytes, or nothing when they do not all lie in the block.
    QByteArrayView bytesAt(qint64 offset, qint64 size) const;

    // The offset of IFD0 from the header.
    quint32 firstDirectoryOffset() const { return longAt(4); }
    // Bytes from the TIFF header to the end of the block.
    qint64 tiffLength() const { return block_.size() - tiffStart_; }
    qint64 tiffStart() const { return tiffStart_; }

private:
    QByteArrayView block_;
    qint64 tiffStart_;
    bool littleEndian_;
};

} // namespace glimmora
