#pragma once

#include "PictureDataPage.h"

#include <QWidget>

class QKeyEvent;
class QLabel;
class QStackedWidget;

namespace glimmora {

class BinaryPage;
class FormatRegistry;
class HistogramPage;
class MiddleElidedLabel;
class QualityLevelPage;
class SettingsStore;
class StructurePage;

// The information pages of the current picture: a header that names the page and the
// picture, and below it the page, a little in from the sides.
class InformationPages : public QWidget {
public:
    // The pages read their options and colours from the settings once, when they are made.
    // Their menus ask and tell through prompts; removeData removes a picture's data after asking.
    // The pages that decode the picture read it through the formats, which must outlive them.
    InformationPages(SettingsStore& settings, PromptService& prompts, PictureDataPage::RemoveData removeData,
                     const FormatRegistry& formats, QWidget* parent = nullptr);

    // Whether the screen value is one of these pages.
    static bool hasPage(quint64 value);
    // Whether the page of the screen value is offered for the picture: the picture data and the
    // structure for the formats that have such data, the histogram for every picture but video
    // and sound files, the quality level for the formats that search a quality for a file size.
    bool offersPage(quint64 value, const QString& path) const;

    // Shows the page of the screen value, one of the information pages, for the picture.
    void showPage(quint64 page, const QString& path);
    // Reads the picture shown again.
    void reload();
    // The keys the page shown uses itself; false for the others.
    bool handleKey(const QKeyEvent& key);
    const QString& path() const { return path_; }

    PictureDataPage& pictureData() { return *pictureData_; }
    HistogramPage& histogram() { return *histogram_; }
    QualityLevelPage& qualityLevel() { return *qualityLevel_; }
    StructurePage& structure() { return *structure_; }
    BinaryPage& binary() { return *binary_; }

private:
    void updateHeader();

    const FormatRegistry& formats_;
    quint64 page_ = 0;
    QString path_;
    QLabel* title_;
    MiddleElidedLabel* pathLine_;
    QStackedWidget* pages_;
    PictureDataPage* pictureData_;
    StructurePage* structure_;
    BinaryPage* binary_;
    HistogramPage* histogram_;
    QualityLevelPage* qualityLevel_;
};

} // namespace glimmora
