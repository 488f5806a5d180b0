#pragma once

#include "PixelRows.h"

#include <QImage>

namespace glimmora {

// A copy of the pixels as an upright QImage, whichever layout they are in; a null image when
// there are none.
QImage toQImage(const PixelImage& pixels);

} // namespace glimmora
