/*
 * Normalizes a typed list extension by adding a missing leading dot, defaulting input that is too
 * short.
 */
#include "ListExtension.h"

namespace glimmora {

QString normalizedListExtension(const QString& extension)
{
    // An empty extension, a lone ".", or a single letter such as "t" all give ".csv".
    if (extension.size() <= 1)
        return QStringLiteral(".csv");
    if (!extension.startsWith(QLatin1Char('.')))
        return QLatin1Char('.') + extension;
    return extension;
}

} // namespace glimmora
