/*
 * Checks holdsWholePicture against different endings of one coded picture: data count as whole
 * only when the scan is closed by FF D9, and fill FF bytes before it are allowed.
 */
#include "jpeg/SegmentWalk.h"

#include "support/JpegFixture.h"

#include <gtest/gtest.h>

using namespace glimmora;

TEST(HoldsWholePicture, AScanMustEndWithEndOfPicture)
{
    const QByteArray whole = test::plainJpeg(32, 16);
    ASSERT_TRUE(whole.endsWith("\xFF\xD9"));
    // Everything but the closing FF D9, so each case can add its own ending to the same coded
    // data.
    const QByteArray coded = whole.first(whole.size() - 2);
    const struct {
        const char* what;
        QByteArray jpeg;
        bool whole;
    } cases[] = {
        {"whole", whole, true},
        {"end of picture behind a fill byte", coded + QByteArray("\xFF\xFF\xD9", 3), true},
        {"without end of picture", coded, false},
        {"a lone FF at the end", coded + QByteArray("\xFF", 1), false},
        {"D9 without FF", coded + QByteArray("\x00\xD9", 2), false},
        {"headers only", whole.first(whole.indexOf("\xFF\xDA")), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holdsWholePicture(c.jpeg), c.whole) << c.what;
}
