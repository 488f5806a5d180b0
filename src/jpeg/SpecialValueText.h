#pragma once

#include "EntryElements.h"
#include "ExifEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace glimmora {

class TiffReader;

// An entry's data, read once for all the value texts.
struct EntryData {
    const ExifEntry& entry;
    const TiffReader& reader;
    // From an offset in the file's order; an inline value most significant byte first, which for
    // the one-byte types is the file's order as well.
    QByteArray bytes;
    // The numbers, signed or unsigned by the type; empty for BYTE, ASCII and UNDEFINED data.
    QList<EntryElement> elements;
};

// The texts of tags whose value needs the whole entry read as a structure: GPS references and
// coordinates, GPS time, bits per sample, component order, subject area, user comment, colour
// filter pattern, and a few maker-note structures. Empty when the tag has no such text or the
// data do not fit it; the caller then shows the value by its type.
QString specialValueText(const EntryData& data, bool translate);

// The colour filter pattern of a sensor (0xA302): how many cells it repeats across and down,
// and the colour number of each cell, row by row (0 red, 1 green, 2 blue, 3 cyan, 4 magenta,
// 5 yellow, 6 white); data that end early give fewer colours than cells.
struct ColourFilterPattern {
    int columns = 0;
    int rows = 0;
    QList<quint8> colours;

    bool operator==(const ColourFilterPattern&) const = default;
};

// The pattern in an entry's data: two SHORTs in the file's byte order, then a byte a cell. Some
// cameras write the two sizes big-endian in little-endian files. Nothing when the sizes are not
// both 1 to 8.
std::optional<ColourFilterPattern> readColourFilterPattern(const QByteArray& bytes, bool littleEndian);

} // namespace glimmora
