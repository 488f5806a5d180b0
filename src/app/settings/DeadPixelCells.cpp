/*
 * Maps the columns of the dead-pixel table onto the fields of a DeadPixel and limits what a cell
 * editor offers. deadPixelValue reads the field of a column and setDeadPixelValue writes it.
 * allowedDeadPixelValues works out each column's range from the entry's other fields. The delegate
 * gives each cell a frameless spin box with that range.
 */
#include "DeadPixelCells.h"

#include <QSpinBox>

#include <algorithm>

namespace glimmora {
namespace {

// The largest side a JPEG picture can have.
constexpr int largestPictureSide = 65535;
constexpr int lowestColour = -1;
constexpr int highestColour = 255;

} // namespace

// The Number column and any unknown column read as 0.
int deadPixelValue(const DeadPixel& pixel, int column)
{
    switch (column) {
    case DeadPixelColumn::PictureWidth: return pixel.pictureWidth;
    case DeadPixelColumn::PictureHeight: return pixel.pictureHeight;
    case DeadPixelColumn::X: return pixel.x;
    case DeadPixelColumn::Y: return pixel.y;
    case DeadPixelColumn::Red: return pixel.red;
    case DeadPixelColumn::Green: return pixel.green;
    case DeadPixelColumn::Blue: return pixel.blue;
    default: return 0;
    }
}

// Writes to the Number column or to an unknown column are ignored.
void setDeadPixelValue(DeadPixel& pixel, int column, int value)
{
    switch (column) {
    case DeadPixelColumn::PictureWidth: pixel.pictureWidth = value; break;
    case DeadPixelColumn::PictureHeight: pixel.pictureHeight = value; break;
    case DeadPixelColumn::X: pixel.x = value; break;
    case DeadPixelColumn::Y: pixel.y = value; break;
    case DeadPixelColumn::Red: pixel.red = value; break;
    case DeadPixelColumn::Green: pixel.green = value; break;
    case DeadPixelColumn::Blue: pixel.blue = value; break;
    default: break;
    }
}

// Example: for an entry at x = 99 in a picture 200 wide, X may take 0..199 and PictureWidth
// 100..65535; if the width listed is 70000, the range for PictureWidth reaches 70000.
std::pair<int, int> allowedDeadPixelValues(const DeadPixel& pixel, int column)
{
    switch (column) {
    // A size listed larger than a JPEG can be stays offered.
    case DeadPixelColumn::PictureWidth: return {pixel.x + 1, std::max(largestPictureSide, pixel.pictureWidth)};
    case DeadPixelColumn::PictureHeight: return {pixel.y + 1, std::max(largestPictureSide, pixel.pictureHeight)};
    case DeadPixelColumn::X: return {0, pixel.pictureWidth - 1};
    case DeadPixelColumn::Y: return {0, pixel.pictureHeight - 1};
    // Red, Green, Blue and any other column.
    default: return {lowestColour, highestColour};
    }
}

DeadPixelCellDelegate::DeadPixelCellDelegate(std::function<DeadPixel(int row)> entryOfRow, QObject* parent)
    : QStyledItemDelegate(parent), entryOfRow_(std::move(entryOfRow))
{
}

QWidget* DeadPixelCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                             const QModelIndex& index) const
{
    auto* editor = new QSpinBox(parent);
    // The range is fixed when editing starts, from the entry entryOfRow_ gives for the row at that
    // moment.
    const auto [lowest, highest] = allowedDeadPixelValues(entryOfRow_(index.row()), index.column());
    editor->setRange(lowest, highest);
    // No frame, so the spin box fits inside the cell.
    editor->setFrame(false);
    return editor;
}

} // namespace glimmora
