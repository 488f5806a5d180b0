#include "ExifValueText.h"

#include "ExifText.h"

#include "EntryElements.h"
#include "ExifWording.h"
#include "RationalText.h"
#include "SpecialValueText.h"
#include "TagDictionary.h"
#include "TiffReader.h"

#include <QStringList>

#include <algorithm>

namespace glimmora {
namespace {

// Longer data are no value anyone reads as text.
constexpr qint64 largestShownData = 65534;
constexpr quint16 makerNoteTag = 0x927C;

// The version entries (ExifVersion, FlashpixVersion, InteroperabilityVersion) hold four digits.
struct VersionText {
    const char* stored;
    const char* shown;
};

constexpr VersionText versionTexts[] = {
    {"0100", "1.0"}, {"0110", "1.1"}, {"0130", "1.3"}, {"0200", "2.0"},
    {"0210", "2.1"}, {"0220", "2.2"}, {"0221", "2.21"},
};

bool isWindowsTextTag(quint16 tag) { return tag >= 0x9C9B && tag <= 0x9C9F; }

bool isSingleRational(const ExifEntry& entry)
{
    return (entry.type == tiff::Rational || entry.type == tiff::SignedRational) && entry.count == 1;
}

bool holdsBytes(quint16 type) { return type == tiff::Byte || type == tiff::Ascii || type == tiff::Undefined; }

QChar shownCharacter(quint8 code) { return code < 32 ? QChar(u' ') : QChar(code); }

// Cameras store small numbers in inline bytes (versions as 0 2 2 0); they are shown as digits.
QString byteCharacters(const QByteArray& bytes, bool digitsForSmallNumbers)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const quint8 code = quint8(byte);
        text += digitsForSmallNumbers && code < 10 ? QChar(char16_t(u'0' + code)) : shownCharacter(code);
    }
    return text;
}

QString byteText(const EntryData& data)
{
    // Windows writes its title, comment, author, keywords and subject as 16-bit characters, low
    // byte first also in big-endian files.
    if (isWindowsTextTag(data.entry.tag))
        return sixteenBitText(data.bytes, true, ControlCharacters::AsBlanks);
    return byteCharacters(data.bytes, !data.entry.dataAtOffset());
}

// Cameras pad texts with zeros; the text ends at the first.
QString asciiText(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return byteCharacters(end < 0 ? bytes : bytes.first(end), false);
}

// Only a maker's own signature ("Nikon", "OLYMPUS") is readable in a maker note; a blank
// stands for one that has none, so that the entry is still listed.
QString makerNoteText(const QByteArray& bytes)
{
    const auto end = std::find_if(bytes.begin(), bytes.end(), [](char byte) { return quint8(byte) < 32; });
    if (end == bytes.begin())
        return QStringLiteral(" ");
    return QString::fromLatin1(bytes.first(end - bytes.begin()));
}

QString undefinedText(const EntryData& data)
{
    if (data.entry.tag == makerNoteTag)
        return makerNoteText(data.bytes);
    const QString characters = byteCharacters(data.bytes, !data.entry.dataAtOffset());
    for (const VersionText& version : versionTexts) {
        if (characters == QLatin1String(version.stored))
            return QString::fromLatin1(version.shown);
    }
    return characters;
}

QString rationalListText(const QList<EntryElement>& elements)
{
    QStringList parts;
    for (const EntryElement& element : elements)
        parts.append(storedFraction(element));
    return parts.join(QStringLiteral(", "));
}

QString realListText(const EntryData& data)
{
    QStringList parts;
    for (const double number : entryRealNumbers(data.reader, data.entry, data.entry.count))
        parts.append(QString::number(number, 'g', 7));
    return parts.join(QStringLiteral(", "));
}

QString numberListText(const QList<EntryElement>& elements)
{
    QStringList parts;
    for (const EntryElement& element : elements)
        parts.append(formatMessage(QStringLiteral("%d"), {element.numerator}));
    return parts.join(QStringLiteral(", "));
}

bool isSignedType(quint16 type)
{
    return type == tiff::SignedByte || type == tiff::SignedShort || type == tiff::SignedLong;
}

// The inline value held to the entry's own bytes: readEntry sign-extends a single SHORT, and the
// enumerations know such values by their 16 bits. A single signed number keeps its sign.
qint64 inlineNumber(const ExifEntry& entry)
{
    const qint64 size = entry.dataSize();
    const quint32 bits = entry.value & (0xFFFFFFFFu >> (8 * (4 - size)));
    if (!isSignedType(entry.type) || entry.count != 1)
        return bits;
    const int unusedBits = int(32 - 8 * size);
    return qint32(bits << unusedBits) >> unusedBits;
}

bool isPixelDimension(const ExifEntry& entry)
{
    return followsStandardValueRules(entry.kind) && (entry.tag == 0xA002 || entry.tag == 0xA003);
}

QString inlineNumberText(const ExifEntry& entry, const ExifData& data, const ExifWording& wording)
{
    const qint64 number = inlineNumber(entry);
    const QString numberText = formatMessage(QStringLiteral("%d"), {number});
    if (isPixelDimension(entry))
        return data.options.appendUnits ? numberText + wording.text(" px") : numberText;
    const std::optional<QString> named = enumerationText(entry.kind, entry.tag, number);
    if (!named)
        return numberText;
    return named->isEmpty() ? QString() : wording.text(*named);
}

// Two SHORTs in the entry are one number to the enumerations that know them (Canon's and
// Nikon's pairs); any other pair is the two numbers it holds, a size or a balance.
bool showsItsElements(const ExifEntry& entry)
{
    return entry.dataAtOffset() || (entry.count > 1 && !enumerationText(entry.kind, entry.tag, inlineNumber(entry)));
}

QString numberText(const EntryData& data, const ExifData& exifData, const ExifWording& wording)
{
    if (showsItsElements(data.entry))
        return numberListText(data.elements);
    return inlineNumberText(data.entry, exifData, wording);
}

// Maker notes keep preview pictures in entries of their own; their bytes mean nothing as text.
bool holdsAJpegPicture(const EntryData& data)
{
    return holdsBytes(data.entry.type) && data.entry.dataAtOffset() && data.bytes.startsWith("\xFF\xD8\xFF");
}

QString textByType(const EntryData& data, const ExifData& exifData, const ExifWording& wording)
{
    if (holdsAJpegPicture(data))
        return wording.format("JPEG picture, %d bytes", {qint64(data.bytes.size())});
    switch (data.entry.type) {
    case tiff::Byte:
        return byteText(data);
    case tiff::Ascii:
        return asciiText(data.bytes);
    case tiff::Undefined:
        return undefinedText(data);
    case tiff::Rational:
    case tiff::SignedRational:
        if (data.entry.count == 1)
            return rationalText(data.entry.kind, data.entry.tag, data.elements.value(0), wording.translate);
        return rationalListText(data.elements);
    case tiff::Float:
    case tiff::Double:
        return realListText(data);
    default:
        return numberText(data, exifData, wording);
    }
}

} // namespace

bool followsStandardValueRules(DirectoryKind kind)
{
    return kind == DirectoryKind::Ifd0 || kind == DirectoryKind::Exif || kind == DirectoryKind::Gps
        || kind == DirectoryKind::Ifd1;
}

QString entryValueText(const ExifEntry& entry, const ExifData& exifData, bool translate)
{
    if (entry.count == 0 || entry.dataSize() > largestShownData)
        return {};
    const TiffReader reader = dataReader(TiffReader(exifData.exif, exifData.exifTiffStart), entry);
    EntryData data{entry, reader, entryBytes(reader, entry, entry.count), {}};
    if (!holdsBytes(entry.type))
        data.elements = entryElements(reader, entry, entry.count);
    const ExifWording wording{translate};
    // A single rational has rules of its own by its tag.
    if (!isSingleRational(entry)) {
        if (const QString special = specialValueText(data, translate); !special.isEmpty())
            return special;
    }
    return textByType(data, exifData, wording);
}

} // namespace glimmora
