#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace glimmora {

// The first orientation entry (0x0112) of IFD0.
struct OrientationEntry {
    int value = 0;          // as stored, whether 1-8 or not
    qint64 position = 0;    // of the two bytes that hold it, in the file or the block
    bool littleEndian = false;
};

// In an EXIF block whose TIFF header starts at tiffStart.
std::optional<OrientationEntry> locateOrientation(QByteArrayView block, qint64 tiffStart);

// In the first APP1 segment of a JPEG file.
std::optional<OrientationEntry> locateOrientation(const QString& path);

// The value when it is one of 1 to 8, else -1.
int orientationValue(const std::optional<OrientationEntry>& entry);

// 1 to 8; -1 when the entry is absent or out of range.
int readOrientation(const QString& path);

// Stores a new orientation by changing the two bytes of the entry in place, the one change this
// program makes to a picture without writing it anew; the file keeps its last-write time.
// Returns the value, or -1 when it was refused (no entry, a value outside 1-8, the value already
// stored) or the file could not be changed.
int writeOrientation(const QString& path, int value);

} // namespace glimmora
