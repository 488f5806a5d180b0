#pragma once

#include <QStyledItemDelegate>

namespace glimmora {

// Draws a tree item as usual and its annotation (FolderTreeModel::AnnotationRole) after its
// text in grey. Its size hint is as wide as both; where the item is narrower, the name gives way
// to the annotation down to half the room, and what is cut ends in an ellipsis.
class FolderAnnotationDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace glimmora
