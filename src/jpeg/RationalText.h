#pragma once

#include "EntryElements.h"
#include "ExifEntry.h"

#include <QString>

namespace glimmora {

// The text of an entry holding a single RATIONAL or SRATIONAL, by what its tag measures: an
// exposure time, an f-number, APEX values, distances, lengths; else the reduced fraction.
// A zero denominator shows as "n/0".
QString rationalText(DirectoryKind kind, quint16 tag, const EntryElement& rational, bool translate);

// The fraction in lowest terms: "0", "3" or "3/4".
QString reducedFraction(const EntryElement& rational);

// The fraction as it is stored: "3" when the denominator is 1, else "6/8".
QString storedFraction(const EntryElement& rational);

} // namespace glimmora
