#pragma once

#include "core/Outcome.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace glimmora {

class TiffReader;
struct ExifEntry;

// An EXIF date "YYYY:MM:DD HH:MM:SS" as local time; nothing when a digit is missing or the date
// cannot be (the 30th of February, month 0).
std::optional<QDateTime> parseExifDate(QByteArrayView text);

// The date of a DateTimeOriginal entry (0x9003): only the full form of 20 characters, with its
// terminating zero, that lies in the block.
std::optional<QDateTime> dateTimeOriginal(const TiffReader& reader, const ExifEntry& entry);

// The date a picture was taken, in local time: the EXIF DateTimeOriginal, else the file's
// last-write time. Invalid when the file cannot be read.
QDateTime readPictureDate(const QString& path);

// The picture date that a file written anew from this one keeps as its time; nothing when the
// file cannot be read.
std::optional<QDateTime> pictureDateToKeep(const QString& path);

// Sets the file's last-write time to its picture date.
Outcome setFileTimeToPictureDate(const QString& path);

// The three ways the lists show a picture date: short date and time in the user's notation; the
// sortable "2001-06-09 15:17:32"; long date "at" time.
struct PictureDateTexts {
    QString shortText;
    QString sortableText;
    QString longText;
};

// Empty texts for an invalid date.
PictureDateTexts pictureDateTexts(const QDateTime& date);

} // namespace glimmora
