#pragma once

#include <QList>
#include <QString>

#include <variant>

namespace glimmora {

class SettingsStore;

// How an option is edited and which kind of stored value holds it.
enum class SettingKind {
    Boolean,      // a check box; a boolean value
    Number,       // a spin box with its unit; a whole number
    Choice,       // a drop-down list; the position of the chosen part as a whole number
    Colour,       // a colour swatch; red + 256 × green + 65536 × blue as a whole number
    BitMask,      // one check box per bit; a whole number
    Text,         // a line of text
    ProgramFile,  // a text naming a program, with a browse button
    Folder,       // a text naming a folder, with a browse button
};

// A boolean item holds a bool, a text item (Text, ProgramFile, Folder) a QString, every other
// kind an int.
using SettingValue = std::variant<bool, int, QString>;

// One option of a settings page. Texts are string numbers; 0 means none.
struct SettingItem {
    int groupText = 0;
    int labelText = 0;
    QString key;
    SettingKind kind = SettingKind::Boolean;
    SettingValue defaultValue;
    int helpText = 0;
    // Number: the unit shown after the spin box.
    int unitText = 0;
    // Choice: one string of "|"-separated parts; BitMask: one label per bit, bit 0 first;
    // ProgramFile: the file filter, pairs of description and pattern separated by "|";
    // Folder: the prompt of the folder dialog.
    QList<int> choiceTexts;
    // Number: the range the spin box offers (the store validates the value all the same).
    int minimum = 0;
    int maximum = 0;
    // Boolean: asked (Yes/No) before the option is switched off; it stays on unless confirmed.
    int questionBeforeOff = 0;
};

// The item's value as its readers see it: booleans with the item's default, numbers and texts
// with the item's default and the store's validation. Reading an absent boolean or number stores
// its default, as every reader does.
SettingValue readSetting(SettingsStore& settings, const SettingItem& item);

// Stores value for the item (a value equal to the item's default removes the key) and returns
// what readers of the item now see, without storing anything more.
SettingValue storeSetting(SettingsStore& settings, const SettingItem& item, const SettingValue& value);

} // namespace glimmora
