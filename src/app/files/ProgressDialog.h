#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace glimmora {

class FormatRegistry;
class PictureTransferTask;
class PreviewWorker;
class SettingsStore;

// The copy and move window: runs the task on its thread while it shows the pictures that arrive
// (as many as the preview worker decodes in time), the status and the progress, and closes when
// the task has ended. Cancel stops the run before the next picture. The task's questions appear
// over the window while it waits for them.
class ProgressDialog : public QDialog {
    Q_OBJECT

public:
    // The task must not have started; the window starts it when it is first shown.
    ProgressDialog(PictureTransferTask& task, SettingsStore& settings, const FormatRegistry& formats,
                   QWidget* parent = nullptr);
    // Stores whether the preview is shown (CopyMovePreview), once the task's thread has ended.
    ~ProgressDialog() override;

    // Shows the window until the task has ended.
    static void run(PictureTransferTask& task, SettingsStore& settings, const FormatRegistry& formats,
                    QWidget* parent);

    // Cancel, Escape and the window's close button stop the run; the window closes when the
    // task has ended.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void stepDone(const QString& status);
    void showPreview(const QImage& picture);
    void setPreviewShown(bool shown);

    PictureTransferTask& task_;
    SettingsStore& settings_;
    const std::unique_ptr<PreviewWorker> previews_;
    QLabel* preview_;
    QLabel* status_;
    QCheckBox* previewShown_;
    QProgressBar* progress_;
    QLabel* cancelling_;
    QPushButton* cancel_;
};

} // namespace glimmora
