#include "PictureDataList.h"

#include "app/shared/OrientationGlyph.h"

#include "views/SettingColour.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>

namespace glimmora {
namespace {

// The section titles are written larger than the rows, in the same face.
constexpr int titlePixelSize = 18;
constexpr QPoint titleOffset(4, 3);
// The gap between a title and the line that runs on from it to the band's end.
constexpr int titleLineGap = 10;
// Room above and below the text of a row.
constexpr int rowPadding = 4;

// The drawings beside a row, colours as 0x00BBGGRR: the orientation's value in the look's accent
// colour, the other values in grey; the pattern's cells on a grey square, in the colours of
// their numbers (0 red, 1 green, 2 blue, 3 cyan, 4 magenta, 5 yellow, 6 white).
constexpr quint32 chosenOrientation = 0xC56A31;
constexpr quint32 otherOrientation = 0x808080;
constexpr int orientationPenWidth = 2;
constexpr int orientationValues = 8;
constexpr quint32 patternBackground = 0x808080;
constexpr std::array<quint32, 7> patternColours{0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
// The pattern's square stands over the blanks that open the value text, and the text goes on
// a little right of it.
constexpr int patternIndent = 5;
constexpr int patternTextGap = 3;
// The thumbnail stands right of the IFD1 values and the glyph of an IFD1 orientation.
constexpr int thumbnailIndent = 100;

// The square of a colour filter pattern beside an entry's row, as high as the row and the one
// below it; valueLeft is where the value column starts.
QRect patternSquare(int valueLeft, int rowTop, int rowHeight)
{
    const int side = 2 * rowHeight - 1;
    return {valueLeft - 1 + patternIndent, rowTop, side, side};
}

// Paints the first cell of a title band, which spans the band's two rows and both columns;
// every other cell as the model colours it, the value of a colour filter pattern right of the
// pattern's square.
class PictureDataDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The blanks that open a colour filter pattern's value make room for its square; how wide
    // they are depends on the font, so the text gets as many as the square needs.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(PictureDataModel::DrawingRole).value<RowDrawing>() != RowDrawing::ColourFilterPattern)
            return;
        // The cell leaves the grid line below it out.
        const QRect square = patternSquare(option->rect.left(), option->rect.top(), option->rect.height() + 1);
        const int room = square.right() + patternTextGap - option->rect.left();
        const int blank = std::max(1, option->fontMetrics.horizontalAdvance(QLatin1Char(' ')));
        const qsizetype opening = std::find_if(option->text.cbegin(), option->text.cend(),
                                               [](QChar character) { return character != u' '; })
            - option->text.cbegin();
        option->text = QString((room + blank - 1) / blank, u' ') + option->text.sliced(opening);
    }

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
    setItemDelegate(new PictureDataDelegate(this));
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

void PictureDataList::setSections(const QList<PictureDataSection>& sections, const QImage& thumbnail)
{
    clearSpans();
    const int rowHeight = verticalHeader()->defaultSectionSize();
    thumbnail_ = thumbnail;
    rows_.setSections(sections, thumbnail.isNull() ? 0 : (thumbnail.height() + rowHeight - 1) / rowHeight);
    for (const int first : rows_.titleBandRows())
        setSpan(first, 0, PictureDataModel::titleRows, rows_.columnCount());
    scrollToTop();
}

QRect PictureDataList::thumbnailArea() const
{
    const int first = rows_.firstRowOfKind(int(DirectoryKind::Ifd1));
    if (thumbnail_.isNull() || first < 0)
        return {};
    return {QPoint(columnWidth(0) + thumbnailIndent, rowViewportPosition(first)), thumbnail_.size()};
}

void PictureDataList::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    const int top = rowAt(0);
    if (top < 0)
        return;
    const int bottom = rowAt(viewport()->height() - 1);
    const int last = bottom < 0 ? rows_.rowCount() - 1 : bottom;
    // A drawing reaches into the row below its entry's, which may be the first one seen.
    for (int row = std::max(0, top - 1); row <= last; ++row) {
        switch (rows_.row(row).drawing) {
        case RowDrawing::Orientation:
            drawOrientation(painter, row);
            break;
        case RowDrawing::ColourFilterPattern:
            drawFilterPattern(painter, row);
            break;
        case RowDrawing::None:
            break;
        }
    }
    if (const QRect area = thumbnailArea(); !area.isEmpty())
        painter.drawImage(area.topLeft(), thumbnail_);
}

// The glyphs straddle the entry's row and the one below, right of the value's number: for an
// IFD1 orientation the glyph of its value, else all eight with the value's marked.
void PictureDataList::drawOrientation(QPainter& painter, int row) const
{
    const PictureDataRow& entry = rows_.row(row);
    const int height = rowHeight(row);
    const int size = 2 * height - 1;
    const int centreY = rowViewportPosition(row) + height - 1;
    const int nameEnd = columnViewportPosition(1) - 1;
    joinDrawingRows(painter, row);
    const QPen chosen(colourFromBgr(chosenOrientation), orientationPenWidth);
    if (entry.kind == int(DirectoryKind::Ifd1)) {
        painter.setPen(chosen);
        drawOrientationGlyph(painter, entry.orientation(), QPoint(nameEnd + height + size, centreY), size);
        return;
    }
    const QPen other(colourFromBgr(otherOrientation), orientationPenWidth);
    for (int value = 1; value <= orientationValues; ++value) {
        painter.setPen(value == entry.orientation() ? chosen : other);
        drawOrientationGlyph(painter, value, QPoint(nameEnd + height + size * value, centreY), size);
    }
}

// A grey square as high as the two rows, filled with the cells row by row from its top left;
// cells of numbers without a colour stay grey.
void PictureDataList::drawFilterPattern(QPainter& painter, int row) const
{
    const ColourFilterPattern& pattern = rows_.row(row).filterPattern;
    const QRect square = patternSquare(columnViewportPosition(1), rowViewportPosition(row), rowHeight(row));
    joinDrawingRows(painter, row);
    painter.fillRect(square, colourFromBgr(patternBackground));
    const QSize cell(square.width() / pattern.columns, square.height() / pattern.rows);
    for (qsizetype index = 0; index < pattern.colours.size(); ++index) {
        const quint8 colour = pattern.colours[index];
        if (colour >= patternColours.size())
            continue;
        const QPoint cellCorner(int(index % pattern.columns) * cell.width(), int(index / pattern.columns) * cell.height());
        painter.fillRect(QRect(square.topLeft() + cellCorner, cell), colourFromBgr(patternColours[colour]));
    }
}

void PictureDataList::joinDrawingRows(QPainter& painter, int row) const
{
    // A selected row keeps the line that sets it apart.
    if (selectionModel()->isRowSelected(row) || selectionModel()->isRowSelected(row + 1))
        return;
    const int lineY = rowViewportPosition(row) + rowHeight(row) - 1;
    painter.setPen(pictureDataRowColours(rows_.row(row).kind).background);
    painter.drawLine(columnViewportPosition(1), lineY, viewport()->width(), lineY);
}

} // namespace glimmora
