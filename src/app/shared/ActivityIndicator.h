#pragma once

#include <QWidget>

#include <vector>

namespace glimmora {

// How many squares a control of this size shows: squares as high as the control, one and a half
// of their size apart, one fewer than would fit.
int activitySquareCount(QSize controlSize);

// Which squares are filled after this many steps. Each step fills the next square from the left;
// once all are filled, the next round empties them from the left, and so on in turn.
std::vector<bool> filledActivitySquares(int step, int squareCount);

// Shows that a job of unknown length is still busy: a row of squares that fills and empties one
// square per step. Filled squares take the palette's highlight colour; empty ones are outlined in
// it.
class ActivityIndicator : public QWidget {
    Q_OBJECT

public:
    explicit ActivityIndicator(QWidget* parent = nullptr);

    void setStep(int step);
    int step() const { return step_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int step_ = 0;
};

} // namespace glimmora
