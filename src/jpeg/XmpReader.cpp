#include "XmpReader.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <optional>

namespace glimmora {
namespace {

constexpr std::array<QByteArrayView, 12> scannedPrefixes{
    "crs:", "exif:", "aux:", "pdf:", "photoshop:", "tiff:", "xap:", "xapRights:", "xapMM:", "xapBJ:", "xapTPg:", "dc:"};
constexpr qsizetype shortestScannedBlock = 13;
constexpr qsizetype scanStopsBeforeEnd = 12;
constexpr qsizetype scannedValueBudgetPerByte = 8;

const QString rdfNamespace = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString xmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
const QString defaultLanguage = QStringLiteral("x-default");

// The number of the scanned prefix the text at the place starts with.
std::optional<qsizetype> prefixAt(QByteArrayView block, qsizetype at)
{
    const QByteArrayView rest = block.sliced(at);
    for (qsizetype index = 0; index < qsizetype(scannedPrefixes.size()); ++index) {
        if (rest.startsWith(scannedPrefixes[index]))
            return index;
    }
    return std::nullopt;
}

QString withoutTags(QByteArrayView raw)
{
    QByteArray text;
    text.reserve(raw.size());
    bool inTag = false;
    for (const char character : raw) {
        if (character == '<')
            inTag = true;
        else if (character == '>' && inTag)
            inTag = false;
        else if (!inTag)
            text.append(character);
    }
    return QString::fromUtf8(text).trimmed();
}

} // namespace

// The elements of the well-known prefixes, found by their text alone.
QList<XmpItem> scannedXmpItems(QByteArrayView block)
{
    QList<XmpItem> items;
    if (block.size() < shortestScannedBlock)
        return items;
    // Where the next closing tag of each prefix stands, found once for every stretch of the block.
    std::array<qsizetype, scannedPrefixes.size()> closings;
    closings.fill(-2);
    // Elements of one prefix nested in each other give the same text to each of them: the values
    // stop growing once they hold this much, so that a hostile block cannot multiply itself.
    qsizetype budget = scannedValueBudgetPerByte * block.size();
    const qsizetype end = block.size() - scanStopsBeforeEnd;
    qsizetype at = 0;
    while (at < end) {
        if (block[at] != '<') {
            ++at;
            continue;
        }
        const std::optional<qsizetype> prefix = prefixAt(block, at + 1);
        if (!prefix) {
            ++at;
            continue;
        }
        const QByteArrayView prefixText = scannedPrefixes[*prefix];
        const qsizetype nameAt = at + 1 + prefixText.size();
        const qsizetype nameEnd = block.indexOf('>', nameAt);
        if (nameEnd < 0)
            break;
        qsizetype& closing = closings[*prefix];
        if (closing != -1 && closing <= nameEnd)
            closing = block.indexOf(QByteArray("</" + prefixText.toByteArray()), nameEnd + 1);
        const qsizetype valueEnd = closing < 0 ? block.size() : closing;
        const QByteArrayView raw = block.sliced(nameEnd + 1, std::min(valueEnd - (nameEnd + 1), std::max<qsizetype>(budget, 0)));
        budget -= raw.size();
        items.append({QString::fromUtf8(block.sliced(nameAt, nameEnd - nameAt)), withoutTags(raw)});
        at = nameEnd + 1;
    }
    return items;
}

namespace {

// The XML of the packet: from its first tag after the namespace address that opens the segment
// to its last tag, without the padding some writers put after it.
QByteArrayView packetOf(QByteArrayView block)
{
    const qsizetype address = block.indexOf("http");
    const qsizetype addressEnd = address < 0 ? -1 : block.indexOf('\0', address);
    const qsizetype start = addressEnd < 0 ? -1 : block.indexOf('<', addressEnd);
    const qsizetype end = block.lastIndexOf('>');
    if (start < 0 || end < start)
        return {};
    return block.sliced(start, end + 1 - start);
}

bool isRdf(const QXmlStreamReader& reader, QStringView name)
{
    return reader.namespaceUri() == rdfNamespace && reader.name() == name;
}

bool isList(const QXmlStreamReader& reader)
{
    return isRdf(reader, u"Bag") || isRdf(reader, u"Seq") || isRdf(reader, u"Alt");
}

class PacketReader {
public:
    explicit PacketReader(QByteArrayView packet) : reader_(packet.toByteArray()) {}

    // The attribute properties, list items and the simple properties the scan leaves out; nothing
    // when the packet is not well-formed.
    QList<XmpItem> read()
    {
        while (!reader_.atEnd()) {
            switch (reader_.readNext()) {
            case QXmlStreamReader::StartElement:
                startElement();
                break;
            case QXmlStreamReader::Characters:
                if (!open_.isEmpty())
                    open_.last().text += reader_.text();
                break;
            case QXmlStreamReader::EndElement:
                if (!open_.isEmpty())
                    endElement(open_.takeLast());
                break;
            default:
                break;
            }
        }
        if (reader_.hasError())
            return {};
        return items_;
    }

private:
    struct OpenElement {
        QString name;
        bool isList = false;
        bool isDescription = false;
        bool isProperty = false;  // a child of rdf:Description
        bool hasChildren = false;
        QString text;
    };

    void startElement()
    {
        if (!open_.isEmpty())
            open_.last().hasChildren = true;
        if (isRdf(reader_, u"li") && open_.size() >= 2 && open_.last().isList) {
            // Reads on to the item's end, which thus never reaches the loop.
            takeListItem(open_.at(open_.size() - 2).name);
            return;
        }
        const bool isDescription = isRdf(reader_, u"Description");
        if (isDescription)
            takeAttributes();
        const bool isProperty = !open_.isEmpty() && open_.last().isDescription && reader_.namespaceUri() != rdfNamespace;
        open_.append({reader_.qualifiedName().toString(), isList(reader_), isDescription, isProperty, false, {}});
    }

    // A property of text alone whose prefix the scan does not know.
    void endElement(const OpenElement& element)
    {
        if (!element.isProperty || element.hasChildren || prefixAt(element.name.toUtf8(), 0))
            return;
        const QString text = element.text.trimmed();
        if (!text.isEmpty())
            items_.append({element.name, text});
    }

    void takeAttributes()
    {
        for (const QXmlStreamAttribute& attribute : reader_.attributes()) {
            if (attribute.namespaceUri() != rdfNamespace && attribute.namespaceUri() != xmlNamespace)
                items_.append({attribute.qualifiedName().toString(), attribute.value().toString()});
        }
    }

    void takeListItem(const QString& property)
    {
        const QString language = reader_.attributes().value(xmlNamespace, QStringLiteral("lang")).toString();
        const QString text = reader_.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        if (text.isEmpty())
            return;
        const bool otherLanguage = !language.isEmpty() && language != defaultLanguage;
        items_.append({otherLanguage ? QStringLiteral("%1 [%2]").arg(property, language) : property, text});
    }

    QXmlStreamReader reader_;
    QList<OpenElement> open_;
    QList<XmpItem> items_;
};

} // namespace

QList<XmpItem> packetXmpItems(QByteArrayView block) { return PacketReader(packetOf(block)).read(); }

QList<XmpItem> readXmp(QByteArrayView block) { return scannedXmpItems(block) + packetXmpItems(block); }

} // namespace glimmora
