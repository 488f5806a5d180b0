#include "EmbeddedPictureTransform.h"

#include "EmbeddedJpegs.h"
#include "ExifThumbnail.h"
#include "JpegMarkers.h"

#include <QtEndian>

#include <algorithm>

namespace glimmora {
namespace {

constexpr QByteArrayView jfxxThumbnailHeader("JFXX\0\x10", 6);
constexpr QByteArrayView exifHeader("Exif\0\0", 6);
constexpr QByteArrayView endOfPicture("\xFF\xD9", 2);
constexpr quint16 tiffShort = 3;

// Embedded pictures are small; a frame header that claims more is hostile and would make the
// transformation code allocate for a picture that is not there.
bool plausibleSize(const JpegFrame& frame) { return qint64(frame.width) * frame.height <= PixelAllowance::perFile; }

// The side of the picture measured in the embedded picture's scale.
int scaled(int length, int embeddedSide, int pictureSide)
{
    return int(qint64(length) * embeddedSide / std::max(1, pictureSide));
}

QRect scaledCrop(const QRect& crop, QSize picture, QSize embedded)
{
    return QRect(scaled(crop.x(), embedded.width(), picture.width()), scaled(crop.y(), embedded.height(), picture.height()),
                 std::max(1, scaled(crop.width(), embedded.width(), picture.width())),
                 std::max(1, scaled(crop.height(), embedded.height(), picture.height())));
}

// Cameras pad thumbnails with zeros and sometimes leave off the end marker.
QByteArray endedThumbnail(QByteArrayView thumbnail)
{
    qsizetype length = thumbnail.size();
    while (length > 0 && thumbnail[length - 1] == '\0')
        --length;
    return endedWithEndOfPicture(thumbnail.first(length).toByteArray());
}

// The embedded picture turned like the picture, without a JFIF header, when it needs no more
// than room bytes.
std::optional<QByteArray> transformEmbedded(QByteArrayView jpeg, const TransformRequest& request, const JpegFrame& picture,
                                            qsizetype room)
{
    const std::optional<JpegFrame> frame = readJpegFrame(jpeg);
    if (!frame || !plausibleSize(*frame))
        return std::nullopt;
    TransformRequest embeddedRequest = request;
    if (request.crops())
        embeddedRequest.crop = scaledCrop(request.crop, picture.size(), frame->size());
    const std::optional<QByteArray> turned = transformCoefficients(jpeg.toByteArray(), embeddedRequest);
    if (!turned)
        return std::nullopt;
    const EncodedParts parts = splitEncoderHeaders(*turned);
    QByteArray result = turned->first(2) + parts.adobeMarker + turned->sliced(parts.bodyStart);
    if (result.size() > room)
        return std::nullopt;
    return result;
}

bool transformJfxxThumbnail(SavedMarker& segment, const TransformRequest& request, const JpegFrame& picture)
{
    if (segment.marker != marker::application0 || segment.payload.size() < 8 || !segment.payload.startsWith(jfxxThumbnailHeader))
        return false;
    const QByteArrayView thumbnail = QByteArrayView(segment.payload).sliced(jfxxThumbnailHeader.size());
    const std::optional<QByteArray> turned =
        transformEmbedded(endedThumbnail(thumbnail), request, picture, 2 * thumbnail.size());
    if (!turned)
        return false;
    segment.payload = jfxxThumbnailHeader.toByteArray() + *turned;
    return true;
}

// The thumbnail-length entry may be a SHORT or a LONG; its value sits in the entry, in the byte
// order of the TIFF data.
void writeThumbnailLength(QByteArray& payload, qint64 valuePosition, qsizetype length)
{
    const bool littleEndian = payload.sliced(exifHeader.size(), 2) == "II";
    uchar* value = reinterpret_cast<uchar*>(payload.data()) + valuePosition;
    const quint16 type = littleEndian ? qFromLittleEndian<quint16>(value - 6) : qFromBigEndian<quint16>(value - 6);
    if (type == tiffShort && littleEndian)
        qToLittleEndian(quint16(length), value);
    else if (type == tiffShort)
        qToBigEndian(quint16(length), value);
    else if (littleEndian)
        qToLittleEndian(quint32(length), value);
    else
        qToBigEndian(quint32(length), value);
}

bool transformExifThumbnail(SavedMarker& segment, const TransformRequest& request, const JpegFrame& picture)
{
    if (segment.marker != marker::application1 || !segment.payload.startsWith(exifHeader))
        return false;
    const ThumbnailLocation location = locateThumbnail(segment.payload);
    if (!location.found() || location.lengthValuePosition < exifHeader.size() + 8
        || location.lengthValuePosition + 4 > segment.payload.size())
        return false;
    const std::optional<QByteArray> turned =
        transformEmbedded(endedThumbnail(location.bytes), request, picture, 2 * location.length);
    if (!turned)
        return false;
    QByteArray& payload = segment.payload;
    if (payload.size() < location.offset + turned->size())
        payload = payload.first(location.offset) + *turned + payload.sliced(location.offset + location.length);
    else
        payload.replace(location.offset, turned->size(), *turned);
    writeThumbnailLength(payload, location.lengthValuePosition, turned->size());
    return true;
}

// The preview cut down to its top left part, cut columns narrower and as many rows fewer as
// keep its shape.
std::optional<QByteArray> cutDown(QByteArrayView preview, const JpegFrame& frame, int cut)
{
    if (cut == 0)
        return preview.toByteArray();
    const int width = std::max(1, frame.width - cut);
    const int height = std::max(1, int(qint64(frame.height) * width / frame.width));
    TransformRequest crop;
    crop.crop = QRect(0, 0, width, height);
    return transformCoefficients(preview.toByteArray(), crop);
}

// A preview must keep its place in the segment, whose other data may point to it: it is turned
// in place, made smaller step by step until the turned picture fits.
void transformPreview(SavedMarker& segment, const TransformRequest& request, const JpegFrame& picture)
{
    const std::optional<EmbeddedJpegRange> found = findLastEmbeddedJpeg(segment.payload);
    if (!found)
        return;
    const qsizetype start = found->start;
    const qsizetype end = segment.payload.lastIndexOf(endOfPicture) + endOfPicture.size();
    const QByteArray preview = segment.payload.sliced(start, end - start);
    const std::optional<JpegFrame> frame = readJpegFrame(preview);
    if (!frame || !plausibleSize(*frame))
        return;
    const int mostCut = 16 * picture.largestSamplingFactor();
    for (int cut = 0; cut <= mostCut; ++cut) {
        const std::optional<QByteArray> smaller = cutDown(preview, *frame, cut);
        const std::optional<QByteArray> turned =
            smaller ? transformEmbedded(*smaller, request, picture, preview.size()) : std::nullopt;
        if (turned) {
            segment.payload.replace(start, turned->size(), *turned);
            segment.payload.replace(end - endOfPicture.size(), endOfPicture.size(), endOfPicture.toByteArray());
            return;
        }
    }
}

} // namespace

void transformEmbeddedPictures(QList<SavedMarker>& segments, const TransformRequest& request, const JpegFrame& picture)
{
    for (SavedMarker& segment : segments) {
        const bool thumbnailTurned =
            transformJfxxThumbnail(segment, request, picture) || transformExifThumbnail(segment, request, picture);
        if (!thumbnailTurned)
            transformPreview(segment, request, picture);
    }
}

} // namespace glimmora
