/*
 * Checks how stored interpolator numbers map to InterpolatorKind: numbers below 0 or above 6 mean
 * Sinc2. readInterpolator applies the same rule to the Interpolator setting. The tests also pin
 * each resampling kernel's support and its values at sample points, and check that kinds without a
 * kernel of their own share the Lanczos kernel.
 */
#include "imaging/resampling/InterpolatorKind.h"
#include "imaging/resampling/ResamplingKernels.h"

#include "core/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace glimmora {
namespace {

TEST(InterpolatorKindTest, StoredValuesOutsideTheListMeanSinc2)
{
    EXPECT_EQ(interpolatorKind(0), InterpolatorKind::Sinc2);
    EXPECT_EQ(interpolatorKind(1), InterpolatorKind::Rothstein);
    EXPECT_EQ(interpolatorKind(4), InterpolatorKind::Bicubic);
    EXPECT_EQ(interpolatorKind(6), InterpolatorKind::Gauss);
    EXPECT_EQ(interpolatorKind(7), InterpolatorKind::Sinc2);
    EXPECT_EQ(interpolatorKind(-1), InterpolatorKind::Sinc2);

    SettingsStore settings{ProgramFolders{}};
    // An unset value reads as Sinc2; 5 gives BSpline, and 9, outside the list, falls back to Sinc2
    // just as -1 and 7 do.
    EXPECT_EQ(readInterpolator(settings), InterpolatorKind::Sinc2);
    settings.setInt(QStringLiteral("Interpolator"), 5, 0);
    EXPECT_EQ(readInterpolator(settings), InterpolatorKind::BSpline);
    settings.setInt(QStringLiteral("Interpolator"), 9, 0);
    EXPECT_EQ(readInterpolator(settings), InterpolatorKind::Sinc2);
}

TEST(InterpolatorKindTest, KernelsHaveTheirShapesAndSupports)
{
    const double pi = std::numbers::pi;
    const struct {
        InterpolatorKind kind;
        double support;
        double x;
        double value;
    } cases[] = {
        {InterpolatorKind::Sinc2, 1.0, 0.0, 1.0},
        {InterpolatorKind::Sinc2, 1.0, 0.5, 4 / (pi * pi)},
        {InterpolatorKind::Sinc2, 1.0, 1.5, 0.0},
        {InterpolatorKind::Lanczos, 3.0, 0.0, 1.0},
        {InterpolatorKind::Lanczos, 3.0, 1.5, -4 / (3 * pi * pi)},
        {InterpolatorKind::Lanczos, 3.0, 3.0, 0.0},
        {InterpolatorKind::Bilinear, 1.0, -0.25, 0.75},
        {InterpolatorKind::Bilinear, 1.0, 1.0, 0.0},
        {InterpolatorKind::Bicubic, 2.0, 0.0, 8.0 / 9},
        {InterpolatorKind::Bicubic, 2.0, 1.0, 1.0 / 18},
        {InterpolatorKind::Bicubic, 2.0, -2.0, 0.0},
        {InterpolatorKind::BSpline, 2.0, 0.0, 2.0 / 3},
        {InterpolatorKind::BSpline, 2.0, 1.0, 1.0 / 6},
        {InterpolatorKind::BSpline, 2.0, 1.5, 1.0 / 48},
        {InterpolatorKind::Gauss, 1.0, 0.0, 1 / std::sqrt(2 * pi)},
        {InterpolatorKind::Gauss, 1.0, 1.0, std::exp(-0.5) / std::sqrt(2 * pi)},
        {InterpolatorKind::Gauss, 1.0, 1.01, 0.0},
    };
    // Sinc2 at 0.5 is (sin(π/2) / (π/2))² = 4/π². Lanczos at 1.5 with support 3 is sinc(1.5) ×
    // sinc(0.5) = (−2/(3π)) × (2/π). Negative x mirrors positive, as Bilinear's 0.75 at −0.25
    // shows. At or beyond the support a kernel gives 0, so Gauss at 1.01 is 0.
    for (const auto& example : cases) {
        const ResamplingKernel& kernel = filterKernel(example.kind);
        // Supports are compared exactly, so they must be these literal doubles.
        EXPECT_EQ(kernel.support(), example.support) << int(example.kind);
        EXPECT_NEAR(kernel.evaluate(example.x), example.value, 1e-12) << int(example.kind) << " at " << example.x;
    }
}

// The area averager's kind and values outside the list have no kernel of their own.
TEST(InterpolatorKindTest, KindsWithoutAKernelFilterWithLanczos)
{
    const ResamplingKernel& lanczos = filterKernel(InterpolatorKind::Lanczos);
    // filterKernel returns a reference, so equal addresses show that Rothstein and the
    // out-of-range 9 get the very same Lanczos object.
    EXPECT_EQ(&filterKernel(InterpolatorKind::Rothstein), &lanczos);
    EXPECT_EQ(&filterKernel(InterpolatorKind(9)), &lanczos);
}

} // namespace
} // namespace glimmora
