#pragma once

#include <QDialog>
#include <QRect>

#include <optional>

namespace glimmora {

// Where the cell of an orientation value (1 to 8) lies in the row of glyphs.
struct OrientationCell {
    QPoint glyphCentre;
    int glyphSize = 0;
    // The grey background of the glyph: a click inside chooses the value.
    QRect hitArea;
};
OrientationCell orientationCell(int value);
// The value whose cell holds the point; nothing between the cells.
std::optional<int> orientationAt(QPoint point);

// The dialog "Set orientation": the eight orientation glyphs in a row, the chosen one drawn in
// the accent colour. A click on a glyph or a digit key 1 to 8 (also on the keypad, wherever the
// focus is) chooses a value; OK ends with it.
class OrientationDialog : public QDialog {
    Q_OBJECT

public:
    // preset: the value chosen when the dialog opens, 1 to 8.
    explicit OrientationDialog(int preset, QWidget* parent = nullptr);

    int chosenValue() const { return chosen_; }
    void choose(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int chosen_;
    QWidget* cells_;
};

} // namespace glimmora
