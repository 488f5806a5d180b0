#pragma once

#include <QSplitter>

class QStackedWidget;

namespace glimmora {

class FolderTreeView;
class TaskPane;

// The left-hand part of the window: the folder tree above, and below it the task pane, or in its
// place the task panel a command shows.
class SelectionView : public QSplitter {
public:
    // The view takes the tree and the pane.
    SelectionView(FolderTreeView* folderTree, TaskPane* taskPane, QWidget* parent = nullptr);

    // Shows the panel in place of the task pane; the view takes the panel.
    void showPanel(QWidget* panel);
    // Back to the task pane; false when no panel was shown.
    bool closePanel();

    // The tree's share of the height, in ten-thousandths, as the display state keeps it.
    int split() const;
    void setSplit(int tenThousandths);

private:
    QStackedWidget* lower_ = nullptr;
    TaskPane* taskPane_ = nullptr;
    QWidget* panel_ = nullptr;
};

} // namespace glimmora
