/*
 * Turns byte and kilobyte counts into the sizes the catalogue shows. kilobytesBegun rounds a
 * single total up for display, while sizeInKilobytes rounds each file down before adding.
 */
#include "SizeText.h"

#include <QFileInfo>

namespace glimmora {

QString sizeText(qint64 kilobytes, const QLocale& locale)
{
    if (kilobytes < 1000)
        return locale.toString(kilobytes) + QStringLiteral(" KB");
    if (kilobytes < 1000000)
        return locale.toString(double(kilobytes) / 1024, 'f', 1) + QStringLiteral(" MB");
    return locale.toString(double(kilobytes) / 1048576, 'f', 2) + QStringLiteral(" GB");
}

// Exact multiples also gain one: 1024 bytes give 2, and 1023 bytes give 1.
qint64 kilobytesBegun(qint64 bytes) { return bytes > 0 ? bytes / 1024 + 1 : 0; }

QString fileSizeText(qint64 bytes, const QLocale& locale) { return sizeText(kilobytesBegun(bytes), locale); }

qint64 sizeInKilobytes(const PathArray& pictures)
{
    qint64 total = 0;
    for (const QString& path : pictures.paths()) {
        const QFileInfo info(path);
        // Directories and unreadable paths add nothing to the total.
        if (info.isFile() && info.isReadable())
            total += info.size() / 1024;
    }
    return total;
}

} // namespace glimmora
