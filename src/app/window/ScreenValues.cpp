/*
 * Maps the bit-valued screens to their groups, tab rows and titles. Titles come from the string
 * table by the number paired with each value. A tab row holds the table entries whose bit lies in
 * the group's mask, in table order, and the picture pages add their tool tips from the second
 * table.
 */
#include "ScreenValues.h"

#include "core/StringTable.h"

#include <utility>

namespace glimmora {
namespace {

// Each screen with the number of the text that names it; the dead-pixel import has no name.
constexpr std::pair<quint64, int> screenTexts[] = {
    {ScreenValue::StandardView, 40516},    {ScreenValue::OverviewPage, 40517},
    {ScreenValue::DetailView, 40518},      {ScreenValue::SideBySideView, 40519},
    {ScreenValue::PictureData, 33129},     {ScreenValue::PictureStructure, 33232},
    {ScreenValue::Binary, 33170},          {ScreenValue::Histogram, 33174},
    {ScreenValue::QualityLevel, 33226},    {ScreenValue::Settings, 33137},
    {ScreenValue::DeadPixels, 33140},      {ScreenValue::Transfer, 33141},
    {ScreenValue::Gamma, 33143},           {ScreenValue::ColorProfiles, 33457},
    {ScreenValue::Printer, 33375},         {ScreenValue::PictureFormats, 33382},
    {ScreenValue::Information, 40004},     {ScreenValue::HtmlPicturePage, 33144},
    {ScreenValue::HtmlPictureSettings, 33145}, {ScreenValue::HtmlPageTemplates, 33205},
    {ScreenValue::PictureIndex, 32792},    {ScreenValue::PictureSearch, 32894},
    {ScreenValue::PanoramaSplit, 33430},   {ScreenValue::RedEyeRemoval, 33233},
    {ScreenValue::ActionList, 33432},
};

// The tool tips of the picture screen's tabs, which say what each page shows.
constexpr std::pair<quint64, int> pictureTabToolTips[] = {
    {ScreenValue::StandardView, 33130}, {ScreenValue::PictureData, 33131}, {ScreenValue::PictureStructure, 33261},
    {ScreenValue::Binary, 33171},       {ScreenValue::Histogram, 33175},   {ScreenValue::QualityLevel, 33234},
};

// The table order is the tab order; the tool tip stays empty here.
QList<ScreenTab> tabsWithin(quint64 mask)
{
    QList<ScreenTab> tabs;
    for (const auto& [value, number] : screenTexts) {
        if (value & mask)
            tabs.append({value, text(number), {}});
    }
    return tabs;
}

} // namespace

bool isPictureScreen(quint64 value) { return (value & ScreenValue::PictureScreens) != 0; }

bool isListStyle(quint64 value)
{
    // This compares for equality, unlike the mask tests, so a combination of styles is not a list
    // style.
    return value == ScreenValue::StandardView || value == ScreenValue::OverviewPage ||
           value == ScreenValue::DetailView || value == ScreenValue::SideBySideView;
}

quint64 screenObjectKey(quint64 value)
{
    // Example: PictureData 0x10 & 0x1F1 is nonzero and gives StandardView, the object shared with
    // the information pages; OverviewPage 0x2 & 0x1F1 is 0, so it stays 0x2.
    return (value & ScreenValue::StandardViewFamily) ? ScreenValue::StandardView : value;
}

ScreenTabs screenTabs(quint64 value)
{
    // The three masks share no bit, so the order of the checks does not matter. Example: Histogram
    // 0x80 misses 0xFE00 and 0xE0000 but lies in 0x1F1, so it is a picture page.
    if (value & ScreenValue::SettingsPages)
        return ScreenTabs::SettingsPages;
    if (value & ScreenValue::HtmlPages)
        return ScreenTabs::HtmlPages;
    if (value & ScreenValue::StandardViewFamily)
        return ScreenTabs::PicturePages;
    return ScreenTabs::None;
}

QList<ScreenTab> tabsOf(ScreenTabs tabs)
{
    switch (tabs) {
    case ScreenTabs::SettingsPages:
        return tabsWithin(ScreenValue::SettingsPages);
    case ScreenTabs::HtmlPages:
        return tabsWithin(ScreenValue::HtmlPages);
    case ScreenTabs::PicturePages: {
        // The picture screen calls its first page "Picture", not by the command's text.
        QList<ScreenTab> pages = tabsWithin(ScreenValue::StandardViewFamily);
        // StandardView is first in the table, so first() is its page.
        pages.first().title = text(33128);
        for (ScreenTab& page : pages) {
            for (const auto& [value, number] : pictureTabToolTips) {
                if (value == page.value)
                    page.toolTip = text(number);
            }
        }
        return pages;
    }
    case ScreenTabs::None:
        break;
    }
    return {};
}

QString screenTitle(quint64 value)
{
    // A value with no entry, such as DeadPixelImport or a mix of bits, gives an empty title.
    for (const auto& [screen, number] : screenTexts) {
        if (screen == value)
            return text(number);
    }
    return {};
}

} // namespace glimmora
