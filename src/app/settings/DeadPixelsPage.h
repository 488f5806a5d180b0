#pragma once

#include "views/ContentScreen.h"

#include "imaging/pixels/DeadPixels.h"

#include <QList>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QPoint;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace glimmora {

class FormatRegistry;
class PromptService;
class SettingsStore;

// The list of the camera's dead pixels (screen value 1024): whether pictures are repaired with
// it, its entries in a table whose cells are edited in place, a menu to add, remove and copy
// entries, and the import of the dead pixels of a picture taken with the lens cap on. Every
// change is stored at once.
class DeadPixelsPage : public ContentScreen {
public:
    // selectedPictures names the pictures the user has selected in the current list;
    // refreshViews draws the views again when the pictures are repaired differently.
    DeadPixelsPage(SettingsStore& settings, PromptService& prompts, const FormatRegistry& formats,
                   std::function<QStringList()> selectedPictures, std::function<void()> refreshViews,
                   QWidget* parent = nullptr);

    // Shows the list as the store holds it now.
    void activate(quint64 value) override;

    QCheckBox& useListBox() { return *useListBox_; }
    QTableWidget& table() { return *table_; }
    QPushButton& importButton() { return *importButton_; }
    const QList<DeadPixel>& deadPixels() const { return deadPixels_; }

    // The commands of the table's menu, for the rows the user chose.
    void addDeadPixel();
    void removeChosenDeadPixels();
    void removeAllDeadPixels();
    void copyChosenDeadPixels() const;
    // Adds the dead pixels of the one selected picture.
    void importFromDarkFrame();

private:
    QTableWidget* createTable();
    void showRowMenu(const QPoint& position);
    void fillTable();
    // A cell was edited: the entry takes its new values unless they no longer make a valid entry
    // or repeat another one, when the cell shows the old value again.
    void cellEdited(QTableWidgetItem* item);
    // The rows chosen in the table, in order; none when nothing is chosen.
    QList<int> chosenRows() const;
    // The size of the one selected picture, or nothing.
    std::optional<QSize> selectedPictureSize() const;
    void storeList();
    void storeUse(bool used);

    SettingsStore& settings_;
    PromptService& prompts_;
    const FormatRegistry& formats_;
    std::function<QStringList()> selectedPictures_;
    std::function<void()> refreshViews_;
    QList<DeadPixel> deadPixels_;
    QCheckBox* useListBox_;
    QTableWidget* table_;
    QPushButton* importButton_;
};

} // namespace glimmora
