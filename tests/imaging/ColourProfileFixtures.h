#pragma once

#include <QByteArray>

namespace glimmora::test {

// An RGB profile like sRGB but with the red and green primaries changed round: pixels in it
// that say red are sRGB green and the other way round.
QByteArray swappedPrimariesProfile();

// A CMYK profile whose inks do what the next ink would by the plain rule
// R = (255 − C)(255 − K) / 255 …: cyan prints like magenta, magenta like yellow, yellow like
// cyan. Exact where each ink is 0 or 255.
QByteArray rotatedInksProfile();

} // namespace glimmora::test
