#pragma once

#include "catalogue/PictureFormat.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace glimmora {

// Saving the thumbnail stored in a picture as a JPEG file of its own.

// The thumbnail's JPEG stream; none when the picture has none, or only pixels a plug-in made.
std::optional<QByteArray> savableThumbnail(PictureFormat& format, const QString& picture);

// Beside the picture, with "_t.jpg" for its extension: IMG_0001.JPG gives IMG_0001_t.jpg.
QString proposedThumbnailPath(const QString& picture);

// The save dialog's filter for the JPEG format: "description (*.jpg;*.jpeg)|*.jpg;*.jpeg||".
QString thumbnailSaveFilter(const PictureFormat& jpegFormat);

// The file for the stream: the stream itself when it begins with a JFIF or EXIF segment, else a
// JFIF segment put in front of what follows its start-of-picture marker, so that programs that
// ask for one open the file.
QByteArray thumbnailFileBytes(const QByteArray& jpeg);

} // namespace glimmora
