#pragma once

#include "views/ContentScreen.h"

namespace glimmora {

class PromptService;
class SettingItemsView;
class SettingsStore;

// The settings page of the most common options (screen value 512): display, colours,
// rotate/mirror, picture modification and the advanced options.
class GeneralSettingsPage : public ContentScreen {
    Q_OBJECT

public:
    GeneralSettingsPage(SettingsStore& settings, PromptService& prompts, QWidget* parent = nullptr);

    // Shows the values the store holds now: they may have changed since the page was last shown.
    void activate(quint64 value) override;

    SettingItemsView& items() { return *items_; }

signals:
    // The page stored the option of this key.
    void settingStored(const QString& key);

private:
    SettingItemsView* items_;
};

} // namespace glimmora
