/*
 * Holds the five information pages in a stack under a header of a bold title and a path line.
 * showPage stores the page value and the path, hands the path to the matching page and raises it,
 * then rebuilds the header from those two values; reload and handleKey go to the page stored in
 * page_, so they act on the page last shown. offersPage decides for each picture through the
 * format registry. The pages are made once in the constructor and reused for every picture.
 */
#include "InformationPages.h"

#include "BinaryPage.h"
#include "HistogramPage.h"
#include "MiddleElidedLabel.h"
#include "QualityLevelPage.h"
#include "StructurePage.h"

#include "app/window/ScreenValues.h"

#include "views/SettingColour.h"

#include "catalogue/FormatRegistry.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "jpeg/ExifTranslations.h"

#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace glimmora {
namespace {

// The page keeps this distance from the sides of the screen.
constexpr int sideMargin = 10;
// A little room between the tabs and the title.
constexpr int headerTopMargin = 4;

// The title of each page, with the picture's file name in it.
constexpr std::pair<quint64, int> pageTitles[] = {
    {ScreenValue::PictureData, 32804}, {ScreenValue::PictureStructure, 33606}, {ScreenValue::Binary, 33172},
    {ScreenValue::Histogram, 33191},   {ScreenValue::QualityLevel, 33257},
};

// 0 for a value not in the table.
int titleTextOf(quint64 page)
{
    for (const auto& [value, number] : pageTitles) {
        if (value == page)
            return number;
    }
    return 0;
}

} // namespace

InformationPages::InformationPages(SettingsStore& settings, PromptService& prompts,
                                   PictureDataPage::RemoveData removeData, const FormatRegistry& formats,
                                   QWidget* parent)
    : QWidget(parent), formats_(formats), title_(new QLabel), pathLine_(new MiddleElidedLabel), pages_(new QStackedWidget),
      pictureData_(new PictureDataPage(settings, prompts, std::move(removeData), translationsShipped())),
      structure_(new StructurePage(settings)), binary_(new BinaryPage(settings)),
      histogram_(new HistogramPage(formats)), qualityLevel_(new QualityLevelPage(formats))
{
    // The header stands on the background of the picture screens.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, settingColour(settings, QStringLiteral("BackgroundColor")));
    colours.setColor(QPalette::WindowText, settingColour(settings, QStringLiteral("TextColor")));
    setPalette(colours);
    setAutoFillBackground(true);

    title_->setObjectName(QStringLiteral("pageTitle"));
    title_->setTextFormat(Qt::PlainText);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    pathLine_->setObjectName(QStringLiteral("picturePath"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(sideMargin, headerTopMargin, sideMargin, sideMargin);
    layout->setSpacing(0);
    layout->addWidget(title_);
    layout->addWidget(pathLine_);
    // Half a line of space between the path line and the pages.
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(pages_, 1);
    // The stack takes the pages as its children; showPage raises them by pointer.
    pages_->addWidget(pictureData_);
    pages_->addWidget(structure_);
    pages_->addWidget(binary_);
    pages_->addWidget(histogram_);
    pages_->addWidget(qualityLevel_);
}

bool InformationPages::hasPage(quint64 value)
{
    return value == ScreenValue::PictureData || value == ScreenValue::PictureStructure || value == ScreenValue::Binary
        || value == ScreenValue::Histogram || value == ScreenValue::QualityLevel;
}

bool InformationPages::offersPage(quint64 value, const QString& path) const
{
    // The histogram is refused only for files of the same format as .avi or .mp3; no format object
    // is made for this check.
    if (value == ScreenValue::Histogram)
        return !formats_.sameFormat(path, QStringLiteral(".avi")) && !formats_.sameFormat(path, QStringLiteral(".mp3"));
    const auto formatCan = [&](quint32 capability) {
        // A new format object for each check; no format for the path gives false.
        const std::unique_ptr<PictureFormat> format = formats_.createFor(path);
        return format && (format->capabilities() & capability);
    };
    if (value == ScreenValue::PictureData || value == ScreenValue::PictureStructure)
        return formatCan(FormatCapability::HasPictureData);
    if (value == ScreenValue::QualityLevel)
        return formatCan(FormatCapability::CanMeetFileSize);
    // Left for Binary, which every path gets, and for values that are no page, which get false.
    return hasPage(value);
}

void InformationPages::showPage(quint64 page, const QString& path)
{
    // Stored before the page is chosen, so reload, handleKey and the header follow it; a value
    // that is no page changes no widget but still rewrites the header.
    page_ = page;
    path_ = path;
    if (page == ScreenValue::PictureData) {
        pictureData_->showPicture(path);
        pages_->setCurrentWidget(pictureData_);
    } else if (page == ScreenValue::PictureStructure) {
        structure_->showStructure(path);
        pages_->setCurrentWidget(structure_);
    } else if (page == ScreenValue::Binary) {
        // Not forced, so showing the same file again does not reread it; reload passes true.
        binary_->showFile(path);
        pages_->setCurrentWidget(binary_);
    } else if (page == ScreenValue::Histogram) {
        histogram_->showPicture(path);
        pages_->setCurrentWidget(histogram_);
    } else if (page == ScreenValue::QualityLevel) {
        qualityLevel_->showPicture(path);
        pages_->setCurrentWidget(qualityLevel_);
    }
    updateHeader();
}

void InformationPages::reload()
{
    // The structure and binary pages are forced to reread the same path; the others reread through
    // their own reload.
    if (page_ == ScreenValue::PictureData)
        pictureData_->reload();
    else if (page_ == ScreenValue::PictureStructure)
        structure_->showStructure(path_, true);
    else if (page_ == ScreenValue::Binary)
        binary_->showFile(path_, true);
    else if (page_ == ScreenValue::Histogram)
        histogram_->reload();
    else if (page_ == ScreenValue::QualityLevel)
        qualityLevel_->reload();
}

bool InformationPages::handleKey(const QKeyEvent& key)
{
    // Only the binary page takes keys, and only those that scrollByKey accepts.
    return page_ == ScreenValue::Binary && binary_->scrollByKey(key);
}

void InformationPages::updateHeader()
{
    title_->setText(formatMessage(text(titleTextOf(page_)), {QFileInfo(path_).fileName()}));
    // The full path, in parentheses, goes on the second header line.
    pathLine_->setFullText(u'(' + path_ + u')');
}

} // namespace glimmora
