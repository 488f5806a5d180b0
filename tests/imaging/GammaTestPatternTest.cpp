#include "imaging/colour/GammaTables.h"
#include "imaging/colour/GammaTestPattern.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(GammaTestPattern, EachColumnShowsMidGreyThroughItsGamma)
{
    EXPECT_EQ(gammaOfColumn(0, 480), 20);
    EXPECT_EQ(gammaOfColumn(80, 480), 100);
    EXPECT_EQ(gammaOfColumn(479, 480), 499);

    QImage pattern(480, 480, QImage::Format_RGB32);
    QPainter painter(&pattern);
    paintGammaTestPattern(painter, pattern.size());
    painter.end();

    // Column 80 has gamma 1.00: the strip shows 127 unchanged. Column 200 has gamma 2.20.
    EXPECT_EQ(pattern.pixel(80, 60), qRgb(127, 0, 0));
    EXPECT_EQ(pattern.pixel(80, 180), qRgb(0, 127, 0));
    EXPECT_EQ(pattern.pixel(80, 300), qRgb(0, 0, 127));
    const int level = gammaTable(220)[127];
    EXPECT_EQ(pattern.pixel(200, 420), qRgb(level, level, level));
    EXPECT_GT(level, 180);

    // Around the strip, the bands alternate full-intensity and black rows.
    EXPECT_NE(pattern.pixel(300, 10), pattern.pixel(300, 11));
    const QList<QRgb> rows = {pattern.pixel(300, 10), pattern.pixel(300, 11)};
    EXPECT_TRUE(rows.contains(qRgb(255, 0, 0)) && rows.contains(qRgb(0, 0, 0)));
}

} // namespace
} // namespace glimmora
