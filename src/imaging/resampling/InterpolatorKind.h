#pragma once

namespace glimmora {

class SettingsStore;

// The resampling methods offered for output pictures, in the order of their choice list and
// with the values the setting Interpolator stores.
enum class InterpolatorKind {
    Sinc2 = 0,
    Rothstein = 1,
    Lanczos = 2,
    Bilinear = 3,
    Bicubic = 4,
    BSpline = 5,
    Gauss = 6,
};

// A stored value outside 0..6 means Sinc2.
InterpolatorKind interpolatorKind(int storedValue);
InterpolatorKind readInterpolator(SettingsStore& settings);

} // namespace glimmora
