#include "CommentSegment.h"

#include "JpegMarkers.h"
#include "SegmentWalk.h"

#include "core/FileReplacement.h"

#include <QFileInfo>

#include <algorithm>

namespace glimmora {

namespace {

// For ASCII text this is the most that fits: 65520 bytes plus the zero byte is 65521, and the two
// length bytes make 65523, which is below 0xFFFF.
constexpr qsizetype maximumCommentCharacters = 65520;
constexpr qsizetype maximumSegmentLength = 0xFFFF;

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() < 0x80; });
}

// The length field counts its own two bytes but not the FF FE marker. For example, a 5-byte
// payload gives length 7, so the segment starts FF FE 00 07. The payload must stay at or below
// 65533 bytes or the length no longer fits in 16 bits; commentPayload keeps it within that.
QByteArray commentSegment(const QByteArray& payload)
{
    const qsizetype length = payload.size() + 2;
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(char(length >> 8));
    bytes.append(char(length & 0xFF));
    return bytes + payload;
}

// Where the data after the first comment begin: after the COM segment that ends the APP
// segments, or at the picture's own first segment when there is no such comment.
std::optional<qint64> offsetAfterFirstComment(SegmentSource& source, const SegmentHeader& stop)
{
    // The length includes its own two bytes, so a value below 2 cannot be a real segment. A
    // segment that runs past the data is also refused rather than cut short.
    if (stop.isMarker(marker::comment)) {
        if (stop.length < 2 || stop.end() > source.size())
            return std::nullopt;
        return stop.end();
    }
    // There is no comment yet: the rest starts at the picture's first coding segment, and the new
    // COM segment is put in front of it.
    if (stop.isMarker() && isCodingMarker(stop.marker))
        return stop.offset;
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> commentPayload(const QString& text)
{
    if (text.size() > maximumCommentCharacters)
        return std::nullopt;
    if (text.isEmpty())
        return QByteArray();
    // ASCII is already valid UTF-8, so Latin-1 gives the same bytes with one byte per character,
    // and the 65520-character bound above is enough.
    if (isAscii(text))
        return text.toLatin1() + QByteArray(1, '\0');
    // Other programs read a comment's bytes as UTF-8; Latin-1 or 16-bit characters show there
    // as garbage.
    const QByteArray bytes = text.toUtf8() + QByteArray(1, '\0');
    // A UTF-16 unit can take up to three UTF-8 bytes, so text under the character limit can still
    // overflow the segment. The size is therefore checked again here on the encoded bytes.
    if (bytes.size() + 2 > maximumSegmentLength)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> withCommentSegment(SegmentSource& source, const QByteArray& payload)
{
    const std::optional<SegmentHeader> stop = skipSegments(source, isApplicationMarker);
    const std::optional<qint64> restOffset = stop ? offsetAfterFirstComment(source, *stop) : std::nullopt;
    if (!restOffset)
        return std::nullopt;
    const QByteArray head = source.read(0, stop->offset);
    const QByteArray rest = source.read(*restOffset, source.size() - *restOffset);
    // A short read from the source means the data changed or could not be read; splicing partial
    // bytes would corrupt the picture, so nothing is returned.
    if (head.size() != stop->offset || rest.size() != source.size() - *restOffset)
        return std::nullopt;
    // An empty payload writes no COM segment at all, which removes the first comment instead of
    // storing an empty one.
    QByteArray rewritten = payload.isEmpty() ? head + rest : head + commentSegment(payload) + rest;
    if (!holdsWholePicture(rewritten))
        return std::nullopt;
    return rewritten;
}

Outcome writeCommentSegment(const QString& path, const QString& text,
                            const std::optional<QDateTime>& lastWrite)
{
    const std::optional<QByteArray> payload = commentPayload(text);
    if (!payload)
        return Outcome::failure(QStringLiteral("The comment is too long to be stored in \"%1\".").arg(path));
    // The time is taken before the file is rewritten, so that it is still the original last-write
    // time when lastWrite is not given.
    const QDateTime previousLastWrite = QFileInfo(path).lastModified();
    FileSegmentSource source(path);
    if (!source.isOpen())
        return Outcome::failure(QStringLiteral("Cannot read \"%1\": %2").arg(path, source.errorString()));
    const std::optional<QByteArray> bytes = withCommentSegment(source, *payload);
    if (!bytes)
        return Outcome::failure(QStringLiteral("\"%1\" is not a JPEG file that can hold a comment.").arg(path));
    return writeReplacement(path, *bytes, lastWrite.value_or(previousLastWrite));
}

} // namespace glimmora
