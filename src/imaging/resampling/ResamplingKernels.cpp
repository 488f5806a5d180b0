/*
 * Evaluates the kernels the filter resampler weights source pixels with, each taking x in source
 * pixels and its reach from the base class. filterKernel keeps one instance of each for the
 * program's lifetime and returns it by reference.
 */
#include "ResamplingKernels.h"

#include <cmath>
#include <numbers>

namespace glimmora {
namespace {

double sinc(double x)
{
    // The limit of sin(πx)/(πx) at 0, which the division cannot give.
    if (x == 0.0)
        return 1.0;
    const double angle = std::numbers::pi * x;
    return std::sin(angle) / angle;
}

} // namespace

double Sinc2Kernel::evaluate(double x) const
{
    if (std::abs(x) > support())
        return 0.0;
    const double value = sinc(x);
    return value * value;
}

double LanczosKernel::evaluate(double x) const
{
    return std::abs(x) < support() ? sinc(x) * sinc(x / support()) : 0.0;
}

double BilinearKernel::evaluate(double x) const
{
    const double distance = std::abs(x);
    return distance < support() ? support() - distance : 0.0;
}

// Only the linear term is zero inside |x| < 1, so no p1_ is kept. With b = c = 1/3, p0_ is 16/18,
// the kernel's value at 0.
BicubicKernel::BicubicKernel(double b, double c)
    : ResamplingKernel(2.0)
    , p0_((6 - 2 * b) / 6)
    , p2_((-18 + 12 * b + 6 * c) / 6)
    , p3_((12 - 9 * b - 6 * c) / 6)
    , q0_((8 * b + 24 * c) / 6)
    , q1_((-12 * b - 48 * c) / 6)
    , q2_((6 * b + 30 * c) / 6)
    , q3_((-b - 6 * c) / 6)
{
}

// Both pieces are in Horner form with t = |x|.
double BicubicKernel::evaluate(double x) const
{
    const double t = std::abs(x);
    if (t < 1.0)
        return (p3_ * t + p2_) * t * t + p0_;
    if (t < 2.0)
        return ((q3_ * t + q2_) * t + q1_) * t + q0_;
    return 0.0;
}

double BSplineKernel::evaluate(double x) const
{
    const double t = std::abs(x);
    // The two pieces meet at t = 1 with 1/6; the peak at 0 is 4/6.
    if (t < 1.0)
        return (3 * t * t * t - 6 * t * t + 4) / 6;
    if (t < 2.0) {
        const double rest = 2.0 - t;
        return rest * rest * rest / 6;
    }
    return 0.0;
}

double GaussKernel::evaluate(double x) const
{
    if (std::abs(x) > support())
        return 0.0;
    // Unit standard deviation; at the cut, x = 1, the value is about 0.242.
    return std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi);
}

const ResamplingKernel& filterKernel(InterpolatorKind kind)
{
    static const Sinc2Kernel sinc2;
    static const LanczosKernel lanczos;
    static const BilinearKernel bilinear;
    static const BicubicKernel bicubic(1.0 / 3, 1.0 / 3);
    static const BSplineKernel bSpline;
    static const GaussKernel gauss;
    // The switch has no default, so every kind not returned here falls through to Lanczos.
    switch (kind) {
    case InterpolatorKind::Sinc2: return sinc2;
    case InterpolatorKind::Bilinear: return bilinear;
    case InterpolatorKind::Bicubic: return bicubic;
    case InterpolatorKind::BSpline: return bSpline;
    case InterpolatorKind::Gauss: return gauss;
    case InterpolatorKind::Lanczos:
    case InterpolatorKind::Rothstein:
        break;
    }
    return lanczos;
}

} // namespace glimmora
