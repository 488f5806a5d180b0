#include "ExiftoolComparison.h"

#include "JpegFixture.h"
#include "jpeg/EntryElements.h"
#include "jpeg/ExifReader.h"
#include "jpeg/TiffReader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMultiMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>

namespace glimmora::test {
namespace {

// Longer values are cut, as glimmora-cli exif cuts them; no camera stores more in one entry.
constexpr quint32 mostElements = 65536;
// Nikon notes that hold TIFF data of their own have its header 10 bytes in.
constexpr qint64 nikonTiffHeaderShift = 10;
// Value texts in the difference lines are cut to this length.
constexpr qsizetype longestValueText = 80;

// ---------------------------------------------------------------------------------------------
// exiftool's side

// One tag as exiftool read it, from a key "Group1[:CopyN]:Path:TagName" of "-G1:4:5".
struct TheirTag {
    QString group;  // family 1: "IFD0", "ExifIFD", "Canon"...
    // The last part of exiftool's path (family 5): the directory ("ExifIFD", "MakerNotes",
    // "PreviewIFD") or the block it decoded the tag from ("CanonShotInfo", "LensData0101").
    QString table;
    QString name;
    int id = -1;  // the tag number, or the index in a block; -1 for the tags exiftool derives
    QJsonValue value;
};

TheirTag theirTag(const QString& key, const QJsonObject& tag)
{
    static const QRegularExpression copy(QStringLiteral("^Copy\\d+$"));
    const QStringList parts = key.split(u':');
    TheirTag their;
    their.group = parts.first();
    their.name = parts.last();
    for (qsizetype index = 1; index + 1 < parts.size(); ++index) {
        if (!copy.match(parts.at(index)).hasMatch())
            their.table = parts.at(index).section(u'-', -1);
    }
    const QJsonValue id = tag.value(QLatin1String("id"));
    if (id.isDouble() && id.toDouble() >= 0 && id.toDouble() <= 0xFFFF)
        their.id = id.toInt();
    their.value = tag.value(QLatin1String("val"));
    return their;
}

QString theirText(const QJsonValue& value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    if (value.isArray()) {
        QStringList parts;
        for (const QJsonValue& element : value.toArray())
            parts.append(theirText(element));
        return parts.join(u' ');
    }
    return value.toString();
}

QStringList theirTokens(const QJsonValue& value)
{
    return theirText(value).split(u' ', Qt::SkipEmptyParts);
}

// ---------------------------------------------------------------------------------------------
// Our side

struct OurEntries {
    explicit OurEntries(const ExifData& data) : reader(data.exif, data.exifTiffStart) {}

    TiffReader reader;
    // The entries of the standard directories by exiftool's name of the directory and tag.
    QMultiMap<std::pair<QString, quint16>, const ExifEntry*> standard;
    // Every entry under the maker note entry, at any depth.
    QList<const ExifEntry*> makerNote;
};

// exiftool's name of the directory the entry points to.
QString pointedDirectoryGroup(quint16 tag)
{
    switch (tag) {
    case 0x8769: return QStringLiteral("ExifIFD");
    case 0x8825: return QStringLiteral("GPS");
    case 0xA005: return QStringLiteral("InteropIFD");
    case 0x014A: return QStringLiteral("SubIFD");
    default: return QStringLiteral("directory 0x%1").arg(tag, 4, 16, QLatin1Char('0'));
    }
}

void collectMakerNote(const QList<ExifEntry>& entries, QList<const ExifEntry*>& target)
{
    for (const ExifEntry& entry : entries) {
        target.append(&entry);
        collectMakerNote(entry.children, target);
    }
}

// The entries of a directory that exiftool names group.
void collectDirectory(std::span<const ExifEntry> entries, const QString& group, OurEntries& ours)
{
    for (const ExifEntry& entry : entries) {
        ours.standard.insert({group, entry.tag}, &entry);
        if (entry.tag == makerNoteTag)
            collectMakerNote(entry.children, ours.makerNote);
        else if (!entry.children.isEmpty())
            collectDirectory(entry.children, pointedDirectoryGroup(entry.tag), ours);
    }
}

// The top list holds IFD0's entries, then IFD1's.
void collectTree(const QList<ExifEntry>& entries, OurEntries& ours)
{
    const auto firstOfIfd1 = std::ranges::find(entries, DirectoryKind::Ifd1, &ExifEntry::kind);
    const qsizetype ifd0Size = firstOfIfd1 - entries.begin();
    const std::span<const ExifEntry> all(entries);
    collectDirectory(all.first(ifd0Size), QStringLiteral("IFD0"), ours);
    collectDirectory(all.subspan(ifd0Size), QStringLiteral("IFD1"), ours);
}

// ---------------------------------------------------------------------------------------------
// Numbers

// One number of ours as exiftool would print it.
struct OurNumber {
    double value = 0;
    // What exiftool prints instead of a number: "undef" for 0/0, "inf" for n/0; or the text a
    // rule makes of our value.
    QString word;
    bool exact = true;  // a whole number, compared exactly; else to 10 significant digits
    std::optional<qint64> otherSignedness;  // the same bits read with the other signedness

    QString text() const
    {
        if (!word.isNull())
            return word;
        return exact ? QString::number(qint64(value)) : QString::number(value, 'g', 10);
    }
};

OurNumber whole(qint64 value, std::optional<qint64> otherSignedness = {})
{
    OurNumber number;
    number.value = double(value);
    number.otherSignedness = otherSignedness;
    return number;
}

OurNumber word(const QString& text)
{
    OurNumber number;
    number.word = text;
    return number;
}

OurNumber inexact(double value)
{
    if (std::isinf(value))
        return word(QStringLiteral("inf"));
    OurNumber number;
    number.value = value;
    number.exact = false;
    return number;
}

bool isSignedType(quint16 type)
{
    return type == tiff::SignedByte || type == tiff::SignedShort || type == tiff::SignedLong
        || type == tiff::SignedRational;
}

// The same bits read with the other signedness, for the integer types.
std::optional<qint64> withOtherSignedness(qint64 value, quint16 type)
{
    if (type == tiff::Rational || type == tiff::SignedRational)
        return std::nullopt;
    const int bits = int(8 * tiff::unitSize(type));
    const quint64 mask = (quint64(1) << bits) - 1;
    const quint64 pattern = quint64(value) & mask;
    if (isSignedType(type))
        return qint64(pattern);
    const quint64 sign = quint64(1) << (bits - 1);
    return pattern & sign ? qint64(pattern) - qint64(mask) - 1 : qint64(pattern);
}

QList<OurNumber> numbersOf(const TiffReader& reader, const ExifEntry& entry, quint32 maximumCount)
{
    QList<OurNumber> numbers;
    if (entry.type == tiff::Float || entry.type == tiff::Double) {
        for (const double number : entryRealNumbers(reader, entry, maximumCount))
            numbers.append(inexact(number));
        return numbers;
    }
    for (const EntryElement& element : entryElements(reader, entry, maximumCount)) {
        if (!element.fraction)
            numbers.append(whole(element.numerator, withOtherSignedness(element.numerator, entry.type)));
        else if (element.denominator == 0)
            numbers.append(word(element.numerator == 0 ? QStringLiteral("undef") : QStringLiteral("inf")));
        else
            numbers.append(inexact(double(element.numerator) / double(element.denominator)));
    }
    return numbers;
}

QList<OurNumber> byteNumbers(const QByteArray& bytes, bool isSigned)
{
    QList<OurNumber> numbers;
    for (const char byte : bytes) {
        const qint64 value = isSigned ? qint64(qint8(byte)) : qint64(quint8(byte));
        numbers.append(whole(value, isSigned ? qint64(quint8(byte)) : qint64(qint8(byte))));
    }
    return numbers;
}

// The elements as signed numbers of their width: exiftool's tag table reads them so.
QList<OurNumber> asSigned(QList<OurNumber> numbers)
{
    for (OurNumber& number : numbers) {
        if (number.exact && number.otherSignedness && *number.otherSignedness < 0)
            number.value = double(*number.otherSignedness);
    }
    return numbers;
}

QString numbersText(const QList<OurNumber>& numbers)
{
    QStringList parts;
    for (const OurNumber& number : numbers)
        parts.append(number.text());
    return parts.join(u' ');
}

// exiftool rounds rationals to 10 significant digits and shows what it computes from them with 15.
bool closeEnough(double ours, double theirs)
{
    return std::abs(ours - theirs) <= 1e-8 * std::max(std::abs(ours), std::abs(theirs));
}

bool numberMatches(const OurNumber& ours, const QString& token)
{
    if (!ours.word.isNull())
        return token == ours.word;
    bool ok = false;
    const double theirs = token.toDouble(&ok);
    if (!ok)
        return false;
    if (!ours.exact)
        return closeEnough(ours.value, theirs);
    // exiftool's tag tables read some entries with the other signedness than their type has (all
    // of Canon's arrays as signed SHORTs, say): the same bits are the same raw value.
    return theirs == ours.value || (ours.otherSignedness && theirs == double(*ours.otherSignedness));
}

bool numbersMatch(const QList<OurNumber>& ours, const QJsonValue& theirs)
{
    const QStringList tokens = theirTokens(theirs);
    if (tokens.size() != ours.size())
        return false;
    for (qsizetype index = 0; index < ours.size(); ++index) {
        if (!numberMatches(ours.at(index), tokens.at(index)))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// exiftool's conversions, as it computes them from the raw value

double exposureTimeFromApex(double x) { return std::abs(x) < 100 ? std::pow(2.0, -x) : 0.0; }
double fNumberFromApex(double x) { return std::pow(2.0, x / 2); }
double tenths(double x) { return x / 10; }
double hundredths(double x) { return x / 100; }
double thousandths(double x) { return x / 1000; }
double eighths(double x) { return x / 8; }
double thirtySeconds(double x) { return x / 32; }

// Canon's EV codes: 32 a step, 0x0C and 0x14 for one and two thirds.
double canonEv(double code)
{
    const qint64 magnitude = qint64(std::abs(code));
    const qint64 fraction = magnitude & 0x1F;
    const double thirds = fraction == 0x0C ? 32.0 / 3 : fraction == 0x14 ? 64.0 / 3 : double(fraction);
    return (code < 0 ? -1 : 1) * (double(magnitude - fraction) + thirds) / 32;
}
double canonFNumber(double code) { return std::pow(2.0, canonEv(code) / 2); }
double canonExposureTime(double code) { return std::pow(2.0, -canonEv(code)); }
double canonAutoIso(double x) { return std::pow(2.0, x / 32) * 100; }
double canonBaseIso(double x) { return std::pow(2.0, x / 32) * 100 / 32; }
double canonMeasuredEv(double x) { return x / 32 + 5; }
double canonMeasuredEv2(double x) { return x / 8 - 6; }
double canonTemperature(double x) { return x - 128; }

double casioDistance(double x) { return x >= 0x20000000 ? INFINITY : x / 1000; }
double olympusAperture(double x) { return x != 0 ? std::pow(std::sqrt(2.0), x / 256) : 0; }
double olympusIso(double x) { return 100 * std::pow(2.0, x - 5); }
double olympusSensorTemperature(double x) { return 84 - 3 * x / 26; }
double fujiImageCount(double x) { return double(qint64(x) & 0x7FFF); }

// As exiftool's ToDegrees: nothing for a part with a zero denominator.
QList<OurNumber> degrees(const QList<OurNumber>& parts)
{
    if (parts.isEmpty() || std::ranges::any_of(parts, [](const OurNumber& part) { return !part.word.isNull(); }))
        return {};
    double degrees = 0;
    for (qsizetype index = 0; index < std::min<qsizetype>(parts.size(), 3); ++index)
        degrees += parts.at(index).value / std::pow(60.0, double(index));
    return {inexact(degrees)};
}

// As exiftool's ConvertTimeStamp: the seconds with up to 9 decimals, trailing zeros cut.
QList<OurNumber> timeOfDay(const QList<OurNumber>& parts)
{
    double seconds = 0;
    for (qsizetype index = 0; index < 3; ++index)
        seconds = seconds * 60 + (index < parts.size() ? parts.at(index).value : 0);
    int hours = int(seconds / 3600);
    seconds -= hours * 3600.0;
    int minutes = int(seconds / 60);
    seconds -= minutes * 60.0;
    QString secondsText = QString::asprintf("%012.9f", seconds);
    if (secondsText.toDouble() >= 60) {
        secondsText = QStringLiteral("00");
        if (++minutes >= 60) {
            minutes -= 60;
            ++hours;
        }
    } else {
        static const QRegularExpression trailingZeros(QStringLiteral("\\.?0+$"));
        secondsText.remove(trailingZeros);
    }
    return {word(QString::asprintf("%.2d:%.2d:", hours, minutes) + secondsText)};
}

// Nikon's EV values: a × b / c of the first three bytes.
QList<OurNumber> nikonEv(const QList<OurNumber>& bytes)
{
    if (bytes.size() < 3)
        return bytes;
    const double divisor = bytes.at(2).value;
    return {inexact(divisor != 0 ? bytes.at(0).value * bytes.at(1).value / divisor : 0)};
}

// Nikon's note versions: four digits stored as numbers 0-9 are shown as digits.
QList<OurNumber> nikonVersion(const QList<OurNumber>& bytes)
{
    QString text;
    const bool digits = !bytes.isEmpty() && bytes.first().value <= 9;
    for (const OurNumber& byte : bytes)
        text += digits ? QString::number(qint64(byte.value)) : QString(QChar(char16_t(byte.value)));
    return {word(text)};
}

QString hexadecimal(const OurNumber& number, int width)
{
    return QStringLiteral("%1").arg(qint64(number.value), width, 16, QLatin1Char('0'));
}

// Olympus's lens and extender types: bytes 0, 2 and 3 (extender: 0 and 2) in hexadecimal.
QList<OurNumber> olympusLensType(const QList<OurNumber>& bytes)
{
    if (bytes.size() < 4)
        return bytes;
    return {word(hexadecimal(bytes.at(0), 1)), word(hexadecimal(bytes.at(2), 2)), word(hexadecimal(bytes.at(3), 2))};
}
QList<OurNumber> olympusExtender(const QList<OurNumber>& bytes)
{
    if (bytes.size() < 3)
        return bytes;
    return {word(hexadecimal(bytes.at(0), 1)), word(hexadecimal(bytes.at(2), 2))};
}

QList<OurNumber> withoutFirst(const QList<OurNumber>& numbers) { return numbers.mid(1); }
QList<OurNumber> firstOver256(const QList<OurNumber>& numbers)
{
    return numbers.isEmpty() ? numbers : QList<OurNumber>{inexact(numbers.first().value / 256)};
}
QList<OurNumber> highAndLowByte(const QList<OurNumber>& numbers)
{
    if (numbers.size() != 1)
        return numbers;
    const qint64 value = qint64(numbers.first().value);
    return {whole(value >> 8), whole(value & 0xFF)};
}
QList<OurNumber> olympusFocusDistance(const QList<OurNumber>& numbers)
{
    if (numbers.isEmpty())
        return numbers;
    const double first = numbers.first().value;
    return {inexact(first == 0xFFFFFFFF ? 0 : first / 1000)};
}
QList<OurNumber> olympusAfPoint(const QList<OurNumber>& numbers)
{
    if (numbers.size() != 1)
        return numbers;
    const qint64 value = qint64(numbers.first().value);
    return {whole(value & 0x1F), whole(value & 0xFFE0)};
}

// ---------------------------------------------------------------------------------------------
// The rules

// How exiftool shows a value other than as the raw value, even with "-n".
enum class Conversion {
    None,
    // A formula of each element (exiftool's ValueConv).
    EachElement,
    // A formula of the whole value.
    WholeValue,
    // 8 bytes of character code ("ASCII", "UNICODE", "JIS" or zeros), then the text.
    CodedText,
    // Two SHORTs (columns and rows of the colour filter pattern), then one byte per cell.
    FilterPattern,
    // UCS-2 little-endian text.
    Ucs2Text,
    // Photographer and editor separated by a zero byte, shown with a line break between them.
    Copyright,
    // An offset, shown as a position in the file.
    FilePosition,
    // Text read whole, past its zero bytes (exiftool's table reads the entry as bytes).
    WholeText,
    // Bytes read as signed SHORTs in the data's byte order (exiftool's table says so).
    SignedShorts,
    // exiftool derives the value in a way not worth repeating here: only presence is compared.
    Presence,
};

using ElementFormula = double (*)(double);
using ValueFormula = QList<OurNumber> (*)(const QList<OurNumber>&);

struct ValueRule {
    const char* group = nullptr;  // exiftool's group 1; nullptr: every standard directory
    quint16 id = 0;
    const char* name = nullptr;  // exiftool's name of the tag, needed where a group holds several
                                 // directories or blocks; nullptr: any
    Conversion conversion = Conversion::None;
    const char* reason = nullptr;
    ElementFormula elementFormula = nullptr;
    ValueFormula valueFormula = nullptr;
    bool signedElements = false;  // the formula takes the elements as signed numbers
};

ValueRule eachElement(const char* group, quint16 id, const char* name, ElementFormula formula, const char* reason,
    bool signedElements = false)
{
    ValueRule rule{group, id, name, Conversion::EachElement, reason};
    rule.elementFormula = formula;
    rule.signedElements = signedElements;
    return rule;
}

ValueRule wholeValue(const char* group, quint16 id, const char* name, ValueFormula formula, const char* reason,
    bool signedElements = false)
{
    ValueRule rule{group, id, name, Conversion::WholeValue, reason};
    rule.valueFormula = formula;
    rule.signedElements = signedElements;
    return rule;
}

ValueRule shownAs(const char* group, quint16 id, const char* name, Conversion conversion, const char* reason)
{
    return {group, id, name, conversion, reason};
}

// Every place where the comparison does not take exiftool's value for the raw value.
const ValueRule valueRules[] = {
    // The standard directories
    eachElement("ExifIFD", 0x9201, nullptr, exposureTimeFromApex,
        "ShutterSpeedValue (APEX) shown as the exposure time 2^-x"),
    eachElement("ExifIFD", 0x9202, nullptr, fNumberFromApex, "ApertureValue (APEX) shown as the f-number 2^(x/2)"),
    eachElement("ExifIFD", 0x9205, nullptr, fNumberFromApex, "MaxApertureValue (APEX) shown as the f-number 2^(x/2)"),
    shownAs("ExifIFD", 0x9286, nullptr, Conversion::CodedText,
        "UserComment shown without its 8-byte character code, trailing blanks cut"),
    shownAs("ExifIFD", 0xA302, nullptr, Conversion::FilterPattern,
        "CFAPattern's two SHORTs and its bytes shown as one list of numbers"),
    shownAs("IFD0", 0x8298, nullptr, Conversion::Copyright,
        "Copyright's zero byte between photographer and editor shown as a line break"),
    shownAs(nullptr, 0x9C9B, nullptr, Conversion::Ucs2Text, "XPTitle shown as text (UCS-2)"),
    shownAs(nullptr, 0x9C9C, nullptr, Conversion::Ucs2Text, "XPComment shown as text (UCS-2)"),
    shownAs(nullptr, 0x9C9D, nullptr, Conversion::Ucs2Text, "XPAuthor shown as text (UCS-2)"),
    shownAs(nullptr, 0x9C9E, nullptr, Conversion::Ucs2Text, "XPKeywords shown as text (UCS-2)"),
    shownAs(nullptr, 0x9C9F, nullptr, Conversion::Ucs2Text, "XPSubject shown as text (UCS-2)"),
    shownAs(nullptr, 0x0111, nullptr, Conversion::FilePosition, "StripOffsets shown as positions in the file"),
    shownAs(nullptr, 0x0201, nullptr, Conversion::FilePosition,
        "ThumbnailOffset (JPEGInterchangeFormat) shown as a position in the file"),
    wholeValue("GPS", 0x0002, nullptr, degrees,
        "GPSLatitude's degrees, minutes, seconds shown as one number of degrees"),
    wholeValue("GPS", 0x0004, nullptr, degrees,
        "GPSLongitude's degrees, minutes, seconds shown as one number of degrees"),
    wholeValue("GPS", 0x0014, nullptr, degrees, "GPSDestLatitude shown as one number of degrees"),
    wholeValue("GPS", 0x0016, nullptr, degrees, "GPSDestLongitude shown as one number of degrees"),
    wholeValue("GPS", 0x0007, nullptr, timeOfDay, "GPSTimeStamp's hours, minutes, seconds shown as HH:MM:SS"),
    shownAs("GPS", 0x001B, nullptr, Conversion::CodedText,
        "GPSProcessingMethod shown without its 8-byte character code"),
    shownAs("GPS", 0x001C, nullptr, Conversion::CodedText,
        "GPSAreaInformation shown without its 8-byte character code"),

    // Canon's camera settings (array 0x0001) and shot information (array 0x0004), read as
    // signed SHORTs unless said otherwise
    shownAs("Canon", 16, "CameraISO", Conversion::Presence,
        "a code mapped to an ISO speed or a word by a table of exiftool's"),
    shownAs("Canon", 23, "MaxFocalLength", Conversion::Presence,
        "divided by FocalUnits, another element of the array"),
    shownAs("Canon", 24, "MinFocalLength", Conversion::Presence,
        "divided by FocalUnits, another element of the array"),
    eachElement("Canon", 26, "MaxAperture", canonFNumber, "an EV code shown as an f-number", true),
    eachElement("Canon", 27, "MinAperture", canonFNumber, "an EV code shown as an f-number", true),
    eachElement("Canon", 35, "DisplayAperture", tenths, "tenths of an f-number", true),
    eachElement("Canon", 1, "AutoISO", canonAutoIso, "an EV code shown as 100 × 2^(x/32)", true),
    eachElement("Canon", 2, "BaseISO", canonBaseIso, "an EV code shown as 100 × 2^(x/32) / 32", true),
    eachElement("Canon", 3, "MeasuredEV", canonMeasuredEv, "shown as x / 32 + 5", true),
    eachElement("Canon", 4, "TargetAperture", canonFNumber, "an EV code shown as an f-number", true),
    eachElement("Canon", 5, "TargetExposureTime", canonExposureTime, "an EV code shown as seconds", true),
    eachElement("Canon", 6, "ExposureCompensation", canonEv, "an EV code shown in EV", true),
    eachElement("Canon", 12, "CameraTemperature", canonTemperature, "shown as x - 128", true),
    eachElement("Canon", 13, "FlashGuideNumber", thirtySeconds, "thirty-seconds", true),
    eachElement("Canon", 15, "FlashExposureComp", canonEv, "an EV code shown in EV", true),
    eachElement("Canon", 17, "AEBBracketValue", canonEv, "an EV code shown in EV", true),
    eachElement("Canon", 19, "FocusDistanceUpper", hundredths, "centimetres shown in metres (unsigned)"),
    eachElement("Canon", 20, "FocusDistanceLower", hundredths, "centimetres shown in metres (unsigned)"),
    eachElement("Canon", 21, "FNumber", canonFNumber, "an EV code shown as an f-number", true),
    shownAs("Canon", 22, "ExposureTime", Conversion::Presence,
        "an EV code shown as seconds, scaled by 1000/32 for some models by name"),
    eachElement("Canon", 23, "MeasuredEV2", canonMeasuredEv2, "shown as x / 8 - 6", true),
    eachElement("Canon", 24, "BulbDuration", tenths, "tenths of a second", true),
    eachElement("Canon", 29, "SelfTimer2", tenths, "tenths of a second", true),

    // Nikon
    wholeValue("Nikon", 0x0001, "MakerNoteVersion", nikonVersion, "bytes 0-9 shown as digits"),
    wholeValue("Nikon", 0x000D, "ProgramShift", nikonEv, "signed bytes a, b, c shown as a × b / c", true),
    wholeValue("Nikon", 0x000E, "ExposureDifference", nikonEv, "signed bytes a, b, c shown as a × b / c", true),
    wholeValue("Nikon", 0x0012, "FlashExposureComp", nikonEv, "signed bytes a, b, c shown as a × b / c", true),
    wholeValue("Nikon", 0x0017, "ExternalFlashExposureComp", nikonEv,
        "signed bytes a, b, c shown as a × b / c", true),
    wholeValue("Nikon", 0x0018, "FlashExposureBracketValue", nikonEv,
        "signed bytes a, b, c shown as a × b / c", true),
    wholeValue("Nikon", 0x001C, "ExposureTuning", nikonEv, "signed bytes a, b, c shown as a × b / c", true),
    wholeValue("Nikon", 0x008B, "LensFStops", nikonEv, "bytes a, b, c shown as a × b / c"),
    shownAs("PreviewIFD", 0x0201, nullptr, Conversion::FilePosition,
        "PreviewImageStart shown as a position in the file"),

    // Olympus: the main directory and its sub-directories, all in exiftool's group "Olympus"
    eachElement("Olympus", 0x1000, "ShutterSpeedValue", exposureTimeFromApex, "APEX shown as the exposure time 2^-x"),
    eachElement("Olympus", 0x1001, "ISOValue", olympusIso, "APEX shown as the ISO speed 100 × 2^(x-5)"),
    eachElement("Olympus", 0x1002, "ApertureValue", fNumberFromApex, "APEX shown as the f-number 2^(x/2)"),
    wholeValue("Olympus", 0x1017, "RedBalance", firstOver256, "the first number / 256"),
    wholeValue("Olympus", 0x1018, "BlueBalance", firstOver256, "the first number / 256"),
    wholeValue("Olympus", 0x0201, "LensType", olympusLensType, "bytes 0, 2 and 3 shown in hexadecimal"),
    eachElement("Olympus", 0x0205, "MaxApertureAtMinFocal", olympusAperture, "shown as the f-number sqrt(2)^(x/256)"),
    eachElement("Olympus", 0x0206, "MaxApertureAtMaxFocal", olympusAperture, "shown as the f-number sqrt(2)^(x/256)"),
    eachElement("Olympus", 0x020A, "MaxAperture", olympusAperture, "shown as the f-number sqrt(2)^(x/256)"),
    wholeValue("Olympus", 0x0301, "Extender", olympusExtender, "bytes 0 and 2 shown in hexadecimal"),
    shownAs("Olympus", 0x0101, "PreviewImageStart", Conversion::FilePosition,
        "an offset shown as a position in the file"),
    wholeValue("Olympus", 0x0305, "AFPointSelected", withoutFirst, "the first of the five rationals left out"),
    wholeValue("Olympus", 0x0309, "AISubjectTrackingMode", highAndLowByte, "shown as its high and low byte"),
    eachElement("Olympus", 0x0900, "ManometerPressure", tenths, "tenths"),
    eachElement("Olympus", 0x0901, "ManometerReading", tenths, "tenths", true),
    shownAs("Olympus", 0x0903, "RollAngle", Conversion::Presence, "-x/10 when the second number is 1, else \"n/a\""),
    shownAs("Olympus", 0x0904, "PitchAngle", Conversion::Presence, "x/10 when the second number is 1, else \"n/a\""),
    wholeValue("Olympus", 0x0305, "FocusDistance", olympusFocusDistance,
        "the first number in millimetres shown in metres"),
    wholeValue("Olympus", 0x0308, "AFPoint", olympusAfPoint, "shown as its bits 0-4 and 5-15"),
    eachElement("Olympus", 0x1500, "SensorTemperature", olympusSensorTemperature, "shown as 84 - 3x/26", true),

    // Casio's first and second ("QVC") note
    eachElement("Casio", 0x0006, "ObjectDistance", thousandths, "millimetres shown in metres"),
    eachElement("Casio", 0x2022, "ObjectDistance", casioDistance,
        "millimetres shown in metres, 0x20000000 and more as \"inf\""),
    shownAs("Casio", 0x0004, "PreviewImageStart", Conversion::FilePosition,
        "an offset shown as a position in the file"),
    shownAs("Casio", 0x0015, "FirmwareDate", Conversion::WholeText, "the text read as bytes, past its zero bytes"),
    shownAs("Casio", 0x2001, "FirmwareDate", Conversion::WholeText, "the text read as bytes, past its zero bytes"),
    shownAs("Casio", 0x3011, "Sharpness", Conversion::SignedShorts, "two bytes read as a signed SHORT"),
    shownAs("Casio", 0x3012, "Contrast", Conversion::SignedShorts, "two bytes read as a signed SHORT"),
    shownAs("Casio", 0x3013, "Saturation", Conversion::SignedShorts, "two bytes read as a signed SHORT"),
    shownAs("Casio", 0x4001, "CaptureFrameRate", Conversion::Presence,
        "one or two numbers shown as a rate or a range by their values"),

    // Fujifilm
    eachElement("FujiFilm", 0x1044, "DigitalZoom", eighths, "eighths"),
    eachElement("FujiFilm", 0x1438, "ImageCount", fujiImageCount, "the low 15 bits"),
};

const ValueRule* valueRuleOf(const TheirTag& their, bool standard)
{
    for (const ValueRule& rule : valueRules) {
        const bool groupFits = rule.group ? their.group == QLatin1String(rule.group) : standard;
        const bool nameFits = !rule.name || their.name == QLatin1String(rule.name);
        if (groupFits && nameFits && their.id == rule.id)
            return &rule;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Texts

QString withoutTrailingSpace(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// exiftool's tag tables cut trailing blanks from many texts (Make, Model, Software, Artist,
// SubSecTime...): trailing white space is not compared. exiftool's JSON shows a text that reads
// as a number as that number.
bool textMatches(const QString& ours, const QJsonValue& theirs)
{
    if (theirs.isDouble()) {
        bool ok = false;
        const double number = ours.trimmed().toDouble(&ok);
        return ok && number == theirs.toDouble();
    }
    const QString text = theirText(theirs);
    return text == ours || text == withoutTrailingSpace(ours);
}

// Text bytes as exiftool's JSON carries them: zero bytes dropped, what is no UTF-8 as "?".
QString textOf(QByteArray bytes)
{
    bytes.replace('\0', QByteArray());
    return QString::fromUtf8(bytes).replace(QChar::ReplacementCharacter, u'?');
}

QByteArray upToZero(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

// The two bytes at the position as a number in the byte order.
quint16 shortIn(const QByteArray& bytes, qsizetype position, bool littleEndian)
{
    const quint8 first = quint8(bytes.at(position));
    const quint8 second = quint8(bytes.at(position + 1));
    return littleEndian ? quint16(second << 8 | first) : quint16(first << 8 | second);
}

QString utf16(const QByteArray& bytes, bool littleEndian)
{
    QString text;
    for (qsizetype index = 0; index + 1 < bytes.size(); index += 2)
        text.append(QChar(shortIn(bytes, index, littleEndian)));
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

QString cut(const QString& text)
{
    return text.size() > longestValueText ? text.left(longestValueText - 3) + QStringLiteral("...") : text;
}

// ---------------------------------------------------------------------------------------------
// One value

// The comparison of one entry of ours with exiftool's value: whether they are the same, and our
// value as a text for the difference line.
struct Verdict {
    bool same = false;
    QString ours;
};

class ValueComparison {
public:
    ValueComparison(const TiffReader& reader, const ExifEntry& entry, const QJsonValue& theirs)
        : reader_(reader), entry_(entry), theirs_(theirs)
    {
    }

    Verdict compare(const ValueRule* rule, const QList<qint64>& offsetBases) const
    {
        if (entry_.valueUnreadable)
            return {rule && rule->conversion == Conversion::Presence, QStringLiteral("unreadable")};
        static const QRegularExpression binary(QStringLiteral("^\\(Binary data (\\d+) bytes"));
        const QString shown = theirText(theirs_);
        if (const QRegularExpressionMatch match = binary.match(shown); match.hasMatch())
            return binaryLength(match.captured(1).toLongLong());
        // exiftool's JSON carries bytes that are no UTF-8 text in base64.
        if (shown.startsWith(QLatin1String("base64:"))) {
            const QByteArray data = bytes();
            return {QByteArray::fromBase64(shown.mid(7).toLatin1()) == data, QString::fromLatin1(data.toBase64())};
        }
        switch (rule ? rule->conversion : Conversion::None) {
        case Conversion::None: return raw();
        case Conversion::EachElement: return eachElement(*rule);
        case Conversion::WholeValue: return numbers(rule->valueFormula(elements(*rule)));
        case Conversion::CodedText: return codedText();
        case Conversion::FilterPattern: return filterPattern();
        case Conversion::Ucs2Text: return text(utf16(bytes(), true));
        case Conversion::Copyright: return copyright();
        case Conversion::FilePosition: return filePosition(offsetBases);
        case Conversion::WholeText: return text(textOf(bytes()));
        case Conversion::SignedShorts: return signedShorts();
        case Conversion::Presence: return {true, QStringLiteral("present")};
        }
        return {};
    }

private:
    QByteArray bytes() const { return entryBytes(reader_, entry_, mostElements); }

    QList<OurNumber> elements(const ValueRule& rule) const
    {
        const QList<OurNumber> numbers = numbersOf(reader_, entry_, mostElements);
        return rule.signedElements ? asSigned(numbers) : numbers;
    }

    Verdict text(const QString& ours) const { return {textMatches(ours, theirs_), ours}; }
    Verdict numbers(const QList<OurNumber>& ours) const { return {numbersMatch(ours, theirs_), numbersText(ours)}; }

    // exiftool does not print binary data but its length; for numbers, the length of their text.
    Verdict binaryLength(qint64 length) const
    {
        if (length == entry_.dataSize())
            return {true, {}};
        const bool numeric = entry_.type != tiff::Ascii && entry_.type != tiff::Undefined;
        const QString asText = numeric ? numbersText(numbersOf(reader_, entry_, quint32(length) + 1)) : QString();
        return {numeric && asText.size() == length, QStringLiteral("%1 bytes").arg(entry_.dataSize())};
    }

    Verdict raw() const
    {
        switch (entry_.type) {
        case tiff::Ascii:
            return text(textOf(entryText(reader_, entry_, mostElements)));
        case tiff::Byte:
        case tiff::SignedByte:
        case tiff::Undefined: {
            // exiftool shows bytes as numbers, or as text up to the first zero byte or whole, as
            // its tag table says.
            const QByteArray data = bytes();
            const QList<OurNumber> numbers = byteNumbers(data, entry_.type == tiff::SignedByte);
            const QString asText = textOf(upToZero(data));
            if (textMatches(asText, theirs_) || textMatches(textOf(data), theirs_) || numbersMatch(numbers, theirs_))
                return {true, {}};
            return {false, numbersText(numbers) + QStringLiteral(" (\"%1\")").arg(asText)};
        }
        default:
            return numbers(numbersOf(reader_, entry_, mostElements));
        }
    }

    Verdict eachElement(const ValueRule& rule) const
    {
        QList<OurNumber> ours = elements(rule);
        for (OurNumber& number : ours) {
            if (number.word.isNull())
                number = inexact(rule.elementFormula(number.value));
        }
        return numbers(ours);
    }

    Verdict filePosition(const QList<qint64>& bases) const
    {
        const QList<OurNumber> ours = numbersOf(reader_, entry_, mostElements);
        for (const qint64 base : bases) {
            QList<OurNumber> positions;
            for (const OurNumber& number : ours)
                positions.append(whole(qint64(number.value) + base));
            if (numbersMatch(positions, theirs_))
                return {true, {}};
        }
        return {false, numbersText(ours) + QStringLiteral(" (from the TIFF header)")};
    }

    // As exiftool's ConvertExifText: the code, then the text to its first zero byte (ASCII, or
    // no code), UTF-16 (UNICODE) in the data's byte order or, when that does not fit, the
    // other; trailing blanks cut. JIS text is compared as it stands.
    Verdict codedText() const
    {
        const QByteArray data = bytes();
        if (data.size() < 8)
            return text(textOf(data));
        const QByteArray code = data.left(8);
        const QByteArray body = data.mid(8);
        static const QRegularExpression ascii(QStringLiteral("^(ASCII)?(\\x00|[\\x00 ]+$)"));
        if (ascii.match(QString::fromLatin1(code)).hasMatch())
            return text(textOf(upToZero(body)));
        if (code.startsWith("UNICODE")) {
            const bool littleEndian = dataReader(reader_, entry_).littleEndian();
            const Verdict inOrder = text(utf16(body, littleEndian));
            return inOrder.same ? inOrder : text(utf16(body, !littleEndian)).same ? Verdict{true, {}} : inOrder;
        }
        return text(textOf(code.startsWith("JIS") ? body : data));
    }

    // As exiftool's DecodeCFAPattern: columns and rows in the file's byte order, or swapped when
    // the pattern would not fit otherwise.
    Verdict filterPattern() const
    {
        const QByteArray data = bytes();
        if (data.size() < 4)
            return raw();
        const auto shortAt = [&](qsizetype position, bool littleEndian) {
            return qint64(shortIn(data, position, littleEndian));
        };
        const qint64 cells = data.size() - 4;
        bool littleEndian = reader_.littleEndian();
        if (shortAt(0, littleEndian) * shortAt(2, littleEndian) > cells
            && shortAt(0, !littleEndian) * shortAt(2, !littleEndian) <= cells)
            littleEndian = !littleEndian;
        QList<OurNumber> ours{whole(shortAt(0, littleEndian)), whole(shortAt(2, littleEndian))};
        ours.append(byteNumbers(data.mid(4), false));
        return numbers(ours);
    }

    Verdict signedShorts() const
    {
        const QByteArray data = bytes();
        const bool littleEndian = dataReader(reader_, entry_).littleEndian();
        QList<OurNumber> ours;
        for (qsizetype position = 0; position + 1 < data.size(); position += 2)
            ours.append(whole(qint16(shortIn(data, position, littleEndian))));
        return numbers(ours);
    }

    Verdict copyright() const
    {
        const QByteArray data = bytes();
        const qsizetype zero = data.indexOf('\0');
        if (zero >= 0 && zero + 1 < data.size() && data.at(zero + 1) != '\0') {
            // A second text after the zero byte: the editor's.
            const QString photographer = withoutTrailingSpace(textOf(data.left(zero)));
            const QString editor = withoutTrailingSpace(textOf(upToZero(data.mid(zero + 1))));
            return text(photographer + u'\n' + editor);
        }
        return text(textOf(upToZero(data)));
    }

    const TiffReader& reader_;
    const ExifEntry& entry_;
    const QJsonValue& theirs_;
};

// ---------------------------------------------------------------------------------------------
// Directories and blocks

const QStringList standardGroups{QStringLiteral("IFD0"), QStringLiteral("ExifIFD"), QStringLiteral("GPS"),
    QStringLiteral("InteropIFD"), QStringLiteral("SubIFD"), QStringLiteral("IFD1")};

// The groups of the maker notes compared; Nikon's note holds a preview IFD (its entry 0x0011),
// which exiftool names a group of its own.
const QStringList makerGroups{QStringLiteral("Canon"), QStringLiteral("Nikon"), QStringLiteral("PreviewIFD"),
    QStringLiteral("Olympus"), QStringLiteral("Casio"), QStringLiteral("FujiFilm")};

// exiftool's names of the maker notes' TIFF directories. Olympus's sub-directories (0x2010 and
// the like) are named "MakerNotes" too when the note points to them, and by their own names when
// an older note holds them as an entry's data.
bool isMakerDirectory(const QString& table)
{
    static const QStringList directories{QStringLiteral("MakerNotes"), QStringLiteral("PreviewIFD"),
        QStringLiteral("Equipment"), QStringLiteral("CameraSettings"), QStringLiteral("RawDevelopment"),
        QStringLiteral("RawDevelopment2"), QStringLiteral("ImageProcessing"), QStringLiteral("FocusInfo")};
    return directories.contains(table);
}

// Blocks inside one entry's data that exiftool decodes into tags of their own, each numbered by
// its index in the block.
struct Block {
    const char* group;
    const char* table;  // exiftool's name; one ending in '*' stands for every name it begins
    quint16 entryTag;   // the maker note entry that holds the block
    // The kind of the entries our reader makes of the block's elements, each with its index as
    // its tag; none when our reader keeps the block as the entry's data, which is then checked
    // for presence only (the values are exiftool's decoding of the entry's bytes).
    std::optional<DirectoryKind> ourKind;
};

constexpr Block blocks[] = {
    {"Canon", "CanonCameraSettings", 0x0001, DirectoryKind::CanonCameraSettings},
    {"Canon", "CanonFocalLength", 0x0002, std::nullopt},
    {"Canon", "CanonShotInfo", 0x0004, DirectoryKind::CanonShotInfo},
    {"Nikon", "AFInfo", 0x0088, std::nullopt},
    {"Nikon", "ShotInfo*", 0x0091, std::nullopt},
    {"Nikon", "ColorBalance*", 0x0097, std::nullopt},
    {"Nikon", "LensData*", 0x0098, std::nullopt},
};

const Block* blockOf(const TheirTag& their)
{
    for (const Block& block : blocks) {
        const QLatin1String table(block.table);
        const bool tableFits = table.endsWith(u'*') ? their.table.startsWith(table.chopped(1)) : their.table == table;
        if (their.group == QLatin1String(block.group) && tableFits)
            return &block;
    }
    return nullptr;
}

bool isBlockElementKind(DirectoryKind kind)
{
    return std::ranges::any_of(blocks, [&](const Block& block) { return block.ourKind == kind; });
}

// ---------------------------------------------------------------------------------------------
// The comparison

class Comparison {
public:
    // tiffInFile: where the TIFF header stands in the file. exiftool shows offsets as positions in
    // the file: ours plus the position of what they count from, the TIFF header or, in a maker
    // note, also the note's start (Olympus) or the TIFF header 10 bytes into it (Nikon).
    Comparison(const ExifData& data, qint64 tiffInFile) : ours_(data)
    {
        collectTree(data.entries, ours_);
        standardBases_ = {tiffInFile};
        makerNoteBases_ = {tiffInFile};
        for (const ExifEntry* note : ours_.standard.values({QStringLiteral("ExifIFD"), makerNoteTag}))
            makerNoteBases_ << tiffInFile + note->value << tiffInFile + note->value + nikonTiffHeaderShift;
    }

    void compare(const TheirTag& their)
    {
        if (standardGroups.contains(their.group)) {
            if (their.id >= 0)
                compareStandard(their);
        } else if (makerGroups.contains(their.group)) {
            if (their.id >= 0)
                compareMaker(their);
        } else if (their.group == QLatin1String("PrintIM")) {
            comparePrintIm(their);
        } else if (their.group == QLatin1String("ExifTool") && their.name == QLatin1String("Error")) {
            add(their, theirText(their.value));
        }
    }

    QStringList differences()
    {
        std::sort(differences_.begin(), differences_.end());
        QStringList lines;
        for (const Difference& difference : std::as_const(differences_))
            lines.append(difference.text);
        lines.removeDuplicates();
        return lines;
    }

private:
    struct Difference {
        int rank;
        QString where;
        int id;
        QString text;

        bool operator<(const Difference& other) const
        {
            return std::tie(rank, where, id, text) < std::tie(other.rank, other.where, other.id, other.text);
        }
    };

    // A line "Group[/block] 0xTAG Name: what"; with entryTag, about the entry of ours that holds
    // exiftool's block: "Group 0xTAG: what".
    void add(const TheirTag& their, const QString& what, std::optional<quint16> entryTag = {})
    {
        const int number = entryTag ? int(*entryTag) : their.id;
        QString line = their.group;
        if (makerGroups.contains(their.group) && !isMakerDirectory(their.table) && !entryTag)
            line += u'/' + their.table;
        const QString where = line;
        if (number >= 0)
            line += QStringLiteral(" 0x%1").arg(number, 4, 16, QLatin1Char('0'));
        if (!entryTag)
            line += u' ' + their.name;
        line += QStringLiteral(": ") + what;
        const qsizetype standard = standardGroups.indexOf(their.group);
        const int rank = standard >= 0 ? int(standard) : 100 + int(makerGroups.indexOf(their.group));
        differences_.append({rank, where, number, line});
    }

    void compareStandard(const TheirTag& their)
    {
        compareCandidates(their, ours_.standard.values({their.group, quint16(their.id)}), valueRuleOf(their, true),
            standardBases_);
    }

    void compareMaker(const TheirTag& their)
    {
        QList<const ExifEntry*> candidates;
        if (isMakerDirectory(their.table)) {
            for (const ExifEntry* entry : std::as_const(ours_.makerNote)) {
                if (entry->tag == their.id && !isBlockElementKind(entry->kind))
                    candidates.append(entry);
            }
        } else if (const Block* block = blockOf(their)) {
            if (!block->ourKind) {
                const bool held = std::ranges::any_of(ours_.makerNote, [&](const ExifEntry* entry) {
                    return entry->tag == block->entryTag && !isBlockElementKind(entry->kind);
                });
                if (!held)
                    add(their, QStringLiteral("missing (holds exiftool's %1)").arg(their.table), block->entryTag);
                return;
            }
            for (const ExifEntry* entry : std::as_const(ours_.makerNote)) {
                if (entry->tag == their.id && entry->kind == *block->ourKind)
                    candidates.append(entry);
            }
        } else {
            add(their, QStringLiteral("exiftool's block %1 is unknown to the comparison: add it to its blocks")
                           .arg(their.table));
            return;
        }
        compareCandidates(their, candidates, valueRuleOf(their, false), makerNoteBases_);
    }

    void compareCandidates(const TheirTag& their, const QList<const ExifEntry*>& candidates, const ValueRule* rule,
        const QList<qint64>& offsetBases)
    {
        if (candidates.isEmpty()) {
            add(their, QStringLiteral("missing"));
            return;
        }
        QStringList ours;
        for (const ExifEntry* entry : candidates) {
            const Verdict verdict = ValueComparison(ours_.reader, *entry, their.value).compare(rule, offsetBases);
            if (verdict.same)
                return;
            ours.append(cut(verdict.ours));
        }
        constexpr qsizetype shownCandidates = 3;
        if (ours.size() > shownCandidates)
            ours = ours.first(shownCandidates) << QStringLiteral("%1 more").arg(ours.size() - shownCandidates);
        add(their,
            QStringLiteral("ours %1, exiftool %2").arg(ours.join(QLatin1String(" | ")), cut(theirText(their.value))));
    }

    // exiftool decodes PrintIM blocks (maker note entry 0x0E00, IFD0 entry 0xC4A5), a format of
    // their own that we keep as the entry's bytes: the block is compared by its version alone.
    void comparePrintIm(const TheirTag& their)
    {
        if (their.name != QLatin1String("PrintIMVersion"))
            return;
        QList<const ExifEntry*> blocks = ours_.standard.values({QStringLiteral("IFD0"), 0xC4A5});
        for (const ExifEntry* entry : std::as_const(ours_.makerNote)) {
            if (entry->tag == 0x0E00)
                blocks.append(entry);
        }
        const QByteArray expected = QByteArray("PrintIM\0", 8) + theirText(their.value).toLatin1();
        const bool found = std::ranges::any_of(blocks, [&](const ExifEntry* entry) {
            return entryBytes(ours_.reader, *entry, quint32(expected.size())) == expected;
        });
        if (!found)
            add(their, QStringLiteral("no PrintIM block of ours has version %1").arg(theirText(their.value)));
    }

    OurEntries ours_;
    QList<qint64> standardBases_;
    QList<qint64> makerNoteBases_;
    QList<Difference> differences_;
};

} // namespace

QString exiftoolProgram() { return QStandardPaths::findExecutable(QStringLiteral("exiftool")); }

QMap<QString, QJsonObject> exiftoolReadings(const QStringList& paths, QString* error)
{
    // -n: values as read, -D: tag numbers, -G1:4:5: the directory, the copy number (without it
    // JSON keeps one of two tags of the same name) and exiftool's path to the tag; -a: duplicates;
    // -u: unknown tags.
    return exiftoolReadings(QStringList{QStringLiteral("-n"), QStringLiteral("-D"), QStringLiteral("-G1:4:5"),
                                        QStringLiteral("-api"), QStringLiteral("SavePath=1"), QStringLiteral("-a"),
                                        QStringLiteral("-u")},
                            paths, error);
}

QMap<QString, QJsonObject> exiftoolReadings(const QStringList& options, const QStringList& paths, QString* error)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return QMap<QString, QJsonObject>();
    };
    const QString program = exiftoolProgram();
    if (program.isEmpty())
        return fail(QStringLiteral("exiftool is not installed"));
    // exiftool reads an argument that begins with "-" as an option.
    QHash<QString, QString> pathOfArgument;
    for (const QString& path : paths)
        pathOfArgument.insert(path.startsWith(u'-') ? QStringLiteral("./") + path : path, path);
    QProcess exiftool;
    exiftool.start(program, QStringList{QStringLiteral("-j")} + options + pathOfArgument.keys());
    exiftool.closeWriteChannel();
    if (!exiftool.waitForFinished(120000))
        return fail(QStringLiteral("exiftool did not finish: %1").arg(exiftool.errorString()));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(exiftool.readAllStandardOutput(), &parseError);
    if (!document.isArray())
        return fail(QStringLiteral("exiftool gave no JSON (%1): %2")
                        .arg(parseError.errorString(), QString::fromUtf8(exiftool.readAllStandardError())));
    QMap<QString, QJsonObject> readings;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject reading = value.toObject();
        readings.insert(pathOfArgument.value(reading.value(QLatin1String("SourceFile")).toString()), reading);
    }
    return readings;
}

QStringList exifDifferences(const QString& path, const QJsonObject& exiftoolReading)
{
    const ExifData data = readExifData(path);
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The EXIF block read from a file is the whole APP1 segment.
    const qsizetype segment = data.exif.isEmpty() ? -1 : bytes.indexOf(data.exif);
    Comparison comparison(data, segment < 0 ? 0 : segment + data.exifTiffStart);
    for (auto tag = exiftoolReading.begin(); tag != exiftoolReading.end(); ++tag) {
        if (tag.value().isObject())
            comparison.compare(theirTag(tag.key(), tag.value().toObject()));
    }
    return comparison.differences();
}

QStringList exifDifferences(const QString& path)
{
    QString error;
    const QMap<QString, QJsonObject> readings = exiftoolReadings({path}, &error);
    if (!readings.contains(path))
        return {QStringLiteral("exiftool could not read %1: %2").arg(path, error)};
    return exifDifferences(path, readings.value(path));
}

} // namespace glimmora::test
