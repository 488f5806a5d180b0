#pragma once

#include "catalogue/FormatRegistry.h"
#include "core/PromptService.h"
#include "core/SettingsStore.h"

#include <QString>

#include <functional>

class QWidget;

namespace glimmora {

// "Format settings...": shows the property dialog of one registered format and keeps what the
// user chose in the format's "<name>_property" setting. The built-in formats' dialogs live here,
// plug-in formats bring their own.
class FormatSettings {
public:
    // refreshViews is called when a format says its new properties change what the views show.
    FormatSettings(const FormatRegistry& formats, SettingsStore& settings, PromptService& prompts,
                   std::function<void()> refreshViews);

    // Runs the property handling of the format registered for the extension (".jpg"). A request
    // that arrives while one runs is ignored. Returns whether it ran.
    bool run(const QString& extension, QWidget* parent);
    bool isRunning() const { return running_; }

private:
    // Returns whether the views must be refreshed.
    bool runPropertyDialog(PictureFormat& format, const FormatEntry& entry, QWidget* parent);

    const FormatRegistry& formats_;
    SettingsStore& settings_;
    PromptService& prompts_;
    std::function<void()> refreshViews_;
    bool running_ = false;
};

} // namespace glimmora
