/*
 * Draws the eight orientation values as glyphs in one child widget and keeps the chosen value in
 * the dialog. orientationCell computes each cell's place from the constants above, and
 * orientationAt maps a point back to a value. The cells widget uses that mapping for the pointer
 * shape and for clicks. Clicks and digit keys both go through choose, which checks the range,
 * stores the value and repaints the cells; the cells read the value back on each paint.
 */
#include "OrientationDialog.h"

#include "app/shared/OrientationGlyph.h"

#include "core/StringTable.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int valueCount = 8;
constexpr int firstCentreX = 35;
constexpr int cellStep = 23;
constexpr int centreY = 21;
constexpr int glyphSize = 23;
// Below the lowest hit area.
constexpr int numberTop = 30 + 2;

const QColor chosenColour(0x31, 0x6A, 0xC5);
const QColor otherColour(0xFF, 0x80, 0x80);

bool isOrientation(int value) { return value >= 1 && value <= valueCount; }

// The row of glyphs with their numbers below; it reads the chosen value from the dialog.
class OrientationCells : public QWidget {
public:
    explicit OrientationCells(OrientationDialog& dialog) : QWidget(&dialog), dialog_(dialog)
    {
        setObjectName(QStringLiteral("orientationCells"));
        // Without tracking, mouseMoveEvent would only arrive while a button is held, and the
        // pointing cursor would not follow hovering.
        setMouseTracking(true);
        const OrientationCell last = orientationCell(valueCount);
        // Value 8 centres at 35 + 23 × 7 = 196 and its hit area's right is 205, so the width is
        // 205 + 35 − 23 = 217. The height adds the number line and 4 pixels.
        setFixedSize(last.hitArea.right() + firstCentreX - cellStep, numberTop + fontMetrics().height() + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int value = 1; value <= valueCount; ++value) {
            const OrientationCell cell = orientationCell(value);
            const bool chosen = value == dialog_.chosenValue();
            painter.setPen(QPen(chosen ? chosenColour : otherColour, 2));
            drawOrientationGlyph(painter, value, cell.glyphCentre, cell.glyphSize);
            painter.setPen(palette().color(QPalette::WindowText));
            const QRect numberArea(cell.hitArea.left(), numberTop, cell.hitArea.width(), fontMetrics().height());
            painter.drawText(numberArea, Qt::AlignHCenter | Qt::AlignTop, QString::number(value));
            // Drawing the number again one pixel to the right thickens the chosen one.
            if (chosen)
                painter.drawText(numberArea.translated(1, 0), Qt::AlignHCenter | Qt::AlignTop, QString::number(value));
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (orientationAt(event->position().toPoint()))
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (const std::optional<int> value = orientationAt(event->position().toPoint()))
            dialog_.choose(*value);
    }

private:
    OrientationDialog& dialog_;
};

} // namespace

OrientationCell orientationCell(int value)
{
    // Value 3 gives x = 35 + 23 × 2 = 81 and a hit area from (74, 12) to (88, 30). Value 6 gives x
    // = 150 and a hit area from (141, 14) to (159, 28).
    const int x = firstCentreX + cellStep * (value - 1);
    // Portrait backgrounds for 1 to 4, landscape ones for 5 to 8.
    const QRect hitArea = value <= 4 ? QRect(QPoint(x - 7, 12), QPoint(x + 7, 30)) : QRect(QPoint(x - 9, 14), QPoint(x + 9, 28));
    return {QPoint(x, centreY), glyphSize, hitArea};
}

std::optional<int> orientationAt(QPoint point)
{
    for (int value = 1; value <= valueCount; ++value) {
        // The rectangle's right and bottom lie outside it, as the window system's do.
        const QRect area = orientationCell(value).hitArea;
        // For value 3 the clickable points are x 74 to 87 and y 12 to 29. A point at x 45 lies
        // between the cells of 1 (28 to 41) and 2 (51 to 64) and gives nothing.
        if (point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top() && point.y() < area.bottom())
            return value;
    }
    return std::nullopt;
}

OrientationDialog::OrientationDialog(int preset, QWidget* parent)
    : QDialog(parent), chosen_(isOrientation(preset) ? preset : 1), cells_(new OrientationCells(*this))
{
    setWindowTitle(QStringLiteral("Set orientation"));
    auto* note = new QLabel(
        QStringLiteral("Click on the icon to set the orientation value or type the number on your keyboard."));
    note->setWordWrap(true);
    auto* ok = new QPushButton(text(32865));
    auto* cancel = new QPushButton(text(32819));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cells_);
    layout->addWidget(note);
    layout->addLayout(buttons);
}

void OrientationDialog::choose(int value)
{
    // Out-of-range values leave both the choice and the drawing unchanged.
    if (!isOrientation(value))
        return;
    chosen_ = value;
    cells_->update();
}

void OrientationDialog::keyPressEvent(QKeyEvent* event)
{
    // The keypad sends the same keys with its modifier.
    const int digit = event->key() - Qt::Key_0;
    cells_->update();
    // Key_1 to Key_8 give the digits 1 to 8. Any other key falls outside that range and reaches
    // QDialog, so Enter and Escape still end the dialog.
    if (isOrientation(digit)) {
        choose(digit);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace glimmora
