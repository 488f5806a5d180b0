#pragma once

#include "ViewPicture.h"

#include <optional>

namespace glimmora {

// The picture of a thumbnail: the small picture that cameras store inside the file when there is
// one, the file itself otherwise, fitted into the box by nearest neighbour alone and decoded in
// the fast mode. A load also finds the picture's audio marker when it checks for sound.
class ThumbnailPicture : public ViewPicture {
public:
    ThumbnailPicture();

protected:
    std::optional<RgbPixels> decode(PictureFormat& format) override;
    void finish() override;
    // The sign of an unreadable picture, centred in the box, when the file is there to read.
    void drawError() override;
    // The picture at its own size, centred in the box. Without a surface the picture is only
    // computed (for a tile), which succeeds.
    bool draw() override;

    // The picture file itself, fitted into the box: the way when the file has no thumbnail or
    // its thumbnail does not decode.
    virtual std::optional<RgbPixels> decodePictureItself(PictureFormat& format);

private:
    std::optional<RgbPixels> decodeThumbnail(PictureFormat& format, const EmbeddedThumbnail& thumbnail);
    std::optional<RgbPixels> decodeThumbnailJpeg(PictureFormat& format, QByteArray jpeg);
    AudioMarker findAudioMarker(const std::optional<EmbeddedThumbnail>& thumbnail) const;
    // Where a picture of this size is drawn: centred in the box, but never before its corner.
    QPoint centredTopLeft(QSize picture) const;

    // The sizes of a thumbnail decoded apart from the picture's format, which therefore does not
    // know them.
    std::optional<PictureGeometry> separateGeometry_;
};

} // namespace glimmora
