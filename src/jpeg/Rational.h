#pragma once

#include <QtGlobal>

#include <optional>

namespace glimmora {

class TiffReader;
struct ExifEntry;

// A RATIONAL or SRATIONAL value. Both parts are held in 64 bits, so that no arithmetic on them
// can overflow (the quotient of the smallest 32-bit number by −1 included).
struct Rational {
    qint64 numerator = 0;
    qint64 denominator = 0;

    // Nothing for a zero denominator.
    std::optional<double> value() const;
};

// The first element of a RATIONAL or SRATIONAL entry, read at its offset; nothing for entries of
// other types or data outside the block.
std::optional<Rational> readRational(const TiffReader& reader, const ExifEntry& entry);

// A number held to the range of an int (NaN gives 0): values computed from files may be anything.
int clampedToInt(double number);

} // namespace glimmora
