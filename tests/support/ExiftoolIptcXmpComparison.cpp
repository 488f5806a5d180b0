#include "ExiftoolIptcXmpComparison.h"

#include "ExiftoolComparison.h"
#include "jpeg/ExifReader.h"
#include "jpeg/PictureDataBlocks.h"
#include "jpeg/XmpReader.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace glimmora::test {
namespace {

// exiftool gives a number for a text that looks like one, and a list of one item as that item.
QString exiftoolText(const QJsonValue& value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QStringList exiftoolList(const QJsonValue& value)
{
    if (!value.isArray())
        return value.isUndefined() ? QStringList() : QStringList{exiftoolText(value)};
    QStringList items;
    for (const QJsonValue& item : value.toArray())
        items.append(exiftoolText(item));
    return items;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

class Differences {
public:
    void compare(const QString& what, const QString& ours, const QString& theirs)
    {
        if (ours != theirs)
            lines.append(QStringLiteral("%1: ours %2, exiftool %3").arg(what, quoted(ours), quoted(theirs)));
    }

    QStringList lines;
};

// ---------------------------------------------------------------------------------------------
// IPTC

// The characters Windows-1252 puts at 0x80-0x9F; 0 where it has none (exiftool keeps such a
// byte as the character of its number).
constexpr char16_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<QByteArray> windows1252Bytes(const QString& text)
{
    QByteArray bytes;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code <= 0xFF) {
            bytes.append(char(code));
            continue;
        }
        const auto found = std::find(std::begin(windows1252High), std::end(windows1252High), code);
        if (found == std::end(windows1252High))
            return std::nullopt;
        bytes.append(char(0x80 + (found - std::begin(windows1252High))));
    }
    return bytes;
}

// Rule: exiftool reads IPTC text without a declared character set as Windows-1252; we take it
// as UTF-8 when the bytes are valid UTF-8, else as ISO 8859-1. Its reading gives the bytes back,
// and our rule then applies to them.
QString iptcText(const QJsonValue& value, bool declaredUtf8)
{
    const QString text = exiftoolText(value);
    if (declaredUtf8)
        return text;
    const std::optional<QByteArray> bytes = windows1252Bytes(text);
    return bytes ? utf8OrLatin1Text(*bytes) : text;
}

void compareIptc(const IptcRecord& ours, const QJsonObject& theirs, Differences& differences)
{
    // With -n exiftool gives the character set as stored: ESC % G for UTF-8.
    const bool declaredUtf8 = theirs.value(QLatin1String("IPTC:CodedCharacterSet")).toString() == QLatin1String("\x1B%G");
    const auto their = [&](const char* tag) { return theirs.value(QStringLiteral("IPTC:") + QLatin1String(tag)); };
    const std::pair<const char*, const QString*> texts[] = {
        {"ObjectName", &ours.objectName},
        {"Urgency", &ours.urgency},
        {"Category", &ours.category},
        {"SpecialInstructions", &ours.specialInstructions},
        {"By-line", &ours.byline},
        {"By-lineTitle", &ours.bylineTitle},
        {"City", &ours.city},
        {"Province-State", &ours.provinceState},
        {"OriginalTransmissionReference", &ours.originalTransmissionReference},
        {"Headline", &ours.headline},
        {"Credit", &ours.credit},
        {"Source", &ours.source},
        {"CopyrightNotice", &ours.copyrightNotice},
        {"Caption-Abstract", &ours.caption},
        {"Writer-Editor", &ours.captionWriter},
    };
    for (const auto& [tag, text] : texts)
        differences.compare(QStringLiteral("IPTC ") + QLatin1String(tag), *text, iptcText(their(tag), declaredUtf8));

    // Rule: datasets 100 (code) and 101 (name) fill our one country text, the later one wins;
    // exiftool keeps them apart. The name comes later in every file we know.
    const QJsonValue countryName = their("Country-PrimaryLocationName");
    differences.compare(QStringLiteral("IPTC Country"), ours.country,
                        iptcText(countryName.isUndefined() ? their("Country-PrimaryLocationCode") : countryName,
                                 declaredUtf8));

    const auto compareList = [&](const char* tag, const QStringList& ourItems) {
        QStringList theirItems;
        for (const QString& item : exiftoolList(their(tag)))
            theirItems.append(iptcText(item, declaredUtf8));
        differences.compare(QStringLiteral("IPTC ") + QLatin1String(tag), ourItems.join(u'|'), theirItems.join(u'|'));
    };
    compareList("Keywords", ours.keywords);
    compareList("SupplementalCategories", ours.supplementalCategories);

    // Rule: exiftool gives the date as "YYYY:MM:DD"; we keep a date and show it in the user's form.
    const QDate theirDate = QDate::fromString(their("DateCreated").toString(), QStringLiteral("yyyy:MM:dd"));
    differences.compare(QStringLiteral("IPTC DateCreated"), ours.dateCreated.toString(Qt::ISODate),
                        theirDate.toString(Qt::ISODate));
}

// ---------------------------------------------------------------------------------------------
// XMP

// Rule: exiftool gives XMP dates in the form of EXIF dates, "2024:01:02 10:20:30".
QString inExiftoolDateForm(const QString& text)
{
    static const QRegularExpression isoDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:T(.*))?$"));
    const QRegularExpressionMatch match = isoDate.match(text);
    if (!match.hasMatch())
        return text;
    QString date = match.captured(1) + u':' + match.captured(2) + u':' + match.captured(3);
    if (match.hasCaptured(4))
        date += u' ' + match.captured(4);
    return date;
}

// exiftool's tag name for a property: its name with a capital first letter; an item of another
// language has the language after a hyphen.
QString exiftoolTagName(QString property)
{
    static const QRegularExpression language(QStringLiteral("^(.*) \\[(.*)\\]$"));
    const QRegularExpressionMatch match = language.match(property);
    if (match.hasMatch())
        property = match.captured(1) + u'-' + match.captured(2);
    if (!property.isEmpty())
        property[0] = property[0].toUpper();
    return property;
}

void comparePacketItems(const QList<XmpItem>& items, const QJsonObject& theirs, Differences& differences)
{
    // The place of each item among those of its property.
    QHash<QString, qsizetype> itemsSeen;
    for (const XmpItem& item : items) {
        const qsizetype colon = item.name.indexOf(u':');
        const QString key = QStringLiteral("XMP-") + item.name.left(colon) + u':' + exiftoolTagName(item.name.mid(colon + 1));
        const qsizetype place = itemsSeen[key]++;
        const QStringList theirItems = exiftoolList(theirs.value(key));
        differences.compare(QStringLiteral("XMP ") + item.name + QStringLiteral(" #%1").arg(place),
                            inExiftoolDateForm(item.value), theirItems.value(place));
    }
}

// Rule: the scan names an item by the text after its prefix up to the tag's end, attributes
// included, and joins a list's items by the white space that stood between them in the packet,
// which may be none; exiftool's tag name is the name's first word, and a list is compared
// without white space.
void compareScannedItems(const QList<XmpItem>& items, const QJsonObject& theirs, Differences& differences)
{
    static const QRegularExpression xmpKey(QStringLiteral("^XMP-[^:]+:(.*)$"));
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    for (const XmpItem& item : items) {
        const QString tagName = exiftoolTagName(item.name.section(u' ', 0, 0));
        QStringList theirItems;
        for (auto tag = theirs.begin(); tag != theirs.end(); ++tag) {
            const QRegularExpressionMatch match = xmpKey.match(tag.key());
            if (match.hasMatch() && match.captured(1) == tagName)
                theirItems = exiftoolList(tag.value());
        }
        const QString ours = inExiftoolDateForm(item.value);
        if (theirItems.size() > 1)
            differences.compare(QStringLiteral("XMP scanned ") + tagName, QString(ours).remove(whiteSpace),
                                theirItems.join(QString()).remove(whiteSpace));
        else
            differences.compare(QStringLiteral("XMP scanned ") + tagName, ours, theirItems.value(0));
    }
}

} // namespace

QStringList iptcXmpDifferences(const QString& path)
{
    QString error;
    const QMap<QString, QJsonObject> readings = exiftoolReadings(
        QStringList{QStringLiteral("-n"), QStringLiteral("-G1"), QStringLiteral("-IPTC:all"), QStringLiteral("-XMP:all")},
        {path}, &error);
    if (!readings.contains(path))
        return {QStringLiteral("exiftool could not read %1: %2").arg(path, error)};
    const QJsonObject theirs = readings.value(path);
    const ExifData ours = readExifData(path);
    Differences differences;
    compareIptc(ours.iptcRecord, theirs, differences);
    compareScannedItems(scannedXmpItems(ours.xmp), theirs, differences);
    comparePacketItems(packetXmpItems(ours.xmp), theirs, differences);
    return differences.lines;
}

} // namespace glimmora::test
