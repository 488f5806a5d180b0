#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace glimmora {

// What the content area shows, as one bit each. The values are stored in the settings, so they
// never change.
namespace ScreenValue {
inline constexpr quint64 StandardView = 0x1;
inline constexpr quint64 OverviewPage = 0x2;
inline constexpr quint64 DetailView = 0x4;
inline constexpr quint64 SideBySideView = 0x8;
inline constexpr quint64 PictureData = 0x10;
inline constexpr quint64 PictureStructure = 0x20;
inline constexpr quint64 Binary = 0x40;
inline constexpr quint64 Histogram = 0x80;
inline constexpr quint64 QualityLevel = 0x100;
inline constexpr quint64 Settings = 0x200;
inline constexpr quint64 DeadPixels = 0x400;
inline constexpr quint64 Transfer = 0x800;
inline constexpr quint64 Gamma = 0x1000;
inline constexpr quint64 ColorProfiles = 0x2000;
inline constexpr quint64 Printer = 0x4000;
inline constexpr quint64 PictureFormats = 0x8000;
inline constexpr quint64 Information = 0x10000;
inline constexpr quint64 HtmlPicturePage = 0x20000;
inline constexpr quint64 HtmlPictureSettings = 0x40000;
inline constexpr quint64 HtmlPageTemplates = 0x80000;
inline constexpr quint64 PictureIndex = 0x100000;
inline constexpr quint64 PictureSearch = 0x200000;
inline constexpr quint64 PanoramaSplit = 0x400000;
inline constexpr quint64 DeadPixelImport = 0x800000;
inline constexpr quint64 RedEyeRemoval = 0x1000000;
inline constexpr quint64 ActionList = 0x2000000;

// The screens that show the pictures of the current list.
inline constexpr quint64 PictureScreens = 0x1FF;
// The four display styles of a list.
inline constexpr quint64 ListStyles = 0xF;
// The standard view and its information pages: one screen object with a tab bar of its own.
inline constexpr quint64 StandardViewFamily = 0x1F1;
// The information pages of the chosen picture, from which Escape returns to the list style.
inline constexpr quint64 InformationPages = 0x1F0;
inline constexpr quint64 SettingsPages = 0xFE00;
inline constexpr quint64 HtmlPages = 0xE0000;
// Every screen there is.
inline constexpr quint64 AllScreens = 0x3FFFFFF;
} // namespace ScreenValue

bool isPictureScreen(quint64 value);
bool isListStyle(quint64 value);

// The screens that share one object are made once, under the value of the first of them.
quint64 screenObjectKey(quint64 value);

// The tab bar above the content area that a screen belongs to.
enum class ScreenTabs { None, SettingsPages, HtmlPages, PicturePages };
ScreenTabs screenTabs(quint64 value);

struct ScreenTab {
    quint64 value;
    QString title;
    QString toolTip;
};
// The tabs of a tab bar, in their order.
QList<ScreenTab> tabsOf(ScreenTabs tabs);

// The name of a screen, as its tab or command calls it.
QString screenTitle(quint64 value);

} // namespace glimmora
