/*
 * Tests how a picture's date is found and used. parseExifDate reads a date text by character
 * position and rejects impossible dates. readPictureDate takes the first 0x9003 entry met while
 * following the directories and falls back to the file's modification time when that entry is
 * unusable or absent. setFileTimeToPictureDate writes the found date as the file time, and
 * pictureDateTexts formats a date for display.
 */
#include "jpeg/ExifEntry.h"
#include "jpeg/PictureDate.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <optional>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {

// Every test file gets this modification time, so a fallback to the file time is recognisable.
const QDateTime fileTime(QDate(1999, 12, 31), QTime(12, 0, 0));

// Wraps the TIFF in a JPEG with one EXIF segment and dates it. A failure to set the time is
// recorded, but the test goes on.
QString pictureWith(const test::TempFolder& folder, const TiffBuilder& tiff)
{
    const QString path = folder.write(QStringLiteral("a.jpg"), test::jpegWithSegments({test::exifSegment(tiff.build())}));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.setFileTime(fileTime, QFileDevice::FileModificationTime))
        ADD_FAILURE() << "cannot set the time of the test file";
    return path;
}

struct DateCase {
    const char* text;
    std::optional<QDateTime> date;
};

class ExifDateText : public testing::TestWithParam<DateCase> {};

TEST_P(ExifDateText, IsReadByPosition)
{
    EXPECT_EQ(parseExifDate(GetParam().text), GetParam().date) << GetParam().text;
}

// A leap day counts only in a leap year, a space inside a number rejects the text, and a text
// without seconds is too short.
const DateCase dateCases[] = {
    {"2001:06:09 15:17:32", QDateTime(QDate(2001, 6, 9), QTime(15, 17, 32))},
    {"2001-06-09T15.17.32", QDateTime(QDate(2001, 6, 9), QTime(15, 17, 32))},  // separators are not examined
    {"2004:02:29 00:00:00", QDateTime(QDate(2004, 2, 29), QTime(0, 0, 0))},
    {"2003:02:29 00:00:00", std::nullopt},
    {"2003:02:30 12:00:00", std::nullopt},
    {"2003:13:01 12:00:00", std::nullopt},
    {"2003:12:01 12:60:00", std::nullopt},
    {"0000:00:00 00:00:00", std::nullopt},
    {"2003:1 :01 12:00:00", std::nullopt},
    {"2003:12:01 12:00", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(PictureDate, ExifDateText, testing::ValuesIn(dateCases));

TEST(PictureDate, DateTimeOriginalOfTheExifDirectory)
{
    TiffBuilder tiff;
    const int exif = tiff.addDirectory();
    tiff.addAscii(0, 0x0132, "2010:01:01 00:00:00");  // DateTime, when the file was changed
    tiff.addPointer(0, 0x8769, exif);
    tiff.addAscii(exif, 0x9003, "2001:06:09 15:17:32");
    const test::TempFolder folder;
    EXPECT_EQ(readPictureDate(pictureWith(folder, tiff)), QDateTime(QDate(2001, 6, 9), QTime(15, 17, 32)));
}

TEST(PictureDate, FoundBehindIfd0)
{
    TiffBuilder tiff;
    const int second = tiff.addDirectory();
    const int third = tiff.addDirectory();
    tiff.setNext(0, second);
    tiff.setNext(second, third);
    // The next links loop from third back to second. The date in third is still found, and the
    // walk ends.
    tiff.setNext(third, second);
    tiff.addAscii(third, 0x9003, "2001:06:09 15:17:32");
    const test::TempFolder folder;
    EXPECT_EQ(readPictureDate(pictureWith(folder, tiff)), QDateTime(QDate(2001, 6, 9), QTime(15, 17, 32)));
}

TEST(PictureDate, TheFirstEntryDecidesEvenWhenItIsUnusable)
{
    TiffBuilder tiff;
    const int second = tiff.addDirectory();
    tiff.setNext(0, second);
    // A count of 19 leaves out the terminating zero, making this first entry unusable. The later
    // valid entry is then ignored, and the file time is returned.
    tiff.add(0, 0x9003, tiff::Ascii, 19, QByteArray("2001:06:09 15:17:32", 19));
    tiff.addAscii(second, 0x9003, "2002:01:01 00:00:00");
    const test::TempFolder folder;
    EXPECT_EQ(readPictureDate(pictureWith(folder, tiff)), fileTime);
}

TEST(PictureDate, AnImpossibleDateGivesTheFileTime)
{
    TiffBuilder tiff;
    tiff.addAscii(0, 0x9003, "2003:02:30 12:00:00");
    const test::TempFolder folder;
    EXPECT_EQ(readPictureDate(pictureWith(folder, tiff)), fileTime);
}

TEST(PictureDate, WithoutExifTheFileTime)
{
    const test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.jpg"), test::plainJpeg());
    EXPECT_EQ(readPictureDate(path), QFileInfo(path).lastModified());
    // A missing file has no file time, so the result is an invalid date.
    EXPECT_FALSE(readPictureDate(folder.file(QStringLiteral("missing.jpg"))).isValid());
}

TEST(PictureDate, SetsTheFileTimeToThePictureDate)
{
    TiffBuilder tiff;
    tiff.addAscii(0, 0x9003, "2001:06:09 15:17:32");
    const test::TempFolder folder;
    const QString path = pictureWith(folder, tiff);
    ASSERT_TRUE(setFileTimeToPictureDate(path).ok());
    EXPECT_EQ(QFileInfo(path).lastModified(), QDateTime(QDate(2001, 6, 9), QTime(15, 17, 32)));
    // Setting the time fails when the file is missing.
    EXPECT_FALSE(setFileTimeToPictureDate(folder.file(QStringLiteral("missing.jpg"))).ok());
}

TEST(PictureDate, Texts)
{
    const QDateTime date(QDate(2001, 6, 9), QTime(15, 17, 32));
    const PictureDateTexts texts = pictureDateTexts(date);
    // The sortable text is fixed. The short and long texts follow the default locale, so they are
    // compared with QLocale's own formats.
    EXPECT_EQ(texts.sortableText, QStringLiteral("2001-06-09 15:17:32"));
    const QLocale locale;
    EXPECT_EQ(texts.shortText, locale.toString(date.date(), QLocale::ShortFormat) + u' '
                                   + locale.toString(date.time(), QLocale::ShortFormat));
    EXPECT_TRUE(texts.longText.startsWith(locale.toString(date.date(), QLocale::LongFormat) + QStringLiteral(" at ")));
    // An invalid date gives an empty long text.
    EXPECT_TRUE(pictureDateTexts(QDateTime()).longText.isEmpty());
}

} // namespace
