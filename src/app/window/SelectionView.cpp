/*
 * Stacks the folder tree above a lower area that shows either the task pane or one command panel
 * at a time. It also converts the splitter's pixel sizes to and from a share of the height in
 * ten-thousandths.
 */
#include "SelectionView.h"

#include "app/taskpane/TaskPane.h"

#include "views/FolderTreeView.h"

#include <QStackedWidget>

#include <algorithm>

namespace glimmora {
namespace {

constexpr int splitScale = 10000;

} // namespace

SelectionView::SelectionView(FolderTreeView* folderTree, TaskPane* taskPane, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), taskPane_(taskPane)
{
    setObjectName(QStringLiteral("selectionView"));
    setMinimumWidth(100);
    setChildrenCollapsible(false);
    addWidget(folderTree);
    lower_ = new QStackedWidget(this);
    lower_->addWidget(taskPane);
    addWidget(lower_);
}

void SelectionView::showPanel(QWidget* panel)
{
    panel_ = panel;
    lower_->addWidget(panel);
    lower_->setCurrentWidget(panel);
}

bool SelectionView::closePanel()
{
    if (!panel_)
        return false;
    lower_->setCurrentWidget(taskPane_);
    panel_->deleteLater();
    panel_ = nullptr;
    return true;
}

int SelectionView::split() const
{
    const QList<int> parts = sizes();
    const int height = parts[0] + parts[1];
    // The product is taken in qint64 so it cannot overflow int. For example, sizes 300 and 100
    // give 300 * 10000 / 400 = 7500. A zero total height gives -1.
    return height > 0 ? int(qint64(parts[0]) * splitScale / height) : -1;
}

void SelectionView::setSplit(int tenThousandths)
{
    // The handle's width is taken off first. The lower part is given at least 1 pixel, so setSizes
    // never receives zero for it.
    const int height = this->height() - handleWidth();
    const int treeHeight = int(qint64(height) * tenThousandths / splitScale);
    setSizes({treeHeight, std::max(height - treeHeight, 1)});
}

} // namespace glimmora
