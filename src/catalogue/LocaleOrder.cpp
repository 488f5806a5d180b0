#include "LocaleOrder.h"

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

CaseInsensitiveSortKeys::CaseInsensitiveSortKeys() : foldCase_(collator_.locale().language() == QLocale::C)
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

QCollatorSortKey CaseInsensitiveSortKeys::of(const QString& text) const
{
    return collator_.sortKey(foldCase_ ? text.toCaseFolded() : text);
}

void sortInLocaleOrder(QList<QString>& texts, QStringView (*sortedPart)(QStringView text))
{
    if (texts.size() < 2)
        return;

    const CaseInsensitiveSortKeys sortKeys;
    std::vector<QStringView> parts;
    parts.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        parts.push_back(sortedPart(text));
    const qsizetype sharedLength = sharedFolderLength(parts);
    std::vector<KeyedText> keyed;
    keyed.reserve(parts.size());
    for (size_t index = 0; index < parts.size(); ++index) {
        const QString distinct = parts[index].sliced(sharedLength).toString();
        keyed.push_back({sortKeys.of(distinct), qsizetype(index)});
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
