#include "LosslessTransform.h"

#include "EmbeddedPictureTransform.h"
#include "ExifUpkeep.h"
#include "JpegMarkers.h"
#include "NewPictureCheck.h"
#include "PictureDate.h"
#include "SegmentWalk.h"
#include "core/FileReplacement.h"
#include "core/StringTable.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <span>

namespace glimmora {
namespace {

constexpr QByteArrayView exifHeader("Exif\0\0", 6);
// A segment's length counts its own two bytes and must fit into 16 bits.
constexpr qsizetype largestPayload = 0xFFFF - 2;

bool isExifBlock(const SavedMarker& segment)
{
    return segment.marker == marker::application1 && segment.payload.startsWith(exifHeader);
}

// Every APP and COM segment before the scan, in file order, as a decoder saves them.
QList<SavedMarker> readPictureDataSegments(QByteArrayView jpeg)
{
    QList<SavedMarker> segments;
    MemorySegmentSource source(jpeg);
    walkSegments(source, [&](const SegmentHeader& header) {
        if (!header.isMarker() || header.marker == marker::startOfScan || header.length < 2 || header.end() > jpeg.size())
            return false;
        if (isPictureDataMarker(header.marker))
            segments.append({header.marker, jpeg.sliced(header.payloadOffset(), header.payloadLength()).toByteArray()});
        return true;
    });
    return segments;
}

// The EXIF size entries follow a change of size. A turn that keeps the size leaves the EXIF data
// alone, the orientation flag included: the caller sets that flag on its own.
void keepExifInStep(QList<SavedMarker>& segments, QSize oldSize, QSize newSize, int orientation)
{
    if (newSize == oldSize)
        return;
    for (SavedMarker& segment : segments) {
        if (!isExifBlock(segment))
            continue;
        const std::span<char> tiff(segment.payload.data() + exifHeader.size(), size_t(segment.payload.size() - exifHeader.size()));
        adjustExifDimensions(tiff, newSize.width(), newSize.height());
        if (orientation > 1)
            resetExifOrientation(tiff);
        adjustInteropDimensions(tiff, newSize.width(), newSize.height());
    }
}

QByteArray segmentBytes(const SavedMarker& segment)
{
    const qsizetype length = segment.payload.size() + 2;
    const char header[] = {char(0xFF), char(segment.marker), char(length >> 8), char(length & 0xFF)};
    return QByteArray(header, sizeof header) + segment.payload;
}

// Puts head in the place of the first count bytes, moving the rest within the room the bytes
// have: they are not copied when the room suffices.
void replaceStart(QByteArray& bytes, qsizetype count, QByteArrayView head)
{
    const qsizetype rest = bytes.size() - count;
    if (head.size() > count)
        bytes.resize(head.size() + rest);
    std::memmove(bytes.data() + head.size(), bytes.constData() + count, size_t(rest));
    std::memcpy(bytes.data(), head.data(), size_t(head.size()));
    bytes.resize(head.size() + rest);
}

// The transformed picture with the segments behind SOI and the encoder's own headers. An EXIF
// file has no JFIF header; a JFIF or Adobe header of the source that the encoder wrote anew is
// not repeated. The segments take the place of the encoder's headers in the same bytes, which
// the transformation left room for: the picture is not copied.
std::optional<QByteArray> withSegments(QByteArray transformed, const QList<SavedMarker>& segments)
{
    const EncodedParts parts = splitEncoderHeaders(transformed);
    const bool exifFile = std::any_of(segments.begin(), segments.end(), isExifBlock);
    const QByteArray jfifHeader = exifFile ? QByteArray() : parts.jfifHeader;
    QByteArray head = transformed.first(2) + jfifHeader + parts.adobeMarker;
    for (const SavedMarker& segment : segments) {
        const bool repeated = (!jfifHeader.isEmpty() && isJfifHeader(segment.marker, segment.payload))
                              || (!parts.adobeMarker.isEmpty() && isAdobeMarker(segment.marker, segment.payload));
        if (repeated)
            continue;
        if (segment.payload.size() > largestPayload)
            return std::nullopt;
        head += segmentBytes(segment);
    }
    replaceStart(transformed, parts.bodyStart, head);
    return transformed;
}

// transformJpegBytes on a picture that nothing follows.
std::optional<QByteArray> transformPicture(QByteArray source, const TransformRequest& request, bool modifyThumbnails,
                                           int orientation)
{
    TransformRequest effective = request;
    if (effective.operation == TransformOperation::None)
        effective.operation = operationForOrientation(orientation);
    // A file that was cut short still ends.
    const QByteArrayView endOfPicture("\xFF\xD9", 2);
    if (!source.endsWith(endOfPicture))
        source.append(endOfPicture);
    const std::optional<JpegFrame> frame = readJpegFrame(source);
    if (!frame)
        return std::nullopt;
    // Taken before the transformation writes over the source.
    QList<SavedMarker> segments = readPictureDataSegments(source);
    std::optional<QByteArray> transformed = transformCoefficients(std::move(source), effective);
    const std::optional<JpegFrame> newFrame = transformed ? readJpegFrame(*transformed) : std::nullopt;
    if (!newFrame)
        return std::nullopt;
    if (modifyThumbnails)
        transformEmbeddedPictures(segments, effective, *frame);
    keepExifInStep(segments, frame->size(), newFrame->size(), orientation);
    std::optional<QByteArray> result = withSegments(std::move(*transformed), segments);
    if (!result || !passesCheck(*result, checkDepthFor(*frame, *newFrame)))
        return std::nullopt;
    return result;
}

// A new file's bytes in the order they go: the new picture, then the bytes that followed the
// source's picture, carried over as they were.
using FileParts = std::initializer_list<QByteArrayView>;

Outcome writeNewFile(const QString& path, FileParts parts)
{
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const QByteArrayView part : parts)
        written = written && file.write(part.data(), part.size()) == part.size();
    written = written && file.flush();
    const QString error = file.errorString();
    file.close();
    if (written && file.error() == QFileDevice::NoError)
        return Outcome::success();
    QFile::remove(path);
    return Outcome::failure(QStringLiteral("Cannot write \"%1\": %2").arg(path, error));
}

// The picture's bytes and, apart from them, the bytes after its end, each read once: a trailer
// such as the video of a motion photo is neither searched nor moved with the picture.
Outcome readPictureFile(const QString& path, QByteArray& picture, QByteArray& trailer)
{
    FileSegmentSource source(path);
    if (!source.isOpen())
        return Outcome::failure(QStringLiteral("Cannot open \"%1\": %2").arg(path, source.errorString()));
    const qint64 pictureEnd = trailerStart(source);
    picture = source.read(0, pictureEnd);
    trailer = source.read(pictureEnd, source.size() - pictureEnd);
    if (picture.size() != pictureEnd || trailer.size() != source.size() - pictureEnd)
        return Outcome::failure(QStringLiteral("Cannot read \"%1\": %2").arg(path, source.errorString()));
    return Outcome::success();
}

// Reads the file back piece by piece, so that a check of what was written needs no second copy.
Outcome compareWithFile(const QString& path, FileParts parts)
{
    constexpr qint64 pieceSize = 1 << 20;
    const Outcome differs = Outcome::failure(QStringLiteral("\"%1\" does not hold what was written.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::failure(QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString()));
    qint64 size = 0;
    for (const QByteArrayView part : parts)
        size += part.size();
    if (file.size() != size)
        return differs;
    QByteArray piece(pieceSize, Qt::Uninitialized);
    for (const QByteArrayView part : parts) {
        for (qint64 offset = 0; offset < part.size(); offset += pieceSize) {
            const QByteArrayView expected = part.sliced(offset, std::min(pieceSize, part.size() - offset));
            if (file.read(piece.data(), expected.size()) != expected.size()
                || QByteArrayView(piece.constData(), expected.size()) != expected)
                return differs;
        }
    }
    return Outcome::success();
}

Outcome writeProtected(const QString& path, const TransformRequest& request)
{
    // Crop and greyscale are the operations without a turn.
    if (request.operation == TransformOperation::None)
        return Outcome::failure(text(33096));
    return Outcome::failure(QStringLiteral("\"%1\" is write protected.").arg(path));
}

// The source file's picture transformed, checked as the transformation needs it, and the bytes
// after the source's picture, which go after the new one.
Outcome transformedFile(const QString& source, const TransformRequest& request, bool modifyThumbnails, int orientation,
                        QByteArray& transformed, QByteArray& trailer)
{
    if (isWriteProtected(source))
        return writeProtected(source, request);
    QByteArray picture;
    if (const Outcome read = readPictureFile(source, picture, trailer); !read)
        return read;
    std::optional<QByteArray> result = transformPicture(std::move(picture), request, modifyThumbnails, orientation);
    if (!result)
        return Outcome::failure(QStringLiteral("\"%1\" cannot be transformed without loss.").arg(source));
    transformed = std::move(*result);
    return Outcome::success();
}

// The new picture, checked before it was written, must hold on disk what was written before it
// may take the picture's place; it then carries the picture's date.
Outcome finishNewPicture(const QString& path, FileParts written, const QDateTime& pictureDate)
{
    if (const Outcome compared = compareWithFile(path, written); !compared)
        return compared;
    QFile file(path);
    if (!pictureDate.isValid() || !file.open(QIODevice::ReadOnly)
        || !file.setFileTime(pictureDate, QFileDevice::FileModificationTime))
        return Outcome::failure(QStringLiteral("Cannot set the time of \"%1\".").arg(path));
    return Outcome::success();
}

} // namespace

std::optional<QByteArray> transformJpegBytes(QByteArray source, const TransformRequest& request,
                                             bool modifyThumbnails, int orientation)
{
    MemorySegmentSource bytes(source);
    const qint64 pictureEnd = trailerStart(bytes);
    const QByteArray trailer = source.sliced(pictureEnd);
    source.truncate(pictureEnd);
    std::optional<QByteArray> result = transformPicture(std::move(source), request, modifyThumbnails, orientation);
    if (result)
        result->append(trailer);
    return result;
}

Outcome transformJpegFile(const QString& source, const QString& target, const TransformRequest& request,
                          bool modifyThumbnails, int orientation)
{
    QByteArray transformed;
    QByteArray trailer;
    if (const Outcome made = transformedFile(source, request, modifyThumbnails, orientation, transformed, trailer); !made)
        return made;
    return writeNewFile(target, {transformed, trailer});
}

Outcome transformInPlace(const QString& path, const TransformRequest& request, bool modifyThumbnails, int orientation)
{
    const QString newPicture = path + QStringLiteral(".trans");
    const QDateTime pictureDate = readPictureDate(path);
    QByteArray transformed;
    QByteArray trailer;
    Outcome outcome = transformedFile(path, request, modifyThumbnails, orientation, transformed, trailer);
    if (outcome)
        outcome = writeNewFile(newPicture, {transformed, trailer});
    if (outcome)
        outcome = finishNewPicture(newPicture, {transformed, trailer}, pictureDate);
    if (!outcome) {
        QFile::remove(newPicture);
        return outcome;
    }
    return replaceFile(newPicture, path);
}

} // namespace glimmora
