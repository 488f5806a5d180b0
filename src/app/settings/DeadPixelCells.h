#pragma once

#include "imaging/pixels/DeadPixels.h"

#include <QStyledItemDelegate>

#include <functional>
#include <utility>

namespace glimmora {

// The columns of the dead-pixel table: the entry's number, then the seven values of an entry.
namespace DeadPixelColumn {
inline constexpr int Number = 0;
inline constexpr int PictureWidth = 1;
inline constexpr int PictureHeight = 2;
inline constexpr int X = 3;
inline constexpr int Y = 4;
inline constexpr int Red = 5;
inline constexpr int Green = 6;
inline constexpr int Blue = 7;
inline constexpr int Count = 8;
} // namespace DeadPixelColumn

// The value of an entry that a column shows, and its change.
int deadPixelValue(const DeadPixel& pixel, int column);
void setDeadPixelValue(DeadPixel& pixel, int column, int value);

// The lowest and highest value a column may take while the entry's other values stay as they
// are and the entry stays valid: a position inside the picture, a picture around the position,
// a colour in −1..255.
std::pair<int, int> allowedDeadPixelValues(const DeadPixel& pixel, int column);

// Edits a cell of the table with a spin box that offers only the values the entry allows.
class DeadPixelCellDelegate : public QStyledItemDelegate {
public:
    // entryOfRow gives the entry a row of the table shows.
    DeadPixelCellDelegate(std::function<DeadPixel(int row)> entryOfRow, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    std::function<DeadPixel(int)> entryOfRow_;
};

} // namespace glimmora
