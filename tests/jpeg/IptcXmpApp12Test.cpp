// The IPTC, XMP and APP12 readers, their rows in the picture-data list, and the reading of an
// IPTC segment that stands among the tables.

#include "SegmentTestFiles.h"

#include "jpeg/App12Reader.h"
#include "jpeg/ExifReader.h"
#include "jpeg/IptcReader.h"
#include "jpeg/PictureDataRows.h"
#include "jpeg/SegmentReader.h"
#include "jpeg/XmpReader.h"

#include "support/QtPrinters.h"

#include <QLocale>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace glimmora;
using namespace glimmora::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Builds one IPTC dataset: the tag byte 0x1C, the record and dataset numbers, a two-byte
// big-endian length, then the data. applicationDataset(90, "Paris") gives 1C 02 5A 00 05 and the
// five letters, ten bytes in all.
QByteArray iptcDataset(quint8 record, quint8 number, const QByteArray& data)
{
    QByteArray bytes("\x1C");
    bytes += char(record);
    bytes += char(number);
    bytes += char(data.size() >> 8);
    bytes += char(data.size() & 0xFF);
    return bytes + data;
}

QByteArray applicationDataset(quint8 number, const QByteArray& data) { return iptcDataset(2, number, data); }

QByteArray bigEndianLong(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// An APP13 payload as editors write it: the signature, a resource of another kind, then the IPTC
// resource (0x0404) with an odd size, padded.
QByteArray photoshopPayload(const QByteArray& datasets)
{
    const QByteArray other = applicationDataset(120, "not IPTC");
    QByteArray payload("Photoshop 3.0\0", 14);
    // Each resource is the four-byte type, a two-byte id, an empty two-byte name, the four-byte
    // size and the data. 0x040C is the id of the resource that is not IPTC.
    payload += QByteArray("8BIM\x04\x0C\0\0", 8) + bigEndianLong(quint32(other.size())) + other;
    // The size field keeps the odd length, but the next resource starts at an even offset. A
    // reader that ignored the pad byte would misread the following header.
    if (other.size() % 2 != 0)
        payload += '\0';
    payload += QByteArray("8BIM\x04\x04\0\0", 8) + bigEndianLong(quint32(datasets.size())) + datasets;
    if (datasets.size() % 2 != 0)
        payload += '\0';
    return payload;
}

} // namespace

// Dataset 25 collects every occurrence in order, while a repeated caption (120) keeps the last
// value, "second"; dataset 101 fills the country.
TEST(ReadIptc, KeywordsGatherAndTheLaterCaptionWins)
{
    const IptcRecord record = readIptc(photoshopPayload(
        applicationDataset(25, "sea") + applicationDataset(120, "first") + applicationDataset(25, "boat")
        + applicationDataset(120, "second") + applicationDataset(100, "GBR") + applicationDataset(101, "England")));
    EXPECT_THAT(record.keywords, ElementsAre(QStringLiteral("sea"), QStringLiteral("boat")));
    EXPECT_EQ(record.caption, QStringLiteral("second"));
    EXPECT_EQ(record.country, QStringLiteral("England"));
}

TEST(ReadIptc, ADatasetRunningPastTheDataIsSkippedAndTheSearchGoesOn)
{
    // The first header claims 0x7F00 bytes; right after it stands a whole dataset.
    const QByteArray payload = QByteArray("\x1C\x02\x50\x7F\x00", 5) + applicationDataset(90, "London");
    // A bare run of datasets without the signature is read too. The scan steps past a header whose
    // length runs beyond the data, so the byline (dataset 80) stays empty and the following city
    // dataset is still found.
    const IptcRecord record = readIptc(payload);
    EXPECT_TRUE(record.byline.isEmpty());
    EXPECT_EQ(record.city, QStringLiteral("London"));
}

TEST(ReadIptc, TheLastDatasetMayEndWithTheData)
{
    EXPECT_EQ(readIptc(applicationDataset(90, "Paris")).city, QStringLiteral("Paris"));
}

TEST(ReadIptc, OnlyTheApplicationRecordOfTheIptcResource)
{
    const IptcRecord record = readIptc(photoshopPayload(iptcDataset(1, 90, "x") + iptcDataset(3, 120, "other record")
                                                        + applicationDataset(80, "Ada")));
    EXPECT_EQ(record.byline, QStringLiteral("Ada"));
    // Neither the dataset of the other resource nor that of record 3 is a caption.
    EXPECT_TRUE(record.caption.isEmpty());
}

TEST(ReadIptc, PhotoshopResourcesWithoutAnIptcResourceHoldNoDatasets)
{
    const QByteArray thumbnail = applicationDataset(120, "not a caption");
    const QByteArray payload = QByteArray("Photoshop 3.0\0" "8BIM\x04\x0C\0\0", 22)
        + bigEndianLong(quint32(thumbnail.size())) + thumbnail;
    // The payload holds a well-formed record-2 caption dataset. Yet with the signature present,
    // only the IPTC resource is searched, and since there is none the result equals a default
    // IptcRecord.
    EXPECT_EQ(readIptc(payload), IptcRecord{});
}

struct IptcEncodingCase {
    const char* name;
    QByteArray envelope;
    QByteArray caption;
    QString expected;
};

void PrintTo(const IptcEncodingCase& param, std::ostream* out) { *out << param.name; }

class IptcEncoding : public testing::TestWithParam<IptcEncodingCase> {};

TEST_P(IptcEncoding, CaptionText)
{
    EXPECT_EQ(readIptc(photoshopPayload(GetParam().envelope + applicationDataset(120, GetParam().caption))).caption,
              GetParam().expected);
}

// Undeclared text is read as UTF-8 when it is valid and as Latin-1 otherwise. Once the record-1
// dataset 90 envelope of the last two cases is present, the caption is decoded as UTF-8 even when
// that fails, and the bad byte becomes U+FFFD instead of falling back to Latin-1.
INSTANTIATE_TEST_SUITE_P(
    Captions, IptcEncoding,
    testing::Values(IptcEncodingCase{"ValidUtf8", {}, "Caf\xC3\xA9", QStringLiteral("Caf\u00E9")},
                    IptcEncodingCase{"Latin1", {}, "Caf\xE9 cr\xE8me", QStringLiteral("Caf\u00E9 cr\u00E8me")},
                    IptcEncodingCase{"DeclaredUtf8", iptcDataset(1, 90, "\x1B%G"), "\xC3\xA9t\xC3\xA9",
                                     QStringLiteral("\u00E9t\u00E9")},
                    // Declared UTF-8 that is not: the replacement character marks the bad byte.
                    IptcEncodingCase{"DeclaredUtf8Broken", iptcDataset(1, 90, "\x1B%G"), "a\xE9",
                                     QStringLiteral("a\uFFFD")}),
    [](const testing::TestParamInfo<IptcEncodingCase>& info) { return info.param.name; });

TEST(IptcRows, GroupsInTheirOrderWithHeadersAndListItems)
{
    IptcRecord record;
    record.copyrightNotice = QStringLiteral("(c) Ada");
    record.byline = QStringLiteral("Ada");
    record.source = QStringLiteral("Archive");
    record.city = QStringLiteral("London");
    record.dateCreated = QDate(2024, 1, 2);
    record.keywords = {QStringLiteral("sea"), QStringLiteral("boat")};
    // The date row uses the long format of the default locale, so the expectation is built the
    // same way and holds under any locale.
    const QString date = QLocale().toString(QDate(2024, 1, 2), QLocale::LongFormat);
    // The fields are set out of display order, yet the rows come group by group. A header has a
    // name ending in a colon and empty text, and a field under it is named with two leading
    // spaces. Each keyword is its own row with an empty name, and groups with no field set produce
    // no header.
    EXPECT_THAT(iptcRows(record),
                ElementsAre(IptcRow{QStringLiteral("Copyright:"), {}},
                            IptcRow{QStringLiteral("  Copyright notice"), QStringLiteral("(c) Ada")},
                            IptcRow{QStringLiteral("Credits:"), {}},
                            IptcRow{QStringLiteral("  Byline"), QStringLiteral("Ada")},
                            IptcRow{QStringLiteral("  Source"), QStringLiteral("Archive")},
                            IptcRow{QStringLiteral("Origin:"), {}},
                            IptcRow{QStringLiteral("  Date created"), date},
                            IptcRow{QStringLiteral("  City"), QStringLiteral("London")},
                            IptcRow{QStringLiteral("Keywords:"), {}},
                            IptcRow{{}, QStringLiteral("sea")},
                            IptcRow{{}, QStringLiteral("boat")}));
    EXPECT_THAT(iptcRows(IptcRecord{}), IsEmpty());
}

TEST(ReadIptc, DateCreatedOnlyFromEightDigitsOfADate)
{
    // Dataset 55 must be exactly eight digits forming a real date. 2024-02-29 exists because it is
    // a leap year, while seven digits, the same day in 2023 and a dashed form all leave the date
    // invalid.
    EXPECT_EQ(readIptc(applicationDataset(55, "20240229")).dateCreated, QDate(2024, 2, 29));
    EXPECT_FALSE(readIptc(applicationDataset(55, "2024022")).dateCreated.isValid());
    EXPECT_FALSE(readIptc(applicationDataset(55, "20230229")).dateCreated.isValid());
    EXPECT_FALSE(readIptc(applicationDataset(55, "2024-1-2")).dateCreated.isValid());
}

namespace {

QByteArray xmpPacket(const QByteArray& description)
{
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           + description + "\n</rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

const QByteArray attributeDescription =
    "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
    "xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\" xmp:Rating=\"4\" xmp:Label=\"Red\" "
    "xmp:CreateDate=\"2024-01-02T10:20:30\" photoshop:City=\"K\xC3\xB6ln\"/>";

const QByteArray listDescription =
    "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
    "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
    " <dc:subject><rdf:Bag>\n  <rdf:li>sea</rdf:li>\n  <rdf:li>boat</rdf:li>\n </rdf:Bag></dc:subject>\n"
    " <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Harbour</rdf:li>"
    "<rdf:li xml:lang=\"de\">Hafen</rdf:li></rdf:Alt></dc:title>\n"
    " <dc:format>image/jpeg</dc:format>\n"
    " <xmp:Rating>4</xmp:Rating>\n"
    "</rdf:Description>";

} // namespace

// Only the property attributes become items, in document order and named with their prefixes as
// written. rdf:about and the namespace declarations give no item, and the UTF-8 value arrives
// decoded.
TEST(ReadXmp, AttributePropertiesGiveRowsNamedAsThePacketNamesThem)
{
    EXPECT_THAT(readXmp(xmpSegment(xmpPacket(attributeDescription))),
                ElementsAre(XmpItem{QStringLiteral("xmp:Rating"), QStringLiteral("4")},
                            XmpItem{QStringLiteral("xmp:Label"), QStringLiteral("Red")},
                            XmpItem{QStringLiteral("xmp:CreateDate"), QStringLiteral("2024-01-02T10:20:30")},
                            XmpItem{QStringLiteral("photoshop:City"), QStringLiteral("K\u00F6ln")}));
}

TEST(ReadXmp, ElementsOfKnownPrefixesByTheirTextThenEachListItemAndTheOtherElements)
{
    // Two groups come out. First, each dc element gives one item named without its prefix, whose
    // value is all text inside it trimmed at the ends: the whitespace inside the bag stays and the
    // alternatives run together. Then the parsed properties follow, each list item as its own row
    // under the full name, with a language other than x-default added in brackets. xmp:Rating
    // appears only in this second group.
    EXPECT_THAT(readXmp(xmpSegment(xmpPacket(listDescription))),
                ElementsAre(XmpItem{QStringLiteral("subject"), QStringLiteral("sea\n  boat")},
                            XmpItem{QStringLiteral("title"), QStringLiteral("HarbourHafen")},
                            XmpItem{QStringLiteral("format"), QStringLiteral("image/jpeg")},
                            XmpItem{QStringLiteral("dc:subject"), QStringLiteral("sea")},
                            XmpItem{QStringLiteral("dc:subject"), QStringLiteral("boat")},
                            XmpItem{QStringLiteral("dc:title"), QStringLiteral("Harbour")},
                            XmpItem{QStringLiteral("dc:title [de]"), QStringLiteral("Hafen")},
                            XmpItem{QStringLiteral("xmp:Rating"), QStringLiteral("4")}));
}

TEST(ReadXmp, APacketThatIsNotWellFormedGivesOnlyTheScannedElements)
{
    const QByteArray broken = "<x:xmpmeta><rdf:Description xmp:Rating=\"4\"><dc:format>image/jpeg</dc:format>"
                              "<dc:subject><rdf:Bag><rdf:li>sea</rdf:Bag></dc:subject>";
    // The parse fails, so only the dc scan contributes: the attribute rating is missing, and the
    // subject's text is "sea" even though its rdf:li is never closed.
    EXPECT_THAT(readXmp(xmpSegment(broken)),
                ElementsAre(XmpItem{QStringLiteral("format"), QStringLiteral("image/jpeg")},
                            XmpItem{QStringLiteral("subject"), QStringLiteral("sea")}));
    // An opening tag with no text after it and no closing tag gives no item.
    EXPECT_THAT(readXmp(QByteArray("<dc:a>")), IsEmpty());
}

TEST(ReadApp12, ASectionLineIndentsTheLinesAfterIt)
{
    // Lines are split at carriage returns. The bracketed line is a section heading, and each line
    // after it is indented by two spaces.
    EXPECT_THAT(readApp12(QByteArray("[picture info]\rname=value\r")),
                ElementsAre(QStringLiteral("[picture info]"), QStringLiteral("  name=value")));
    // A CR LF pair ends one line, the empty line in between is dropped, and the control byte in
    // front of b=2 does not reach the output.
    EXPECT_THAT(readApp12(QByteArray("a=1\r\n\r\n\x01" "b=2")), ElementsAre(QStringLiteral("a=1"), QStringLiteral("b=2")));
}

TEST(ReadApp12, DuckyFields)
{
    // A four-byte character count of 2, followed by two 16-bit big-endian characters, which read
    // as "Hi".
    const QByteArray comment("\0\0\0\2\0H\0i", 8);
    // After the six-byte signature, each field is a two-byte id and a two-byte length followed by
    // that many bytes. Id 1 with value 0x50 reads as Quality=80, id 2 is the comment above, id 9
    // has no name and shows as "=ab", and id 0 ends the list.
    const QByteArray ducky = QByteArray("Ducky\0", 6) + QByteArray("\0\1\0\4\0\0\0\x50", 8) + QByteArray("\0\2\0\x08", 4)
        + comment + QByteArray("\0\x09\0\2ab", 6) + QByteArray("\0\0", 2);
    EXPECT_THAT(readApp12(ducky), ElementsAre(QStringLiteral("Adobe (Ducky)="), QStringLiteral("Quality=80"),
                                              QStringLiteral("Comment=Hi"), QStringLiteral("=ab")));
    // A field that claims more than the segment holds ends the reading.
    EXPECT_THAT(readApp12(QByteArray("Ducky\0\0\1\x40\0\0\0", 12)), ElementsAre(QStringLiteral("Adobe (Ducky)=")));
}

struct App12RowCase {
    const char* line;
    App12Row expected;
};

class App12Rows : public testing::TestWithParam<App12RowCase> {};

TEST_P(App12Rows, SplitAtTheFirstEqualsSign)
{
    EXPECT_EQ(app12Row(QString::fromLatin1(GetParam().line)), GetParam().expected);
}

// Name and value are trimmed after splitting at the first equals sign, so later equals signs stay
// in the value; a line without one becomes a name with an empty value. A TimeDate key, in any
// letter case, turns a plain run of digits into a date text. With a leading zero, a sign or
// letters, the value is kept as written.
INSTANTIATE_TEST_SUITE_P(
    Lines, App12Rows,
    testing::Values(App12RowCase{"  Type = SR745 =x ", {QStringLiteral("Type"), QStringLiteral("SR745 =x")}},
                    App12RowCase{"[picture info]", {QStringLiteral("[picture info]"), {}}},
                    App12RowCase{"TimeDate=966285361", {QStringLiteral("TimeDate"), QStringLiteral("Mon Aug 14 20:36:01 2000")}},
                    App12RowCase{"timedate=0", {QStringLiteral("timedate"), QStringLiteral("Thu Jan  1 00:00:00 1970")}},
                    App12RowCase{"TimeDate=0966285361", {QStringLiteral("TimeDate"), QStringLiteral("0966285361")}},
                    App12RowCase{"TimeDate=+5", {QStringLiteral("TimeDate"), QStringLiteral("+5")}},
                    App12RowCase{"TimeDate=yesterday", {QStringLiteral("TimeDate"), QStringLiteral("yesterday")}}));

TEST(ReadPictureDataBlocks, IptcXmpAndApp12SegmentsAmongTheTablesAreRead)
{
    TempFolder folder;
    const QByteArray iptc = segment(0xED, photoshopPayload(applicationDataset(90, "Oslo")));
    const QByteArray xmp = xmpSegment();
    const QByteArray app12 = segment(0xEC, "Type=SR745\r");
    // The comment and EXIF segments come before the IPTC, XMP and APP12 ones, but all five stand
    // after the tables.
    const QByteArray jpeg = jpegWithSegmentsAfterTables({segment(0xFE, "late"), littleExif(), iptc, xmp, app12});
    const PictureDataBlocks blocks = readPictureDataBlocks(folder.write("tables.jpg", jpeg), true, true, true, true);
    EXPECT_TRUE(blocks.hasIptc);
    // The stored IPTC and APP12 blocks start after the two marker bytes and the two length bytes.
    EXPECT_EQ(blocks.iptc, iptc.mid(4));
    EXPECT_TRUE(blocks.hasXmp);
    EXPECT_EQ(blocks.xmp, xmp);
    EXPECT_EQ(blocks.app12, app12.mid(4));
    // The other blocks are taken only before the tables.
    EXPECT_TRUE(blocks.comment.isEmpty());
    EXPECT_TRUE(blocks.exif.isEmpty());
    // A reader that wants only the EXIF block stops at the tables.
    const PictureDataBlocks exifOnly = readPictureDataBlocks(folder.file("tables.jpg"));
    EXPECT_FALSE(exifOnly.hasIptc);
    EXPECT_FALSE(exifOnly.hasXmp);
}

TEST(PictureDataRows, IptcXmpAndApp12SectionsStandBetweenExifAndComment)
{
    TempFolder folder;
    const QByteArray jpeg = jpegWithSegments(
        {littleExif(), xmpSegment(xmpPacket(attributeDescription)),
         segment(0xED, photoshopPayload(applicationDataset(25, "sea"))), segment(0xEC, "Type=SR745\r"),
         segment(0xFE, "note")});
    const QString path = folder.write("all.jpg", jpeg);
    const QList<PictureDataSection> sections =
        pictureDataSections(readListedPictureData(path, PictureDataOptions{}), PictureDataOptions{});
    QStringList titles;
    for (const PictureDataSection& section : sections)
        titles.append(section.title);
    EXPECT_THAT(titles, ElementsAre(QStringLiteral("EXIF"), QStringLiteral("IPTC"), QStringLiteral("XMP"),
                                    QStringLiteral("APP12 info"), QStringLiteral("Comment")));
    // The IPTC section holds the "Keywords:" header and then the keyword row, so index 1 is "sea".
    // The XMP section has one row for each of the four attributes of attributeDescription,
    // starting with xmp:Rating.
    ASSERT_EQ(sections[1].rows.size(), 2);
    EXPECT_EQ(sections[1].rows[1].kind, iptcRowKind);
    EXPECT_EQ(sections[1].rows[1].text, QStringLiteral("sea"));
    EXPECT_EQ(sections[2].rows.size(), 4);
    EXPECT_EQ(sections[2].rows[0].kind, xmpRowKind);
    EXPECT_EQ(sections[2].rows[0].name, QStringLiteral("xmp:Rating"));
    ASSERT_EQ(sections[3].rows.size(), 1);
    // The single APP12 line is split at its equals sign, and its row kind is 0.
    EXPECT_EQ(sections[3].rows[0].kind, 0);
    EXPECT_EQ(sections[3].rows[0].name, QStringLiteral("Type"));
    EXPECT_EQ(sections[3].rows[0].text, QStringLiteral("SR745"));
}

TEST(ReadXmp, NestedElementsOfOnePrefixDoNotMultiplyTheBlock)
{
    const QByteArray block = xmpSegment(QByteArray("<dc:a>").repeated(5000) + QByteArray(5000, 'x'));
    const QList<XmpItem> items = readXmp(block);
    // Every opening tag still gives one item, and the outermost one, first in the list, holds the
    // whole text.
    ASSERT_EQ(items.size(), 5000);
    EXPECT_EQ(items.front().value, QString(5000, QLatin1Char('x')));
    qsizetype characters = 0;
    for (const XmpItem& item : items)
        characters += item.value.size();
    // If every one of the 5000 items carried the text, the total would be 25,000,000 characters. A
    // bound of eight times the block rules that out.
    EXPECT_LE(characters, 8 * block.size());
}
