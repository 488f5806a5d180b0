#pragma once

#include "InterpolatorKind.h"

namespace glimmora {

// A filter kernel k(x), x in source pixels, that is 0 beyond its support.
class ResamplingKernel {
public:
    virtual ~ResamplingKernel() = default;
    virtual double evaluate(double x) const = 0;
    double support() const { return support_; }

protected:
    explicit ResamplingKernel(double support) : support_(support) {}

private:
    double support_;
};

// (sin(πx) / (πx))².
class Sinc2Kernel final : public ResamplingKernel {
public:
    Sinc2Kernel() : ResamplingKernel(1.0) {}
    double evaluate(double x) const override;
};

// sinc(x) · sinc(x / 3).
class LanczosKernel final : public ResamplingKernel {
public:
    LanczosKernel() : ResamplingKernel(3.0) {}
    double evaluate(double x) const override;
};

// The tent 1 − |x|.
class BilinearKernel final : public ResamplingKernel {
public:
    BilinearKernel() : ResamplingKernel(1.0) {}
    double evaluate(double x) const override;
};

// The Mitchell–Netravali cubic for the parameters b and c, from its seven coefficients.
class BicubicKernel final : public ResamplingKernel {
public:
    BicubicKernel(double b, double c);
    double evaluate(double x) const override;

private:
    double p0_, p2_, p3_;
    double q0_, q1_, q2_, q3_;
};

// The cubic B-spline.
class BSplineKernel final : public ResamplingKernel {
public:
    BSplineKernel() : ResamplingKernel(2.0) {}
    double evaluate(double x) const override;
};

// The normal distribution's density, cut at 1.
class GaussKernel final : public ResamplingKernel {
public:
    GaussKernel() : ResamplingKernel(1.0) {}
    double evaluate(double x) const override;
};

// The kernel the filter resampler uses for a kind. Kinds without a kernel of their own (the
// area averager's, or a value outside the list) get Lanczos.
const ResamplingKernel& filterKernel(InterpolatorKind kind);

} // namespace glimmora
