#pragma once

#include <QByteArray>
#include <QList>

namespace glimmora {

// One APP or COM segment as a decoder saved it while reading the picture: the marker byte and
// the payload (without marker and length).
struct SavedMarker {
    quint8 marker = 0;
    QByteArray payload;
};

} // namespace glimmora
