/*
 * Lists the extensions read without plugins, in lower case with the leading dot. The JPEG ones are
 * always included, and the multimedia ones are appended after them when asked for.
 */
#include "BuiltInExtensions.h"

namespace glimmora {

QStringList builtInReadableExtensions(bool multimedia)
{
    QStringList extensions = {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".jpe"),
                              QStringLiteral(".thm")};
    if (multimedia) {
        extensions << QStringLiteral(".avi") << QStringLiteral(".qt") << QStringLiteral(".mov")
                   << QStringLiteral(".mpg") << QStringLiteral(".mpeg") << QStringLiteral(".m1v")
                   << QStringLiteral(".wmv") << QStringLiteral(".mp3");
    }
    return extensions;
}

} // namespace glimmora
