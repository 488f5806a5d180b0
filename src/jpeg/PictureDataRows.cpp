#include "PictureDataRows.h"

#include "ExifNames.h"
#include "ExifReader.h"
#include "ExifValueText.h"
#include "TiffReader.h"

#include "core/StringTable.h"

namespace glimmora {
namespace {

constexpr int exifTitle = 33321;
constexpr int commentTitle = 33511;
// The drawings beside a row need a few numbers; the text holds the whole value.
constexpr quint32 mostRowValues = 256;

QList<EntryElement> rowValues(const TiffReader& reader, const ExifEntry& entry)
{
    if (entry.type == tiff::Ascii)
        return {};
    return entryElements(reader, entry, mostRowValues);
}

class ExifRowCollector {
public:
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
        if (name.isEmpty() || !budget_.take(entry))
            return;
        const QString text = entryValueText(entry, data_, options_.translate);
        // An entry whose data nobody can place is still named, so that the user sees it is there.
        if (text.isEmpty() && !entry.valueUnreadable)
            return;
        const bool named = hasTagName(entry);
        if (named && options_.showTagNumbers)
            name += tagNumberSuffix(entry, options_.translate);
        rows.append({named ? int(entry.kind) : unknownTagRowKind, entry.tag, name, text, rowValues(reader_, entry)});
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

PictureDataSection commentSection(const ExifData& data)
{
    const QString comment = data.commentText();
    if (comment.isEmpty())
        return {text(commentTitle), {}};
    return {text(commentTitle), {{0, 0, text(commentTitle), comment, {}}}};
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
    // The IPTC, XMP and APP12 sections take their places between these two once they are read.
    QList<PictureDataSection> sections{exifSection(data, options), commentSection(data)};
    sections.removeIf([](const PictureDataSection& section) { return section.rows.isEmpty(); });
    return sections;
}

QList<PictureDataRow> pictureDataRows(const QList<PictureDataSection>& sections)
{
    QList<PictureDataRow> rows;
    for (const PictureDataSection& section : sections) {
        rows.append(PictureDataRow{});
        rows.append(PictureDataRow{});
        rows.append(section.rows);
    }
    return rows;
}

QList<PictureDataRow> pictureDataRows(const QString& path, const PictureDataOptions& options)
{
    return pictureDataRows(pictureDataSections(readListedPictureData(path, options), options));
}

} // namespace glimmora
