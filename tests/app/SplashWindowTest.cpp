/*
 * Renders SplashWindow into images and counts the pixels of given colours to check its background
 * lines, the band the name is drawn in, the colours used on the special day and the squares that
 * fill as it advances. It also checks the standalone filledSquares function and that finish hands
 * over to the main window.
 */
#include "app/startup/SplashWindow.h"

#include <QImage>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

const QDate ordinaryDay(2024, 5, 14);
const QDate lastOfOctober(2024, 10, 31);
const QRect area(0, 0, 640, 480);

const QColor lineBlue(0xCC, 0xCC, 0xFF);
const QColor navy(0x00, 0x00, 0x80);
const QColor orange(0xFF, 0x80, 0x00);
const QColor squareGreen(0x60, 0xC0, 0x60);

// Counts the pixels of exactly this colour inside the rectangle, with both edges included.
int pixelsOf(const QImage& image, const QColor& colour, const QRect& within)
{
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

// The band the name is drawn in: from a third of the height, 100 pixels high, from x 10.
QRect nameBand() { return QRect(10, area.height() / 3, area.width() - 10, 100); }

TEST(SplashWindow, OrdinaryDaysShowTheNameOverLinesEveryThirdRow)
{
    SplashWindow splash(area, ordinaryDay);
    const QImage image = splash.grab().toImage();
    ASSERT_EQ(image.size(), area.size());

    // Rows 0, 3, 6, 300 and 477 are multiples of three and carry the line colour; the rows between
    // them are white.
    for (const int y : {0, 3, 6, 300, 477})
        EXPECT_EQ(image.pixelColor(600, y), lineBlue) << y;
    for (const int y : {1, 2, 4, 5, 301, 302, 478, 479})
        EXPECT_EQ(image.pixelColor(600, y), QColor(Qt::white)) << y;

    EXPECT_GT(pixelsOf(image, navy, nameBand()), 500);
    // Nothing navy appears above the band, which starts at y 160, a third of 480.
    EXPECT_EQ(pixelsOf(image, navy, QRect(0, 0, area.width(), area.height() / 3)), 0);
}

TEST(SplashWindow, OnTheLastOfOctoberItIsOrangeOnBlack)
{
    SplashWindow splash(area, lastOfOctober);
    const QImage image = splash.grab().toImage();

    for (const int y : {0, 1, 2, 3, 479})
        EXPECT_EQ(image.pixelColor(600, y), QColor(Qt::black)) << y;
    EXPECT_GT(pixelsOf(image, orange, nameBand()), 500);
    EXPECT_EQ(pixelsOf(image, navy, image.rect()), 0);
    EXPECT_EQ(pixelsOf(image, lineBlue, image.rect()), 0);
}

TEST(SplashWindow, EachTickFillsOneMoreSquare)
{
    SplashWindow splash(area, ordinaryDay);
    const int squarePixels = 12 * 12;
    // No square is filled before the first advance; each tick adds one 12x12 square.
    EXPECT_EQ(pixelsOf(splash.grab().toImage(), squareGreen, area), 0);
    for (const int ticks : {1, 2, 3}) {
        splash.advance();
        EXPECT_EQ(pixelsOf(splash.grab().toImage(), squareGreen, area), ticks * squarePixels) << ticks;
    }
}

TEST(SplashWindow, TheRowFillsThenEmptiesFromTheLeft)
{
    const struct {
        int ticks;
        SquareRun run;
    } cases[] = {
        {0, {0, 0}}, {1, {0, 1}}, {3, {0, 3}}, {4, {1, 2}}, {5, {2, 1}}, {6, {0, 0}}, {7, {0, 1}}, {15, {0, 3}},
    };
    for (const auto& c : cases) {
        // With 3 squares the run repeats every 6 ticks: it grows from the left up to 3, then its
        // start moves right as it shrinks. For example, 4 gives first 1 and count 2, 6 gives
        // nothing, and 15 (15 mod 6 = 3) gives first 0 and count 3.
        const SquareRun run = filledSquares(c.ticks, 3);
        EXPECT_EQ(run, c.run) << c.ticks << ": " << run.first << "+" << run.count;
    }
    // With no squares the run is empty whatever the tick.
    EXPECT_EQ(filledSquares(5, 0), SquareRun{});
}

TEST(SplashWindow, FinishingShowsTheMainWindowAndCloses)
{
    SplashWindow splash(area, ordinaryDay);
    QWidget mainWindow;
    // The splash is visible from construction, without any call to show.
    EXPECT_TRUE(splash.isVisible());

    splash.finish(&mainWindow);
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
} // namespace glimmora
