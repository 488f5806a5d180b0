#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace glimmora {

// Paints one item of the overview grid: the tile (the thumbnail centred on the tile background,
// the blank tile while it waits, the placeholder when none could be made, the loudspeaker of its
// sound), the double frame around it, the file name under it and, with markers in use, the check
// box on the tile's bottom left corner.
class OverviewTileDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setShowsCheckBoxes(bool shows) { showsCheckBoxes_ = shows; }
    void setShowsAudio(bool shows) { showsAudio_ = shows; }
    void setTextColour(const QColor& colour) { textColour_ = colour; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintTile(QPainter& painter, const QRect& cell, const QModelIndex& index) const;
    void paintFrames(QPainter& painter, const QRect& cell) const;
    void paintLabel(QPainter& painter, const QStyleOptionViewItem& option, const QString& name) const;
    void paintCheckBox(QPainter& painter, const QRect& cell, bool checked) const;

    bool showsCheckBoxes_ = true;
    bool showsAudio_ = true;
    QColor textColour_ = Qt::black;
};

// The file name in at most two lines of the width, broken between words where it can, the
// second line ending in an ellipsis when the name is longer.
QStringList labelLines(const QString& name, const QFont& font, int width);

} // namespace glimmora
