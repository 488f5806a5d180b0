#pragma once

#include "imaging/caches/ViewPicture.h"

#include <QImage>
#include <QRgb>

class QPainter;

namespace glimmora {

// The items of the standard thumbnail list are square tiles of this side.
inline constexpr int tileSide = 80;
// The colour around a thumbnail that does not fill its tile.
inline constexpr QRgb tileBackground = qRgb(204, 204, 255);

// The tile of an item that waits for its thumbnail (image 0 of the list).
const QImage& blankTile();
// The tile of an item no thumbnail could be made of (image 1 of the list).
const QImage& failedTile();

// The loudspeaker that marks a picture with sound; null for none.
const QImage* audioSymbol(AudioMarker marker);

// Paints the tile of a thumbnail fitted into a tileSide × tileSide box with its top left corner at
// topLeft: the thumbnail centred on the background (an odd leftover row goes above it), and with
// showAudio the marker's loudspeaker in the bottom right corner.
void paintTile(QPainter& painter, QPoint topLeft, const QImage& thumbnail, AudioMarker marker, bool showAudio);

// The tile of a picture loaded into a tileSide × tileSide box, as paintTile paints it. A picture
// that did not load gives a null image; its item shows the failed tile.
QImage composeTile(const ViewPicture& picture, AudioMarker marker, bool showAudio);

} // namespace glimmora
