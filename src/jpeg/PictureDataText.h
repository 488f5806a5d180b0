#pragma once

#include "PictureDataRows.h"

#include <QString>

namespace glimmora {

// The picture-data list as plain text for the clipboard: a heading with the path, then each
// section under its title and a rule, one "name: value" line a row with the names padded to one
// width.
QString pictureDataText(const QString& path, const QList<PictureDataSection>& sections);
QString pictureDataText(const QString& path, const PictureDataOptions& options);

} // namespace glimmora
