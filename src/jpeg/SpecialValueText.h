#pragma once

#include "EntryElements.h"
#include "ExifEntry.h"

#include <QByteArray>
#include <QString>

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

} // namespace glimmora
