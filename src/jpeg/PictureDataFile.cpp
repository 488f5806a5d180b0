/*
 * Moves the APP and COM segments between a JPEG file and a picture-data file. Saving reads a
 * picture through a FileSegmentSource, takes the bytes between its SOI and the segment
 * skipSegments stops at, and hands them to writeReplacement. Loading checks a segment file with
 * checkPictureDataSegments, then places it between a fresh SOI and the picture's first coding
 * segment. PictureDataLoad does all the reading and building in its constructor and keeps the
 * result in readiness_, so write() only has to put finished bytes in place. Both paths refuse a
 * write-protected file.
 */
#include "PictureDataFile.h"

#include "JpegMarkers.h"
#include "SegmentWalk.h"

#include "core/FileReplacement.h"

#include <QFile>
#include <QFileInfo>

namespace glimmora {

namespace {

// Each segment opens with FF, the marker byte and a two-byte big-endian length; the length counts
// its own two bytes but not FF and the marker, hence the + 2 when a segment's end is computed.
constexpr qsizetype segmentHeaderSize = 4;
// Far more than the data segments of any picture (a thousand full segments); a larger file is
// refused before it is read, so that a video picked by mistake is not read whole.
constexpr qint64 largestPictureDataFile = qint64(64) << 20;
// The two bytes a JPEG starts with; their size is also the offset at which the picture data
// begins.
const QByteArray startOfPicture("\xFF\xD8", 2);

// Two upper-case hexadecimal digits, zero padded: 0x0A gives "0A".
QString hexByte(quint8 byte) { return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper(); }

// The marker's abbreviation, with what the two that begin and end pictures mean, since a
// picture chosen in place of a picture-data file shows its SOI first.
QString markerName(quint8 marker)
{
    if (marker == marker::startOfPicture)
        return QStringLiteral("SOI, the start of a picture");
    if (marker == marker::endOfPicture)
        return QStringLiteral("EOI, the end of a picture");
    return markerAbbreviation(marker);
}

// Compared by canonical path, so a link or a relative path to the picture still counts as the
// picture; when either file does not exist, the two are not the same, which lets a new target
// through.
bool isSameFile(const QString& one, const QString& other)
{
    const QFileInfo first(one);
    const QFileInfo second(other);
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

} // namespace

std::optional<QByteArray> pictureDataSegments(SegmentSource& picture)
{
    const std::optional<SegmentHeader> stop = skipSegments(picture, isPictureDataMarker);
    if (!stop)
        return std::nullopt;
    // The segments run from just after SOI up to where the walk stopped: a stop at offset 20 gives
    // 18 bytes read from offset 2.
    const qint64 length = stop->offset - startOfPicture.size();
    const QByteArray segments = picture.read(startOfPicture.size(), length);
    // A short read yields nothing rather than a partial segment list.
    if (segments.size() != length)
        return std::nullopt;
    return segments;
}

Outcome checkPictureDataSegments(QByteArrayView segments)
{
    qsizetype offset = 0;
    while (offset < segments.size()) {
        if (segments.size() - offset < segmentHeaderSize)
            return Outcome::failure(QStringLiteral("it ends in the middle of a segment header at offset %1").arg(offset));
        const quint8 lead = quint8(segments[offset]);
        const quint8 marker = quint8(segments[offset + 1]);
        // The length is big-endian: bytes 00 10 give 16, so a segment at offset 0 ends at 0 + 2 +
        // 16 = 18, where the next one must start.
        const int length = (quint8(segments[offset + 2]) << 8) | quint8(segments[offset + 3]);
        if (lead != 0xFF)
            return Outcome::failure(QStringLiteral("no segment starts at offset %1").arg(offset));
        if (!isPictureDataMarker(marker))
            return Outcome::failure(QStringLiteral("at offset %1 stands the marker FF %2 (%3), where only APP and COM "
                                                   "segments may stand")
                                        .arg(offset)
                                        .arg(hexByte(marker), markerName(marker)));
        // A length below 2 cannot even cover its own two length bytes.
        if (length < 2)
            return Outcome::failure(QStringLiteral("the segment at offset %1 has the impossible length %2").arg(offset).arg(length));
        const qsizetype end = offset + 2 + length;
        // A segment may end exactly at the end of the bytes, which ends the loop; anything beyond
        // is refused with the overrun counted.
        if (end > segments.size())
            return Outcome::failure(QStringLiteral("the segment at offset %1 runs %2 bytes past the end of the file")
                                        .arg(offset)
                                        .arg(end - segments.size()));
        offset = end;
    }
    return Outcome::success();
}

std::optional<QByteArray> withPictureDataSegments(SegmentSource& picture, QByteArrayView segments)
{
    // Checked here as well, so the new picture gets only well-formed segments, whichever caller
    // supplies them.
    if (!checkPictureDataSegments(segments))
        return std::nullopt;
    const std::optional<SegmentHeader> stop = skipSegments(picture, isPictureDataMarker);
    // Only a coding marker may follow the picture data; a walk that ends in data or at another
    // marker leaves no picture to keep.
    if (!stop || !stop->isMarker() || !isCodingMarker(stop->marker))
        return std::nullopt;
    const qint64 restSize = picture.size() - stop->offset;
    const QByteArray rest = picture.read(stop->offset, restSize);
    if (rest.size() != restSize)
        return std::nullopt;
    // A fresh SOI stands in place of the one skipped, then the new segments, then the rest of the
    // picture as it was.
    QByteArray rewritten = startOfPicture + segments.toByteArray() + rest;
    // The result is checked as a whole picture, so a truncated source is refused here rather than
    // written.
    if (!holdsWholePicture(rewritten))
        return std::nullopt;
    return rewritten;
}

Outcome savePictureData(const QString& picture, const QString& target)
{
    // Checked before anything is opened, so the picture is never replaced by its own segments.
    if (isSameFile(picture, target))
        return Outcome::failure(QStringLiteral("The picture data of \"%1\" cannot be saved over the picture itself.").arg(picture));
    // The file is replaced by renaming, which a write-protected file would not stop.
    if (QFileInfo::exists(target) && isWriteProtected(target))
        return Outcome::failure(QStringLiteral("\"%1\" is write protected.").arg(target));
    FileSegmentSource source(picture);
    if (!source.isOpen())
        return Outcome::failure(QStringLiteral("Cannot read \"%1\": %2").arg(picture, source.errorString()));
    const std::optional<QByteArray> segments = pictureDataSegments(source);
    if (!segments)
        return Outcome::failure(QStringLiteral("\"%1\" is not a JPEG file whose picture data can be saved.").arg(picture));
    // An empty segment list is passed on as it is; the check on loading accepts zero bytes.
    return writeReplacement(target, *segments);
}

PictureDataLoad::PictureDataLoad(const QString& picture, const QString& segmentsFile) : picture_(picture)
{
    // The picture is replaced by renaming, which its write protection would not stop.
    if (QFileInfo::exists(picture) && isWriteProtected(picture)) {
        readiness_ = Outcome::failure(QStringLiteral("\"%1\" is write protected.").arg(picture));
        return;
    }
    QFile file(segmentsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        readiness_ = Outcome::failure(QStringLiteral("Cannot read \"%1\": %2").arg(segmentsFile, file.errorString()));
        return;
    }
    // The size is taken before readAll, so a file over 64 MB (64 << 20 bytes) is refused without
    // being read.
    if (file.size() > largestPictureDataFile) {
        readiness_ = Outcome::failure(
            QStringLiteral("\"%1\" is not a picture information file: it is larger than 64 MB.").arg(segmentsFile));
        return;
    }
    const QByteArray segments = file.readAll();
    if (const Outcome checked = checkPictureDataSegments(segments); !checked) {
        readiness_ = Outcome::failure(
            QStringLiteral("\"%1\" is not a picture information file: %2.").arg(segmentsFile, checked.error()));
        return;
    }
    // Taken before the picture is opened and read; write() hands it on so the replaced picture
    // keeps it.
    lastWrite_ = QFileInfo(picture).lastModified();
    FileSegmentSource source(picture);
    if (!source.isOpen()) {
        readiness_ = Outcome::failure(QStringLiteral("Cannot read \"%1\": %2").arg(picture, source.errorString()));
        return;
    }
    std::optional<QByteArray> rewritten = withPictureDataSegments(source, segments);
    if (!rewritten) {
        readiness_ = Outcome::failure(
            QStringLiteral("\"%1\" is not a JPEG file whose picture data can be replaced.").arg(picture));
        return;
    }
    // Only this path fills pictureBytes_; every earlier return leaves it empty with readiness_ a
    // failure.
    pictureBytes_ = std::move(*rewritten);
}

Outcome PictureDataLoad::write() const
{
    // A refused load returns its stored failure, so nothing is written.
    if (!readiness_)
        return readiness_;
    return writeReplacement(picture_, pictureBytes_, lastWrite_);
}

Outcome loadPictureData(const QString& picture, const QString& segmentsFile)
{
    // Prepares and writes in one step; the picture is only written when the preparation succeeded.
    return PictureDataLoad(picture, segmentsFile).write();
}

} // namespace glimmora
