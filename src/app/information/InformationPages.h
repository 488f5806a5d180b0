#pragma once

#include "PictureDataPage.h"

#include <QWidget>

class QKeyEvent;
class QLabel;
class QStackedWidget;

namespace glimmora {

class BinaryPage;
class MiddleElidedLabel;
class SettingsStore;
class StructurePage;

// The information pages of the current picture: a header that names the page and the
// picture, and below it the page, a little in from the sides.
class InformationPages : public QWidget {
public:
    // The pages read their options and colours from the settings once, when they are made.
    // Their menus ask and tell through prompts; removeData removes a picture's data after asking.
    InformationPages(SettingsStore& settings, PromptService& prompts, PictureDataPage::RemoveData removeData,
                     QWidget* parent = nullptr);

    // Whether the page of the screen value is built.
    static bool hasPage(quint64 value);

    // Shows the page of the screen value, one of the information pages, for the picture.
    void showPage(quint64 page, const QString& path);
    // Reads the picture shown again.
    void reload();
    // The keys the page shown uses itself; false for the others.
    bool handleKey(const QKeyEvent& key);
    const QString& path() const { return path_; }

    PictureDataPage& pictureData() { return *pictureData_; }
    StructurePage& structure() { return *structure_; }
    BinaryPage& binary() { return *binary_; }

private:
    void updateHeader();

    quint64 page_ = 0;
    QString path_;
    QLabel* title_;
    MiddleElidedLabel* pathLine_;
    QStackedWidget* pages_;
    PictureDataPage* pictureData_;
    StructurePage* structure_;
    BinaryPage* binary_;
    QLabel* notBuilt_;
};

} // namespace glimmora
