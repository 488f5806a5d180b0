/*
 * Builds the general settings page: a bold, enlarged title, a wrapped introduction and a list of
 * setting items. The items view is re-read each time the page is activated, and its settingStored
 * signal is passed on as the page's own.
 */
#include "GeneralSettingsPage.h"

#include "GeneralSettingItems.h"
#include "SettingItemsView.h"

#include "core/StringTable.h"

#include <QLabel>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int titleText = 32802;
constexpr int introductionText = 33429;
// The title stands out by this many points.
constexpr int titleGrowth = 4;

} // namespace

GeneralSettingsPage::GeneralSettingsPage(SettingsStore& settings, PromptService& prompts, QWidget* parent)
    : ContentScreen(parent), items_(new SettingItemsView(settings, prompts, generalSettingItems()))
{
    // The title and introduction come from the string table by these identifiers.
    auto* title = new QLabel(text(titleText));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() + titleGrowth);
    title->setFont(titleFont);

    auto* introduction = new QLabel(text(introductionText));
    introduction->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(introduction);
    // Half a line of the introduction's font separates the text from the items.
    layout->addSpacing(introduction->fontMetrics().lineSpacing() / 2);
    // Stretch 1 gives the items all the height left over.
    layout->addWidget(items_, 1);

    connect(items_, &SettingItemsView::settingStored, this, &GeneralSettingsPage::settingStored);
}

// Reloading shows the values as stored now, including changes made elsewhere since the page was
// built.
void GeneralSettingsPage::activate(quint64 /*value*/) { items_->reload(); }

} // namespace glimmora
