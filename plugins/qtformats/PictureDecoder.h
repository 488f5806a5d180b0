#pragma once

#include <QImage>
#include <QImageReader>
#include <QSize>

class QIODevice;

namespace glimmora::qtformats {

// Reads one picture through Qt's image readers. The picture comes out upright: an orientation
// stored in the file is applied here, because these formats report none to Glimmora.
class PictureDecoder {
public:
    PictureDecoder(QIODevice& device, const char* qtName);

    // The size of the upright picture, read from the header alone; empty when it cannot be read.
    QSize size() const;

    // The upright picture at the given size; a null image when it cannot be decoded. Asking for
    // a smaller size lets the reader skip decoding the full size where the format allows it.
    // Colour-managed pictures are converted from the profile they carry into sRGB.
    QImage read(QSize size, bool colourManaged);

private:
    bool isTurned() const;

    QImageReader reader_;
};

} // namespace glimmora::qtformats
