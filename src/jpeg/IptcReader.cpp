/*
 * Pulls the IPTC application record out of an APP13 payload and lays it out as display rows.
 * iptcResourceData finds the IPTC resource among the Photoshop resources, and visitDatasets walks
 * the datasets in it. RecordReader files each dataset into an IptcRecord field, decoding texts as
 * the envelope's character set says. iptcRows then turns the record into header and value rows.
 */
#include "IptcReader.h"

#include "PictureDataBlocks.h"

#include <QLocale>
#include <QtEndian>

#include <optional>
#include <utility>

namespace glimmora {
namespace {

// The signature includes its terminating zero byte, hence the explicit size of 14.
constexpr QByteArrayView photoshopSignature("Photoshop 3.0\0", 14);
constexpr QByteArrayView resourceSignature("8BIM");
constexpr quint16 iptcResource = 0x0404;

constexpr char datasetMark = 0x1C;
constexpr qsizetype datasetHeaderSize = 5;  // mark, record, dataset, 16-bit length
constexpr quint8 envelopeRecord = 1;
constexpr quint8 applicationRecord = 2;
constexpr quint8 codedCharacterSet = 90;
// The escape sequence by which the coded character set dataset declares UTF-8.
constexpr QByteArrayView utf8Escape("\x1B%G");

quint16 bigEndian16(QByteArrayView bytes, qsizetype at) { return qFromBigEndian<quint16>(bytes.data() + at); }
quint32 bigEndian32(QByteArrayView bytes, qsizetype at) { return qFromBigEndian<quint32>(bytes.data() + at); }

// The data of the first IPTC resource among the Photoshop resources: empty when the resources
// hold none (the others, a thumbnail among them, are no datasets), nothing when the payload does
// not start like Photoshop resources.
std::optional<QByteArrayView> iptcResourceData(QByteArrayView payload)
{
    if (!payload.startsWith(photoshopSignature))
        return std::nullopt;
    qsizetype at = photoshopSignature.size();
    // Signature, number, a name of at least two bytes (length and padding), data size.
    constexpr qsizetype smallestResource = 4 + 2 + 2 + 4;
    // Each pass needs room for the smallest resource, which also makes the name length byte at
    // offset 6 readable. A start other than 8BIM ends the walk.
    while (payload.size() - at >= smallestResource && payload.sliced(at, 4) == resourceSignature) {
        const quint16 number = bigEndian16(payload, at + 4);
        // The name is a Pascal string padded to an even size, counting its length byte: length 0
        // takes 2 bytes, 3 takes 4, and 4 takes 6.
        const qsizetype nameSize = (1 + quint8(payload[at + 6]) + 1) & ~qsizetype(1);
        const qsizetype sizeAt = at + 6 + nameSize;
        if (payload.size() - sizeAt < 4)
            break;
        const qsizetype dataAt = sizeAt + 4;
        const qint64 dataSize = bigEndian32(payload, sizeAt);
        // The 32-bit size is held in a 64-bit value, so this comparison cannot overflow. Data
        // running past the payload end the walk.
        if (dataSize > payload.size() - dataAt)
            break;
        if (number == iptcResource)
            return payload.sliced(dataAt, qsizetype(dataSize));
        // Data are padded to an even size too: 5 data bytes advance 6.
        at = dataAt + qsizetype((dataSize + 1) & ~qint64(1));
    }
    // Photoshop resources without an IPTC one give an empty view, which readIptc scans as is
    // instead of falling back to the whole payload.
    return QByteArrayView();
}

struct Dataset {
    quint8 record = 0;
    quint8 number = 0;
    QByteArrayView data;
};

// Calls the visitor for each dataset whose data lie inside the bytes. A dataset that would run
// past them is passed over and the search goes on right after its header, so that a damaged
// length loses one dataset, not the rest.
template <typename Visitor>
void visitDatasets(QByteArrayView bytes, Visitor&& visit)
{
    qsizetype at = 0;
    while (bytes.size() - at >= datasetHeaderSize) {
        if (bytes[at] != datasetMark) {
            ++at;
            continue;
        }
        const qsizetype dataAt = at + datasetHeaderSize;
        // Worked: 1C 02 78 00 05 followed by five bytes is dataset 2:120 with five data bytes, and
        // the walk resumes after them.
        const qsizetype length = bigEndian16(bytes, at + 3);
        if (length > bytes.size() - dataAt) {
            at = dataAt;
            continue;
        }
        visit(Dataset{quint8(bytes[at + 1]), quint8(bytes[at + 2]), bytes.sliced(dataAt, length)});
        at = dataAt + length;
    }
}

// Reads an eight-digit CCYYMMDD text. A non-digit gives an invalid date, and so does an impossible
// month or day, since QDate rejects it.
QDate dateOf(QByteArrayView data)
{
    if (data.size() < 8)
        return {};
    int digits[8];
    for (int index = 0; index < 8; ++index) {
        const char digit = data[index];
        if (digit < '0' || digit > '9')
            return {};
        digits[index] = digit - '0';
    }
    return QDate(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3], digits[4] * 10 + digits[5],
                 digits[6] * 10 + digits[7]);
}

class RecordReader {
public:
    void take(const Dataset& dataset)
    {
        // A character set dataset only changes how the datasets after it are decoded, so the
        // envelope record must come first for UTF-8 to apply.
        if (dataset.record == envelopeRecord && dataset.number == codedCharacterSet)
            utf8_ = dataset.data.startsWith(utf8Escape);
        if (dataset.record == applicationRecord)
            takeApplicationDataset(dataset.number, dataset.data);
    }

    IptcRecord record;

private:
    QString text(QByteArrayView data) const
    {
        return utf8_ ? QString::fromUtf8(data) : utf8OrLatin1Text(data);
    }

    void takeApplicationDataset(quint8 number, QByteArrayView data)
    {
        if (number == 55) {
            record.dateCreated = dateOf(data);
            return;
        }
        if (number == 20 || number == 25) {
            (number == 20 ? record.supplementalCategories : record.keywords).append(text(data));
            return;
        }
        if (QString* const field = textField(number))
            *field = text(data);
    }

    // Returns the field a single-valued dataset fills, or null for numbers not shown. Datasets 100
    // and 101 share the country field, so the later one wins.
    QString* textField(quint8 number)
    {
        switch (number) {
        case 5: return &record.objectName;
        case 10: return &record.urgency;
        case 15: return &record.category;
        case 40: return &record.specialInstructions;
        case 80: return &record.byline;
        case 85: return &record.bylineTitle;
        case 90: return &record.city;
        case 95: return &record.provinceState;
        case 100:
        case 101: return &record.country;
        case 103: return &record.originalTransmissionReference;
        case 105: return &record.headline;
        case 110: return &record.credit;
        case 115: return &record.source;
        case 116: return &record.copyrightNotice;
        case 120: return &record.caption;
        case 122: return &record.captionWriter;
        default: return nullptr;
        }
    }

    bool utf8_ = false;
};

using NamedText = std::pair<const char*, QString>;

// A header row and the named rows whose texts are not empty; nothing when all are.
void appendGroup(QList<IptcRow>& rows, const char* header, const QList<NamedText>& texts)
{
    // The group's rows are collected first, so the header is appended only when at least one text
    // is present.
    QList<IptcRow> group;
    for (const auto& [name, value] : texts) {
        if (!value.isEmpty())
            group.append({QLatin1String(name), value});
    }
    if (group.isEmpty())
        return;
    rows.append({QLatin1String(header), {}});
    rows.append(group);
}

void appendList(QList<IptcRow>& rows, const char* header, const QStringList& items)
{
    if (items.isEmpty())
        return;
    rows.append({QLatin1String(header), {}});
    for (const QString& item : items)
        rows.append({{}, item});
}

} // namespace

IptcRecord readIptc(QByteArrayView payload)
{
    RecordReader reader;
    // When iptcResourceData returns nothing, there is no Photoshop signature, and the whole
    // payload is scanned for datasets.
    visitDatasets(iptcResourceData(payload).value_or(payload), [&reader](const Dataset& dataset) { reader.take(dataset); });
    return reader.record;
}

QList<IptcRow> iptcRows(const IptcRecord& record)
{
    QList<IptcRow> rows;
    appendGroup(rows, "Copyright:", {{"  Copyright notice", record.copyrightNotice}});
    appendGroup(rows, "Credits:",
                {{"  Byline", record.byline},
                 {"  Byline title", record.bylineTitle},
                 {"  Credits", record.credit},
                 {"  Source", record.source}});
    appendGroup(rows, "Caption:",
                {{"  Caption", record.caption},
                 {"  Caption writer", record.captionWriter},
                 {"  Headline", record.headline},
                 {"  Special instructions", record.specialInstructions}});
    appendGroup(rows, "Origin:",
                {{"  Object name", record.objectName},
                 {"  Date created", QLocale().toString(record.dateCreated, QLocale::LongFormat)},
                 {"  City", record.city},
                 {"  State", record.provinceState},
                 {"  Country", record.country},
                 {"  Orig. transmission ref.", record.originalTransmissionReference},
                 {"  Urgency", record.urgency}});
    appendGroup(rows, "Categories:", {{"  Category", record.category}});
    appendList(rows, "Supplemental categories:", record.supplementalCategories);
    appendList(rows, "Keywords:", record.keywords);
    return rows;
}

} // namespace glimmora
