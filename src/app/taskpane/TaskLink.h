#pragma once

#include <QAbstractButton>
#include <QIcon>

class QAction;

namespace glimmora {

// A link of the task pane: a glyph, when there is one, and a text that wraps to the pane's width
// and is underlined under the pointer. A click triggers the action, as its menu item does, and
// the link is enabled as the action is. It never takes the focus from the views.
class TaskLink : public QAbstractButton {
    Q_OBJECT

public:
    TaskLink(QAction* action, const QString& text, const QIcon& icon, QWidget* parent = nullptr);

    QAction* action() const { return action_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea(int width) const;

    QAction* action_;
};

} // namespace glimmora
