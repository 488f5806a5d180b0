#pragma once

#include "ExifEntry.h"

#include <QByteArray>
#include <QList>

namespace glimmora {

class TiffReader;

// Reads the maker note of the entry (0x927C) when the camera maker, the text of the file's first
// Make entry (0x010F), is one whose notes are known: Canon, Nikon, Olympus, Casio, Fuji. The
// note's entries, each of its maker's directory kind, are appended to the list (for Canon, the
// entries of the arrays its tags 1, 4 and 15 point to follow those entries). Offsets in the
// entries are TIFF offsets, also where the note counts them from a base of its own. Returns
// whether the maker note was recognised.
bool readMakerNote(const TiffReader& reader, const QByteArray& make, const ExifEntry& note, QList<ExifEntry>& target);

} // namespace glimmora
