/*
 * Paints a gamma calibration image. Four bands of red, green, blue and white are filled with a
 * brush of alternating full-colour and black rows. Across each band runs a solid strip whose level
 * in each column is the gamma table's output for input 127. A row of gamma labels runs along the
 * bottom. gammaOfColumn maps each column to a percent and is used by both the strip and the scale,
 * so the labels line up with the strip.
 */
#include "GammaTestPattern.h"

#include "GammaTables.h"

#include <QBrush>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <array>

namespace glimmora {
namespace {

constexpr int bandCount = 4;
constexpr int patternSize = 8;

// Rows of the colour at full intensity alternating with black rows.
QBrush halfIntensityBrush(QRgb colour)
{
    QImage pattern(patternSize, patternSize, QImage::Format_RGB32);
    for (int row = 0; row < patternSize; ++row)
        for (int column = 0; column < patternSize; ++column)
            pattern.setPixel(column, row, row % 2 == 0 ? colour : qRgb(0, 0, 0));
    return QBrush(pattern);
}

QRgb solidColour(int band, int level)
{
    switch (band) {
    case 0: return qRgb(level, 0, 0);
    case 1: return qRgb(0, level, 0);
    case 2: return qRgb(0, 0, level);
    // Band 3 and any other value give grey at the same level in all three channels.
    default: return qRgb(level, level, level);
    }
}

void paintScale(QPainter& painter, QSize size)
{
    painter.setFont(QFont(QStringLiteral("Tahoma")));
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    // Labels are at least the width of a sample label plus 6 pixels apart.
    const int spacing = metrics.horizontalAdvance(QStringLiteral("4.44")) + 6;
    const int bottom = size.height();
    // Starting at −spacing makes column 0 the first labelled column.
    int lastLabel = -spacing;
    for (int x = 0; x < size.width(); ++x) {
        if (x - lastLabel < spacing)
            continue;
        lastLabel = x;
        painter.drawLine(x, bottom - 20, x, bottom - 10);
        const QString label = QString::asprintf("%.2f", gammaOfColumn(x, size.width()) / 100.0);
        const int labelWidth = metrics.horizontalAdvance(label);
        // The label is centred on its tick, with its descent kept clear of the tick's top.
        painter.drawText(x - labelWidth / 2, bottom - 20 - metrics.descent(), label);
    }
}

} // namespace

int gammaOfColumn(int x, int width)
{
    // Linear from 20 and never reaching 500, because x stays below width. For width 480: x = 0
    // gives 20, x = 240 gives 260, and x = 479 gives 499. A width of 0 or less gives 100.
    return width > 0 ? lowestGamma + x * (highestGamma - lowestGamma) / width : 100;
}

void paintGammaTestPattern(QPainter& painter, QSize size)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= 0 || height <= 0)
        return;
    const std::array<QRgb, bandCount> bandColours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                                     qRgb(255, 255, 255)};
    const int bandHeight = height / bandCount;
    for (int band = 0; band < bandCount; ++band)
        painter.fillRect(0, band * bandHeight, width, bandHeight, halfIntensityBrush(bandColours[band]));

    for (int x = 0; x < width; ++x) {
        // Entry 127 is mid-grey passed through the column's table; for a column at 200 percent
        // this is lround(255 × sqrt(127/255)) = 180.
        const int level = gammaTable(gammaOfColumn(x, width))[127];
        for (int band = 0; band < bandCount; ++band) {
            painter.setPen(QColor::fromRgb(solidColour(band, level)));
            // Each strip covers a twelfth of the height, starting one twelfth below its band's top
            // edge.
            painter.drawLine(x, height / 12 + band * bandHeight, x, 2 * height / 12 + band * bandHeight);
        }
    }
    paintScale(painter, size);
}

} // namespace glimmora
