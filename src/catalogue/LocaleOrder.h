#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QList>
#include <QString>
#include <QStringView>

namespace glimmora {

// Sort keys that compare texts ignoring letter case, in the order of the user's locale (QLocale()).
// One key per text, compared as bytes, sorts a large list several times faster than comparing the
// texts case-insensitively at every step.
class CaseInsensitiveSortKeys {
public:
    CaseInsensitiveSortKeys();
    QCollatorSortKey of(const QString& text) const;

private:
    QCollator collator_;
    // In the C locale the collator compares character numbers and its sort keys ignore the case
    // setting, so the case is folded beforehand.
    bool foldCase_ = false;
};

// Sorts texts as people expect lists of files sorted: ignoring letter case, in the order of the
// user's locale (QLocale()). Only the part of each text that sortedPart picks is compared; texts
// whose parts compare equal are ordered by their exact text, so the result never depends on the
// order they came in.
void sortInLocaleOrder(QList<QString>& texts, QStringView (*sortedPart)(QStringView text));

} // namespace glimmora
