/*
 * Tests steppedIndex, which moves the current index within a list of count pictures, clamped at
 * both ends and −1 for an empty list. Also tests WheelNotches, which adds up wheel deltas and
 * returns whole notches of 120.
 */
#include "views/PictureSteps.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(PictureSteps, StepsStayInsideTheList)
{
    const struct {
        PictureStep step;
        int current;
        int count;
        int expected;
    } cases[] = {
        {PictureStep::Next, 2, 5, 3},     {PictureStep::Next, 4, 5, 4},  {PictureStep::Previous, 0, 5, 0},
        {PictureStep::Previous, 3, 5, 2}, {PictureStep::First, 3, 5, 0}, {PictureStep::Last, 1, 5, 4},
        {PictureStep::None, 3, 5, 3},     {PictureStep::Next, 0, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(steppedIndex(c.step, c.current, c.count), c.expected)
            << int(c.step) << " from " << c.current << " of " << c.count;
}

TEST(PictureSteps, FinerWheelTurnsAddUpToWholeNotches)
{
    WheelNotches notches;
    EXPECT_EQ(notches.add(-120), -1);
    EXPECT_EQ(notches.add(240), 2);
    EXPECT_EQ(notches.add(40), 0);
    EXPECT_EQ(notches.add(40), 0);
    EXPECT_EQ(notches.add(40), 1) << "three thirds of a notch make one";
    // The remainder is back at zero after the three thirds, so two halves of −60 make one notch
    // down.
    EXPECT_EQ(notches.add(-60), 0);
    EXPECT_EQ(notches.add(-60), -1);
}

} // namespace
} // namespace glimmora
