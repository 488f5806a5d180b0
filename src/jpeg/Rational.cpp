/*
 * Reads the first RATIONAL or SRATIONAL value of an entry and keeps numbers computed from file
 * data within an int.
 */
#include "Rational.h"

#include "ExifEntry.h"
#include "TiffReader.h"

#include <cmath>
#include <limits>

namespace glimmora {

std::optional<double> Rational::value() const
{
    if (denominator == 0)
        return std::nullopt;
    return double(numerator) / double(denominator);
}

std::optional<Rational> readRational(const TiffReader& fileReader, const ExifEntry& entry)
{
    const TiffReader reader = dataReader(fileReader, entry);
    if (entry.type != tiff::Rational && entry.type != tiff::SignedRational)
        return std::nullopt;
    // The value needs two 32-bit parts, 8 bytes from the entry's offset.
    if (entry.count == 0 || !reader.contains(entry.value, 8))
        return std::nullopt;
    const quint32 numerator = reader.longAt(entry.value);
    const quint32 denominator = reader.longAt(qint64(entry.value) + 4);
    if (entry.type == tiff::SignedRational)
        return Rational{qint32(numerator), qint32(denominator)};
    return Rational{numerator, denominator};
}

int clampedToInt(double number)
{
    if (std::isnan(number))
        return 0;
    // Infinities and out-of-range values go to the nearest int limit, so the conversion below
    // stays defined.
    if (number <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (number >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(number);
}

} // namespace glimmora
