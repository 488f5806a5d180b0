/*
 * Turns an entry's data into display text for tags whose values are structures, not single
 * numbers. specialValueText chooses a formatter by directory kind and tag. Directories that follow
 * the standard value rules go to standardSpecialText, which dispatches on the tag alone. Three
 * maker-note tags, from Nikon and Olympus, have formatters of their own. Each formatter returns an
 * empty string when the data do not fit its structure, and every fixed text and number passes
 * through one ExifWording built from the translate flag.
 */
#include "SpecialValueText.h"

#include "ExifText.h"
#include "ExifValueText.h"
#include "ExifWording.h"
#include "TiffReader.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace glimmora {
namespace {

// GPS references are single letters.
struct ReferenceText {
    // The GPS tag the letter belongs to: the same letter means different things under different
    // tags, as N means North under 0x0001 and Knots under 0x000C.
    quint16 tag;
    // Compared only with the first byte of the entry's data.
    char letter;
    // Passed through ExifWording::text rather than shown as it stands.
    const char* text;
};

// Searched front to back by gpsReferenceText; a tag and letter pair that is not listed gives no
// text.
constexpr ReferenceText gpsReferences[] = {
    {0x0001, 'N', "North"}, {0x0001, 'S', "South"},
    {0x0013, 'N', "North"}, {0x0013, 'S', "South"},
    {0x0003, 'E', "East"}, {0x0003, 'W', "West"},
    {0x0015, 'E', "East"}, {0x0015, 'W', "West"},
    {0x0009, 'A', "Measurement in progress"}, {0x0009, 'V', "Measurement Interoperability"},
    {0x000A, '2', "2-dimensional measurement"}, {0x000A, '3', "3-dimensional measurement"},
    {0x000C, 'K', "Kilometers per hour"}, {0x000C, 'M', "Miles per hour"}, {0x000C, 'N', "Knots"},
    {0x000E, 'T', "True direction"}, {0x000E, 'M', "Magnetic direction"},
    {0x0010, 'T', "True direction"}, {0x0010, 'M', "Magnetic direction"},
    {0x0017, 'T', "True direction"}, {0x0017, 'M', "Magnetic direction"},
    {0x0019, 'K', "Kilometers"}, {0x0019, 'M', "Miles"}, {0x0019, 'N', "Knots"},
};

// The texts of numbered values of the structures below, by their index.
constexpr const char* componentNames[] = {"", "Y", "Cb", "Cr", "R", "G", "B"};
// Indexed by colour number 0 to 6; filterColourText prints larger numbers as a character instead.
constexpr const char* filterColourNames[] = {"Red", "Green", "Blue", "Cyan", "Magenta", "Yellow", "White"};
// Indexed by the second byte of the Nikon focus point data.
constexpr const char* focusPointNames[] = {"Center", "Top", "Bottom", "Left", "Right"};
// Index 0 is never shown, since olympusSpecialModeText takes only directions of 1 or more.
constexpr const char* panoramaDirectionNames[] = {"",
                                                  "Panorama direction: left to right",
                                                  "Panorama direction: right to left",
                                                  "Panorama direction: bottom to top",
                                                  "Panorama direction: top to bottom"};

// The colour filter pattern names at most 8 × 8 cells.
constexpr qint64 largestFilterSide = 8;
// The user comment's first eight bytes name its character code, and the comment text follows them.
constexpr qsizetype characterCodeLength = 8;

// Nothing for a zero denominator, so callers can tell a broken rational from a zero; 45/2 gives
// 22.5.
std::optional<double> quotient(const EntryElement& rational)
{
    if (rational.denominator == 0)
        return std::nullopt;
    return double(rational.numerator) / double(rational.denominator);
}

// False when the count differs, so a true result lets callers index elements 0 to count - 1.
bool allFractions(const QList<EntryElement>& elements, qsizetype count)
{
    return elements.size() == count
        && std::all_of(elements.begin(), elements.end(), [](const EntryElement& element) { return element.fraction; });
}

// Empty data, or a letter that is not listed for the tag, such as 'X' under 0x0001, gives empty
// text.
QString gpsReferenceText(quint16 tag, const QByteArray& bytes, const ExifWording& wording)
{
    if (bytes.isEmpty())
        return {};
    for (const ReferenceText& reference : gpsReferences) {
        if (reference.tag == tag && reference.letter == bytes.front())
            return wording.text(reference.text);
    }
    return {};
}

// Degrees, minutes and seconds; cameras that have no seconds keep fractions of minutes.
QString coordinateText(const QList<EntryElement>& elements, const ExifWording& wording)
{
    if (!allFractions(elements, 3))
        return {};
    const EntryElement& degrees = elements[0];
    const EntryElement& minutes = elements[1];
    const EntryElement& seconds = elements[2];
    const std::optional<double> degreesValue = quotient(degrees);
    const std::optional<double> minutesValue = quotient(minutes);
    const std::optional<double> secondsValue = quotient(seconds);
    // A zero seconds numerator is accepted even over a zero denominator, because seconds are not
    // shown then.
    if (!degreesValue || !minutesValue || (seconds.numerator != 0 && !secondsValue))
        return {};
    // Whole degrees print as integers: 51/1 gives 51°, while 515/10 gives 51.5°.
    QString text = degrees.denominator == 1 ? wording.format("%d\u00B0", {degrees.numerator})
                                            : wording.format("%.1f\u00B0", {*degreesValue});
    // Without seconds, minutes keep two decimals: 51/1, 3045/100, 0/1 gives 51° 30.45'.
    if (seconds.numerator == 0)
        return text + wording.format(" %.2f'", {*minutesValue});
    // With seconds present, 51/1, 30/1, 1234/100 gives 51° 30' 12.3".
    text += minutes.denominator == 1 ? wording.format(" %d'", {minutes.numerator})
                                     : wording.format(" %.1f'", {*minutesValue});
    text += seconds.denominator == 1 ? wording.format(" %d\"", {seconds.numerator})
                                     : wording.format(" %.1f\"", {*secondsValue});
    return text;
}

// Any first byte other than 0 or 1 gives empty text.
QString altitudeReferenceText(const QByteArray& bytes, const ExifWording& wording)
{
    if (bytes.isEmpty())
        return {};
    switch (bytes.front()) {
    case 0: return wording.text("Sea level");
    case 1: return wording.text("Below sea level");
    default: return {};
    }
}

// Each element must be a fraction, or the whole text is empty; 14/1, 30/1, 5/1 gives 14:30:05, and
// a seconds element of 1234/100 prints as 1234/100. No elements at all give an empty join.
QString gpsTimeText(const QList<EntryElement>& elements, const ExifWording& wording)
{
    QStringList parts;
    for (const EntryElement& element : elements) {
        if (!element.fraction)
            return {};
        parts.append(element.denominator == 1 ? wording.format("%02d", {element.numerator})
                                              : wording.format("%02d/%02d", {element.numerator, element.denominator}));
    }
    return parts.join(QLatin1Char(':'));
}

// Needs data stored at an offset and at least three values; it shows the first three numerators,
// as in 8, 8, 8.
QString bitsPerSampleText(const EntryData& data, const ExifWording& wording)
{
    if (!data.entry.dataAtOffset() || data.elements.size() < 3)
        return {};
    return wording.format("%d, %d, %d",
                          {data.elements[0].numerator, data.elements[1].numerator, data.elements[2].numerator});
}

// Bytes 1 to 6 name components and all others are skipped, so bytes 1 2 3 0 give YCbCr.
QString componentsText(const QByteArray& bytes)
{
    QString text;
    for (const char byte : bytes) {
        if (byte >= 1 && byte <= 6)
            text += QLatin1String(componentNames[int(byte)]);
    }
    return text;
}

// Reads two elements; callers check that there are at least two.
QString pointText(const QList<EntryElement>& elements, const ExifWording& wording)
{
    return wording.format("x=%d, y=%d", {elements[0].numerator, elements[1].numerator});
}

// Two numbers give a point, three a point with a radius and four a point with a width and height;
// any other count gives empty text.
QString subjectAreaText(const QList<EntryElement>& elements, const ExifWording& wording)
{
    switch (elements.size()) {
    case 2:
        return pointText(elements, wording);
    case 3:
        return wording.format("x=%d, y=%d, r=%d", {elements[0].numerator, elements[1].numerator, elements[2].numerator});
    case 4:
        return wording.format("x=%d, y=%d, w=%d, h=%d", {elements[0].numerator, elements[1].numerator,
                                                          elements[2].numerator, elements[3].numerator});
    default:
        return {};
    }
}

// A comment of zeros has no text and shows as its bytes; one of blanks names its character code.
QString userCommentValueText(const EntryData& data, const ExifWording& wording)
{
    // The bytes after the eight-byte code; data of eight bytes or fewer leave this empty, which
    // counts as having no text.
    const QByteArrayView afterCode = QByteArrayView(data.bytes).sliced(std::min(data.bytes.size(), characterCodeLength));
    if (std::none_of(afterCode.begin(), afterCode.end(), [](char byte) { return quint8(byte) >= 32; }))
        return {};
    QString code;
    // Only printable bytes of the code are kept and then trimmed, so a code made only of blanks
    // shows as unknown.
    for (const char byte : data.bytes.first(std::min(data.bytes.size(), characterCodeLength))) {
        if (quint8(byte) >= 32)
            code += QLatin1Char(byte);
    }
    code = code.trimmed();
    return wording.format("[Encoding: %s] %s", {code.isEmpty() ? wording.text("unknown") : code,
                                                userCommentText(data.reader, data.entry)});
}

// Gives 0 when the two bytes lie past the data, and 0 then fails isFilterSide.
qint64 shortAt(const QByteArray& bytes, qsizetype position, bool littleEndian)
{
    if (position + 2 > bytes.size())
        return 0;
    const quint8 first = quint8(bytes[position]);
    const quint8 second = quint8(bytes[position + 1]);
    // Bytes 02 00 give 2 in little-endian order and 512 in big-endian order.
    return littleEndian ? second << 8 | first : first << 8 | second;
}

bool isFilterSide(qint64 side) { return side >= 1 && side <= largestFilterSide; }

// Numbers past the names print as the single character value + '0', so 7 prints as 7.
QString filterColourText(quint8 value, const ExifWording& wording)
{
    if (value < std::size(filterColourNames))
        return wording.text(filterColourNames[value]);
    return QString(QChar(char16_t(value + '0')));
}

// Columns and rows, then the colour of each cell row by row.
QString filterPatternText(const QByteArray& bytes, bool littleEndian, const ExifWording& wording)
{
    const std::optional<ColourFilterPattern> pattern = readColourFilterPattern(bytes, littleEndian);
    // Sizes outside 1 to 8 give this text instead of an empty one.
    if (!pattern)
        return wording.text("-invalid size-");
    // The leading blanks belong to the text.
    QString text = wording.format("        %dx%d array", {pattern->columns, pattern->rows});
    qsizetype cell = 0;
    for (qint64 row = 0; row < pattern->rows; ++row) {
        // The check on colours.size() stops the listing when the data end early: a 2x2 pattern
        // with three colour bytes lists three cells.
        for (qint64 column = 0; column < pattern->columns && cell < pattern->colours.size(); ++column, ++cell)
            text += wording.format(", [%d,%d]=", {row, column}) + filterColourText(pattern->colours[cell], wording);
    }
    return text;
}

// Shortest and longest focal length, then the largest aperture at each; 0 stands for unknown.
QString nikonLensText(const QList<EntryElement>& elements, const ExifWording& wording)
{
    // Exactly four rationals; a zero numerator or denominator in any of them gives empty text.
    if (!allFractions(elements, 4))
        return {};
    const bool allKnown = std::all_of(elements.begin(), elements.end(), [](const EntryElement& element) {
        return element.numerator != 0 && element.denominator != 0;
    });
    if (!allKnown)
        return {};
    // Integer division cuts off the fraction: 185/10 gives 18 mm.
    const qint64 shortest = elements[0].numerator / elements[0].denominator;
    const qint64 longest = elements[1].numerator / elements[1].denominator;
    const double widest = *quotient(elements[2]);
    const double widestAtLongest = *quotient(elements[3]);
    // Equal focal lengths mean a single focal length: 50/1, 50/1, 18/10, 18/10 gives 50 mm  F1.8.
    if (*quotient(elements[0]) == *quotient(elements[1]))
        return wording.format("%d mm  F%.1f", {shortest, widest});
    // Differing apertures give a range, such as 18-55 mm  F3.5-5.6.
    if (widest != widestAtLongest)
        return wording.format("%d-%d mm  F%.1f-%.1f", {shortest, longest, widest, widestAtLongest});
    return wording.format("%d-%d mm  F%.1f", {shortest, longest, widest});
}

// Only the second byte is read; it indexes focusPointNames, and values of 5 or more give empty
// text.
QString nikonFocusPointText(const QByteArray& bytes, const ExifWording& wording)
{
    if (bytes.size() < 2 || quint8(bytes[1]) >= std::size(focusPointNames))
        return {};
    return wording.text(focusPointNames[quint8(bytes[1])]);
}

// Mode 1 and every unlisted mode give empty text, which olympusSpecialModeText then leaves out.
QString olympusPictureModeText(qint64 mode, const ExifWording& wording)
{
    switch (mode) {
    case 0: return wording.text("Picture mode: Normal");
    case 2: return wording.text("Picture mode: Fast");
    case 3: return wording.text("Picture mode: Panorama");
    default: return {};
    }
}

// Picture mode, sequence number and, for panoramas, their direction.
QString olympusSpecialModeText(const QList<EntryElement>& elements, const ExifWording& wording)
{
    // Exactly three numbers: mode, sequence number and direction.
    if (elements.size() != 3)
        return {};
    constexpr qint64 panorama = 3;
    QStringList parts;
    if (const QString mode = olympusPictureModeText(elements[0].numerator, wording); !mode.isEmpty())
        parts.append(mode);
    parts.append(wording.format("Sequence number: %d", {elements[1].numerator}));
    const qint64 direction = elements[2].numerator;
    // The direction is added only in panorama mode (3) and only for directions 1 to 4.
    if (elements[0].numerator == panorama && direction >= 1 && direction < qint64(std::size(panoramaDirectionNames)))
        parts.append(wording.text(panoramaDirectionNames[direction]));
    return parts.join(QStringLiteral(", "));
}

QString standardSpecialText(const EntryData& data, const ExifWording& wording)
{
    // GPS tags and TIFF/EXIF tags are told apart by number alone here; none of the numbers in this
    // switch belong to both.
    switch (data.entry.tag) {
    case 0x0001: case 0x0003: case 0x0009: case 0x000A: case 0x000C:
    case 0x000E: case 0x0010: case 0x0013: case 0x0015: case 0x0017: case 0x0019:
        return gpsReferenceText(data.entry.tag, data.bytes, wording);
    case 0x0002: case 0x0004: case 0x0014: case 0x0016:
        return coordinateText(data.elements, wording);
    case 0x0005:
        return altitudeReferenceText(data.bytes, wording);
    case 0x0007:
        return gpsTimeText(data.elements, wording);
    case 0x0102:
        return bitsPerSampleText(data, wording);
    case 0x9101:
        return componentsText(data.bytes);
    case 0x9214:
        return subjectAreaText(data.elements, wording);
    case 0xA214:
        // pointText reads two elements, so shorter data give empty text.
        return data.elements.size() >= 2 ? pointText(data.elements, wording) : QString();
    case 0x9286:
        return userCommentValueText(data, wording);
    case 0xA302:
        // The pattern's sizes are read in the byte order the reader found in the file.
        return filterPatternText(data.bytes, data.reader.littleEndian(), wording);
    default:
        return {};
    }
}

} // namespace

// Reads the two sizes, then takes up to columns × rows colour bytes after them.
std::optional<ColourFilterPattern> readColourFilterPattern(const QByteArray& bytes, bool littleEndian)
{
    qint64 columns = shortAt(bytes, 0, littleEndian);
    qint64 rows = shortAt(bytes, 2, littleEndian);
    // Little-endian sizes that are out of range are read again as big-endian: bytes 00 02 00 02
    // give 512 and 512 read little-endian, and 2 and 2 read big-endian.
    if (littleEndian && !(isFilterSide(columns) && isFilterSide(rows))) {
        columns = shortAt(bytes, 0, false);
        rows = shortAt(bytes, 2, false);
    }
    if (!isFilterSide(columns) || !isFilterSide(rows))
        return std::nullopt;
    ColourFilterPattern pattern{int(columns), int(rows), {}};
    // At least four bytes are present here, because shortAt gives 0 past the data and 0 fails
    // isFilterSide; data that end early keep fewer cells than columns × rows.
    const QByteArrayView cells = QByteArrayView(bytes).sliced(4).first(std::min(bytes.size() - 4, columns * rows));
    for (const char colour : cells)
        pattern.colours.append(quint8(colour));
    return pattern;
}

QString specialValueText(const EntryData& data, bool translate)
{
    // One wording is built per call and shared by every formatter.
    const ExifWording wording{translate};
    const DirectoryKind kind = data.entry.kind;
    const quint16 tag = data.entry.tag;
    // Directories that follow the standard rules are handled before the maker-note cases, and they
    // never reach those cases.
    if (followsStandardValueRules(kind))
        return standardSpecialText(data, wording);
    if (kind == DirectoryKind::NikonTiffMakerNote && tag == 0x0084)
        return nikonLensText(data.elements, wording);
    if (kind == DirectoryKind::NikonTiffMakerNote && tag == 0x0088)
        return nikonFocusPointText(data.bytes, wording);
    if (kind == DirectoryKind::OlympusMakerNote && tag == 0x0200)
        return olympusSpecialModeText(data.elements, wording);
    return {};
}

} // namespace glimmora
