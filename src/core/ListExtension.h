#pragma once

#include <QString>

namespace glimmora {

// The extension of picture list files as the user may type it: "txt" becomes ".txt"; nothing or
// a single character becomes the default ".csv".
QString normalizedListExtension(const QString& extension);

} // namespace glimmora
