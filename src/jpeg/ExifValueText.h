#pragma once

#include "ExifData.h"

#include <QString>

namespace glimmora {

// IFD0, the EXIF directory, GPS and IFD1: the directories whose values follow the standard's
// rules (the Windows text tags and the Interoperability directory have none of their own).
bool followsStandardValueRules(DirectoryKind kind);

// What an entry holds, as people read it: texts, numbers, fractions and the texts of enumerated
// values, by the entry's type and tag. Empty when there is nothing to show, and for data of more
// than 65534 bytes.
QString entryValueText(const ExifEntry& entry, const ExifData& data, bool translate);

} // namespace glimmora
