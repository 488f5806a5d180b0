/*
 * Keeps the favourite folders as name and path pairs and turns them into one settings text and
 * back through the escaped-list form. parse and format do the conversion, and load and store tie
 * it to the settings key. add, remove and rename change only the list in memory; the settings see
 * a change only once store is called.
 */
#include "FavoriteList.h"

#include "EscapedList.h"
#include "UniqueName.h"

#include "core/SettingsStore.h"

namespace glimmora {
namespace {

const QString settingKey = QStringLiteral("FavoritesList");
const QChar separator = u'|';

// "/photos/2004/" is named "2004"; the file system's root keeps its path as its name.
QString lastComponent(const QString& folder)
{
    QString trimmed = folder;
    // Trailing slashes go, but never the last character, so "/" stays "/". Its empty last section
    // then falls back to "/" itself.
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    const QString name = trimmed.section(u'/', -1);
    return name.isEmpty() ? trimmed : name;
}

} // namespace

FavoriteList FavoriteList::parse(QStringView stored)
{
    const QStringList texts = splitEscaped(stored, separator);
    FavoriteList list;
    // Stopping at position + 1 drops an unpaired last text: five texts give two pairs.
    for (qsizetype position = 0; position + 1 < texts.size(); position += 2) {
        Favorite favorite{texts[position], texts[position + 1]};
        if (!favorite.name.isEmpty() && !favorite.path.isEmpty())
            list.items_.append(std::move(favorite));
    }
    return list;
}

QString FavoriteList::format() const
{
    QStringList texts;
    for (const Favorite& favorite : items_)
        texts << favorite.name << favorite.path;
    return joinEscaped(texts, separator);
}

void FavoriteList::load(const SettingsStore& settings) { *this = parse(settings.getText(settingKey)); }

void FavoriteList::store(SettingsStore& settings) const { settings.setText(settingKey, format()); }

QStringList FavoriteList::names() const
{
    QStringList names;
    for (const Favorite& favorite : items_)
        names.append(favorite.name);
    return names;
}

int FavoriteList::add(const QString& folder)
{
    // Nothing checks the path, so adding one folder twice gives two favourites under different
    // names.
    items_.append({uniqueName(lastComponent(folder), names()), folder});
    return count() - 1;
}

void FavoriteList::remove(int index)
{
    if (index >= 0 && index < count())
        items_.removeAt(index);
}

bool FavoriteList::rename(int index, const QString& name)
{
    if (index < 0 || index >= count() || name.isEmpty())
        return false;
    for (int other = 0; other < count(); ++other) {
        // The favourite being renamed is skipped, so giving it its own current name succeeds.
        if (other != index && items_[other].name == name)
            return false;
    }
    items_[index].name = name;
    return true;
}

} // namespace glimmora
