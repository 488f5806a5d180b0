#include "DarkFrame.h"

#include "PixelBuffer.h"

namespace glimmora {

DarkFrameReading readDarkFrame(const QString& path, const FormatRegistry& formats)
{
    // The base buffer keeps the pixels as decoded: full size without a box, gamma 100, no
    // colour management, no repair.
    PixelBuffer picture;
    if (!picture.load(path, formats))
        return {};
    std::optional<QList<DeadPixel>> found = deadPixelsFromDarkFrame(picture.pixels());
    if (!found)
        return {DarkFrameReading::Outcome::NotDark, {}};
    return {DarkFrameReading::Outcome::Found, std::move(*found)};
}

} // namespace glimmora
