/*
 * Strips a JPEG file's APP and COM segments: withoutPictureData skips them, checks that a coding
 * segment follows, and builds SOI, a plain JFIF APP0 and the remainder as it was;
 * removePictureData reads the file through a FileSegmentSource and writes the result back over it.
 */
#include "PictureDataRemoval.h"

#include "JpegMarkers.h"
#include "SegmentWalk.h"

#include "core/FileReplacement.h"

#include <QFileInfo>

namespace glimmora {

namespace {

// SOI followed by the plain APP0 the header describes, 20 bytes in all, placed in front of a
// stripped picture.
const QByteArray plainStart("\xFF\xD8"
                            "\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00",
                            20);

} // namespace

std::optional<QByteArray> withoutPictureData(SegmentSource& source)
{
    const std::optional<SegmentHeader> picture = skipSegments(source, isPictureDataMarker);
    if (!picture || !picture->isMarker() || !isCodingMarker(picture->marker))
        return std::nullopt;
    const qint64 pictureSize = source.size() - picture->offset;
    const QByteArray pictureBytes = source.read(picture->offset, pictureSize);
    if (pictureBytes.size() != pictureSize)
        return std::nullopt;
    QByteArray rewritten = plainStart + pictureBytes;
    if (!holdsWholePicture(rewritten))
        return std::nullopt;
    return rewritten;
}

Outcome removePictureData(const QString& path)
{
    // Taken before the file is read and rewritten, so writeReplacement can give it to the new
    // file.
    const QDateTime lastWrite = QFileInfo(path).lastModified();
    FileSegmentSource source(path);
    if (!source.isOpen())
        return Outcome::failure(QStringLiteral("Cannot read \"%1\": %2").arg(path, source.errorString()));
    const std::optional<QByteArray> bytes = withoutPictureData(source);
    if (!bytes)
        return Outcome::failure(QStringLiteral("\"%1\" is not a JPEG file whose picture data can be removed.").arg(path));
    return writeReplacement(path, *bytes, lastWrite);
}

} // namespace glimmora
