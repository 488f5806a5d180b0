#pragma once

#include "ExifEntry.h"

#include <QList>

namespace glimmora {

class TiffReader;

// One element of an entry's data: a whole number, or for the rational types a fraction.
struct EntryElement {
    qint64 numerator = 0;
    qint64 denominator = 1;
    bool fraction = false;

    bool operator==(const EntryElement&) const = default;
};

// The elements of an entry, at most maximumCount of them, signed or unsigned by the entry's type.
// Elements beyond the end of the block are left out.
QList<EntryElement> entryElements(const TiffReader& reader, const ExifEntry& entry, quint32 maximumCount);

// An ASCII entry's text up to its first zero byte.
QByteArray entryText(const TiffReader& reader, const ExifEntry& entry, quint32 maximumCount);

} // namespace glimmora
