#pragma once

#include "FormatSettings.h"
#include "views/ContentScreen.h"

#include "catalogue/FormatRegistry.h"
#include "core/PromptService.h"
#include "core/SettingsStore.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;

namespace glimmora {

// The four column texts of a format's row: extension, registration, read/write, description.
QStringList formatRowTexts(const FormatEntry& entry);

// "Available picture formats": every registered extension, the built-in ones first, and the
// choice whether multimedia files count as pictures. A right click on a row (or a double click)
// opens the format's settings.
class FormatsPage : public ContentScreen {
public:
    // refreshViews is called when a format's new settings change what the views show.
    FormatsPage(const FormatRegistry& formats, SettingsStore& settings, PromptService& prompts,
                std::function<void()> refreshViews, QWidget* parent = nullptr);

    void activate(quint64 value) override;

private:
    QCheckBox* createMultimediaBox();
    QTreeWidget* createFormatList(const FormatRegistry& formats);
    void storeMultimediaChoice(bool shown);
    void showRowMenu(const QPoint& position);
    void openFormatSettings(const QTreeWidgetItem* item);

    SettingsStore& settings_;
    PromptService& prompts_;
    FormatSettings formatSettings_;
    QCheckBox* multimediaBox_;
    QTreeWidget* formatList_;
};

} // namespace glimmora
