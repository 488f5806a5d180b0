#pragma once

#include "DeadPixels.h"

#include <QList>
#include <QString>

namespace glimmora {

class FormatRegistry;

// What a picture taken with the lens cap on tells about the sensor's dead pixels.
struct DarkFrameReading {
    enum class Outcome {
        Found,
        // The picture could not be decoded.
        Unreadable,
        // Too many bright pixels: the picture was not taken in the dark.
        NotDark,
    };

    Outcome outcome = Outcome::Unreadable;
    // The dead pixels at the picture's full size, with the values they show; empty unless found.
    QList<DeadPixel> deadPixels;
};

// Decodes the picture at its full size as the file stores it (no turn, no correction) and finds
// its dead pixels.
DarkFrameReading readDarkFrame(const QString& path, const FormatRegistry& formats);

} // namespace glimmora
