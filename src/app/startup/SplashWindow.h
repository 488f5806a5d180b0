#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace glimmora {

// The squares of the splash window's progress row that are filled after a number of ticks: one
// more per tick until all rowLength are filled, then one fewer per tick from the left until the
// row is empty, and again.
struct SquareRun {
    int first = 0;
    int count = 0;
    bool operator==(const SquareRun&) const = default;
};
SquareRun filledSquares(int ticks, int rowLength);

// The colours of the splash window; on 31 October it dresses up.
struct SplashColours {
    QColor background;
    std::optional<QColor> lines;
    QColor text;
    QColor squares;
};
SplashColours splashColours(const QDate& today);

// What the user sees while the main window gets ready: the program's name and version over the
// area the main window will take, a status text the main window changes, and a row of squares
// that keeps moving while the event loop runs. It runs on the user-interface thread and shows
// itself at once.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow(QRect area, QDate today);

    // Shown at once, even while the main window keeps the event loop waiting.
    void setStatus(const QString& text);
    // Clears the splash to its background, shows the main window on top and closes.
    void finish(QWidget* mainWindow);

    // One step of the progress row; the window's timer calls it.
    void advance();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The parts that never change, painted once.
    void paintSurface();
    void paintStrip(QPainter& painter) const;
    QRect squareRect(int index) const;

    SplashColours colours_;
    QFont statusFont_;
    QPixmap surface_;
    QRect statusRect_;
    int squaresTop_ = 0;
    int rowLength_ = 0;
    QString status_;
    int ticks_ = 0;
    bool finished_ = false;
    QTimer timer_;
};

} // namespace glimmora
