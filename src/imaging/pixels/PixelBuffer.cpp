#include "PixelBuffer.h"

#include "PixelOperations.h"
#include "catalogue/FormatRegistry.h"

namespace glimmora {

void PixelBuffer::setGamma(int red, int green, int blue)
{
    gamma_ = Gamma{keptGamma(red), keptGamma(green), keptGamma(blue)};
}

bool PixelBuffer::load(const QString& path, const FormatRegistry& formats)
{
    loaded_ = false;
    path_ = path;
    if (box_.width() < 0 || box_.height() < 0) {
        drawError();
        return false;
    }
    // A cached failure has no pixels: the error is painted again without decoding.
    const bool decoded = lookUpCache() ? !pixels_.bytes.isEmpty() : decodeAndStore(formats);
    if (!decoded) {
        drawError();
        return false;
    }
    loaded_ = true;
    if (draw())
        return true;
    loaded_ = false;
    drawError();
    return false;
}

bool PixelBuffer::decodeAndStore(const FormatRegistry& formats)
{
    const std::unique_ptr<PictureFormat> format = formats.createFor(path_);
    if (!format)
        return false;
    format->options().colourManaged = colourManaged_;
    format->options().panoramaMode = panoramaMode_;
    format->setAbortFlag(abort_);
    format_ = format.get();
    const bool decoded = decodeWith(*format);
    if (decoded) {
        if (!deadPixels_.isEmpty())
            repairDeadPixels();
        finish();
    }
    // A failure is remembered too, so that showing the file again does not decode it again; a
    // decode given up on request says nothing about the file.
    if (!format->isAborted())
        storeInCache();
    format_ = nullptr;
    return decoded;
}

bool PixelBuffer::decodeWith(PictureFormat& format)
{
    pixels_ = {};
    std::optional<RgbPixels> decoded = decode(format);
    const PictureGeometry& geometry = format.geometry();
    if (!decoded || decoded->bytes.isEmpty() || decoded->width <= 0 || decoded->height <= 0)
        return false;
    pixels_ = PixelImage{decoded->width, decoded->height, RowLayout::Packed, std::move(decoded->bytes)};
    fullSize_ = QSize(geometry.fullWidth, geometry.fullHeight);
    blockSize_ = QSize(geometry.blockWidth, geometry.blockHeight);
    return true;
}

std::optional<RgbPixels> PixelBuffer::decode(PictureFormat& format)
{
    return format.decodeFile(path_, box_, DecodeScale{scale_.numerator, scale_.denominator}, forPrinter_ || mayEnlarge_);
}

bool PixelBuffer::lookUpCache()
{
    pixels_ = {};
    return false;
}

void PixelBuffer::invert()
{
    changeInPlace(glimmora::invert);
}

void PixelBuffer::mosaic()
{
    changeInPlace(glimmora::mosaic);
}

void PixelBuffer::greyscale()
{
    changeInPlace(glimmora::greyscale);
}

void PixelBuffer::mirrorHorizontal()
{
    changeInPlace(glimmora::mirrorHorizontal);
}

void PixelBuffer::flipVertical()
{
    changeInPlace(glimmora::flipVertical);
}

bool PixelBuffer::rotate90(bool storeAfter)
{
    return turn(glimmora::rotate90, storeAfter);
}

bool PixelBuffer::rotate270(bool storeAfter)
{
    return turn(glimmora::rotate270, storeAfter);
}

bool PixelBuffer::transpose(bool storeAfter)
{
    return turn(glimmora::transpose, storeAfter);
}

bool PixelBuffer::transverse(bool storeAfter)
{
    return turn(glimmora::transverse, storeAfter);
}

void PixelBuffer::changeInPlace(void (*operation)(PixelImage&))
{
    // The cache shares the pixels until they change here; storing them again keeps the change
    // when the picture is shown again, as the turns do with storeAfter.
    operation(pixels_);
    storeInCache();
}

bool PixelBuffer::turn(bool (*operation)(PixelImage&), bool storeAfter)
{
    if (!operation(pixels_))
        return false;
    fullSize_.transpose();
    if (storeAfter)
        storeInCache();
    return true;
}

} // namespace glimmora
