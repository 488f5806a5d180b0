/*
 * Sets up the large preview's picture and chooses its decoder by the format's type.
 */
#include "LargePreviewPicture.h"

#include "imaging/caches/CacheCapacities.h"
#include "catalogue/PluginFormat.h"

namespace glimmora {

LargePreviewPicture::LargePreviewPicture()
{
    setPreShrinkAllowance({2, 1});
    setCacheCapacity(CacheCapacity::largePreview);
    setBox({side, side});
}

std::optional<RgbPixels> LargePreviewPicture::decode(PictureFormat& format)
{
    // The cast is null for formats not derived from PluginFormat, and those take ViewPicture's
    // decode.
    if (dynamic_cast<PluginFormat*>(&format))
        return ThumbnailPicture::decode(format);
    return ViewPicture::decode(format);
}

} // namespace glimmora
