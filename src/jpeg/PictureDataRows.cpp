/*
 * Turns a picture's read data into the rows of the picture-data list. pictureDataSections builds a
 * section for EXIF, IPTC, XMP, APP12 and the comment and drops the empty ones. The EXIF rows come
 * from ExifRowCollector, which walks the entry tree depth first, naming an entry, charging its
 * data to an EntryDataBudget and attaching the numbers and drawing the list needs.
 * listedSectionRows and pictureDataRows then lay the sections out, adding blank rows for drawings,
 * for the thumbnail beside the IFD1 rows and for the section titles.
 */
#include "PictureDataRows.h"

#include "App12Reader.h"
#include "ExifNames.h"
#include "ExifReader.h"
#include "ExifValueText.h"
#include "TiffReader.h"

#include "core/StringTable.h"

#include <algorithm>
#include <utility>

namespace glimmora {
namespace {

constexpr int exifTitle = 33321;
constexpr int iptcTitle = 33322;
constexpr int xmpTitle = 33605;
constexpr int app12Title = 33323;
constexpr int commentTitle = 33511;
// The drawings beside a row need a few numbers; the text holds the whole value.
constexpr quint32 mostRowValues = 256;
constexpr quint16 orientationTag = 0x0112;
constexpr quint16 filterPatternTag = 0xA302;

// Texts have no numbers to draw, so ASCII entries get none; other entries give at most 256
// elements.
QList<EntryElement> rowValues(const TiffReader& reader, const ExifEntry& entry)
{
    if (entry.type == tiff::Ascii)
        return {};
    return entryElements(reader, entry, mostRowValues);
}

// The standard directories' orientation, and their colour filter pattern when its sizes can be
// read: maker notes give these tag numbers meanings of their own.
void addDrawing(PictureDataRow& row, const TiffReader& reader, const ExifEntry& entry)
{
    if (!followsStandardValueRules(entry.kind))
        return;
    if (entry.tag == orientationTag) {
        row.drawing = RowDrawing::Orientation;
        return;
    }
    // The pattern is read only from byte-sized data (UNDEFINED or BYTE); other types leave the row
    // without a drawing.
    if (entry.tag != filterPatternTag || (entry.type != tiff::Undefined && entry.type != tiff::Byte))
        return;
    // The bytes are read through the reader dataReader gives for the entry, and that reader's byte
    // order is what the pattern's sizes are read in.
    const TiffReader data = dataReader(reader, entry);
    if (std::optional<ColourFilterPattern> pattern =
            readColourFilterPattern(entryBytes(data, entry, mostRowValues), data.littleEndian())) {
        row.drawing = RowDrawing::ColourFilterPattern;
        row.filterPattern = std::move(*pattern);
    }
}

// Where the IFD1 rows start, and where they end after the last one; both 0 without them.
std::pair<qsizetype, qsizetype> ifd1Rows(const QList<PictureDataRow>& rows)
{
    const auto isIfd1 = [](const PictureDataRow& row) { return row.kind == int(DirectoryKind::Ifd1); };
    const auto first = std::find_if(rows.begin(), rows.end(), isIfd1);
    if (first == rows.end())
        return {0, 0};
    // The reverse search's base() is one past the last IFD1 row: with IFD1 rows at 3 to 5 the pair
    // is {3, 6}.
    return {first - rows.begin(), std::find_if(rows.rbegin(), rows.rend(), isIfd1).base() - rows.begin()};
}

class ExifRowCollector {
public:
    // budget_ is built from reader_, and members are set up in declaration order, so reader_ must
    // stay declared before budget_.
    ExifRowCollector(const ExifData& data, const PictureDataOptions& options)
        : data_(data), options_(options), reader_(data.exif, data.exifTiffStart), budget_(reader_)
    {
    }

    // Depth first in file order: an entry, then the entries of the directory it points to.
    void collect(const QList<ExifEntry>& entries)
    {
        for (const ExifEntry& entry : entries) {
            addShown(entry);
            collect(entry.children);
        }
    }

    QList<PictureDataRow> rows;

private:
    void addShown(const ExifEntry& entry)
    {
        QString name = entryName(entry, options_.showUnknown, options_.translate);
        // An empty name drops the entry, as does a budget that refuses it; the name is checked
        // first, so the budget is only charged for entries that have one.
        if (name.isEmpty() || !budget_.take(entry))
            return;
        const QString text = entryValueText(entry, data_, options_.translate);
        // An entry whose data nobody can place is still named, so that the user sees it is there.
        if (text.isEmpty() && !entry.valueUnreadable)
            return;
        // The number suffix goes only on named tags, since an unknown tag's name already shows its
        // number.
        const bool named = hasTagName(entry);
        if (named && options_.showTagNumbers)
            name += tagNumberSuffix(entry, options_.translate);
        PictureDataRow& row = rows.emplace_back();
        // Unknown tags take their own kind, 19, instead of their directory's.
        row.kind = named ? int(entry.kind) : unknownTagRowKind;
        row.tag = entry.tag;
        row.name = name;
        row.text = text;
        row.values = rowValues(reader_, entry);
        // Drawings go only on named rows, so an unknown tag with the orientation's number gets
        // none.
        if (named)
            addDrawing(row, reader_, entry);
    }

    const ExifData& data_;
    const PictureDataOptions& options_;
    const TiffReader reader_;
    EntryDataBudget budget_;
};

PictureDataSection exifSection(const ExifData& data, const PictureDataOptions& options)
{
    ExifRowCollector collector(data, options);
    collector.collect(data.entries);
    return {text(exifTitle), collector.rows};
}

PictureDataRow namedRow(int kind, const QString& name, const QString& value)
{
    PictureDataRow row;
    row.kind = kind;
    row.name = name;
    row.text = value;
    return row;
}

PictureDataSection iptcSection(const ExifData& data)
{
    PictureDataSection section{text(iptcTitle), {}};
    for (const IptcRow& row : iptcRows(data.iptcRecord))
        section.rows.append(namedRow(iptcRowKind, row.name, row.value));
    return section;
}

PictureDataSection xmpSection(const ExifData& data)
{
    PictureDataSection section{text(xmpTitle), {}};
    for (const XmpItem& item : data.xmpItems)
        section.rows.append(namedRow(xmpRowKind, item.name, item.value));
    return section;
}

PictureDataSection app12Section(const ExifData& data)
{
    PictureDataSection section{text(app12Title), {}};
    for (const QString& line : data.app12Lines) {
        const App12Row row = app12Row(line);
        // APP12 rows carry kind 0, like rows that are no entry.
        section.rows.append(namedRow(0, row.name, row.value));
    }
    return section;
}

PictureDataSection commentSection(const ExifData& data)
{
    const QString comment = data.commentText();
    // An empty comment gives a section with no rows, which pictureDataSections then drops.
    if (comment.isEmpty())
        return {text(commentTitle), {}};
    // The single row is named with the section title itself.
    return {text(commentTitle), {namedRow(0, text(commentTitle), comment)}};
}

} // namespace

ExifData readListedPictureData(const QString& path, const PictureDataOptions& options)
{
    return readExifData(path, ExifReadOptions{.searchAudio = false,
                                              .appendUnits = true,
                                              .rebuildDictionaries = true,
                                              .translate = options.translate});
}

QList<PictureDataSection> pictureDataSections(const ExifData& data, const PictureDataOptions& options)
{
    QList<PictureDataSection> sections{exifSection(data, options), iptcSection(data), xmpSection(data),
                                       app12Section(data), commentSection(data)};
    // All five sections are built first and the empty ones removed afterwards, so the order above
    // stays the list's order.
    sections.removeIf([](const PictureDataSection& section) { return section.rows.isEmpty(); });
    return sections;
}

QList<PictureDataRow> listedSectionRows(const PictureDataSection& section, int thumbnailRows)
{
    QList<PictureDataRow> rows;
    for (const PictureDataRow& row : section.rows) {
        rows.append(row);
        // The row below carries kind and tag so the list knows whose drawing's lower half it
        // holds; its name and text stay empty.
        if (row.drawing != RowDrawing::None) {
            PictureDataRow& below = rows.emplace_back();
            below.kind = row.kind;
            below.tag = row.tag;
        }
    }
    // Measured after the drawing rows are added, so they count towards the rows beside the
    // thumbnail: with 3 IFD1 rows and thumbnailRows 5, 2 empty rows are inserted after the last of
    // them.
    const auto [first, end] = ifd1Rows(rows);
    // Nothing is added when there are no IFD1 rows or they already reach the thumbnail's height.
    if (first < end && thumbnailRows > end - first)
        rows.insert(end, thumbnailRows - (end - first), PictureDataRow{});
    return rows;
}

QList<PictureDataRow> pictureDataRows(const QList<PictureDataSection>& sections, int thumbnailRows)
{
    QList<PictureDataRow> rows;
    for (const PictureDataSection& section : sections) {
        // Two empty rows stand where the section's title is drawn.
        rows.append(PictureDataRow{});
        rows.append(PictureDataRow{});
        rows.append(listedSectionRows(section, thumbnailRows));
    }
    return rows;
}

QList<PictureDataRow> pictureDataRows(const QString& path, const PictureDataOptions& options)
{
    // This overload passes no thumbnail count, so no rows are added for a thumbnail.
    return pictureDataRows(pictureDataSections(readListedPictureData(path, options), options));
}

} // namespace glimmora
