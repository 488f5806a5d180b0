/*
 * Runs the `info` command through runWith and checks the rows it reports for each picture, in both
 * its JSON and text forms. With --json the command writes one JSON object per file on its own
 * line, holding "file" and a "rows" array. Each row carries section, kind, tag, name, text and
 * value. The text form prints the path, then each section's name, then one "name<TAB>text" line
 * per row. The fixtures are either the sample camera pictures or JPEGs built in a temporary folder
 * from chosen segments.
 */
#include "CliRun.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace glimmora::cli {
namespace {

// Returns the full paths of the *.jpg files in the samples folder, sorted by name, or an empty
// list when the folder is missing or holds none. Every call lists the folder again, so the tests
// can compare against it repeatedly.
QStringList cameraPictures()
{
    const QDir folder(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

TEST(CliInfo, EverySampleHasRows)
{
    // Without samples there is nothing to check, so the test is skipped rather than failed.
    if (cameraPictures().isEmpty())
        GTEST_SKIP() << "no sample pictures";
    // All samples go to one run, so the per-file output lines must stay separate.
    const CliRun run = runWith(QStringList{QStringLiteral("info"), QStringLiteral("--json")} + cameraPictures());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Empty parts are dropped, so this asserts exactly one JSON line per file given.
    ASSERT_EQ(lines.size(), cameraPictures().size());
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QJsonObject file = QJsonDocument::fromJson(lines[index].toUtf8()).object();
        // The lines must follow the order of the arguments, which is the name order from
        // cameraPictures.
        EXPECT_EQ(file[QStringLiteral("file")].toString(), cameraPictures()[index]);
        const QJsonArray rows = file[QStringLiteral("rows")].toArray();
        ASSERT_FALSE(rows.isEmpty()) << lines[index].toStdString();
        // The IPTC section's group headers have no value and its list items no name.
        for (const QJsonValue& row : rows) {
            if (row[QStringLiteral("section")].toString() == QLatin1String("IPTC"))
                continue;
            // Outside IPTC every row must carry both a name and a text.
            EXPECT_FALSE(row[QStringLiteral("name")].toString().isEmpty());
            EXPECT_FALSE(row[QStringLiteral("text")].toString().isEmpty());
        }
    }
}

TEST(CliInfo, RowsAsJsonAndAsText)
{
    test::TempFolder folder;
    test::TiffBuilder builder;
    // Two entries go into directory 0: an ASCII string and the rational 72/1.
    builder.addAscii(0, 0x0110, "Camera");
    builder.addRational(0, 0x011A, 72, 1);
    const QString path = folder.write(QStringLiteral("picture.jpg"),
                                      test::jpegWithSegments({test::exifSegment(builder.build())}));

    const CliRun json = runWith({QStringLiteral("info"), QStringLiteral("--json"), path});
    ASSERT_EQ(json.status, 0);
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).object()[QStringLiteral("rows")].toArray();
    // One row per entry, and no others.
    ASSERT_EQ(rows.size(), 2);
    // The rational 72/1 appears as the text "72" and as the value 72.0 in a one-element array,
    // with kind 3 for EXIF.
    EXPECT_EQ(rows[1].toObject(), (QJsonObject{{QStringLiteral("section"), QStringLiteral("EXIF")},
                                               {QStringLiteral("kind"), 3},
                                               {QStringLiteral("tag"), 0x011A},
                                               {QStringLiteral("name"), QStringLiteral("X-Resolution")},
                                               {QStringLiteral("text"), QStringLiteral("72")},
                                               {QStringLiteral("value"), QJsonArray{72.0}}}));

    const CliRun text = runWith({QStringLiteral("info"), path});
    // The same two rows in text form: the path, the section header, then the rows in this order.
    EXPECT_EQ(text.out, path + QStringLiteral("\nEXIF\nModel\tCamera\nX-Resolution\t72\n"));
}

TEST(CliInfo, IptcXmpAndApp12RowsInTheirOwnSections)
{
    test::TempFolder folder;
    // The explicit length of 19 is needed because the bytes contain zeros, which would end a plain
    // C string early.
    const QByteArray iptc = QByteArray("\x1C\x02\x19\0\x03sea\x1C\x02\x5A\0\x06London", 19);
    // The length of 29 keeps the zero byte after the 28-character namespace identifier, which
    // separates it from the XMP packet that follows.
    const QByteArray xmp = QByteArray("http://ns.adobe.com/xap/1.0/", 29)
        + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
          "<rdf:Description xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"5\"/></rdf:RDF></x:xmpmeta>";
    // The segments are written with XMP first, yet the expected rows put IPTC first, so the order
    // of sections doesn't follow the order of segments.
    const QString path = folder.write(QStringLiteral("tagged.jpg"),
                                      test::jpegWithSegments({test::segment(0xE1, xmp), test::segment(0xED, iptc),
                                                              test::segment(0xEC, "Type=SR745\r")}));

    const CliRun json = runWith({QStringLiteral("info"), QStringLiteral("--json"), path});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).object()[QStringLiteral("rows")].toArray();
    // Builds one expected row. Every row in these three sections has tag 0 and an empty value
    // array, so only the section, kind, name and text vary.
    const auto row = [](const char* section, int kind, const char* name, const QString& text) {
        return QJsonObject{{QStringLiteral("section"), QLatin1String(section)},
                           {QStringLiteral("kind"), kind},
                           {QStringLiteral("tag"), 0},
                           {QStringLiteral("name"), QLatin1String(name)},
                           {QStringLiteral("text"), text},
                           {QStringLiteral("value"), QJsonArray{}}};
    };
    // IPTC gives a header row with empty text, an indented member ("  City"), and a list header
    // whose item has an empty name. The kinds are 1 for IPTC, 2 for XMP and 0 for APP12.
    EXPECT_EQ(rows, (QJsonArray{row("IPTC", 1, "Origin:", {}), row("IPTC", 1, "  City", QStringLiteral("London")),
                                row("IPTC", 1, "Keywords:", {}), row("IPTC", 1, "", QStringLiteral("sea")),
                                row("XMP", 2, "xmp:Rating", QStringLiteral("5")),
                                row("APP12 info", 0, "Type", QStringLiteral("SR745"))}));

    const CliRun text = runWith({QStringLiteral("info"), path});
    // In text form a header still prints its tab before the empty text, and a nameless item starts
    // with a tab. The trailing carriage return of the APP12 value does not appear.
    EXPECT_EQ(text.out, path
                            + QStringLiteral("\nIPTC\nOrigin:\t\n  City\tLondon\nKeywords:\t\n\tsea\nXMP\nxmp:Rating\t5\n"
                                             "APP12 info\nType\tSR745\n"));
}

TEST(CliInfo, UnreadableFileFails)
{
    const CliRun run = runWith({QStringLiteral("info"), QStringLiteral("/no/such/picture.jpg")});
    // A path that can't be read exits with 1 and says "cannot read" on stderr.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot read")));
    // `info` with no file at all is a usage error, which exits with 2 rather than 1.
    EXPECT_EQ(runWith({QStringLiteral("info")}).status, 2);
}

} // namespace
} // namespace glimmora::cli
