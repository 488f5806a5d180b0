/*
 * Loads one picture file into pixels and draws them, with virtual hooks that subclasses override
 * for decoding, finishing, caching, drawing and errors. load first asks lookUpCache, and on a miss
 * gets a format for the path from the registry, decodes through decodeWith, repairs dead pixels,
 * calls finish and stores the result in the cache before drawing. The turning operations share
 * turn, which keeps fullSize_ in step with the pixels.
 */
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
    // A negative box side fails at once; a zero side passes on to the decode.
    if (box_.width() < 0 || box_.height() < 0) {
        drawError();
        return false;
    }
    if (!lookUpCache()) {
        const std::unique_ptr<PictureFormat> format = formats.createFor(path);
        if (!format) {
            drawError();
            return false;
        }
        format->options().colourManaged = colourManaged_;
        format->options().panoramaMode = panoramaMode_;
        // format_ points at the format only while it decodes, and is cleared again before the
        // unique_ptr destroys the format.
        format_ = format.get();
        const bool decoded = decodeWith(*format);
        if (decoded) {
            // Repair runs before finish, on the pixels as they were decoded.
            if (!deadPixels_.isEmpty())
                repairDeadPixels();
            finish();
        } else {
            drawError();
        }
        // A failure is remembered too, so that showing the file again does not decode it again.
        storeInCache();
        format_ = nullptr;
        if (!decoded)
            return false;
    }
    loaded_ = true;
    if (draw())
        return true;
    // A picture that loaded but could not be drawn counts as not loaded, and its error is drawn
    // instead.
    loaded_ = false;
    drawError();
    return false;
}

bool PixelBuffer::decodeWith(PictureFormat& format)
{
    // Cleared first, so a failed decode leaves empty pixels, which load then stores in the cache
    // as a failed load.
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
    glimmora::invert(pixels_);
}

void PixelBuffer::mosaic()
{
    glimmora::mosaic(pixels_);
}

void PixelBuffer::greyscale()
{
    glimmora::greyscale(pixels_);
}

void PixelBuffer::mirrorHorizontal()
{
    glimmora::mirrorHorizontal(pixels_);
}

void PixelBuffer::flipVertical()
{
    glimmora::flipVertical(pixels_);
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

bool PixelBuffer::turn(bool (*operation)(PixelImage&), bool storeAfter)
{
    if (!operation(pixels_))
        return false;
    // Each caller turns by a quarter or mirrors across a diagonal, so the sides exchange: a full
    // size of 4000 × 3000 becomes 3000 × 4000.
    fullSize_.transpose();
    if (storeAfter)
        storeInCache();
    return true;
}

} // namespace glimmora
