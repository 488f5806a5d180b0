/*
 * Runs the formats and list commands in process and checks the format table, its JSON form and
 * which files list takes as pictures.
 */
#include "CliRun.h"

#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace glimmora::cli {
namespace {

QString run(const QStringList& arguments)
{
    const CliRun result = runWith(arguments);
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    return result.out;
}

// The tests run from the build's program folder, so the shipped plug-ins load as they do for
// glimmora-cli itself.
TEST(CliFormats, BuiltInsFirstThenPlugIns)
{
    const QString table = run({QStringLiteral("formats")});
    const QStringList lines = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // simplified collapses the column padding before the first row is compared.
    EXPECT_EQ(lines.first().simplified(), QStringLiteral(".jpg Jpeg 0xFFFF built-in Jpeg picture format"));
    EXPECT_TRUE(table.contains(QStringLiteral(".bmp    BMP     0x0002 built-in BMP picture format with 24 bit color depth\n")));

    const QJsonArray rows = QJsonDocument::fromJson(run({QStringLiteral("formats"), QStringLiteral("--json")}).toUtf8()).array();
    QStringList pluginExtensions;
    bool builtInAfterPlugIn = false;
    for (const QJsonValue& row : rows) {
        // Flags any built-in row seen after a plug-in row, so plug-in rows must all come last.
        if (row[QStringLiteral("plugin")].toBool())
            pluginExtensions.append(row[QStringLiteral("extension")].toString());
        else
            builtInAfterPlugIn = builtInAfterPlugIn || !pluginExtensions.isEmpty();
    }
    EXPECT_FALSE(builtInAfterPlugIn);
    EXPECT_TRUE(pluginExtensions.contains(QStringLiteral(".png")));
    EXPECT_TRUE(pluginExtensions.contains(QStringLiteral(".gif")));
}

TEST(CliFormats, PlugInPicturesAreListedBesideJpeg)
{
    test::TempFolder folder;
    folder.write(QStringLiteral("b.png"));
    folder.write(QStringLiteral("a.jpg"));
    folder.write(QStringLiteral("c.bmp"));
    // a.jpg and b.png are listed in sorted order, and c.bmp is left out though BMP appears in the
    // format table.
    EXPECT_EQ(run({QStringLiteral("list"), folder.path()}),
              folder.file(QStringLiteral("a.jpg")) + QLatin1Char('\n') + folder.file(QStringLiteral("b.png")) + QLatin1Char('\n'));
}

} // namespace
} // namespace glimmora::cli
