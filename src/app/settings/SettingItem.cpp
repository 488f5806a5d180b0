/*
 * Reads and stores one SettingItem through SettingsStore, choosing the store call by the item's
 * value kind. valueKindOf maps each SettingKind to boolean, text or number; booleans go without
 * validation, while texts and numbers go with it. storeSetting returns what a later readSetting
 * would yield, so the view shows the value the store really holds.
 */
#include "SettingItem.h"

#include "core/SettingsStore.h"

namespace glimmora {
namespace {

enum class ValueKind { Boolean, Number, Text };

ValueKind valueKindOf(SettingKind kind)
{
    switch (kind) {
    case SettingKind::Boolean:
        return ValueKind::Boolean;
    case SettingKind::Text:
    case SettingKind::ProgramFile:
    case SettingKind::Folder:
        return ValueKind::Text;
    case SettingKind::Number:
    case SettingKind::Choice:
    case SettingKind::Colour:
    case SettingKind::BitMask:
        break;
    }
    // Numbers, choices, colours and bit masks all end here, as does any value the switch does not
    // name.
    return ValueKind::Number;
}

constexpr auto validated = SettingsStore::Validate::Yes;

} // namespace

SettingValue readSetting(SettingsStore& settings, const SettingItem& item)
{
    switch (valueKindOf(item.kind)) {
    case ValueKind::Boolean:
        // std::get throws if the default is not the alternative the kind needs, for example an int
        // default on a Boolean item.
        return settings.getBool(item.key, std::get<bool>(item.defaultValue));
    case ValueKind::Text:
        return settings.getText(item.key, std::get<QString>(item.defaultValue), validated);
    case ValueKind::Number:
        break;
    }
    return settings.getInt(item.key, std::get<int>(item.defaultValue), validated);
}

SettingValue storeSetting(SettingsStore& settings, const SettingItem& item, const SettingValue& value)
{
    switch (valueKindOf(item.kind)) {
    case ValueKind::Boolean:
        settings.setBool(item.key, std::get<bool>(value), std::get<bool>(item.defaultValue));
        return value;
    case ValueKind::Text:
        settings.setText(item.key, std::get<QString>(value), std::get<QString>(item.defaultValue), validated);
        // Reading a text stores nothing.
        return readSetting(settings, item);
    case ValueKind::Number:
        break;
    }
    const int number = std::get<int>(value);
    settings.setInt(item.key, number, std::get<int>(item.defaultValue), validated);
    // Reading would store the default again when the value equalled it; what a reader sees is
    // the validated value either way.
    return settings.validateInt(item.key, number);
}

} // namespace glimmora
