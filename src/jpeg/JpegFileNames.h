#pragma once

#include <QString>

namespace glimmora {

// The extensions of JPEG pictures, as the JPEG format registers them: with dots, separated by ";".
inline constexpr char jpegExtensions[] = ".jpg;.jpeg;.jpe";

// Whether the name ends with one of them, in any case.
bool hasJpegExtension(const QString& name);

} // namespace glimmora
