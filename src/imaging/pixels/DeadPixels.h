#pragma once

#include "PixelRows.h"

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace glimmora {

class SettingsStore;

// A pixel that a camera's sensor always shows wrong: its position in a picture of the camera's
// full size and the value it shows in each channel (−1: whatever it shows).
struct DeadPixel {
    int pictureWidth = 0;
    int pictureHeight = 0;
    int x = 0;
    int y = 0;
    int red = -1;
    int green = -1;
    int blue = -1;

    bool operator==(const DeadPixel&) const = default;
};

// Whether the entry describes a pixel inside a picture of at least 1 × 1, with colours in
// −1..255; the list keeps no other entries.
bool isValidDeadPixel(const DeadPixel& pixel);
// Appends the pixels of more that the list does not hold yet.
void addDeadPixels(QList<DeadPixel>& pixels, const QList<DeadPixel>& more);

// The entries of a dead-pixel list text: each entry is seven whole numbers (picture width and
// height, x, y, red, green, blue), each followed by ",", and ends with ";". Entries that do not
// describe a pixel inside a picture of at least 1 × 1 with colours in −1..255 are dropped, and
// so are repeated entries; a text after the last ";" is ignored.
QList<DeadPixel> parseDeadPixelList(const QString& text);
// The text of a list as parseDeadPixelList reads it.
QString deadPixelListText(const QList<DeadPixel>& pixels);

// The dead-pixel list of the settings, whether or not it is in use (the settings page shows it
// either way). The cleaned list is written back.
QList<DeadPixel> readDeadPixelList(SettingsStore& settings);
// Replaces the list of the settings.
void storeDeadPixelList(SettingsStore& settings, const QList<DeadPixel>& pixels);
// Whether pictures are repaired with the list (UseCCDlist).
bool deadPixelListInUse(SettingsStore& settings);
void setDeadPixelListInUse(SettingsStore& settings, bool inUse);
// The list that pictures are repaired with: empty unless the list is in use.
QList<DeadPixel> deadPixelsToRepair(SettingsStore& settings);

// Repairs the listed pixels of a picture whose full-resolution size is fullSize, in either
// layout and at any scale. Entries made for the full size repair their pixel and its mirror
// images across both middle lines (so that it is found however the camera turned or mirrored
// the picture); entries made for the turned size (height × width) do the same at the
// transposed position. Each channel that shows its listed value (give or take less than 25)
// becomes the weighted mean of the neighbouring pixels, edge neighbours counting twice.
void repairDeadPixels(PixelImage& picture, QSize fullSize, const QList<DeadPixel>& deadPixels);

// The dead pixels of a full-size picture taken with the lens cap on: every pixel with a channel
// of 64 or more, with the values it shows. Nothing when there are more than a sensor can
// plausibly have (the picture was not dark).
std::optional<QList<DeadPixel>> deadPixelsFromDarkFrame(const PixelImage& picture);

} // namespace glimmora
