/*
 * Checks that a percentage typed by the user becomes a scale ratio in lowest terms, and that
 * `percentageText` shows it again in the locale's number format. A ratio with no exact percentage
 * is shown rounded to thousandths. The last test passes the ratio produced for zero through
 * `ResizeParameters::repair`.
 */
#include "imaging/output/ResizeParameters.h"
#include "imaging/resampling/ScalePercentage.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// One sample: its test name, the percentage typed, the ratio expected and the text expected back
// in the C locale.
struct PercentageCase {
    const char* name;
    double entered;
    ScaleRatio ratio;
    const char* shown;
};

class ScalePercentageTest : public ::testing::TestWithParam<PercentageCase> {};

TEST_P(ScalePercentageTest, AnEnteredPercentageBecomesARatioInLowestTermsAndIsShownAgainAsEntered)
{
    const PercentageCase& sample = GetParam();
    const QLocale c(QLocale::C);

    const ScaleRatio ratio = ratioOfPercentage(sample.entered);

    EXPECT_EQ(ratio, sample.ratio);
    EXPECT_EQ(percentageText(ratio, c), QString::fromLatin1(sample.shown));
}

// Worked example: 12.345 % is 12345 / 100000, and dividing both by 5 gives 2469 / 20000, which has
// no common factor left.
INSTANTIATE_TEST_SUITE_P(Percentages, ScalePercentageTest,
                         ::testing::Values(PercentageCase{"Quarter", 25, {1, 4}, "25"},
                                           PercentageCase{"OneDecimal", 33.3, {333, 1000}, "33.3"},
                                           PercentageCase{"Enlarging", 150, {3, 2}, "150"},
                                           PercentageCase{"Thousandths", 12.345, {2469, 20000}, "12.345"},
                                           PercentageCase{"Whole", 100, {1, 1}, "100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScalePercentage, ARatioNoPercentageCanStandForIsShownToTheThousandth)
{
    // 1/3 is 33.333… %, cut to three decimals. 2/3 rounds up to 66.667 and is shown with the
    // German decimal comma.
    EXPECT_EQ(percentageText({1, 3}, QLocale(QLocale::C)), QStringLiteral("33.333"));
    EXPECT_EQ(percentageText({2, 3}, QLocale(QLocale::German)), QStringLiteral("66,667"));
}

TEST(ScalePercentage, NoPercentageGivesARatioTheRecordRepairs)
{
    const ScaleRatio ratio = ratioOfPercentage(0);
    ResizeParameters record;
    record.scaleNumerator = ratio.numerator;
    record.scaleDenominator = ratio.denominator;

    // Whatever ratio a zero percentage produces, `repair` replaces it with 1/4 here.
    record.repair();

    const ScaleRatio repaired{record.scaleNumerator, record.scaleDenominator};
    EXPECT_EQ(repaired, (ScaleRatio{1, 4}));
}

} // namespace
} // namespace glimmora
