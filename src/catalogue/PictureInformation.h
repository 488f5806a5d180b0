#pragma once

#include <QString>

namespace glimmora {

class FormatRegistry;

// The information text the picture's format builds from the file: its name, sizes and camera
// values, one "Label:\tvalue" a line, with the file's size and modification time. Empty for a
// file of no format.
QString pictureInformationText(const QString& path, const FormatRegistry& formats);

} // namespace glimmora
