#pragma once

#include "SettingItem.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <vector>

class QGridLayout;
class QLabel;

namespace glimmora {

class PromptService;
class SettingsStore;

// The options of a settings page under their group titles, one editor per option, and below
// them a box with the help of the option that has the focus. A value the user changes is stored
// at once; settingStored then names its key, so that those who keep copies can read it again.
class SettingItemsView : public QWidget {
    Q_OBJECT

public:
    // prompts asks the questions of items that want one before they are switched off.
    SettingItemsView(SettingsStore& settings, PromptService& prompts, QList<SettingItem> items,
                     QWidget* parent = nullptr);
    ~SettingItemsView() override;

    // Shows every option's value as the store holds it now.
    void reload();

    // The help text the help box shows.
    QString shownHelp() const;

signals:
    void settingStored(const QString& key);

private:
    struct Row;

    QWidget* createItemList();
    void addGroupTitle(QGridLayout& grid, int& gridRow, int title);
    void addItem(QGridLayout& grid, int& gridRow, Row& row);
    // The user chose value for the row's option.
    void commit(Row& row, const SettingValue& value);
    void showValue(Row& row, const SettingValue& value);
    void showHelpOf(const QWidget* focused);

    SettingsStore& settings_;
    PromptService& prompts_;
    std::vector<std::unique_ptr<Row>> rows_;
    // The editor of each option, with the help text shown while it has the focus.
    QHash<const QWidget*, int> helpOf_;
    QLabel* help_ = nullptr;
};

} // namespace glimmora
