#pragma once

#include <QList>
#include <QWidget>

#include <vector>

namespace glimmora {

class TaskList;
class TaskRow;

// The "Tasks to be done" section of the task pane: one row per running (or failed) task, from
// the top, as wide as the pane, with a line between two rows. It follows the task list as rows
// come, change and go; a row's Cancel button cancels its task or dismisses its failure.
class TaskListPane : public QWidget {
    Q_OBJECT

public:
    explicit TaskListPane(TaskList& tasks, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // As high as the rows need at the pane's width.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void insertRows(int first, int last);
    void removeRows(int first, int last);
    void refreshRows(int first, int last);
    void rowsChanged();
    void arrangeRows();
    std::vector<QRect> rowGeometries(int width) const;

    TaskList& tasks_;
    QList<TaskRow*> rows_;
};

} // namespace glimmora
