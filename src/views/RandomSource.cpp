#include "RandomSource.h"

#include <QRandomGenerator>

namespace glimmora {

RandomSource RandomSource::unpredictable() {
    return RandomSource(QRandomGenerator::global()->generate());
}

int RandomSource::next() {
    // A linear congruential step; its upper bits are the well-mixed ones.
    state_ = state_ * 1103515245u + 12345u;
    return int((state_ >> 16) & quint32(maximum));
}

} // namespace glimmora
