/*
 * Runs a picture transfer task in a modal window: the task starts when the window is first shown,
 * each step signal advances the bar by one and may replace the status, and the task's end accepts
 * the window. Previews come from a worker the window owns, which the task holds only while the
 * preview box is checked. Cancel only asks the task to stop; the destructor waits for the task and
 * then the worker before it stores the preview setting.
 */
#include "ProgressDialog.h"

#include "batch/PictureTransferTask.h"
#include "batch/TransferTexts.h"
#include "core/SettingsStore.h"
#include "imaging/thumbnails/PreviewWorker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimmora {
namespace {

const QString previewKey = QStringLiteral("CopyMovePreview");
const QSize previewBox(96, 92);

} // namespace

ProgressDialog::ProgressDialog(PictureTransferTask& task, SettingsStore& settings, const FormatRegistry& formats,
                               QWidget* parent)
    : QDialog(parent),
      task_(task),
      settings_(settings),
      previews_(std::make_unique<PreviewWorker>(formats, previewBox)),
      preview_(new QLabel(this)),
      status_(new QLabel(this)),
      previewShown_(new QCheckBox(QStringLiteral("Display preview"), this)),
      progress_(new QProgressBar(this)),
      cancelling_(new QLabel(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(task.title());
    preview_->setFixedSize(previewBox);
    preview_->setAlignment(Qt::AlignCenter);
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setMinimumWidth(360);
    // The range counts pictures, and each step signal adds one to the value.
    progress_->setRange(0, int(task.pictures().size()));
    progress_->setValue(0);
    progress_->setTextVisible(false);
    cancelling_->setTextFormat(Qt::PlainText);

    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(preview_, 0, Qt::AlignTop);
    statusRow->addWidget(status_, 1);
    auto* cancelRow = new QHBoxLayout;
    cancelRow->addWidget(cancelling_, 1);
    cancelRow->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(statusRow, 1);
    layout->addWidget(previewShown_);
    layout->addWidget(progress_);
    layout->addLayout(cancelRow);

    connect(cancel_, &QPushButton::clicked, this, &ProgressDialog::reject);
    connect(previewShown_, &QCheckBox::toggled, this, &ProgressDialog::setPreviewShown);
    // The step's number is ignored; the bar counts signals instead.
    connect(&task_, &BackgroundTask::stepDone, this, [this](int, const QString& status) { stepDone(status); });
    connect(previews_.get(), &PreviewWorker::ready, this, [this](const QString&, const QImage& picture) {
        showPreview(picture);
    });
    // Apart from reject after the task has finished, this accept is the only way the window
    // closes.
    connect(&task_, &BackgroundTask::ended, this, &QDialog::accept);

    // setChecked emits toggled only when the state changes, so setPreviewShown is called directly
    // to hand the worker to the task in either case.
    previewShown_->setChecked(settings.getBool(previewKey, true));
    setPreviewShown(previewShown_->isChecked());
}

ProgressDialog::~ProgressDialog()
{
    // The task's thread stops first, so it no longer hands pictures to the worker, and only then
    // is the worker taken from it.
    task_.stopAndWait();
    task_.setPreview(nullptr);
    // No picture arrives while the window is taken apart.
    previews_->stopAndWait();
    settings_.setBool(previewKey, previewShown_->isChecked(), true);
}

void ProgressDialog::run(PictureTransferTask& task, SettingsStore& settings, const FormatRegistry& formats,
                         QWidget* parent)
{
    ProgressDialog dialog(task, settings, formats, parent);
    // exec returns once the task's end has accepted the window; the destructor then waits for the
    // threads.
    dialog.exec();
}

void ProgressDialog::reject()
{
    // Once the task has finished, closing is an ordinary reject; before that, reject only requests
    // cancellation and disables Cancel, and the window stays until the task ends.
    if (task_.hasFinished()) {
        QDialog::reject();
        return;
    }
    task_.requestCancel();
    cancel_->setEnabled(false);
    cancelling_->setText(cancellingText(task_.mode()));
}

void ProgressDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Starting after the base class has shown the window keeps the task from running before there
    // is a window to show its progress.
    task_.start();
}

void ProgressDialog::stepDone(const QString& status)
{
    // An empty status keeps the previous text while the bar still advances.
    if (!status.isEmpty())
        status_->setText(status);
    progress_->setValue(progress_->value() + 1);
}

void ProgressDialog::showPreview(const QImage& picture)
{
    // A picture decoded before the preview was switched off may still come.
    if (previewShown_->isChecked())
        preview_->setPixmap(QPixmap::fromImage(picture));
}

void ProgressDialog::setPreviewShown(bool shown)
{
    // Without the preview the status text takes its place.
    preview_->setVisible(shown);
    // A null worker tells the task to stop asking for previews.
    task_.setPreview(shown ? previews_.get() : nullptr);
    if (!shown)
        preview_->clear();
}

} // namespace glimmora
