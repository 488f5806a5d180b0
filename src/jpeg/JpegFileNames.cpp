/*
 * Tells whether a file name ends in a JPEG extension by trying each ";"-separated entry, ignoring
 * case, so "IMG.JPEG" matches.
 */
#include "JpegFileNames.h"

#include <QString>

namespace glimmora {

bool hasJpegExtension(const QString& name)
{
    for (const QLatin1String extension : QLatin1String(jpegExtensions).tokenize(QLatin1Char(';'))) {
        if (name.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace glimmora
