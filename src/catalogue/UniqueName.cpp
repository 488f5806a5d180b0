/*
 * Finds the first free name by trying numbered suffixes from 2 upward; the comparison is exact and
 * case-sensitive.
 */
#include "UniqueName.h"

namespace glimmora {

QString uniqueName(const QString& base, const QStringList& existingNames)
{
    QString candidate = base;
    for (int number = 2; existingNames.contains(candidate); ++number)
        candidate = QStringLiteral("%1 (%2)").arg(base).arg(number);
    return candidate;
}

} // namespace glimmora
