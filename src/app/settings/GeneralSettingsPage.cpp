/*
 * Builds the general settings page as a heading over a SettingItemsView of generalSettingItems()
 * that takes all spare height, and passes the view's settingStored signal on.
 */
#include "GeneralSettingsPage.h"

#include "GeneralSettingItems.h"
#include "PageHeading.h"
#include "SettingItemsView.h"

#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int titleText = 32802;
constexpr int introductionText = 33429;

} // namespace

GeneralSettingsPage::GeneralSettingsPage(SettingsStore& settings, PromptService& prompts, QWidget* parent)
    : ContentScreen(parent), items_(new SettingItemsView(settings, prompts, generalSettingItems()))
{
    auto* layout = new QVBoxLayout(this);
    addPageHeading(*layout, titleText, introductionText);
    layout->addWidget(items_, 1);

    connect(items_, &SettingItemsView::settingStored, this, &GeneralSettingsPage::settingStored);
}

// Each activation rereads every option from the store, and the value passed in is not used.
void GeneralSettingsPage::activate(quint64 /*value*/) { items_->reload(); }

} // namespace glimmora
