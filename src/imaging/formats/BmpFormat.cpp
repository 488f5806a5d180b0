/*
 * Writes RGB pixels as a BMP file. The pixel bytes are wrapped in a QImage, encoded by Qt's BMP
 * writer into memory, and then passed to writeReplacement for the target path.
 */
#include "BmpFormat.h"

#include "core/FileReplacement.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace glimmora {

BmpFormat::BmpFormat() : BuiltInFormat(QStringLiteral("BMP"), QStringLiteral(".bmp"), 33415, FormatCapability::CanWrite) {}

bool BmpFormat::writeFile(const QString& path, const RgbPixels& pixels, int, int, bool)
{
    const qsizetype rowBytes = qsizetype(pixels.width) * 3;
    // Three bytes per pixel with no row padding; for example, 100 × 50 pixels need at least 15000
    // bytes.
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.bytes.size() < rowBytes * pixels.height)
        return false;
    // An RGB picture without alpha is written with 24 bits a pixel.
    const QImage image(reinterpret_cast<const uchar*>(pixels.bytes.constData()), pixels.width, pixels.height,
                       rowBytes, QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    // Encoding finishes in memory first, so writeReplacement is never called for the path when
    // encoding fails.
    return writer.write(image) && writeReplacement(path, bytes).ok();
}

} // namespace glimmora
