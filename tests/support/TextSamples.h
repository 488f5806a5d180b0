#pragma once

#include <QString>

namespace glimmora::test {

// A character outside the basic plane: two UTF-16 code units, four UTF-8 bytes.
inline const QString grinningFace = QString::fromUcs4(U"\U0001F600");

} // namespace glimmora::test
