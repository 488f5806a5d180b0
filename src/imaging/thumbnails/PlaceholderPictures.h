#pragma once

#include <QImage>

namespace glimmora {

// The small pictures the thumbnail lists show in place of a thumbnail or beside one. They are
// drawn once, on first use, and shared from then on (copies of a QImage share its pixels).

// A picture that exists but could not be read: a red prohibition sign on a yellow field with a
// red border, 99 × 66.
const QImage& unreadablePictureSign();

// The tile of a picture no thumbnail could be made of: a red prohibition sign on yellow, 80 × 80.
const QImage& failedTileSign();

// The audio markers, 13 × 15 loudspeakers on the tile background: blue for sound recorded into
// the picture file, green for a sound file beside it.
const QImage& embeddedAudioSymbol();
const QImage& companionAudioSymbol();

} // namespace glimmora
