/*
 * Checks the fit rules that turn picture, box and page sizes into scale ratios: computeViewScales
 * splits a view into a thinning preShrink followed by an averaging step, outputRatio fits or
 * scales output pictures with the orientation taken into account, and printRatio fits or fills a
 * page. Some cases chain shrinkToDisplay and resampleArea to confirm the sizes the ratios produce.
 * plainFit and the dispatch in resampleForOutput are checked against the resamplers they are
 * expected to match.
 */
#include "imaging/resampling/AreaResampler.h"
#include "imaging/colour/DisplayConversion.h"
#include "imaging/resampling/FilterResampler.h"
#include "imaging/resampling/FitRules.h"

#include "PixelPictures.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::Rgb;

// With 3/2 the thinning stops at 1.5 times the box and averaging does the rest; 1/1 thins straight
// to the box.
constexpr ScaleRatio antiAliased{3, 2};
constexpr ScaleRatio thinnedOnly{1, 1};

// The thinning brings a 400 × 300 picture to 150 × 112, 1.5 times the box, and the average
// to 100 × 74.
TEST(FitRulesTest, ViewThinsToTheAllowanceThenAverages)
{
    const ViewScales scales = computeViewScales(QSize(400, 300), QSize(100, 100), antiAliased, false);
    EXPECT_EQ(scales.preShrink, (ScaleRatio{150, 400}));
    EXPECT_EQ(scales.average, (ScaleRatio{100, 150}));

    // The two ratios apply in order: shrinkToDisplay thins with preShrink, then resampleArea
    // averages its result.
    const std::optional<PixelImage> thinned = shrinkToDisplay(test::noisePicture(400, 300), scales.preShrink, {});
    ASSERT_TRUE(thinned);
    EXPECT_EQ(QSize(thinned->width, thinned->height), QSize(150, 112));
    const std::optional<PixelImage> averaged = resampleArea(*thinned, scales.average);
    ASSERT_TRUE(averaged);
    EXPECT_EQ(QSize(averaged->width, averaged->height), QSize(100, 74));
}

TEST(FitRulesTest, ViewWithoutAntiAliasingOnlyThins)
{
    const ViewScales scales = computeViewScales(QSize(400, 300), QSize(100, 100), thinnedOnly, false);
    EXPECT_EQ(scales.preShrink, (ScaleRatio{100, 400}));
    EXPECT_EQ(scales.average, (ScaleRatio{1, 1}));
}

TEST(FitRulesTest, ViewScalesOfSmallPicturesAndEmptyBoxes)
{
    // Within the allowance: averaged only.
    const ViewScales near = computeViewScales(QSize(140, 90), QSize(100, 100), antiAliased, false);
    EXPECT_EQ(near.preShrink, (ScaleRatio{1, 1}));
    EXPECT_EQ(near.average, (ScaleRatio{100, 140}));
    // Within the box: nothing.
    const ViewScales small = computeViewScales(QSize(80, 60), QSize(100, 100), antiAliased, false);
    EXPECT_EQ(small.preShrink, (ScaleRatio{1, 1}));
    EXPECT_EQ(small.average, (ScaleRatio{1, 1}));
    // No room: nothing to show.
    EXPECT_EQ(computeViewScales(QSize(400, 300), QSize(0, 0), antiAliased, false).preShrink.numerator, 0);
    EXPECT_EQ(computeViewScales(QSize(400, 300), QSize(100, 0), antiAliased, false).preShrink.numerator, 0);
}

// A panorama covers the box in its short side and overflows in its long side.
TEST(FitRulesTest, PanoramaFillsTheBox)
{
    // The short side 1000 is taken to the box height 600, leaving 2400 × 600, and no averaging
    // step follows even with anti-aliasing.
    const ViewScales wide = computeViewScales(QSize(4000, 1000), QSize(800, 600), antiAliased, true);
    EXPECT_EQ(wide.preShrink, (ScaleRatio{600, 1000}));
    EXPECT_EQ(wide.average, (ScaleRatio{1, 1}));
    const ViewScales tall = computeViewScales(QSize(1000, 4000), QSize(800, 600), antiAliased, true);
    // Tall: the short side 1000 is taken to the box width 800.
    EXPECT_EQ(tall.preShrink, (ScaleRatio{800, 1000}));
    // Smaller than the box in a side: left alone.
    EXPECT_EQ(computeViewScales(QSize(4000, 500), QSize(800, 600), antiAliased, true).preShrink, (ScaleRatio{1, 1}));
}

TEST(FitRulesTest, OutputPicturesFitTheirBoxTurnedByTheOrientation)
{
    const QSize decoded(4000, 3000);
    // Orientation 1 gives 1/5 in both sides; with 6 the box turns to 600 × 800, so 4000 goes to
    // 600; with 8 the 1000 × 600 box turns to 600 × 1000, again 600/4000.
    EXPECT_EQ(outputRatio(decoded, decoded, QSize(800, 600), {}, 1), (ScaleRatio{600, 3000}));
    EXPECT_EQ(outputRatio(decoded, decoded, QSize(800, 600), {}, 6), (ScaleRatio{600, 4000}));
    EXPECT_EQ(outputRatio(decoded, decoded, QSize(1000, 600), {}, 8), (ScaleRatio{600, 4000}));
    // A picture smaller than the box is enlarged: 100 to 400 leaves 50 × 4 = 200, which fits.
    EXPECT_EQ(outputRatio(QSize(100, 50), QSize(100, 50), QSize(400, 400), {}, 1), (ScaleRatio{400, 100}));
}

// Explicit scales apply to the full size, not to the size the decoder chose.
TEST(FitRulesTest, OutputPicturesScaleRelativeToTheFullSize)
{
    // 4000 / 2 = 2000 is 4 times the decoded 500, so 4/1; below, 3000 / 4 = 750 is twice the
    // decoded 375, so 2/1.
    EXPECT_EQ(outputRatio(QSize(500, 375), QSize(4000, 3000), QSize(), {1, 2}, 1), (ScaleRatio{4, 1}));
    EXPECT_EQ(outputRatio(QSize(375, 500), QSize(3000, 4000), QSize(), {1, 4}, 1), (ScaleRatio{2, 1}));
    // With a zero box width, the explicit 3/4 is used as it stands.
    EXPECT_EQ(outputRatio(QSize(4000, 3000), QSize(4000, 3000), QSize(0, 300), {3, 4}, 1), (ScaleRatio{3, 4}));
    // A scale of 1/1, a zero scale or an empty decoded size gives no ratio.
    EXPECT_FALSE(outputRatio(QSize(500, 375), QSize(4000, 3000), QSize(), {1, 1}, 1));
    EXPECT_FALSE(outputRatio(QSize(500, 375), QSize(4000, 3000), QSize(), {0, 1}, 1));
    EXPECT_FALSE(outputRatio(QSize(), QSize(4000, 3000), QSize(800, 600), {}, 1));
}

TEST(FitRulesTest, PrintPicturesFitOrFillThePage)
{
    const QSize picture(3000, 2000);
    const QSize page(1500, 1500);
    // Fitting takes the long side, 3000 to 1500; filling takes the short side, 2000 to 1500.
    EXPECT_EQ(printRatio(picture, page, false), (ScaleRatio{1500, 3000}));
    EXPECT_EQ(printRatio(picture, page, true), (ScaleRatio{1500, 2000}));
    EXPECT_EQ(printRatio(QSize(1000, 2000), page, false), (ScaleRatio{1500, 2000}));
    // Filling would need 1000 to grow to 1500, and neither rule enlarges, so 1/1; the same holds
    // for 1000 × 800, which already fits.
    EXPECT_EQ(printRatio(QSize(1000, 2000), page, true), (ScaleRatio{1, 1}));
    EXPECT_EQ(printRatio(QSize(1000, 800), page, false), (ScaleRatio{1, 1}));
}

TEST(FitRulesTest, PlainFitSamplesTheNearestPixels)
{
    const PixelImage picture =
        test::pictureOf(512, 256, RowLayout::Packed, [](int x, int y) { return Rgb{x % 256, y, x / 256}; });
    // A zero height sets no limit, so 512 × 256 halves to 256 × 128, and pixel (x, y) comes from
    // (2x, 2y).
    const PixelImage fitted = plainFit(picture, QSize(256, 0));
    ASSERT_EQ(QSize(fitted.width, fitted.height), QSize(256, 128));
    EXPECT_EQ(fitted.layout, RowLayout::Packed);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{255, 127}, std::pair{130, 7}, std::pair{3, 100}})
        EXPECT_EQ(test::colourAt(fitted, x, y), test::colourAt(picture, 2 * x, 2 * y)) << x << "," << y;

    const PixelImage line = test::noisePicture(1000, 2);
    // 1000 × 2 scaled to 10 wide would be 0.02 rows high; the result keeps at least one row.
    const PixelImage thinLine = plainFit(line, QSize(10, 10));
    EXPECT_EQ(QSize(thinLine.width, thinLine.height), QSize(10, 1));

    const PixelImage small = test::noisePicture(100, 80);
    // A picture already inside the box, or a box of 0 × 0, comes back with its bytes unchanged.
    EXPECT_EQ(plainFit(small, QSize(256, 0)).bytes, small.bytes);
    EXPECT_EQ(plainFit(picture, QSize(0, 0)).bytes, picture.bytes);
}

TEST(FitRulesTest, OutputResamplingAveragesForRothsteinAndFiltersOtherwise)
{
    const PixelImage picture = test::noisePicture(30, 20);
    const ScaleRatio ratio{2, 3};
    // Rothstein goes to the area resampler and Gauss to the filter resampler; the inequality below
    // shows the two paths differ on this picture, so the equalities are not trivial.
    EXPECT_EQ(resampleForOutput(InterpolatorKind::Rothstein, picture, ratio)->bytes, resampleArea(picture, ratio)->bytes);
    EXPECT_EQ(resampleForOutput(InterpolatorKind::Gauss, picture, ratio)->bytes,
              resampleFilter(InterpolatorKind::Gauss, picture, ratio)->bytes);
    EXPECT_NE(resampleForOutput(InterpolatorKind::Rothstein, picture, ratio)->bytes,
              resampleForOutput(InterpolatorKind::Bilinear, picture, ratio)->bytes);
}

} // namespace
} // namespace glimmora
