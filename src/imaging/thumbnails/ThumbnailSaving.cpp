/*
 * Prepares a picture's embedded JPEG thumbnail for saving as its own file: savableThumbnail yields
 * the stream, the proposed path and the dialog filter frame the save, and thumbnailFileBytes gives
 * the bytes to write.
 */
#include "ThumbnailSaving.h"

#include <QFileInfo>

namespace glimmora {
namespace {

// Version 1.01, no density unit, density 1 × 1, no thumbnail.
const QByteArray jfifSegment("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);

} // namespace

std::optional<QByteArray> savableThumbnail(PictureFormat& format, const QString& picture)
{
    // false skips the audio check, which saving does not need.
    const std::optional<EmbeddedThumbnail> thumbnail = format.embeddedThumbnail(picture, false);
    if (!thumbnail || thumbnail->jpeg.isEmpty())
        return std::nullopt;
    return thumbnail->jpeg;
}

QString proposedThumbnailPath(const QString& picture)
{
    const QFileInfo file(picture);
    // completeBaseName drops only the last suffix: "a.b.JPG" gives "a.b_t.jpg".
    return file.path() + u'/' + file.completeBaseName() + QStringLiteral("_t.jpg");
}

QString thumbnailSaveFilter(const PictureFormat& jpegFormat)
{
    // Each '.' becomes "*.", so ".jpg;.jpeg" gives "*.jpg;*.jpeg".
    const QString patterns = jpegFormat.extensions().replace(u'.', QStringLiteral("*."));
    return jpegFormat.description() + QStringLiteral(" (") + patterns + QStringLiteral(")|") + patterns
           + QStringLiteral("||");
}

QByteArray thumbnailFileBytes(const QByteArray& jpeg)
{
    const bool opensWithJfifOrExif = jpeg.startsWith(QByteArrayView("\xFF\xD8\xFF\xE0", 4))
                                     || jpeg.startsWith(QByteArrayView("\xFF\xD8\xFF\xE1", 4));
    if (opensWithJfifOrExif)
        return jpeg;
    // mid(2) drops the stream's own start-of-picture marker, so the result begins with exactly one
    // FF D8 followed by the JFIF segment.
    return QByteArray("\xFF\xD8", 2) + jfifSegment + jpeg.mid(2);
}

} // namespace glimmora
