#pragma once

#include <glimmora/PluginInterface.h>

#include <QString>

namespace glimmora {

// What the caller knows of the file beside its picture data.
struct FileFacts {
    qint64 size = 0;
    QString sizeText;  // the size as the status lines show it ("1.2 MB")
    QString modified;  // the last-write time as text
};

// The information text of a JPEG picture, one fact a line: name (and whether it is write
// protected), size in pixels, shutter speed, aperture, file size and modification time, and the
// date the picture was taken.
QString informationText(const QString& path, const plugin::PictureSummary& summary, const FileFacts& file);

// The columns of the detail view.
QString pictureSizeText(const plugin::PictureSummary& summary);   // "640 x 480"
QString exposureText(int exposureCode);                           // "1/350 s", "1.0 s", "2.0 s"
QString apertureText(float aperture);                             // "F4.0"
QString samplingText(const plugin::PictureSummary& summary);      // "2x1 (4:2:2)"
// "Audio, IPTC, XMP, Color profile, Panorama, Write protected", as far as they apply.
QString propertiesText(const plugin::PictureSummary& summary, bool writeProtected);

} // namespace glimmora
