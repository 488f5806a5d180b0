#include "FolderAnnotationDelegate.h"

#include "FolderTreeModel.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace glimmora {
namespace {

// Between the item's text and its annotation.
constexpr int gap = 6;

QString annotationOf(const QModelIndex& index) { return index.data(FolderTreeModel::AnnotationRole).toString(); }

// The annotation is always in the normal font, also beside a bold title.
QFont annotationFont(const QStyleOptionViewItem& option)
{
    QFont font = option.font;
    font.setBold(false);
    return font;
}

} // namespace

void FolderAnnotationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const QString annotation = annotationOf(index);
    if (annotation.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    // Where both do not fit, the name gives way to the annotation down to half the room, but a
    // name as short as a year stays whole; what is cut of either ends in an ellipsis rather than
    // at the edge.
    const QFontMetrics nameMetrics(item.font);
    const QFontMetrics annotationMetrics(annotationFont(option));
    const int room = std::max(0, option.rect.right() - textArea.left() - gap);
    const int annotationWidth = annotationMetrics.horizontalAdvance(annotation);
    const int nameKept = std::max(room / 2, nameMetrics.horizontalAdvance(QStringLiteral("0000")));
    const int nameRoom = std::max(room - annotationWidth, std::min(nameMetrics.horizontalAdvance(item.text), nameKept));
    item.text = nameMetrics.elidedText(item.text, Qt::ElideRight, nameRoom);
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QRect annotationArea = textArea;
    annotationArea.setLeft(textArea.left() + nameMetrics.horizontalAdvance(item.text) + gap);
    annotationArea.setRight(option.rect.right());
    const QString shownAnnotation = annotationMetrics.elidedText(annotation, Qt::ElideRight, annotationArea.width());
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(annotationFont(option));
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                             : option.palette.color(QPalette::Disabled, QPalette::Text));
    painter->drawText(annotationArea, Qt::AlignLeft | Qt::AlignVCenter, shownAnnotation);
    painter->restore();
}

QSize FolderAnnotationDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString annotation = annotationOf(index);
    if (!annotation.isEmpty())
        size.rwidth() += gap + QFontMetrics(annotationFont(option)).horizontalAdvance(annotation);
    return size;
}

} // namespace glimmora
