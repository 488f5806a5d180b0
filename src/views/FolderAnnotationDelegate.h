#pragma once

#include <QStyledItemDelegate>

namespace glimmora {

// Draws a tree item as usual and its annotation (FolderTreeModel::AnnotationRole) after its
// text in grey; the item is as wide as both, so that the widest annotation sets the tree's
// horizontal extent.
class FolderAnnotationDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace glimmora
