#include "LocaleOrder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace glimmora {
namespace {

struct KeyedText {
    QCollatorSortKey key;
    qsizetype index;
};

// The length of the folders all parts begin with, up to and including the last "/" they share.
// Sort keys leave it out: text that every part shares cannot change their order, and in a large
// folder it is most of each path and most of the cost of making the keys.
qsizetype sharedFolderLength(const std::vector<QStringView>& parts)
{
    QStringView shared = parts.front();
    for (const QStringView part : parts) {
        const auto mismatch = std::mismatch(shared.begin(), shared.end(), part.begin(), part.end());
        shared.truncate(mismatch.first - shared.begin());
    }
    return shared.lastIndexOf(u'/') + 1;
}

} // namespace

void sortInLocaleOrder(QList<QString>& texts, QStringView (*sortedPart)(QStringView text))
{
    if (texts.size() < 2)
        return;

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // In the C locale the collator compares character numbers and its sort keys ignore the case
    // setting, so the case is folded beforehand.
    const bool foldCase = collator.locale().language() == QLocale::C;

    // One sort key per text, compared as bytes, sorts a large folder two to four times faster
    // than comparing the texts case-insensitively at every step of the sort.
    std::vector<QStringView> parts;
    parts.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        parts.push_back(sortedPart(text));
    const qsizetype sharedLength = sharedFolderLength(parts);
    std::vector<KeyedText> keyed;
    keyed.reserve(parts.size());
    for (size_t index = 0; index < parts.size(); ++index) {
        const QString distinct = parts[index].sliced(sharedLength).toString();
        keyed.push_back({collator.sortKey(foldCase ? distinct.toCaseFolded() : distinct), qsizetype(index)});
    }
    std::sort(keyed.begin(), keyed.end(), [&texts](const KeyedText& left, const KeyedText& right) {
        const int order = left.key.compare(right.key);
        return order != 0 ? order < 0 : texts.at(left.index) < texts.at(right.index);
    });

    QList<QString> sorted;
    sorted.reserve(texts.size());
    for (const KeyedText& entry : keyed)
        sorted.append(std::move(texts[entry.index]));
    texts = std::move(sorted);
}

} // namespace glimmora
