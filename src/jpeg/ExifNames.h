#pragma once

#include "ExifEntry.h"

#include <QString>

namespace glimmora {

// Whether the dictionary of the entry's directory names its tag.
bool hasTagName(const ExifEntry& entry);

// The entry's name with the indentation of its directory; for a tag without a name the
// unknown-tag text when showUnknown is set, else the empty text (the entry is not shown).
QString entryName(const ExifEntry& entry, bool showUnknown, bool translate);

// " [0x0112]" after a standard name, " [0xa0001]" (kind, then tag) after a maker note's.
QString tagNumberSuffix(const ExifEntry& entry, bool translate);

} // namespace glimmora
