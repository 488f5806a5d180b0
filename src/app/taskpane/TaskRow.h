#pragma once

#include <QModelIndex>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace glimmora {

class ActivityIndicator;

// One task's row in the task-list pane: the title in bold, the description word-wrapped below
// it, then a progress bar or an activity indicator (or, once the task failed, why), and the
// Cancel button.
class TaskRow : public QWidget {
    Q_OBJECT

public:
    // Shows the task at this index of a task list; onCancel runs when Cancel is clicked.
    TaskRow(const QModelIndex& task, std::function<void()> onCancel, QWidget* parent = nullptr);

    // Takes the task's description, progress and failure from its index again.
    void showState(const QModelIndex& task);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placement {
        QRect title;
        QRect description;
        QRect progress;
        QRect cancel;
    };

    Placement placeFor(int width) const;
    // As wide as its text plus 16 pixels, as high as its text plus 8.
    QSize cancelSize() const;
    void arrange();
    // The progress bar or the activity indicator, whichever the task shows.
    QWidget* progressWidget() const;

    QLabel* title_;
    QLabel* description_;
    QProgressBar* progressBar_ = nullptr;
    ActivityIndicator* activityIndicator_ = nullptr;
    QLabel* failure_;
    QPushButton* cancel_;
};

} // namespace glimmora
