/*
 * Checks findEmbeddedJpegs, which decodes the JPEGs found inside a byte block, skips one at the
 * block's first byte and draws on a PixelAllowance that lasts across calls. Other tests check
 * PixelAllowance::take itself, and findLastEmbeddedJpeg, which gives the range from the last SOI
 * that has a table or APP0 marker after it through the first EOI that follows.
 */
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"

#include "jpeg/EmbeddedJpegs.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace glimmora;
using namespace glimmora::test;

namespace {

const QByteArray endOfPicture("\xFF\xD9", 2);

// A plain JPEG whose frame header claims another size.
QByteArray claimingSize(QByteArray jpeg, int width, int height)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

} // namespace

TEST(FindEmbeddedJpegs, DecodesEveryPictureAfterTheFirstByte)
{
    PixelAllowance allowance;
    const QByteArray data = plainJpeg(10, 6) + "between" + plainJpeg(4, 4, false) + endOfPicture;
    const QList<QImage> pictures = findEmbeddedJpegs(data, allowance);
    // The picture at the very start of the data is not looked for.
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].size(), QSize(4, 4));

    // A leading byte moves the first picture off the start, so it is found too. The test expects
    // it second in the list.
    const QList<QImage> both = findEmbeddedJpegs("x" + data, allowance);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[1].size(), QSize(10, 6));
}

TEST(FindEmbeddedJpegs, SkipsWhatDoesNotDecode)
{
    PixelAllowance allowance;
    const QByteArray broken = plainJpeg().left(30);
    // A picture cut after 30 bytes, one holding only SOI and APP0, and empty data give nothing.
    EXPECT_TRUE(findEmbeddedJpegs("x" + broken + endOfPicture, allowance).isEmpty());
    EXPECT_TRUE(findEmbeddedJpegs(QByteArray("x\xFF\xD8\xFF\xE0", 5), allowance).isEmpty());
    EXPECT_TRUE(findEmbeddedJpegs({}, allowance).isEmpty());
}

TEST(FindEmbeddedJpegs, RefusesPicturesBeyondTheAllowance)
{
    PixelAllowance allowance(100);
    const QByteArray data = "x" + plainJpeg(8, 8) + plainJpeg(8, 8) + endOfPicture;
    // With 100 pixels the first 8 × 8 picture takes 64. The second needs 64 more and is refused,
    // and the next call finds only 36 left, so it decodes nothing.
    EXPECT_EQ(findEmbeddedJpegs(data, allowance).size(), 1);
    EXPECT_TRUE(findEmbeddedJpegs(data, allowance).isEmpty());
}

TEST(FindEmbeddedJpegs, DoesNotDecodeAFrameThatClaimsAHugeSize)
{
    PixelAllowance allowance;
    QElapsedTimer timer;
    timer.start();
    const QByteArray data = "x" + claimingSize(plainJpeg(), 65000, 65000) + endOfPicture;
    EXPECT_TRUE(findEmbeddedJpegs(data, allowance).isEmpty());
    // Nothing is decoded, and the time limit shows the claimed size is turned down before any
    // decoding effort.
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(PixelAllowance, TakesPixelsUntilTheyAreUsedUp)
{
    PixelAllowance allowance(1000);
    // 500 of 1000 are taken. 510 more is refused and takes nothing, so 500 can still go. After
    // that not even one pixel is left. A zero-sized request and a product of 2^80 are both
    // refused.
    EXPECT_TRUE(allowance.take(10, 50));
    EXPECT_FALSE(allowance.take(10, 51));
    EXPECT_TRUE(allowance.take(25, 20));
    EXPECT_FALSE(allowance.take(1, 1));
    EXPECT_FALSE(PixelAllowance().take(0, 5));
    EXPECT_FALSE(PixelAllowance().take(1LL << 40, 1LL << 40));
}

struct LastJpegCase {
    const char* name;
    QByteArray bytes;
    // Empty when no range is expected; length is then not checked.
    std::optional<qsizetype> start;
    qsizetype length = 0;
};

void PrintTo(const LastJpegCase& param, std::ostream* out) { *out << param.name; }

class FindLastEmbeddedJpeg : public testing::TestWithParam<LastJpegCase> {};

TEST_P(FindLastEmbeddedJpeg, GivesTheLastStartThroughTheFirstEndAfterIt)
{
    const std::optional<EmbeddedJpegRange> range = findLastEmbeddedJpeg(GetParam().bytes);
    ASSERT_EQ(range.has_value(), GetParam().start.has_value());
    if (range) {
        EXPECT_EQ(range->start, *GetParam().start);
        EXPECT_EQ(range->length, GetParam().length);
    }
}

// WithTables starts at 2, and its EOI at 8 ends the range at 10, so the length is 8. In LastOfTwo
// the second SOI is at 6 and the first EOI after it ends at 13, giving 7. WithoutEnd gives nothing
// although an earlier complete picture exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindLastEmbeddedJpeg,
    testing::Values(
        LastJpegCase{"Nothing", "no picture here", std::nullopt},
        LastJpegCase{"WithTables", QByteArray("ab\xFF\xD8\xFF\xDB..\xFF\xD9zz", 12), 2, 8},
        LastJpegCase{"WithJfif", QByteArray("\xFF\xD8\xFF\xE0\xFF\xD9", 6), 0, 6},
        LastJpegCase{"LastOfTwo", QByteArray("\xFF\xD8\xFF\xDB\xFF\xD9\xFF\xD8\xFF\xE0x\xFF\xD9\xFF\xD9", 14), 6, 7},
        LastJpegCase{"WithoutEnd", QByteArray("\xFF\xD8\xFF\xDB\xFF\xD9\xFF\xD8\xFF\xDBxx", 12), std::nullopt},
        LastJpegCase{"OtherMarker", QByteArray("\xFF\xD8\xFF\xE1\xFF\xD9", 6), std::nullopt},
        LastJpegCase{"StartAtTheVeryEnd", QByteArray("x\xFF\xD8\xFF\xDB", 5), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
