#pragma once

#include "catalogue/FolderStatistics.h"

#include <QColor>
#include <QWidget>

namespace glimmora {

// How one sector of the drive pie and its legend square are drawn.
struct SectorStyle {
    QColor fill;
    QColor outline;
};

SectorStyle usedSectorStyle();
SectorStyle freeSectorStyle();

// The used and the free space of a drive as a pie: the free sector turns counter-clockwise from
// the 3 o'clock radius, the used sector fills the rest. A drive of no size shows no pie.
class DrivePie : public QWidget {
    Q_OBJECT

public:
    explicit DrivePie(const DriveFigures& drive, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> freeSweep_;
};

// The small square beside a legend text, drawn as its sector of the pie is.
class LegendSquare : public QWidget {
    Q_OBJECT

public:
    explicit LegendSquare(const SectorStyle& style, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SectorStyle style_;
};

} // namespace glimmora
