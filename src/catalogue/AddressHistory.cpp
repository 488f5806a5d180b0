/*
 * Keeps the address box's history as one text under a single settings key, with the entries joined
 * by escaped '|' separators.
 */
#include "AddressHistory.h"

#include "EscapedList.h"

#include "core/SettingsStore.h"

namespace glimmora {
namespace {

const QString settingKey = QStringLiteral("AdressList");
const QChar separator = u'|';

} // namespace

bool AddressHistory::isClearCommand(QStringView text) { return text == u":r"; }

void AddressHistory::load(const SettingsStore& settings)
{
    entries_.clear();
    // Stored entries pass through add, so empty entries and entries repeated in another letter
    // case are dropped, and the first spelling wins.
    for (const QString& entry : splitEscaped(settings.getText(settingKey), separator))
        add(entry);
}

void AddressHistory::store(SettingsStore& settings) const
{
    settings.setText(settingKey, joinEscaped(entries_, separator));
}

bool AddressHistory::add(const QString& text)
{
    if (text.isEmpty() || entries_.contains(text, Qt::CaseInsensitive))
        return false;
    entries_.append(text);
    return true;
}

} // namespace glimmora
