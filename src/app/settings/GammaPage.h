#pragma once

#include "views/ContentScreen.h"

#include <functional>

class QPushButton;

namespace glimmora {

class GammaGroup;
class SettingsStore;

// The gamma of the monitor and of the printer (screen value 4096). A value the user changes is
// stored at once; a new monitor gamma redraws the views.
class GammaPage : public ContentScreen {
public:
    // refreshViews draws the views again with the new gamma; showTestPattern opens the gamma
    // test pattern.
    GammaPage(SettingsStore& settings, std::function<void()> refreshViews, std::function<void()> showTestPattern,
              QWidget* parent = nullptr);

    // Shows the values the store holds now.
    void activate(quint64 value) override;

    GammaGroup& monitor() { return *monitor_; }
    GammaGroup& printer() { return *printer_; }
    QPushButton& testPatternButton() { return *testPatternButton_; }

private:
    SettingsStore& settings_;
    std::function<void()> refreshViews_;
    GammaGroup* monitor_;
    GammaGroup* printer_;
    QPushButton* testPatternButton_;
};

} // namespace glimmora
