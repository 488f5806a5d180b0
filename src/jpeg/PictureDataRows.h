#pragma once

#include "EntryElements.h"
#include "ExifData.h"
#include "PictureDataOptions.h"

#include <QList>
#include <QString>

namespace glimmora {

// The row kind of entries whose tag has no name; other entry rows take their directory kind,
// and rows that are no entry (comment, section openings) kind 0.
constexpr int unknownTagRowKind = 19;

// One row of the picture-data list.
struct PictureDataRow {
    int kind = 0;
    quint16 tag = 0;
    QString name;
    QString text;
    // The entry's numbers, for the drawings beside some rows (orientation, colour filter
    // pattern); empty for texts.
    QList<EntryElement> values;
};

// The rows under one title of the list.
struct PictureDataSection {
    QString title;
    QList<PictureDataRow> rows;
};

// How the list reads a picture: with units after pixel sizes, the names built anew and
// translated as the options say.
ExifData readListedPictureData(const QString& path, const PictureDataOptions& options);

// The sections that have rows, in the order of the list: EXIF, then the comment.
QList<PictureDataSection> pictureDataSections(const ExifData& data, const PictureDataOptions& options);

// The rows of the list: each section opened by two empty rows that hold its title's place.
QList<PictureDataRow> pictureDataRows(const QList<PictureDataSection>& sections);
QList<PictureDataRow> pictureDataRows(const QString& path, const PictureDataOptions& options);

} // namespace glimmora
