/*
 * Draws a busy indicator as a row of squares. activitySquareCount works out how many squares fit
 * in the widget, filledActivitySquares turns the step count into the squares that are filled, and
 * paintEvent draws them for the stored step. setStep repaints only when the step actually changes.
 */
#include "ActivityIndicator.h"

#include <QPainter>

#include <algorithm>

namespace glimmora {

namespace {

constexpr double squareSpacingPerSize = 1.5;

double squareSpacing(int squareSize)
{
    return squareSpacingPerSize * squareSize;
}

} // namespace

int activitySquareCount(QSize controlSize)
{
    if (controlSize.height() <= 0)
        return 0;
    // A 100×10 control spaces squares 15 apart: 100 / 15 truncates to 6, and one fewer gives 5. A
    // control narrower than one spacing gives 0 rather than -1.
    return std::max(0, int(controlSize.width() / squareSpacing(controlSize.height())) - 1);
}

std::vector<bool> filledActivitySquares(int step, int squareCount)
{
    if (squareCount <= 0)
        return {};
    const int round = std::max(0, step) / squareCount;
    // With 5 squares, step 7 is round 1 with 2 changed. That is an emptying round, so squares 0
    // and 1 are empty and squares 2 to 4 are filled. Negative steps count as 0.
    const int changedInRound = std::max(0, step) % squareCount;
    // Even rounds fill from the left, odd rounds empty from the left.
    const bool roundFills = round % 2 == 0;
    std::vector<bool> filled(size_t(squareCount), !roundFills);
    std::fill_n(filled.begin(), changedInRound, roundFills);
    return filled;
}

ActivityIndicator::ActivityIndicator(QWidget* parent) : QWidget(parent) {}

void ActivityIndicator::setStep(int step)
{
    if (step == step_)
        return;
    step_ = step;
    update();
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    const int squareSize = height();
    const std::vector<bool> filled = filledActivitySquares(step_, activitySquareCount(size()));
    const QColor colour = palette().color(QPalette::Highlight);
    QPainter painter(this);
    painter.setPen(colour);
    for (size_t square = 0; square < filled.size(); ++square) {
        const QRect outline(int(square * squareSpacing(squareSize)), 0, squareSize, squareSize);
        if (filled[square])
            painter.fillRect(outline, colour);
        else
            painter.drawRect(outline.adjusted(0, 0, -1, -1));
    }
}

} // namespace glimmora
