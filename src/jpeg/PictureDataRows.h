#pragma once

#include "EntryElements.h"
#include "ExifData.h"
#include "PictureDataOptions.h"
#include "SpecialValueText.h"

#include <QList>
#include <QString>

namespace glimmora {

// The row kind of entries whose tag has no name; other entry rows take their directory kind,
// and rows that are no entry (comment, section openings) kind 0.
constexpr int unknownTagRowKind = 19;
// The row kinds of the IPTC and XMP sections; the APP12 rows are of kind 0.
constexpr int iptcRowKind = 1;
constexpr int xmpRowKind = 2;

// What the list draws beside an entry's row, over that row and an extra row below it.
enum class RowDrawing {
    None,
    // The glyphs of the orientation values, the entry's value marked.
    Orientation,
    // The cells of the sensor's colour filter pattern.
    ColourFilterPattern,
};

// One row of the picture-data list.
struct PictureDataRow {
    int kind = 0;
    quint16 tag = 0;
    QString name;
    QString text;
    // The entry's numbers (the orientation drawing shows the first); empty for texts.
    QList<EntryElement> values;
    RowDrawing drawing = RowDrawing::None;
    // The pattern a colour filter pattern drawing shows, as read from the entry's data.
    ColourFilterPattern filterPattern;

    // The orientation value of an orientation drawing; 0 when the entry holds none.
    int orientation() const { return values.isEmpty() ? 0 : int(values.front().numerator); }

    bool operator==(const PictureDataRow&) const = default;
};

// The rows under one title of the list.
struct PictureDataSection {
    QString title;
    QList<PictureDataRow> rows;
};

// How the list reads a picture: with units after pixel sizes, the names built anew and
// translated as the options say.
ExifData readListedPictureData(const QString& path, const PictureDataOptions& options);

// The sections that have rows, in the order of the list: EXIF, IPTC, XMP, APP12, then the comment.
QList<PictureDataSection> pictureDataSections(const ExifData& data, const PictureDataOptions& options);

// The rows a section shows in the list under its title: its own rows, and below each row with a
// drawing an extra row of the same kind and tag, with no name, text or values, for the drawing's
// lower half. The list draws the picture's thumbnail beside the IFD1 rows; when it needs more than
// they are (thumbnailRows), empty rows follow the last of them until it fits.
QList<PictureDataRow> listedSectionRows(const PictureDataSection& section, int thumbnailRows = 0);

// The rows of the list: each section opened by two empty rows that hold its title's place, then
// its listed rows.
QList<PictureDataRow> pictureDataRows(const QList<PictureDataSection>& sections, int thumbnailRows = 0);
QList<PictureDataRow> pictureDataRows(const QString& path, const PictureDataOptions& options);

} // namespace glimmora
