#pragma once

#include "glimmora/PluginInterface.h"

#include <QImage>

namespace glimmora::qtformats {

// Hands a picture to Glimmora in its pixel layout. Transparent parts are laid over white, the
// background Glimmora shows pictures on. Returns false when the target has no room for it.
bool deliverPixels(const QImage& picture, plugin::PixelTarget& target);

// Glimmora's pixels as a picture Qt can write; it shares the pixels, so it must not outlive them.
// A null image when the source holds no pixels.
QImage pictureOf(const plugin::PixelSource& source);

} // namespace glimmora::qtformats
