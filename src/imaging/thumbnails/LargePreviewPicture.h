#pragma once

#include "ThumbnailPicture.h"

namespace glimmora {

// The picture of the large preview that grows out of a tile while the mouse rests on it: up to
// 300 × 300, thinned to twice the box and averaged down. Plug-in formats give their thumbnail,
// which they make faster than the picture; the program's own formats decode the picture.
class LargePreviewPicture : public ThumbnailPicture {
public:
    static constexpr int side = 300;

    LargePreviewPicture();

protected:
    std::optional<RgbPixels> decode(PictureFormat& format) override;
};

} // namespace glimmora
