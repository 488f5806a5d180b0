#include "PictureDecoder.h"

#include <QColorSpace>

namespace glimmora::qtformats {

PictureDecoder::PictureDecoder(QIODevice& device, const char* qtName)
    : reader_(&device, qtName)
{
    // The format object reads its own format only, whatever other reader the content might suit.
    reader_.setAutoDetectImageFormat(false);
    reader_.setAutoTransform(true);
}

QSize PictureDecoder::size() const
{
    const QSize stored = reader_.size();
    if (stored.isEmpty())
        return {};
    return isTurned() ? stored.transposed() : stored;
}

QImage PictureDecoder::read(QSize size, bool colourManaged)
{
    // The reader scales before it turns the picture.
    reader_.setScaledSize(isTurned() ? size.transposed() : size);
    QImage picture = reader_.read();
    if (colourManaged && picture.colorSpace().isValid())
        picture.convertToColorSpace(QColorSpace::SRgb);
    return picture;
}

bool PictureDecoder::isTurned() const
{
    return reader_.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

} // namespace glimmora::qtformats
