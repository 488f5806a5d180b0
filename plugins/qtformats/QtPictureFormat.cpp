/*
 * Serves one Qt-handled format to Glimmora. Decoding works the same way for files and memory. The
 * device is opened and a PictureDecoder reads the upright full size. The box or scale request is
 * then turned into a decode size by decodedSize, with the panorama choice decided here. The reader
 * decodes at that size, and deliverPixels copies the result into Glimmora's target. Writing goes
 * the other way: pictureOf wraps Glimmora's pixels, and a QImageWriter saves them through a
 * QSaveFile.
 */
#include "QtPictureFormat.h"

#include "PictureDecoder.h"
#include "SdkPixels.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <algorithm>

namespace glimmora::qtformats {
namespace {

// Qt's writers take qualities up to 100, so larger requested values are clamped to this.
constexpr int highestQuality = 100;

// What a header read or a decode reports: these formats code in single pixels, and the picture
// is always handed over upright.
plugin::PictureGeometry geometryOf(QSize decoded, QSize full)
{
    plugin::PictureGeometry geometry;
    geometry.width = decoded.width();
    geometry.height = decoded.height();
    geometry.fullWidth = full.width();
    geometry.fullHeight = full.height();
    return geometry;
}

// fillBox stays false here; decode sets it once the full size is known.
SizeRequest sizeRequest(int boxWidth, int boxHeight, int scaleNumerator, int scaleDenominator, bool enlarge)
{
    SizeRequest request;
    request.boxWidth = boxWidth;
    request.boxHeight = boxHeight;
    request.scaleNumerator = scaleNumerator;
    request.scaleDenominator = scaleDenominator;
    request.enlarge = enlarge;
    return request;
}

} // namespace

QtPictureFormat::QtPictureFormat(const QtFormat& format)
    : format_(format)
{
}

// The destructor is private, so destroy is the only way to free a format made by the plugin's
// factories.
void QtPictureFormat::destroy() { delete this; }

const char16_t* QtPictureFormat::extensions() { return format_.extensions; }

const char16_t* QtPictureFormat::name() { return format_.name; }

const char16_t* QtPictureFormat::description() { return format_.description; }

// Which formats Qt handles depends on the image plug-ins installed, so it is asked each time.
std::uint32_t QtPictureFormat::capabilities()
{
    std::uint32_t capabilities = 0;
    // The format is compared by its Qt name, so read and write support are each reported on their
    // own.
    if (QImageReader::supportedImageFormats().contains(format_.qtName))
        capabilities |= plugin::CanRead;
    if (QImageWriter::supportedImageFormats().contains(format_.qtName))
        capabilities |= plugin::CanWrite;
    return capabilities;
}

bool QtPictureFormat::readHeader(const char16_t* path, plugin::PictureGeometry& geometry)
{
    QFile file(QString::fromUtf16(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The decoder reads only the header, and the size it gives is already upright, with 90° turns
    // applied.
    const QSize size = PictureDecoder(file, format_.qtName).size();
    if (size.isEmpty())
        return false;
    // No decode has taken place, so the full size is also reported as the decoded size.
    geometry = geometryOf(size, size);
    return true;
}

bool QtPictureFormat::decodeFile(const char16_t* path, int boxWidth, int boxHeight, int scaleNumerator,
                                 int scaleDenominator, bool enlarge, const plugin::DecodeOptions& options,
                                 plugin::PixelTarget& pixels, plugin::PictureGeometry& geometry)
{
    QFile file(QString::fromUtf16(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return decode(file, sizeRequest(boxWidth, boxHeight, scaleNumerator, scaleDenominator, enlarge), options,
                  pixels, geometry);
}

bool QtPictureFormat::decodeMemory(const std::uint8_t* bytes, std::size_t length, int boxWidth,
                                   int boxHeight, int scaleNumerator, int scaleDenominator, bool enlarge,
                                   const plugin::DecodeOptions& options, plugin::PixelTarget& pixels,
                                   plugin::PictureGeometry& geometry)
{
    // fromRawData does not copy, so the caller's bytes must stay valid until decode returns.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(length));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    return decode(buffer, sizeRequest(boxWidth, boxHeight, scaleNumerator, scaleDenominator, enlarge), options,
                  pixels, geometry);
}

// Fails, leaving geometry untouched, when the header cannot be read, when the decode size would
// overflow, when decoding fails or when the target refuses the pixels.
bool QtPictureFormat::decode(QIODevice& device, SizeRequest request, const plugin::DecodeOptions& options,
                             plugin::PixelTarget& pixels, plugin::PictureGeometry& geometry)
{
    PictureDecoder decoder(device, format_.qtName);
    const QSize full = decoder.size();
    if (full.isEmpty())
        return false;
    // Whether a panorama fills the box is decided from the upright full size and the caller's
    // options.
    request.fillBox = isPanorama(geometryOf(full, full), options);
    const QSize size = decodedSize(full, request);
    // decodedSize gives an empty size only when a side would not fit in an int.
    if (size.isEmpty())
        return false;
    const QImage picture = decoder.read(size, options.colourManaged);
    if (picture.isNull() || !deliverPixels(picture, pixels))
        return false;
    // The decoded picture's own size is reported, which is not necessarily the size that was asked
    // for.
    geometry = geometryOf(picture.size(), full);
    return true;
}

bool QtPictureFormat::writeFile(const char16_t* path, const plugin::PixelSource& pixels, int luminanceQuality,
                                int /*chrominanceQuality*/, bool /*flag*/)
{
    const QImage picture = pictureOf(pixels);
    if (picture.isNull())
        return false;
    // Written beside the target and renamed over it at the end: a failed write leaves no part.
    QSaveFile file(QString::fromUtf16(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format_.qtName);
    // A negative quality leaves the writer's default in place.
    if (luminanceQuality >= 0)
        writer.setQuality(std::min(luminanceQuality, highestQuality));
    // The file is committed only after a successful write; otherwise QSaveFile drops the temporary
    // and the old target stays.
    return writer.write(picture) && file.commit();
}

} // namespace glimmora::qtformats
