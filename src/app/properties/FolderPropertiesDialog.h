#pragma once

#include "catalogue/FolderStatistics.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

class QGridLayout;
class QLabel;

namespace glimmora {

class ActivityIndicator;
class PromptService;

// The properties of a folder: the size and free space of its drive, and the pictures, other
// files and subfolders of the folder tree, counted in the background while the dialog is open.
// Closing the dialog stops the count and waits for it.
class FolderPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    FolderPropertiesDialog(const QString& folder, const PictureExtensions& extensions, PromptService& prompts,
                           QWidget* parent = nullptr);

    // What the dialog shows now.
    const FolderPropertiesTexts& shownTexts() const { return shown_; }
    bool isWalking() const;

    // Puts the properties on the clipboard as text and says so.
    void copyToClipboard();

    void done(int result) override;

signals:
    // The count is complete and shown.
    void walkEnded();

private:
    void addValueRow(QGridLayout& grid, int row, int column, QStringView label, QString FolderPropertiesTexts::*value);
    QLayout* createDriveArea();
    QLayout* createStatisticArea();
    void showCounters();
    void endWalk();
    void stopBusyIndicator();

    const DriveFigures drive_;
    const QString folder_;
    PromptService& prompts_;
    FolderPropertiesTexts shown_;
    // Each value label with the text it shows.
    std::vector<std::pair<QLabel*, QString FolderPropertiesTexts::*>> valueLabels_;
    ActivityIndicator* busyIndicator_ = nullptr;
    QTimer busyTimer_;
    // Last, so that it is stopped before anything it reports to goes.
    std::unique_ptr<FolderStatisticsWorker> worker_;
    // Until the count has reported its end (or the dialog closed).
    bool walking_ = true;
};

} // namespace glimmora
