/*
 * Builds JPEG and EXIF bytes for tests. Qt's JPEG writer encodes a generated picture, the
 * encoder's APP and COM segments are removed, and segments are then spliced in after SOI.
 * TiffBuilder only collects directories, entries and blobs in the order they are added, and places
 * nothing until layout() runs. build() writes the header and each directory, then pads up to every
 * out-of-line value and blob offset that layout() computed. Offsets are computed anew on each
 * call, so offsetOf holds only while nothing more is added. The byte order is fixed at
 * construction and applied by appendShort and appendLong.
 */
#include "JpegFixture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPoint>

#include <stdexcept>

namespace glimmora::test {

namespace {

QImage patternPicture(int width, int height, bool colour)
{
    QImage picture(width, height, colour ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Horizontal ramp plus a row shift, wrapped to 0..255. With width 16, x = 15 gives 15
            // * 255 / 15 = 255, and y = 1, x = 0 gives 37. qMax keeps a width of 1 from dividing
            // by zero.
            const int level = (x * 255 / qMax(1, width - 1) + y * 37) % 256;
            picture.setPixel(x, y, colour ? qRgb(level, 255 - level, (x * y) % 256)
                                          : qRgb(level, level, level));
        }
    }
    return picture;
}

// APP0 to APP15 are E0 to EF; FE is COM.
bool isAppOrComment(quint8 marker) { return (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE; }

// The encoder's output without its APP and COM segments; everything from SOS on stays as it is.
QByteArray withoutAppAndComment(const QByteArray& jpeg)
{
    // Keeps SOI. Each segment is FF, a marker and a two-byte length that counts itself but not the
    // FF and marker, so a length of 0x0010 skips 18 bytes. The function throws when a segment does
    // not start with FF, or when the data ends before SOS.
    QByteArray kept = jpeg.left(2);
    qsizetype offset = 2;
    // Four bytes are needed to read the FF, the marker and both length bytes.
    while (offset + 4 <= jpeg.size()) {
        const auto marker = static_cast<quint8>(jpeg[offset + 1]);
        if (static_cast<quint8>(jpeg[offset]) != 0xFF)
            throw std::runtime_error("unexpected fixture JPEG layout");
        // After SOS the entropy-coded data has no lengths to walk, so the rest is copied whole.
        if (marker == 0xDA)
            return kept + jpeg.mid(offset);
        const qsizetype length = (static_cast<quint8>(jpeg[offset + 2]) << 8)
                                 | static_cast<quint8>(jpeg[offset + 3]);
        if (!isAppOrComment(marker))
            kept += jpeg.mid(offset, length + 2);
        offset += length + 2;
    }
    throw std::runtime_error("fixture JPEG without a scan");
}

} // namespace

QByteArray plainJpeg(int width, int height, bool colour)
{
    return withoutAppAndComment(encodeJpeg(patternPicture(width, height, colour), 90));
}

QByteArray segment(quint8 marker, const QByteArray& payload)
{
    // The length field counts its own two bytes. A 14-byte payload gives 16, written 00 10, so at
    // most 65533 payload bytes fit.
    const qsizetype length = payload.size() + 2;
    if (length > 0xFFFF)
        throw std::runtime_error("segment payload too long");
    QByteArray bytes;
    bytes.append(char(0xFF));
    bytes.append(char(marker));
    bytes.append(char(length >> 8));
    bytes.append(char(length & 0xFF));
    return bytes + payload;
}

QByteArray jpegWithSegments(const QList<QByteArray>& segments, int width, int height)
{
    QByteArray bytes("\xFF\xD8", 2);
    for (const QByteArray& each : segments)
        bytes += each;
    // mid(2) drops plainJpeg's own SOI so that the result holds only one.
    return bytes + plainJpeg(width, height).mid(2);
}

QByteArray exifSegment(const QByteArray& tiff)
{
    // The explicit size 6 keeps both zero bytes, which a plain C string would end at.
    return segment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
}

QByteArray encodeJpeg(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(picture))
        throw std::runtime_error("cannot encode the test picture: " + writer.errorString().toStdString());
    return bytes;
}

QByteArray darkFrameJpeg(int width, int height, const QList<QPoint>& whitePixels)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (const QPoint& white : whitePixels)
        picture.setPixel(white, qRgb(255, 255, 255));
    return encodeJpeg(picture, 100);
}

QByteArray withSegmentAfterStart(const QByteArray& jpeg, const QByteArray& segment)
{
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray withOrientation(const QByteArray& jpeg, int orientation)
{
    TiffBuilder tiff;
    // EXIF orientation tag 0x0112 as one SHORT, which fits inline in IFD0.
    tiff.addShort(0, 0x0112, quint16(orientation));
    return withSegmentAfterStart(jpeg, exifSegment(tiff.build()));
}

TiffBuilder tiffWithThumbnail(const QByteArray& thumbnail, bool littleEndian)
{
    TiffBuilder tiff(littleEndian);
    // The new directory becomes IFD1 because IFD0's next offset is pointed at it. Compression 6,
    // then the thumbnail's offset (0x0201) and length (0x0202).
    const int second = tiff.addDirectory();
    tiff.setNext(0, second);
    tiff.addShort(second, 0x0103, 6);
    tiff.addBlobPointer(second, 0x0201, tiff.addBlob(thumbnail));
    tiff.addLong(second, 0x0202, quint32(thumbnail.size()));
    return tiff;
}

// --- TiffBuilder ---

namespace {

// Header: byte order mark (2), 42 (2), IFD0 offset (4). Entry: tag 2, type 2, count 4, value field
// 4.
constexpr quint32 headerSize = 8;
constexpr quint32 entrySize = 12;

// Rounds odd offsets up so every value starts on an even byte: 13 becomes 14, and 14 stays 14.
quint32 evenUp(quint32 offset) { return offset + (offset & 1); }

} // namespace

TiffBuilder::TiffBuilder(bool littleEndian) : littleEndian_(littleEndian)
{
    // IFD0 exists from the start, so directory 0 can always be used.
    directories_.append(Directory());
}

int TiffBuilder::addDirectory()
{
    directories_.append(Directory());
    return int(directories_.size() - 1);
}

void TiffBuilder::add(int dir, quint16 tag, quint16 type, quint32 count,
                      const QByteArray& valueBytes)
{
    Entry entry;
    entry.tag = tag;
    entry.type = type;
    entry.count = count;
    entry.valueBytes = valueBytes;
    directories_[dir].entries.append(entry);
}

void TiffBuilder::addByte(int dir, quint16 tag, quint8 value)
{
    add(dir, tag, 1, 1, QByteArray(1, char(value)));
}

void TiffBuilder::addShort(int dir, quint16 tag, quint16 value)
{
    add(dir, tag, 3, 1, shortBytes(value));
}

void TiffBuilder::addLong(int dir, quint16 tag, quint32 value)
{
    add(dir, tag, 4, 1, longBytes(value));
}

void TiffBuilder::addAscii(int dir, quint16 tag, const QByteArray& text)
{
    // Count includes the terminator: "abc" gives count 4, which still fits inline.
    const QByteArray terminated = text + QByteArray(1, '\0');
    add(dir, tag, 2, quint32(terminated.size()), terminated);
}

void TiffBuilder::addRational(int dir, quint16 tag, quint32 numerator, quint32 denominator)
{
    add(dir, tag, 5, 1, longBytes(numerator) + longBytes(denominator));
}

void TiffBuilder::addSRational(int dir, quint16 tag, qint32 numerator, qint32 denominator)
{
    // Negative values keep their two's complement bits: -1 is written as FFFFFFFF.
    add(dir, tag, 10, 1, longBytes(quint32(numerator)) + longBytes(quint32(denominator)));
}

void TiffBuilder::addUndefined(int dir, quint16 tag, const QByteArray& bytes)
{
    add(dir, tag, 7, quint32(bytes.size()), bytes);
}

void TiffBuilder::addPointer(int dir, quint16 tag, int targetDir)
{
    Entry entry;
    entry.tag = tag;
    entry.type = 4;
    entry.count = 1;
    // Only the target index is stored; build() turns it into that directory's offset.
    entry.directory = targetDir;
    directories_[dir].entries.append(entry);
}

void TiffBuilder::addRaw(int dir, quint16 tag, quint16 type, quint32 count, quint32 rawValueField)
{
    Entry entry;
    entry.tag = tag;
    entry.type = type;
    entry.count = count;
    // A raw value is never moved out of line, and any value bytes are ignored.
    entry.rawValue = rawValueField;
    directories_[dir].entries.append(entry);
}

void TiffBuilder::setNext(int dir, int nextDir) { directories_[dir].nextDirectory = nextDir; }

void TiffBuilder::setNextRaw(int dir, quint32 offset)
{
    // Clearing nextDirectory matters because build() prefers it over nextRaw. A directory with
    // neither set ends the chain with 0.
    directories_[dir].nextDirectory.reset();
    directories_[dir].nextRaw = offset;
}

TiffBuilder::Blob TiffBuilder::addBlob(const QByteArray& bytes)
{
    blobs_.append(bytes);
    return Blob{int(blobs_.size() - 1)};
}

void TiffBuilder::addBlobPointer(int dir, quint16 tag, Blob blob)
{
    Entry entry;
    entry.tag = tag;
    entry.type = 4;
    entry.count = 1;
    entry.blob = blob.index;
    directories_[dir].entries.append(entry);
}

// Recomputes the whole layout on each call.
quint32 TiffBuilder::offsetOf(Blob blob) const { return layout().blobOffsets.at(blob.index); }

TiffBuilder::Layout TiffBuilder::layout() const
{
    Layout result;
    quint32 position = headerSize;
    for (const Directory& directory : directories_) {
        result.directoryOffsets.append(position);
        // Count (2), entries (12 each) and the next offset (4). The size is always even, so
        // directory offsets stay even. IFD0 with one entry spans 8 to 26.
        position += 2 + entrySize * quint32(directory.entries.size()) + 4;
    }
    for (const Directory& directory : directories_) {
        QList<quint32> offsets;
        for (const Entry& entry : directory.entries) {
            // Only values longer than 4 bytes go out of line, after all directories in directory
            // then entry order. A 6-byte ASCII value after that one-entry IFD0 lands at 26, and
            // position moves to 32.
            const bool outOfLine = !entry.rawValue && !entry.directory && !entry.blob
                                   && entry.valueBytes.size() > 4;
            offsets.append(outOfLine ? position : 0);
            if (outOfLine)
                position = evenUp(position + quint32(entry.valueBytes.size()));
        }
        result.outOfLineOffsets.append(offsets);
    }
    // Blobs follow every out-of-line value, each on an even offset.
    for (const QByteArray& blob : blobs_) {
        result.blobOffsets.append(position);
        position = evenUp(position + quint32(blob.size()));
    }
    result.size = position;
    return result;
}

quint32 TiffBuilder::fieldValue(const Entry& entry, const Layout& layout,
                                quint32 outOfLineOffset) const
{
    // Precedence is raw value, then directory, then blob, then the out-of-line offset.
    if (entry.rawValue)
        return *entry.rawValue;
    if (entry.directory)
        return layout.directoryOffsets.at(*entry.directory);
    if (entry.blob)
        return layout.blobOffsets.at(*entry.blob);
    return outOfLineOffset;
}

QByteArray TiffBuilder::build() const
{
    const Layout places = layout();
    QByteArray tiff(littleEndian_ ? "II" : "MM");
    appendShort(tiff, 42);
    // IFD0 always sits at 8, matching layout()'s first directory offset.
    appendLong(tiff, headerSize);

    for (qsizetype d = 0; d < directories_.size(); ++d) {
        const Directory& directory = directories_[d];
        appendShort(tiff, quint16(directory.entries.size()));
        for (qsizetype e = 0; e < directory.entries.size(); ++e) {
            const Entry& entry = directory.entries[e];
            appendShort(tiff, entry.tag);
            appendShort(tiff, entry.type);
            appendLong(tiff, entry.count);
            // 0 marks an inline value; no real value can start at 0, since the header sits there.
            const quint32 outOfLine = places.outOfLineOffsets[d][e];
            const bool inlineBytes = !entry.rawValue && !entry.directory && !entry.blob
                                     && outOfLine == 0;
            if (inlineBytes)
                tiff += entry.valueBytes.leftJustified(4, '\0', true);
            else
                appendLong(tiff, fieldValue(entry, places, outOfLine));
        }
        appendLong(tiff, directory.nextDirectory
                             ? places.directoryOffsets.at(*directory.nextDirectory)
                             : directory.nextRaw);
    }
    for (qsizetype d = 0; d < directories_.size(); ++d) {
        for (qsizetype e = 0; e < directories_[d].entries.size(); ++e) {
            const quint32 outOfLine = places.outOfLineOffsets[d][e];
            if (outOfLine != 0)
                tiff = tiff.leftJustified(outOfLine, '\0') + directories_[d].entries[e].valueBytes;
        }
    }
    for (qsizetype b = 0; b < blobs_.size(); ++b)
        tiff = tiff.leftJustified(places.blobOffsets[b], '\0') + blobs_[b];
    return tiff;
}

QByteArray TiffBuilder::shortBytes(quint16 value) const
{
    QByteArray bytes;
    appendShort(bytes, value);
    return bytes;
}

QByteArray TiffBuilder::longBytes(quint32 value) const
{
    QByteArray bytes;
    appendLong(bytes, value);
    return bytes;
}

void TiffBuilder::appendShort(QByteArray& bytes, quint16 value) const
{
    const char high = char(value >> 8);
    const char low = char(value & 0xFF);
    // II writes the low byte first: 42 becomes 2A 00, and in MM order 00 2A.
    bytes.append(littleEndian_ ? low : high);
    bytes.append(littleEndian_ ? high : low);
}

void TiffBuilder::appendLong(QByteArray& bytes, quint32 value) const
{
    const quint16 high = quint16(value >> 16);
    const quint16 low = quint16(value & 0xFFFF);
    // Built from two shorts: 0x12345678 in II order becomes 78 56 34 12.
    appendShort(bytes, littleEndian_ ? low : high);
    appendShort(bytes, littleEndian_ ? high : low);
}

QByteArray withMarkerInScan(const QByteArray& jpeg, quint8 marker)
{
    // Without an SOS marker, indexOf gives -1 and qMax treats it as 0, so the middle of the whole
    // file is used. With SOS at 600 in 1000 bytes, middle is 800.
    const qsizetype scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    qsizetype middle = (qMax<qsizetype>(scan, 0) + jpeg.size()) / 2;
    // Not right after an FF byte, which would make the pair a stuffed zero or another marker.
    while (middle > 0 && quint8(jpeg[middle - 1]) == 0xFF)
        ++middle;
    QByteArray marked = jpeg;
    // When middle reaches the last byte there is no room for two bytes, and the picture comes back
    // unchanged.
    if (middle + 1 < marked.size()) {
        marked[middle] = char(0xFF);
        marked[middle + 1] = char(marker);
    }
    return marked;
}

// The same bytes exifSegment wraps, without the segment's marker and length.
QByteArray exifPayload(const TiffBuilder& tiff) { return QByteArray("Exif\0\0", 6) + tiff.build(); }

} // namespace glimmora::test
