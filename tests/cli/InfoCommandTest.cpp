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
    if (cameraPictures().isEmpty())
        GTEST_SKIP() << "no sample pictures";
    const CliRun run = runWith(QStringList{QStringLiteral("info"), QStringLiteral("--json")} + cameraPictures());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), cameraPictures().size());
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QJsonObject file = QJsonDocument::fromJson(lines[index].toUtf8()).object();
        EXPECT_EQ(file[QStringLiteral("file")].toString(), cameraPictures()[index]);
        const QJsonArray rows = file[QStringLiteral("rows")].toArray();
        ASSERT_FALSE(rows.isEmpty()) << lines[index].toStdString();
        for (const QJsonValue& row : rows) {
            EXPECT_FALSE(row[QStringLiteral("name")].toString().isEmpty());
            EXPECT_FALSE(row[QStringLiteral("text")].toString().isEmpty());
        }
    }
}

TEST(CliInfo, RowsAsJsonAndAsText)
{
    test::TempFolder folder;
    test::TiffBuilder builder;
    builder.addAscii(0, 0x0110, "Camera");
    builder.addRational(0, 0x011A, 72, 1);
    const QString path = folder.write(QStringLiteral("picture.jpg"),
                                      test::jpegWithSegments({test::exifSegment(builder.build())}));

    const CliRun json = runWith({QStringLiteral("info"), QStringLiteral("--json"), path});
    ASSERT_EQ(json.status, 0);
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).object()[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].toObject(), (QJsonObject{{QStringLiteral("section"), QStringLiteral("EXIF")},
                                               {QStringLiteral("kind"), 3},
                                               {QStringLiteral("tag"), 0x011A},
                                               {QStringLiteral("name"), QStringLiteral("X-Resolution")},
                                               {QStringLiteral("text"), QStringLiteral("72")},
                                               {QStringLiteral("value"), QJsonArray{72.0}}}));

    const CliRun text = runWith({QStringLiteral("info"), path});
    EXPECT_EQ(text.out, path + QStringLiteral("\nEXIF\nModel\tCamera\nX-Resolution\t72\n"));
}

TEST(CliInfo, UnreadableFileFails)
{
    const CliRun run = runWith({QStringLiteral("info"), QStringLiteral("/no/such/picture.jpg")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot read")));
    EXPECT_EQ(runWith({QStringLiteral("info")}).status, 2);
}

} // namespace
} // namespace glimmora::cli
