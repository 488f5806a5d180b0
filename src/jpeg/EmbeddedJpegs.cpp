/*
 * Finds and decodes JPEG pictures embedded in segment bytes. findEmbeddedJpegs walks candidate
 * starts backwards and hands each to decodeEmbeddedJpeg, which reads the frame header with
 * libjpeg, charges its pixels to the caller's PixelAllowance before allocating anything, then
 * decodes RGB rows straight into a QImage. Because one allowance is passed through every call, it
 * caps the pixels decoded over all of them. findLastEmbeddedJpeg only locates a byte range and
 * decodes nothing.
 */
#include "EmbeddedJpegs.h"

#include "LibjpegDecompressor.h"

namespace glimmora {

namespace {

// FF D8 (start of picture) followed by the quantization table or JFIF APP0 marker, as
// embedded thumbnails begin.
bool startsEmbeddedJpeg(QByteArrayView bytes, qsizetype at)
{
    // Four bytes are compared, so a start within the last three bytes can never match.
    if (at < 0 || at + 4 > bytes.size())
        return false;
    const QByteArrayView start = bytes.sliced(at, 4);
    return start == QByteArrayView("\xFF\xD8\xFF\xDB", 4) || start == QByteArrayView("\xFF\xD8\xFF\xE0", 4);
}

} // namespace

bool PixelAllowance::take(qint64 width, qint64 height)
{
    // Dividing rather than multiplying keeps the check from overflowing: with 16777216 left, 4096
    // × 4096 passes and leaves 0, after which any positive width exceeds the remainder.
    if (width <= 0 || height <= 0 || width > remaining_ || height > remaining_ / width)
        return false;
    remaining_ -= width * height;
    return true;
}

std::optional<QImage> decodeEmbeddedJpeg(QByteArrayView bytes, PixelAllowance& allowance)
{
    LibjpegDecompressor decompressor;
    if (!decompressor.isReady())
        return std::nullopt;
    const bool headerRead = decompressor.run([bytes](jpeg_decompress_struct& decoder) {
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&decoder, TRUE);
        decoder.out_color_space = JCS_RGB;
    });
    const jpeg_decompress_struct& decoder = decompressor.decoder();
    // The allowance is charged before the QImage is allocated, so a header that claims a huge size
    // fails here without memory being reserved for it.
    if (!headerRead || decoder.image_width == 0 || decoder.image_height == 0
        || !allowance.take(decoder.image_width, decoder.image_height))
        return std::nullopt;

    QImage picture(int(decoder.image_width), int(decoder.image_height), QImage::Format_RGB888);
    if (picture.isNull())
        return std::nullopt;
    bool rowsFit = false;
    const bool decoded = decompressor.run([&picture, &rowsFit](jpeg_decompress_struct& decoder) {
        jpeg_start_decompress(&decoder);
        // Rows are copied straight into the RGB888 scan lines, three bytes a pixel, so decoding
        // goes on only when libjpeg's output matches the image allocated from the header.
        rowsFit = decoder.output_components == 3 && int(decoder.output_width) == picture.width()
                  && int(decoder.output_height) == picture.height();
        if (!rowsFit)
            return;
        while (decoder.output_scanline < decoder.output_height) {
            JSAMPROW row = picture.scanLine(int(decoder.output_scanline));
            jpeg_read_scanlines(&decoder, &row, 1);
        }
        jpeg_finish_decompress(&decoder);
    });
    if (!decoded || !rowsFit)
        return std::nullopt;
    return picture;
}

QList<QImage> findEmbeddedJpegs(const QByteArray& segmentData, PixelAllowance& allowance)
{
    QList<QImage> pictures;
    for (qsizetype at = segmentData.size() - 4; at >= 1; --at) {
        if (!startsEmbeddedJpeg(segmentData, at))
            continue;
        if (std::optional<QImage> picture = decodeEmbeddedJpeg(QByteArrayView(segmentData).sliced(at), allowance))
            pictures.append(*picture);
    }
    return pictures;
}

std::optional<EmbeddedJpegRange> findLastEmbeddedJpeg(QByteArrayView bytes)
{
    for (qsizetype start = bytes.size() - 4; start >= 0; --start) {
        if (!startsEmbeddedJpeg(bytes, start))
            continue;
        // When the last start has no FF D9 after it, nothing is returned; earlier starts are not
        // tried.
        const qsizetype end = bytes.indexOf(QByteArrayView("\xFF\xD9", 2), start + 4);
        if (end < 0)
            return std::nullopt;
        return EmbeddedJpegRange{start, end - start + 2};
    }
    return std::nullopt;
}

} // namespace glimmora
