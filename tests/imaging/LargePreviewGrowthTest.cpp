/*
 * Tests a tick-driven growth of a large preview and where that preview is placed inside a visible
 * area. loadedAfterRest steps through the Wait ticks up to the Load tick and then hands the
 * picture's size to begin. shownSizes then records the shown size after each Grow tick. The tests
 * check that small pictures get no preview, that growth speeds up until it reaches full size, that
 * restart goes back to waiting, and that placement centres on the anchor and clamps to the visible
 * area.
 */
#include "imaging/thumbnails/LargePreviewGrowth.h"

#include <QList>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using Step = LargePreviewGrowth::Step;

// Ticks up to the load and tells the picture's size.
bool loadedAfterRest(LargePreviewGrowth& growth, QSize picture)
{
    // Ticks 1 through loadTick - 1 must each answer Wait, and only the loadTick-th tick may answer
    // Load.
    for (int tick = 1; tick < LargePreviewGrowth::loadTick; ++tick) {
        if (growth.tick() != Step::Wait)
            return false;
    }
    // Because && short-circuits, begin is only called once the tick has said Load, and its result
    // tells whether the picture gets a preview at all.
    return growth.tick() == Step::Load && growth.begin(picture);
}

// The sizes shown at every later tick until the growth ends.
QList<QSize> shownSizes(LargePreviewGrowth& growth)
{
    QList<QSize> sizes;
    // isGrowing is checked first so that no tick is spent once growth has ended; the loop also
    // stops at the first step that is not Grow.
    while (growth.isGrowing() && growth.tick() == Step::Grow)
        sizes.append(growth.shownSize());
    return sizes;
}

TEST(LargePreviewGrowth, PicturesNoLargerThanATileInOneSideGetNoPreview)
{
    // A side of 80 or less is refused even when the other side is large; the 81 by 81 case below
    // marks the first size that is accepted.
    for (const QSize picture : {QSize(64, 64), QSize(80, 300), QSize(300, 80)}) {
        LargePreviewGrowth growth;
        EXPECT_FALSE(loadedAfterRest(growth, picture));
        // After a refusal the following ticks wait again and nothing is shown.
        EXPECT_EQ(growth.tick(), Step::Wait);
        EXPECT_EQ(growth.shownSize(), QSize(0, 0));
    }
    LargePreviewGrowth growth;
    EXPECT_TRUE(loadedAfterRest(growth, {81, 81}));
}

TEST(LargePreviewGrowth, GrowsFasterAndFasterUpToThePicturesSize)
{
    LargePreviewGrowth growth;
    ASSERT_TRUE(loadedAfterRest(growth, {300, 200}));
    EXPECT_EQ(growth.shownSize(), QSize(0, 0));
    // Sides 86, 93, 101, 110, ... (the tick less 15 added each time) until 300.
    const QList<QSize> sizes = shownSizes(growth);
    // Heights keep the 300:200 ratio and round down: 86 * 200 / 300 = 57.3 gives 57. The last
    // width, 296 + 22 = 318, is capped at 300.
    const QList<QSize> expected{{86, 57}, {93, 62}, {101, 67}, {110, 73}, {120, 80}, {131, 87}, {143, 95},
                                {156, 104}, {170, 113}, {185, 123}, {201, 134}, {218, 145}, {236, 157}, {255, 170},
                                {275, 183}, {296, 197}, {300, 200}};
    EXPECT_EQ(sizes, expected);
    EXPECT_FALSE(growth.isGrowing());

    // Restarting drops the grown size as well as the tick count.
    growth.restart();
    EXPECT_EQ(growth.tick(), Step::Wait);
    EXPECT_EQ(growth.shownSize(), QSize(0, 0));
}

struct Placement {
    const char* name;
    QPoint anchor;
    std::optional<QRect> place;
};

TEST(LargePreviewPlace, CentredOnTheAnchorAndKeptInsideTheVisibleArea)
{
    const QRect visible(0, 20, 400, 300);
    const QSize shown(100, 60);
    // Centred: 200 - 50 = 150 and 170 - 30 = 140. At the left edge, 30 - 50 = -20 is clamped to 0.
    // At the bottom right, 340 is clamped to 400 - 100 = 300 and 280 to 320 - 60 = 260.
    const Placement placements[] = {
        {"centred", {200, 170}, QRect(150, 140, 100, 60)},
        {"left edge", {30, 170}, QRect(0, 140, 100, 60)},
        {"top edge", {200, 30}, QRect(150, 20, 100, 60)},
        {"bottom right", {390, 310}, QRect(300, 260, 100, 60)},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        EXPECT_EQ(largePreviewPlace(shown, placement.anchor, visible), placement.place);
    }
    // A size exactly equal to the visible area fills it, while one pixel more in either side gives
    // no place.
    EXPECT_EQ(largePreviewPlace({400, 300}, {10, 10}, visible), QRect(visible));
    EXPECT_FALSE(largePreviewPlace({401, 60}, {200, 170}, visible));
    EXPECT_FALSE(largePreviewPlace({100, 301}, {200, 170}, visible));
}

} // namespace
} // namespace glimmora
