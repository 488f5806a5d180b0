/*
 * Tests the commands that show or change a picture's metadata: exif, orient and segments. exif
 * --json prints one object per file with file, byteOrder, date, orientation, thumbnail and a flat
 * entries list. Each entry carries dir, tag, value and, for rationals, the numerator and
 * denominator pairs. The entry count is checked against the tree that readExifData returns. Output
 * size is bounded relative to the file, so that entries sharing one stored value can't blow it up.
 * orient writes the orientation once and refuses repeats and bad values. segments lists the
 * markers up to the scan.
 */
#include "CliRun.h"

#include "jpeg/ExifReader.h"

#include "support/ExifTree.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace glimmora::cli {
namespace {


// Full paths of the sample *.jpg files in name order, or an empty list when the folder is missing.
QStringList samples()
{
    const QDir folder(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

TEST(CliExif, EveryEntryOfEverySample)
{
    if (samples().isEmpty())
        GTEST_SKIP() << "no sample pictures";
    const CliRun run = runWith(QStringList{QStringLiteral("exif"), QStringLiteral("--json")} + samples());
    ASSERT_EQ(run.status, 0);
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), samples().size());
    for (const QString& line : lines) {
        const QJsonObject file = QJsonDocument::fromJson(line.toUtf8()).object();
        const QString path = file[QStringLiteral("file")].toString();
        // Each line must be shorter than three times its file, so no stored value is printed over
        // and over.
        EXPECT_LT(line.size(), 3 * QFileInfo(path).size()) << path.toStdString();
        const QJsonArray entries = file[QStringLiteral("entries")].toArray();
        // The flat JSON list must hold as many entries as the whole directory tree read by
        // readExifData.
        EXPECT_EQ(entries.size(), test::entriesInTree(readExifData(path).entries)) << path.toStdString();
        // Only the two TIFF byte-order marks are allowed: II for little-endian, MM for big-endian.
        EXPECT_TRUE(file[QStringLiteral("byteOrder")] == QStringLiteral("II") || file[QStringLiteral("byteOrder")] == QStringLiteral("MM"));
        EXPECT_EQ(entries.first()[QStringLiteral("dir")].toString(), QStringLiteral("IFD0")) << path.toStdString();
        // Nineteen characters is the length of a date written as "YYYY:MM:DD HH:MM:SS", as the
        // IXUS check below shows.
        EXPECT_EQ(file[QStringLiteral("date")].toString().size(), 19) << path.toStdString();
    }

    // The IXUS picture is the first line because the samples are sorted by name and the output
    // follows the arguments.
    const QJsonObject ixus = QJsonDocument::fromJson(lines.first().toUtf8()).object();
    EXPECT_TRUE(ixus[QStringLiteral("file")].toString().endsWith(QStringLiteral("Canon_IXUS.jpg")));
    EXPECT_EQ(ixus[QStringLiteral("date")].toString(), QStringLiteral("2001:06:09 15:17:32"));
    EXPECT_EQ(ixus[QStringLiteral("orientation")].toInt(), 1);
    // Entry 1 is the model string, with tag 0x0110, the tag the info test shows as "Model".
    const QJsonObject model = ixus[QStringLiteral("entries")].toArray()[1].toObject();
    EXPECT_EQ(model[QStringLiteral("tag")].toInt(), 0x0110);
    EXPECT_EQ(model[QStringLiteral("value")].toString(), QStringLiteral("Canon DIGITAL IXUS"));
    EXPECT_GT(ixus[QStringLiteral("thumbnail")][QStringLiteral("length")].toInt(), 0);
}

TEST(CliExif, ValuesOfEveryKind)
{
    test::TiffBuilder tiff;
    // One entry of each value kind, all in directory 0: short, rational, signed rational and
    // ASCII.
    tiff.addShort(0, 0x0112, 6);
    tiff.addRational(0, 0x011A, 300, 2);
    tiff.addSRational(0, 0x9204, -1, 3);
    tiff.addAscii(0, 0x010F, "Maker");
    const test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.jpg"), test::jpegWithSegments({test::exifSegment(tiff.build())}));

    const CliRun run = runWith({QStringLiteral("exif"), QStringLiteral("--json"), path});
    ASSERT_EQ(run.status, 0);
    const QJsonArray entries = QJsonDocument::fromJson(run.out.toUtf8()).object()[QStringLiteral("entries")].toArray();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0][QStringLiteral("value")].toArray(), QJsonArray{6});
    // 300/2 becomes the value 150.0, while "rational" keeps the unreduced pair [300, 2].
    EXPECT_EQ(entries[1][QStringLiteral("value")].toArray(), QJsonArray{150.0});
    EXPECT_EQ(entries[1][QStringLiteral("rational")].toArray(), (QJsonArray{QJsonArray{300, 2}}));
    // The signed rational keeps its sign in the numerator.
    EXPECT_EQ(entries[2][QStringLiteral("rational")].toArray(), (QJsonArray{QJsonArray{-1, 3}}));
    // An ASCII entry's value is a plain string, not an array.
    EXPECT_EQ(entries[3][QStringLiteral("value")].toString(), QStringLiteral("Maker"));
}

// A thousand entries that all point at the same long value would print it a thousand times: what
// both commands print stays within a fixed multiple of the file.
TEST(CliExif, EntriesSharingOneLongValuePrintAFewTimesTheFile)
{
    test::TiffBuilder tiff;
    const test::TiffBuilder::Blob description = tiff.addBlob(QByteArray(40000, 'x'));
    // The offset is taken before the entries exist, so it is moved on by 1500 × 12 bytes, twelve
    // being the size of one TIFF directory entry.
    const quint32 descriptionOffset = tiff.offsetOf(description) + 1500 * 12;
    for (int index = 0; index < 1500; ++index)
        tiff.addRaw(0, 0x010E, tiff::Ascii, 40000, descriptionOffset);
    const test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.jpg"), test::jpegWithSegments({test::exifSegment(tiff.build())}));
    const qint64 fileSize = QFileInfo(path).size();
    // Both commands read the same entries, so both must stay bounded.
    for (const char* command : {"exif", "info"}) {
        const CliRun run = runWith({QLatin1String(command), QStringLiteral("--json"), path});
        EXPECT_EQ(run.status, 0) << command;
        // The file is about 58 KB, so the limit is under 2 million characters, while 1500 full
        // copies of the value would be 60 million.
        EXPECT_LT(run.out.size(), 30 * fileSize) << command;
        // More than 40000 characters shows the long value is still printed at least once.
        EXPECT_GT(run.out.size(), 40000) << command;
    }
}

TEST(CliOrient, WritesTheFlagOnceAndReportsRefusals)
{
    test::TiffBuilder tiff;
    tiff.addShort(0, 0x0112, 1);
    const test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.jpg"), test::jpegWithSegments({test::exifSegment(tiff.build())}));
    // Setting 6 succeeds once; setting the same 6 again is refused with 1.
    EXPECT_EQ(runWith({QStringLiteral("orient"), path, QStringLiteral("6")}).status, 0);
    EXPECT_EQ(runWith({QStringLiteral("orient"), path, QStringLiteral("6")}).status, 1);
    // 9 is refused at run time with 1, while a non-number is a usage error with 2.
    EXPECT_EQ(runWith({QStringLiteral("orient"), path, QStringLiteral("9")}).status, 1);
    EXPECT_EQ(runWith({QStringLiteral("orient"), path, QStringLiteral("x")}).status, 2);
    const QJsonObject file = QJsonDocument::fromJson(runWith({QStringLiteral("exif"), QStringLiteral("--json"), path}).out.toUtf8()).object();
    // The refusals left the first write in place.
    EXPECT_EQ(file[QStringLiteral("orientation")].toInt(), 6);
}

TEST(CliSegments, ListsThroughTheScan)
{
    const test::TempFolder folder;
    // A JPEG whose only added segment is a comment holding "hello".
    const QString path = folder.write(QStringLiteral("a.jpg"),
                                      test::jpegWithSegments({test::segment(0xFE, "hello")}));
    const CliRun run = runWith({QStringLiteral("segments"), path});
    ASSERT_EQ(run.status, 0);
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The second line describes segment 2, a COM of 9 bytes, which matches two marker bytes, two
    // length bytes and five bytes of text.
    EXPECT_TRUE(lines[1].simplified().startsWith(QStringLiteral("2 COM 9 Comment Marker")));
    // The listing ends at the SOS marker, where the scan data begins.
    EXPECT_TRUE(lines.last().contains(QStringLiteral("SOS")));

    const QString notJpeg = folder.write(QStringLiteral("b.jpg"), "plain text");
    // A file that isn't a JPEG makes the command fail with 1.
    EXPECT_EQ(runWith({QStringLiteral("segments"), notJpeg}).status, 1);
}

} // namespace
} // namespace glimmora::cli
