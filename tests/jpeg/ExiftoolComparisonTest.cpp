// Our reading of EXIF data against exiftool's (support/ExiftoolComparison.h): the comparison
// itself on a file we make, and every camera sample file.

#include "jpeg/ExifEntry.h"
#include "support/ExiftoolComparison.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace glimmora;
using glimmora::test::TiffBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A Casio camera's picture with a value of most kinds exiftool converts: APEX values, a signed
// rational, coded and UCS-2 texts, a colour filter pattern, GPS degrees and time, a thumbnail
// offset, a text with trailing blanks, and a Casio note (a plain directory) with a distance.
QByteArray casioPictureForExiftool()
{
    // The two lambdas encode through the builder's shortBytes and longBytes, so hand-made note
    // bytes share the byte order of the rest of the TIFF data.
    TiffBuilder tiff(true);
    const auto shorts = [&](std::initializer_list<quint16> values) {
        QByteArray bytes;
        for (const quint16 value : values)
            bytes += tiff.shortBytes(value);
        return bytes;
    };
    // Each pair is written as a numerator followed by a denominator, 8 bytes per rational; the GPS
    // tags below take three pairs each.
    const auto rationals = [&](std::initializer_list<std::pair<quint32, quint32>> values) {
        QByteArray bytes;
        for (const auto& [numerator, denominator] : values)
            bytes += tiff.longBytes(numerator) + tiff.longBytes(denominator);
        return bytes;
    };
    // The directories are created before the entries that point to them, because addPointer takes
    // their index.
    const int exif = tiff.addDirectory();
    const int gps = tiff.addDirectory();
    tiff.addAscii(0, 0x010F, "CASIO");
    // The trailing blanks must survive our reading, since the expected difference below quotes the
    // model with all three of them.
    tiff.addAscii(0, 0x0110, "QV-1 (the first)   ");
    // The length is given explicitly because the value holds NUL bytes, which a plain C string
    // would end at; both names are kept.
    tiff.add(0, 0x8298, tiff::Ascii, 17, QByteArray("Ada\0Grace Hopper\0", 17));
    tiff.addPointer(0, 0x8769, exif);
    tiff.addPointer(0, 0x8825, gps);
    // Two bytes per character, ending in a zero character.
    tiff.add(0, 0x9C9D, tiff::Byte, 8, QByteArray("A\0d\0a\0\0\0", 8));
    tiff.addRational(exif, 0x829A, 1, 250);
    // In exiftool's reading below this becomes 0.00400000078925097, which is 2 to the power
    // -7.965784, close to 1/250.
    tiff.addSRational(exif, 0x9201, 7965784, 1000000);
    tiff.addRational(exif, 0x9202, 4, 1);
    // A signed rational, -2/3, which exiftool gives as -0.6666666667.
    tiff.addSRational(exif, 0x9204, -2, 3);
    tiff.addUndefined(exif, 0x9000, "0230");
    // An 8-byte code name padded with NULs, then the text "Hello  " with its blanks: 15 bytes in
    // all.
    tiff.addUndefined(exif, 0x9286, QByteArray("ASCII\0\0\0Hello  ", 15));
    // Two shorts give a 2 by 2 pattern, and four bytes follow, one per cell.
    tiff.addUndefined(exif, 0xA302, shorts({2, 2}) + QByteArray("\0\1\1\2", 4));
    tiff.addShort(exif, 0xA405, 50);
    // Casio's first note: a directory at the note's start, offsets from the TIFF header.
    QByteArray note = shorts({2, 0x0001, tiff::Short}) + tiff.longBytes(1) + shorts({2, 0});
    note += shorts({0x0006, tiff::Long}) + tiff.longBytes(1) + tiff.longBytes(1234) + tiff.longBytes(0);
    tiff.addUndefined(exif, test::makerNoteTag, note);
    // Four single bytes, 2, 3, 0 and 0.
    tiff.add(gps, 0x0000, tiff::Byte, 4, QByteArray("\2\3\0\0", 4));
    tiff.addAscii(gps, 0x0001, "N");
    // 51 + 30/60 + 12.34/3600 = 51.50342778, the "ours" value in the expected latitude line.
    tiff.add(gps, 0x0002, tiff::Rational, 3, rationals({{51, 1}, {30, 1}, {1234, 100}}));
    // Hours, minutes and seconds; 75/10 gives the 7.5 seconds of exiftool's "13:05:07.5".
    tiff.add(gps, 0x0007, tiff::Rational, 3, rationals({{13, 1}, {5, 1}, {75, 10}}));
    const int ifd1 = tiff.addDirectory();
    // Links IFD0 to the thumbnail directory, which is added after the first two.
    tiff.setNext(0, ifd1);
    const QByteArray thumbnail = test::plainJpeg(8, 8);
    tiff.addShort(ifd1, 0x0103, 6);
    // The offset entry points at the thumbnail's bytes inside the block, and the next entry holds
    // their length.
    tiff.addBlobPointer(ifd1, 0x0201, tiff.addBlob(thumbnail));
    tiff.addLong(ifd1, 0x0202, quint32(thumbnail.size()));
    return test::jpegWithSegments({test::exifSegment(tiff.build())});
}

// An input that does not parse gives an empty object, since QJsonDocument::fromJson then returns a
// null document.
QJsonObject exiftoolReadingOf(const char* json) { return QJsonDocument::fromJson(json).object(); }

TEST(ExiftoolComparison, NamesEachTagWhoseValueDiffersOrIsMissing)
{
    const test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("casio.jpg"), casioPictureForExiftool());
    // As exiftool shows them, some wrong: the model, the aperture, the latitude, the note's
    // distance, an entry we do not have, and a Canon block the comparison does not know.
    const QJsonObject theirs = exiftoolReadingOf(R"json({
        "SourceFile": "casio.jpg",
        "IFD0:JPEG-APP1-IFD0:Model": {"id": 272, "val": "QV-2"},
        "IFD0:JPEG-APP1-IFD0:Make": {"id": 271, "val": "CASIO"},
        "ExifIFD:JPEG-APP1-IFD0-ExifIFD:ShutterSpeedValue": {"id": 37377, "val": 0.00400000078925097},
        "ExifIFD:JPEG-APP1-IFD0-ExifIFD:ApertureValue": {"id": 37378, "val": 4.1},
        "ExifIFD:JPEG-APP1-IFD0-ExifIFD:ExposureCompensation": {"id": 37380, "val": -0.6666666667},
        "ExifIFD:JPEG-APP1-IFD0-ExifIFD:Flash": {"id": 37385, "val": 0},
        "GPS:JPEG-APP1-IFD0-GPS:GPSLatitude": {"id": 2, "val": 51.6},
        "GPS:JPEG-APP1-IFD0-GPS:GPSTimeStamp": {"id": 7, "val": "13:05:07.5"},
        "Casio:JPEG-APP1-IFD0-ExifIFD-MakerNotes:ObjectDistance": {"id": 6, "val": 1.235},
        "Casio:JPEG-APP1-IFD0-ExifIFD-MakerNotes:RecordingMode": {"id": 1, "val": 2},
        "Casio:JPEG-APP1-IFD0-ExifIFD-MakerNotes-CasioUnknown:Whatever": {"id": 3, "val": 0},
        "IFD1:JPEG-APP1-IFD1:ThumbnailImage": {"id": "Exif-ThumbnailImage", "val": "(Binary data 9 bytes)"}
    })json");
    // ElementsAre needs these lines in exactly this order. Entries that agree give no line: make,
    // shutter, exposure compensation, recording mode and thumbnail. Each line names the block, the
    // tag in hex and exiftool's tag name. Flash is absent from our picture, so it shows as
    // missing. The note's 1234 is read as 1.234. An unknown block gets its own line rather than a
    // value comparison.
    EXPECT_THAT(test::exifDifferences(path, theirs),
        ElementsAre("IFD0 0x0110 Model: ours QV-1 (the first)   , exiftool QV-2",
            "ExifIFD 0x9202 ApertureValue: ours 4, exiftool 4.1",
            "ExifIFD 0x9209 Flash: missing",
            "GPS 0x0002 GPSLatitude: ours 51.50342778, exiftool 51.6",
            "Casio 0x0006 ObjectDistance: ours 1.234, exiftool 1.235",
            "Casio/CasioUnknown 0x0003 Whatever: exiftool's block CasioUnknown is unknown to the comparison: add it "
            "to its blocks"));
}

TEST(ExiftoolComparison, AgreesWithExiftoolOnAPictureWeMade)
{
    // These tests start the real exiftool, so they are skipped when no program is found.
    if (test::exiftoolProgram().isEmpty())
        GTEST_SKIP() << "exiftool is not installed (Debian package libimage-exiftool-perl)";
    const test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("casio.jpg"), casioPictureForExiftool());
    // Without a reading passed in, exifDifferences asks exiftool for one itself; the picture
    // should then match on every value.
    EXPECT_THAT(test::exifDifferences(path), IsEmpty());
}

TEST(ExiftoolComparison, SaysWhenExiftoolCannotReadTheFile)
{
    if (test::exiftoolProgram().isEmpty())
        GTEST_SKIP() << "exiftool is not installed (Debian package libimage-exiftool-perl)";
    const test::TempFolder folder;
    // folder.file only gives a path; nothing is written, so exiftool finds no file.
    const QString path = folder.file(QStringLiteral("absent.jpg"));
    const QStringList differences = test::exifDifferences(path);
    ASSERT_EQ(differences.size(), 1);
    EXPECT_TRUE(differences.first().startsWith(QStringLiteral("exiftool could not read")))
        << differences.first().toStdString();
}

TEST(ExifAgainstExiftool, EveryCameraSampleReadsAsExiftoolReadsIt)
{
    const QDir samples(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    if (!samples.exists())
        GTEST_SKIP() << "no sample pictures in " GLIMMORA_SAMPLES_DIR;
    if (test::exiftoolProgram().isEmpty())
        GTEST_SKIP() << "exiftool is not installed (Debian package libimage-exiftool-perl)";
    QStringList paths;
    for (const QString& name : samples.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        paths.append(samples.filePath(name));
    // A sample folder without any JPEG files would otherwise pass without checking anything.
    ASSERT_FALSE(paths.isEmpty());

    QString error;
    // All samples are read in one call, and the error text explains any file that is missing from
    // the result.
    const QMap<QString, QJsonObject> readings = test::exiftoolReadings(paths, &error);
    // Asserting equal sizes means every path has a reading, so value(path) below never falls back
    // to an empty object.
    ASSERT_EQ(readings.size(), paths.size()) << error.toStdString();
    for (const QString& path : std::as_const(paths)) {
        // Adds the file name to every failure inside this loop iteration.
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        EXPECT_THAT(test::exifDifferences(path, readings.value(path)), IsEmpty());
    }
}

} // namespace
