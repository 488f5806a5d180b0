/*
 * Describes the items of the general settings as plain data. Each item carries a label, its stored
 * key, a kind, a default, a help text and, depending on the kind, a range, a unit or a list of
 * extra texts. The helpers below build each kind on top of plainItem, and generalSettingGroups
 * lists the items in titled groups. generalSettingItems flattens these groups in order and copies
 * each group's title onto its items.
 */
#include "GeneralSettingItems.h"

namespace glimmora {
namespace {

// A colour that has not been chosen; the store turns it into the key's black or white.
constexpr int unsetColour = -1;
// A cache size that has not been chosen; the store turns it into the key's own size.
constexpr int unsetSize = -1;
// The help of every colour item.
constexpr int colourHelp = 40510;

// Sets the fields that every kind shares; the fields of other kinds keep SettingItem's own
// defaults.
SettingItem plainItem(int label, const char* key, SettingKind kind, SettingValue byDefault, int help)
{
    SettingItem item;
    item.labelText = label;
    item.key = QString::fromLatin1(key);
    item.kind = kind;
    item.defaultValue = std::move(byDefault);
    item.helpText = help;
    return item;
}

SettingItem booleanItem(int label, const char* key, bool byDefault, int help = 0)
{
    return plainItem(label, key, SettingKind::Boolean, byDefault, help);
}

// Lets numberItem calls write the limits inline as {minimum, maximum}.
struct NumberRange {
    int minimum;
    int maximum;
};

// The limits are copied onto the item as given; unit and help are 0 when the caller passes none.
SettingItem numberItem(int label, const char* key, int byDefault, NumberRange range, int help = 0, int unit = 0)
{
    SettingItem item = plainItem(label, key, SettingKind::Number, byDefault, help);
    item.unitText = unit;
    item.minimum = range.minimum;
    item.maximum = range.maximum;
    return item;
}

// labels: the choices of a choice, the bits of a mask, the filter of a program, the prompt of a
// folder.
SettingItem itemWithTexts(int label, const char* key, SettingKind kind, SettingValue byDefault, QList<int> labels,
                          int help = 0)
{
    SettingItem item = plainItem(label, key, kind, std::move(byDefault), help);
    item.choiceTexts = std::move(labels);
    return item;
}

SettingItem choiceItem(int label, const char* key, int choices, int help = 0)
{
    // The default value is 0, and choiceTexts holds just the one choices number.
    return itemWithTexts(label, key, SettingKind::Choice, 0, {choices}, help);
}

SettingItem colourItem(int label, const char* key)
{
    // Every colour item gets the same help text.
    return plainItem(label, key, SettingKind::Colour, unsetColour, colourHelp);
}

SettingItem maskItem(int label, const char* key, int byDefault, QList<int> bitLabels)
{
    return itemWithTexts(label, key, SettingKind::BitMask, byDefault, std::move(bitLabels));
}

SettingItem textItem(int label, const char* key, SettingKind kind, int help = 0, QList<int> texts = {})
{
    // The default of a text item is an empty string, whatever its kind.
    return itemWithTexts(label, key, kind, QString(), std::move(texts), help);
}

// Used only to build the list; its title ends up in each item's groupText.
struct SettingGroup {
    int title;
    QList<SettingItem> items;
};

QList<SettingGroup> generalSettingGroups()
{
    SettingItem copyOriginal = booleanItem(33123, "CopyOriginal", true, 40283);
    // The one item with a question before it is switched off; it is set after building because no
    // helper takes that field.
    copyOriginal.questionBeforeOff = 33125;

    // The items appear in this order, group by group. Both cache sizes start at unsetSize, below
    // their own minimum of 1, so the choice of size is left to the store. The program and folder
    // items are text kinds whose one extra number is their filter or prompt.
    return {
        {33649,
         {
             choiceItem(33699, "FontSize", 33698),
             booleanItem(33456, "Orientation", true, 40405),
             booleanItem(32943, "PreviewTooltip", true, 40101),
             numberItem(32796, "AutoShowDelay", 10, {0, 3600}, 40065, 32797),
             booleanItem(33677, "AutoShowButtons", true),
             booleanItem(33088, "Transitions", true, 40232),
             numberItem(33091, "TransitionsDelay", 1, {1, 10}, 40262),
             maskItem(33099, "TransitionsMask", 65535, {33670, 33671, 33672, 33673, 33674, 33675, 33676}),
             booleanItem(33567, "PanoramaAutoScroll", true),
             numberItem(33579, "PanoramaAutoScrollSpeed", 2, {1, 10}, 40472),
         }},
        {33070,
         {
             colourItem(32953, "TextColor"),
             colourItem(32821, "BackgroundColor"),
             colourItem(32971, "BackgroundColorFullScreen"),
         }},
        {33651,
         {
             booleanItem(33381, "TransformModifyExifImage", true, 40356),
             booleanItem(33311, "TransformMakeCopy", true, 40369),
             booleanItem(33608, "SetOrientationFlag", false, 40490),
             booleanItem(33576, "ResetOrientationFlag", true, 40477),
         }},
        {33652,
         {
             choiceItem(33657, "Interpolator", 33629, 40505),
         }},
        {33076,
         {
             copyOriginal,
             // The main window reads this with true as well: one default for every reader, so
             // that switching it off is stored and stays off.
             booleanItem(32992, "PicturesWithAudio", true, 40144),
             numberItem(32798, "PreviewCacheSize", unsetSize, {1, 10000}, 0, 32799),
             numberItem(32800, "PictureCacheSize", unsetSize, {1, 1000}, 0, 32801),
             textItem(32972, "PictureListExtension", SettingKind::Text, 40139),
             booleanItem(33080, "ShowSplitLines", true, 40225),
             booleanItem(33196, "ShellTreeJpegInfo", true),
             booleanItem(33720, "ShowHiddenFolders", false),
             booleanItem(33018, "ControlButtonsInFullscreen", false, 40195),
             booleanItem(33551, "UserSelect", true, 40464),
             booleanItem(33274, "PicturetextInFullscreen", true, 40361),
             booleanItem(33656, "UseImageApp", false),
             textItem(32892, "ImageApp", SettingKind::ProgramFile, 40055, {32893}),
             booleanItem(33696, "UseWorkingFolder", false, 40536),
             textItem(33697, "WorkingFolder", SettingKind::Folder, 0, {33695}),
         }},
    };
}

} // namespace

// Each group is a fresh copy from generalSettingGroups, so its items can be moved out of it; the
// title is written onto each item before the item is appended.
QList<SettingItem> generalSettingItems()
{
    QList<SettingItem> items;
    for (SettingGroup& group : generalSettingGroups()) {
        for (SettingItem& item : group.items) {
            item.groupText = group.title;
            items.append(std::move(item));
        }
    }
    return items;
}

} // namespace glimmora
