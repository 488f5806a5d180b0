#pragma once

#include "PixelRows.h"

#include <optional>

namespace glimmora {

// Where the red, green and blue bytes of a pixel lie in a layout.
struct ChannelOffsets {
    int red;
    int green;
    int blue;
};
ChannelOffsets channelOffsets(RowLayout layout);

// The first byte of the pixel at column x, row y, rows counted from the top of the picture
// whatever the layout stores first.
uchar* pixelAt(PixelImage& image, int x, int y);
const uchar* pixelAt(const PixelImage& image, int x, int y);

// A black picture of this size and layout, or nothing when it is larger than the program keeps
// or the memory is not there.
std::optional<PixelImage> allocatePixelImage(int width, int height, RowLayout layout);

// In-place operations on a picture in either layout; each takes the row length from the layout.
// The index mappings are those of the stored rows: on a Packed picture (top row first) rotate90
// is a clockwise quarter turn, on a Padded one (bottom row first) it turns counter-clockwise.
// The operations that build a new array return false, leaving the picture as it was, when the
// array cannot be had.

// Every byte, padding included, becomes 255 minus itself.
void invert(PixelImage& image);
// Keeps one channel per pixel as a colour-filter sensor does: rows counted from the bottom (as
// the display layout stores them), even rows alternate green, red from column 0, odd rows blue,
// green; the other two channels become 0. The pattern lies on the picture the same way in both
// layouts.
void mosaic(PixelImage& image);
// All three channels become (blue × 117 + red × 306 + green × 601) >> 10.
void greyscale(PixelImage& image);
// Swaps pixel i with pixel width − 1 − i in every row.
void mirrorHorizontal(PixelImage& image);
// Swaps stored row r with stored row height − 1 − r.
void flipVertical(PixelImage& image);
// The pixel at (column i, row r) goes to (column height − 1 − r, row i); the sides swap.
bool rotate90(PixelImage& image);
// The pixel at (column i, row r) goes to (column r, row i); the sides swap.
bool transpose(PixelImage& image);
// rotate90, then flipVertical, then mirrorHorizontal.
bool rotate270(PixelImage& image);
// transpose, then flipVertical, then mirrorHorizontal.
bool transverse(PixelImage& image);

// Turns a picture stored with the EXIF orientation flag (1..8, the turn that shows the stored
// picture upright) so that it stands upright; other values leave it alone. The visual result is
// the same in both layouts. False when a quarter turn could not get its memory (picture
// unchanged).
bool applyOrientation(PixelImage& image, int orientation);
// Whether applyOrientation swaps width and height for this flag.
bool orientationSwapsSides(int orientation);

} // namespace glimmora
