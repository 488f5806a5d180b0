#pragma once

#include <QByteArray>
#include <QList>

class QImage;
class QPoint;

#include <optional>

namespace glimmora::test {

// A real, decodable JPEG without any APP or COM segment: SOI, DQT, SOF, DHT, SOS, scan, EOI.
QByteArray plainJpeg(int width = 16, int height = 8, bool colour = true);

// One marker segment: FF, the marker, the big-endian length (payload + 2), the payload.
QByteArray segment(quint8 marker, const QByteArray& payload);

// SOI, the given segments, then everything of plainJpeg after its SOI.
QByteArray jpegWithSegments(const QList<QByteArray>& segments, int width = 16, int height = 8);

// An APP1 segment holding "Exif" 0 0 and the TIFF data.
QByteArray exifSegment(const QByteArray& tiff);

// A picture written as a JPEG file's bytes by Qt's writer.
QByteArray encodeJpeg(const QImage& picture, int quality = 95);
// A black picture with white pixels at the given places, as a camera takes it with the lens cap
// on, written at the highest quality so that the white pixels keep their places and no
// neighbour turns bright.
QByteArray darkFrameJpeg(int width, int height, const QList<QPoint>& whitePixels);
// The JPEG with the segment placed right after its SOI marker.
QByteArray withSegmentAfterStart(const QByteArray& jpeg, const QByteArray& segment);
// The JPEG with an EXIF block that holds only the orientation flag.
QByteArray withOrientation(const QByteArray& jpeg, int orientation);

// Builds TIFF data as found in an EXIF block: the byte order mark ("II" or "MM"), 42, IFD0 at
// offset 8, then the directories in the order they were added, then the values that do not fit
// into an entry, then the blobs. Entries stay in the order they were added (tests of hostile
// data need unsorted ones).
class TiffBuilder {
public:
    // Data placed after everything else, such as an IFD1 thumbnail.
    struct Blob {
        int index = -1;
    };

    explicit TiffBuilder(bool littleEndian = true);

    // A new, empty directory; returns its number (IFD0, made by the constructor, is 0).
    int addDirectory();

    // An entry whose value bytes are already in the builder's byte order; up to 4 bytes are
    // placed in the entry (padded with zeros), longer values out of line with their offset.
    void add(int dir, quint16 tag, quint16 type, quint32 count, const QByteArray& valueBytes);

    void addByte(int dir, quint16 tag, quint8 value);
    void addShort(int dir, quint16 tag, quint16 value);
    void addLong(int dir, quint16 tag, quint32 value);
    // An ASCII entry; the count includes the terminating zero, which is added here.
    void addAscii(int dir, quint16 tag, const QByteArray& text);
    void addRational(int dir, quint16 tag, quint32 numerator, quint32 denominator);
    void addSRational(int dir, quint16 tag, qint32 numerator, qint32 denominator);
    void addUndefined(int dir, quint16 tag, const QByteArray& bytes);
    // A LONG whose value is the offset of another directory (EXIF, GPS, Interoperability...).
    void addPointer(int dir, quint16 tag, int targetDir);
    // An entry with exactly these four bytes as its value field, whatever type and count say:
    // for offsets that point anywhere.
    void addRaw(int dir, quint16 tag, quint16 type, quint32 count, quint32 rawValueField);

    // The next-directory offset after a directory: another directory's offset, or any number.
    void setNext(int dir, int nextDir);
    void setNextRaw(int dir, quint32 offset);

    Blob addBlob(const QByteArray& bytes);
    // A LONG whose value is the blob's offset (IFD1 tag 0x0201 with the thumbnail, say).
    void addBlobPointer(int dir, quint16 tag, Blob blob);
    // The blob's offset in what build() returns as long as nothing more is added.
    quint32 offsetOf(Blob blob) const;

    QByteArray build() const;

    bool littleEndian() const { return littleEndian_; }
    // Numbers in the builder's byte order, for add().
    QByteArray shortBytes(quint16 value) const;
    QByteArray longBytes(quint32 value) const;

private:
    struct Entry {
        quint16 tag = 0;
        quint16 type = 0;
        quint32 count = 0;
        QByteArray valueBytes;            // used when none of the references below is set
        std::optional<quint32> rawValue;  // written as it stands
        std::optional<int> directory;     // written as that directory's offset
        std::optional<int> blob;          // written as that blob's offset
    };
    struct Directory {
        QList<Entry> entries;
        std::optional<int> nextDirectory;
        quint32 nextRaw = 0;
    };
    struct Layout {
        QList<quint32> directoryOffsets;
        QList<QList<quint32>> outOfLineOffsets;  // per directory, per entry (0: inline)
        QList<quint32> blobOffsets;
        quint32 size = 0;
    };

    Layout layout() const;
    quint32 fieldValue(const Entry& entry, const Layout& layout, quint32 outOfLineOffset) const;
    void appendShort(QByteArray& bytes, quint16 value) const;
    void appendLong(QByteArray& bytes, quint32 value) const;

    bool littleEndian_;
    QList<Directory> directories_;
    QList<QByteArray> blobs_;
};

// TIFF data whose IFD1 holds the JPEG thumbnail (compression 6, offset and length), IFD0
// still empty for the caller's entries.
TiffBuilder tiffWithThumbnail(const QByteArray& thumbnail, bool littleEndian = true);

// The picture with a marker (FF and this byte) written over the middle of its scan, where no
// marker may stand.
QByteArray withMarkerInScan(const QByteArray& jpeg, quint8 marker);

// The payload of an APP1 segment holding this TIFF block: "Exif\0\0" and the block.
QByteArray exifPayload(const TiffBuilder& tiff);

// The EXIF entry of the maker note.
constexpr quint16 makerNoteTag = 0x927C;

} // namespace glimmora::test
