#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace glimmora {

// Sorts texts as people expect lists of files sorted: ignoring letter case, in the order of the
// user's locale (QLocale()). Only the part of each text that sortedPart picks is compared; texts
// whose parts compare equal are ordered by their exact text, so the result never depends on the
// order they came in.
void sortInLocaleOrder(QList<QString>& texts, QStringView (*sortedPart)(QStringView text));

} // namespace glimmora
