#pragma once

#include <QtGlobal>

namespace glimmora {

// Pseudo-random numbers 0..32767 for the picture show's transitions. A fixed seed repeats the
// same sequence, so that a test can count what it chooses.
class RandomSource {
public:
    static constexpr int maximum = 32767;

    explicit RandomSource(quint32 seed) : state_(seed) {}
    // Seeded from the system's random source: every show differs.
    static RandomSource unpredictable();

    // The next number, 0..maximum.
    int next();

private:
    quint32 state_;
};

} // namespace glimmora
