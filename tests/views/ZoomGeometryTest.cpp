/*
 * Checks the pure zoom arithmetic used by the picture view: the sizes of the five zoom levels and
 * their labels, how the scroll offsets change when zooming in or out, and how offsets are clamped
 * and moved by buttons. It also covers the small overview of the picture: its scale, the marked
 * part that is in view, and how a drag there moves the picture. Each test runs a table of cases
 * through one free function and reports the inputs of any case that fails.
 */
#include "views/PictureScrolling.h"
#include "views/ZoomGeometry.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// Each level adds a quarter of full size, so level L gives size × (L + 3) / 4: level 2 is 1250 ×
// 1000. Levels 0 and 6 give the sizes of levels 1 and 5.
TEST(ZoomGeometry, LevelsRunFromFullSizeToTwiceItAndStayWithinOneToFive) {
    const std::pair<int, QSize> cases[] = {
        {1, {1000, 800}}, {2, {1250, 1000}}, {3, {1500, 1200}}, {4, {1750, 1400}}, {5, {2000, 1600}},
        {0, {1000, 800}}, {6, {2000, 1600}},
    };
    for (const auto& [level, size] : cases)
        EXPECT_EQ(zoomedSize(QSize(1000, 800), level), size) << "level " << level;
}

TEST(ZoomGeometry, LevelListOffersTheLargerLevelsOnlyForFormatsThatZoom) {
    EXPECT_EQ(zoomLevelTexts(true), (QStringList{"100%", "125%", "150%", "175%", "200%"}));
    EXPECT_EQ(zoomLevelTexts(false), QStringList{"100%"});
}

TEST(ZoomGeometry, ZoomingAdjustsTheOffsetsAroundTheMiddleOfTheView) {
    struct Case {
        bool in;
        ZoomPosition from;
        QSize picture;
        QSize view;
        ZoomPosition to;
    };
    const QSize large(2000, 1500);
    const QSize small(400, 300);
    // The f in the formula comes from the level being reached. Going in to level 2, f = 10, so x =
    // -600 + (-1200) / 10 − 800 / 10 = -800. Going out to level 1, f = 12, and the small case
    // gives 260 + 400 / 12 = 293.
    const Case cases[] = {
        // Larger than the view: x + 2x / f − V / f with f = 2L + 6, and back with f = 2L + 10.
        {true, {1, {-600, -450}}, large, {800, 600}, {2, {-800, -600}}},
        {false, {2, {-800, -600}}, large, {800, 600}, {1, {-601, -450}}},
        // Integer division cuts towards zero: -14 / 10 is -1.
        {true, {1, {-7, -7}}, large, {800, 600}, {2, {-88, -68}}},
        // Smaller than the view: the offset moves by the full size divided by f.
        {true, {1, {300, 250}}, small, {1000, 800}, {2, {260, 220}}},
        {false, {2, {260, 220}}, small, {1000, 800}, {1, {293, 245}}},
        // Nothing beyond the ends.
        {true, {5, {-10, -20}}, large, {800, 600}, {5, {-10, -20}}},
        {false, {1, {-10, -20}}, large, {800, 600}, {1, {-10, -20}}},
    };
    for (const Case& each : cases) {
        const ZoomPosition result = each.in ? zoomedIn(each.from, each.picture, each.view)
                                            : zoomedOut(each.from, each.picture, each.view);
        EXPECT_EQ(result.level, each.to.level);
        EXPECT_EQ(result.offset, each.to.offset) << (each.in ? "in" : "out") << " from level " << each.from.level
                                                 << " at " << each.from.offset.x() << ", " << each.from.offset.y();
    }
}

TEST(ZoomGeometry, OffsetsKeepThePictureOverTheViewOrWholeInIt) {
    struct Case {
        QPoint offset;
        QSize picture;
        QPoint clamped;
    };
    const QSize view(800, 600);
    // A larger picture keeps its offset between view − picture and 0, for example -1200 = 800 −
    // 2000. A smaller one keeps it between 0 and view − picture, for example 400 = 800 − 400.
    const Case cases[] = {
        {{10, 20}, {2000, 1500}, {0, 0}},              // no background before a larger picture
        {{-1500, -1000}, {2000, 1500}, {-1200, -900}}, // nor after it
        {{-300, -200}, {2000, 1500}, {-300, -200}},
        {{-5, -5}, {400, 300}, {0, 0}},                // a smaller picture stays whole in sight
        {{500, 400}, {400, 300}, {400, 300}},
        {{200, 100}, {400, 300}, {200, 100}},
        {{-50, 70}, {2000, 300}, {-50, 70}},           // each side by itself
    };
    for (const Case& each : cases)
        EXPECT_EQ(clampedPictureOffset(each.offset, each.picture, view), each.clamped)
            << each.offset.x() << ", " << each.offset.y();
}

TEST(ZoomGeometry, ScrollBarsAppearAlongTheOverflowingSides) {
    // Each side overflows by picture − view, and by 0 when the picture fits.
    EXPECT_EQ(scrollOverflow({2000, 500}, {800, 600}), QSize(1200, 0));
    EXPECT_EQ(scrollOverflow({400, 300}, {800, 600}), QSize(0, 0));
    EXPECT_EQ(scrollOverflow({900, 700}, {800, 600}), QSize(100, 100));
}

TEST(ZoomGeometry, MoveButtonsShiftByFortyPixels) {
    const std::pair<ZoomMove, QPoint> cases[] = {
        {ZoomMove::Left, {-140, -50}}, {ZoomMove::Right, {-60, -50}},
        {ZoomMove::Up, {-100, -90}}, {ZoomMove::Down, {-100, -10}},
    };
    for (const auto& [move, offset] : cases)
        EXPECT_EQ(movedZoomOffset(QPoint(-100, -50), move), offset) << int(move);
}

TEST(ZoomGeometry, OverviewReductionFollowsTheLargerOfTheSides) {
    // The cases agree with the larger of width / 150 and height / 100, cut, and never less than
    // 10. For 1600 × 3000 that is 3000 / 100 = 30, and the overview of 3000 × 2000 is 150 × 100.
    const std::pair<QSize, int> cases[] = {
        {{1000, 800}, 10}, {{1500, 1000}, 10}, {{1501, 1001}, 10}, {{3000, 2000}, 20},
        {{4000, 1000}, 26}, {{1600, 3000}, 30}, {{0, 0}, 10},
    };
    for (const auto& [picture, reduction] : cases)
        EXPECT_EQ(overviewReduction(picture), reduction) << picture.width() << " x " << picture.height();
    EXPECT_EQ(overviewRect({3000, 2000}), QRect(0, 0, 150, 100));
    EXPECT_EQ(overviewRect({640, 480}), QRect(0, 0, 64, 48));
}

TEST(ZoomGeometry, OverviewMarksThePartOfThePictureInView) {
    struct Case {
        QSize picture;
        ZoomPosition position;
        QSize view;
        QRect marked;
    };
    // In the first case the reduction is 20, so offset -1500 marks x = 75 and the 750-pixel view
    // marks 37 pixels, cut. At level 5 the picture is twice as large, which halves the marked
    // width to 18.
    const Case cases[] = {
        {{3000, 2000}, {1, {-1500, -1000}}, {750, 500}, {75, 50, 37, 25}},
        {{3000, 2000}, {5, {-3000, -2000}}, {750, 500}, {75, 50, 18, 12}},  // twice the size: half as much
        {{3000, 2000}, {1, {0, 0}}, {750, 500}, {0, 0, 37, 25}},
        {{1000, 800}, {1, {100, 100}}, {1200, 1000}, {0, 0, 100, 80}},     // the whole picture in view
    };
    for (const Case& each : cases)
        EXPECT_EQ(overviewMarkedPart(each.picture, each.position, each.view), each.marked)
            << "level " << each.position.level;
}

TEST(ZoomGeometry, DraggingInTheOverviewMovesThePictureTheOtherWayEnlarged) {
    // A drag of 3 overview pixels at reduction 20 moves the picture by 60 pixels the other way.
    // Level 3 enlarges this by 6 / 4 to 90.
    EXPECT_EQ(overviewDragOffsetChange({3, -2}, {3000, 2000}, 1), QPoint(-60, 40));
    EXPECT_EQ(overviewDragOffsetChange({3, -2}, {3000, 2000}, 3), QPoint(-90, 60));
    EXPECT_EQ(overviewDragOffsetChange({1, 1}, {640, 480}, 2), QPoint(-12, -12));  // -100 / 8, cut
}

} // namespace
} // namespace glimmora
