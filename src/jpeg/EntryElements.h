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

// The elements of a FLOAT or DOUBLE entry, at most maximumCount of them; nothing for other types.
QList<double> entryRealNumbers(const TiffReader& reader, const ExifEntry& entry, quint32 maximumCount);

// An ASCII entry's text up to its first zero byte.
QByteArray entryText(const TiffReader& reader, const ExifEntry& entry, quint32 maximumCount);

// Hands out the data of the entries of one block, no more in all than a few times the block:
// well-formed entries share no data beyond the nesting of a maker note and its directories in
// the EXIF directory, while hostile ones may point a thousand entries at the same long value and
// multiply what is read and shown.
class EntryDataBudget {
public:
    explicit EntryDataBudget(const TiffReader& reader);

    // Whether the entry's data may still be read; takes them from the budget when they may.
    bool take(const ExifEntry& entry);

private:
    const TiffReader& reader_;
    qint64 bytesLeft_;
};

} // namespace glimmora
