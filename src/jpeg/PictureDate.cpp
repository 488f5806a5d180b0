/*
 * Finds the date a JPEG picture was taken and turns it into a file time and display texts.
 * exifDateOfFile reads the file's EXIF block, walks IFD0, its EXIF directory and the directories
 * chained after them, and parses the first DateTimeOriginal text into local time. readPictureDate
 * falls back to the last-modified time, pictureDateToKeep and setFileTimeToPictureDate start from
 * it, and pictureDateTexts formats a date three ways.
 */
#include "PictureDate.h"

#include "ExifEntry.h"
#include "PictureEntries.h"
#include "SegmentReader.h"
#include "TiffReader.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace glimmora {
namespace {

constexpr quint16 dateTimeOriginalTag = 0x9003;
// "YYYY:MM:DD HH:MM:SS" and its terminating zero.
constexpr quint32 exifDateLength = 20;
constexpr int longDateTextNumber = 32921;  // "%s at %s"

// The number written in the digits at a position of the text; nothing unless all are digits.
std::optional<int> numberAt(QByteArrayView text, qsizetype position, qsizetype digits)
{
    // For "06" the number goes 0, then 0 · 10 + 6 = 6; the caller keeps every position inside the
    // text.
    int number = 0;
    for (qsizetype at = position; at < position + digits; ++at) {
        if (text[at] < '0' || text[at] > '9')
            return std::nullopt;
        number = number * 10 + (text[at] - '0');
    }
    return number;
}

std::optional<QDateTime> exifDateOfFile(const QString& path)
{
    const PictureDataBlocks blocks = readPictureDataBlocks(path);
    const TiffReader reader(blocks.exif, blocks.exifTiffStart);
    std::optional<QDateTime> date;
    visitPictureEntries(reader, true, [&](const ExifEntry& entry, qint64) {
        if (entry.tag != dateTimeOriginalTag)
            return Visit::Continue;
        date = dateTimeOriginal(reader, entry);
        // The first DateTimeOriginal entry decides: the walk stops even when its text does not
        // parse, leaving the result empty.
        return Visit::Stop;
    });
    return date;
}

} // namespace

std::optional<QDateTime> parseExifDate(QByteArrayView text)
{
    // Nineteen characters reach the last pair at 17–18, so each numberAt below stays inside the
    // text; the terminating zero is not needed here.
    if (text.size() < 19)
        return std::nullopt;
    // The digits are read by their places; what stands between them is not examined.
    const auto year = numberAt(text, 0, 4);
    const auto month = numberAt(text, 5, 2);
    const auto day = numberAt(text, 8, 2);
    const auto hour = numberAt(text, 11, 2);
    const auto minute = numberAt(text, 14, 2);
    const auto second = numberAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    // For "2001:06:09 15:17:32" the fields are 2001, 6, 9, 15, 17 and 32; an hour of 24 makes the
    // QTime invalid and gives nothing.
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

std::optional<QDateTime> dateTimeOriginal(const TiffReader& reader, const ExifEntry& entry)
{
    if (entry.count != exifDateLength || !entry.dataAtOffset())
        return std::nullopt;
    const QByteArrayView text = reader.bytesAt(entry.value, exifDateLength);
    return text.isEmpty() ? std::nullopt : parseExifDate(text);
}

QDateTime readPictureDate(const QString& path)
{
    if (const std::optional<QDateTime> taken = exifDateOfFile(path))
        return *taken;
    // Without an EXIF date the file's last-write time stands in, so setFileTimeToPictureDate then
    // writes back the time the file already has.
    return QFileInfo(path).lastModified();
}

std::optional<QDateTime> pictureDateToKeep(const QString& path)
{
    const QDateTime date = readPictureDate(path);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

Outcome setFileTimeToPictureDate(const QString& path)
{
    const QDateTime date = readPictureDate(path);
    if (!date.isValid())
        return Outcome::failure(QStringLiteral("\"%1\" cannot be read.").arg(path));
    QFile file(path);
    // QFile::setFileTime works only on an open file.
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::failure(QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString()));
    if (!file.setFileTime(date, QFileDevice::FileModificationTime))
        return Outcome::failure(QStringLiteral("Cannot set the time of \"%1\": %2").arg(path, file.errorString()));
    return Outcome::success();
}

PictureDateTexts pictureDateTexts(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    const QLocale locale;
    // One short time serves both the short and the long text.
    const QString time = locale.toString(date.time(), QLocale::ShortFormat);
    return {
        locale.toString(date.date(), QLocale::ShortFormat) + u' ' + time,
        date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        formatMessage(text(longDateTextNumber), {locale.toString(date.date(), QLocale::LongFormat), time}),
    };
}

} // namespace glimmora
