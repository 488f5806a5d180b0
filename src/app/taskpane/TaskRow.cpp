/*
 * Shows one task as a hand-laid row: the constructor builds the labels, one progress widget chosen
 * from the task's activity flag, and the Cancel button, then showState reads the description,
 * progress and failure from the model index. All geometry comes from placeFor, which works from a
 * width alone. arrange applies it to the children, and heightForWidth and sizeHint use it too, so
 * the size the layout asks for matches what is placed. The failure label takes the progress
 * rectangle and replaces the progress widget whenever the task has a failure text.
 */
#include "TaskRow.h"

#include "app/shared/ActivityIndicator.h"

#include "core/StringTable.h"
#include "core/TaskList.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace glimmora {

namespace {

constexpr int gapAboveProgress = 2;
constexpr int progressBarHeight = 12;
constexpr int activityIndicatorHeight = 8;
// From the top of the progress bar (or indicator) to the top of the Cancel button.
constexpr int cancelOffsetBelowProgress = 15;
// Keeps the Cancel button clear of a failure text taller than a bar.
constexpr int gapAboveCancel = 3;
constexpr int cancelTextMarginWidth = 16;
constexpr int cancelTextMarginHeight = 8;

constexpr int cancelTextNumber = 32819;
constexpr int cancelToolTipNumber = 40363;

// Descriptions and failures are paths and messages: no markup, no mnemonics.
QLabel* wrappedPlainLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

TaskRow::TaskRow(const QModelIndex& task, std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), description_(wrappedPlainLabel(this)), failure_(wrappedPlainLabel(this)),
      cancel_(new QPushButton(text(cancelTextNumber), this))
{
    title_->setTextFormat(Qt::PlainText);
    title_->setText(task.data(TaskList::TitleRole).toString());
    QFont boldFont = font();
    boldFont.setBold(true);
    title_->setFont(boldFont);

    // Decided once: exactly one of progressBar_ and activityIndicator_ is created, and later code
    // tells them apart by which pointer is non-null.
    if (task.data(TaskList::ShowsActivityRole).toBool()) {
        activityIndicator_ = new ActivityIndicator(this);
    } else {
        progressBar_ = new QProgressBar(this);
        progressBar_->setTextVisible(false);
        progressBar_->setMinimum(0);
    }
    failure_->hide();

    cancel_->setToolTip(text(cancelToolTipNumber));
    // With this row as the context object, the connection ends with the row, so onCancel is not
    // called after the row is destroyed.
    connect(cancel_, &QPushButton::clicked, this, std::move(onCancel));

    showState(task);
}

void TaskRow::showState(const QModelIndex& task)
{
    const QString description = task.data(TaskList::DescriptionRole).toString();
    description_->setText(description);
    description_->setVisible(!description.isEmpty());

    const int progress = task.data(TaskList::ProgressRole).toInt();
    if (progressBar_) {
        progressBar_->setMaximum(task.data(TaskList::TotalRole).toInt());
        progressBar_->setValue(progress);
    } else {
        activityIndicator_->setStep(progress);
    }

    const QString failure = task.data(TaskList::FailureRole).toString();
    failure_->setText(failure);
    failure_->setVisible(!failure.isEmpty());
    // The failure text and the progress widget share one rectangle, so only one of them is shown.
    progressWidget()->setVisible(failure.isEmpty());

    arrange();
    // Lets the parent layout ask heightForWidth again after the texts changed.
    updateGeometry();
}

int TaskRow::heightForWidth(int width) const
{
    return placeFor(width).cancel.bottom() + 1;
}

QSize TaskRow::sizeHint() const
{
    // The wrapped labels are left out of the width because they wrap to whatever width they get.
    const int width = std::max(title_->sizeHint().width(), cancelSize().width());
    return {width, heightForWidth(width)};
}

void TaskRow::resizeEvent(QResizeEvent*)
{
    arrange();
}

void TaskRow::arrange()
{
    const Placement placement = placeFor(width());
    title_->setGeometry(placement.title);
    description_->setGeometry(placement.description);
    progressWidget()->setGeometry(placement.progress);
    failure_->setGeometry(placement.progress);
    cancel_->setGeometry(placement.cancel);
}

TaskRow::Placement TaskRow::placeFor(int width) const
{
    Placement placement;
    placement.title = QRect(0, 0, width, title_->fontMetrics().height());

    // isHidden is used rather than isVisible because it reflects showState's own setVisible calls
    // even before the row is on screen.
    const int descriptionHeight = description_->isHidden() ? 0 : description_->heightForWidth(width);
    placement.description = QRect(0, placement.title.bottom() + 1, width, descriptionHeight);

    int progressHeight = activityIndicator_ ? activityIndicatorHeight : progressBarHeight;
    if (!failure_->isHidden())
        progressHeight = failure_->heightForWidth(width);
    placement.progress = QRect(0, placement.description.bottom() + 1 + gapAboveProgress, width, progressHeight);

    // Example with a 16-pixel title and no description: the description rectangle starts at 16
    // with height 0, so its bottom is 15 and the progress top is 15 + 1 + 2 = 18. Cancel then sits
    // at 18 + max(15, 12 + 3) = 33. A 40-pixel failure text moves it to 18 + max(15, 43) = 61.
    const int cancelTop = placement.progress.top() + std::max(cancelOffsetBelowProgress, progressHeight + gapAboveCancel);
    placement.cancel = QRect(QPoint(0, cancelTop), cancelSize());
    return placement;
}

QSize TaskRow::cancelSize() const
{
    const QFontMetrics metrics = cancel_->fontMetrics();
    return {metrics.horizontalAdvance(cancel_->text()) + cancelTextMarginWidth, metrics.height() + cancelTextMarginHeight};
}

QWidget* TaskRow::progressWidget() const
{
    return progressBar_ ? static_cast<QWidget*>(progressBar_) : activityIndicator_;
}

} // namespace glimmora
