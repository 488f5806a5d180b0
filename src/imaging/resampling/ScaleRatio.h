#pragma once

#include <QtGlobal>

namespace glimmora {

// A scale factor numerator / denominator, as the fitting rules choose it and the resamplers
// take it.
struct ScaleRatio {
    int numerator = 1;
    int denominator = 1;

    bool operator==(const ScaleRatio&) const = default;
};

// A length scaled by a ratio in 64-bit integers, truncating; the denominator must not be 0.
inline qint64 scaledLength(qint64 length, ScaleRatio ratio)
{
    return length * ratio.numerator / ratio.denominator;
}

} // namespace glimmora
