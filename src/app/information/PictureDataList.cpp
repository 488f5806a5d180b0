#include "PictureDataList.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace glimmora {
namespace {

// The section titles are written larger than the rows, in the same face.
constexpr int titlePixelSize = 18;
constexpr QPoint titleOffset(4, 3);
// The gap between a title and the line that runs on from it to the band's end.
constexpr int titleLineGap = 10;
// Room above and below the text of a row.
constexpr int rowPadding = 4;

// Paints the first cell of a title band, which spans the band's two rows and both columns;
// every other cell as the model colours it.
class SectionTitleDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant title = index.data(PictureDataModel::SectionTitleRole);
        if (title.isNull()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QRect band = option.rect;
        painter->save();
        painter->fillRect(band, Qt::white);
        QFont font = option.font;
        font.setPixelSize(titlePixelSize);
        font.setWeight(QFont::Normal);
        painter->setFont(font);
        painter->setPen(Qt::black);
        const QFontMetrics metrics(font);
        const QString text = title.toString();
        const QRect textArea(band.topLeft() + titleOffset, QSize(metrics.horizontalAdvance(text), metrics.height()));
        painter->drawText(textArea, Qt::AlignLeft | Qt::AlignTop, text);
        const int lineHeight = (band.top() + band.bottom()) / 2 - 1;
        painter->drawLine(textArea.right() + titleLineGap, lineHeight, band.right(), lineHeight);
        painter->restore();
    }
};

} // namespace

PictureDataList::PictureDataList(QWidget* parent) : QTableView(parent)
{
    setModel(&rows_);
    setItemDelegate(new SectionTitleDelegate(this));
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + rowPadding);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
}

void PictureDataList::setSections(const QList<PictureDataSection>& sections)
{
    clearSpans();
    rows_.setSections(sections);
    for (const int first : rows_.titleBandRows())
        setSpan(first, 0, PictureDataModel::titleRows, rows_.columnCount());
    scrollToTop();
}

} // namespace glimmora
