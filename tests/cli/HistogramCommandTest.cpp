/*
 * Runs the histogram command on JPEGs written to a temporary folder and checks its text and JSON
 * outputs, its failure on pictures that can't be read and its refusal of wrong arguments.
 */
#include "CliRun.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace glimmora::cli {
namespace {

class CliHistogram : public testing::Test {
protected:
    // 32 × 16 pixels, the left half grey 40 and the right half grey 200, in whole 8 × 8 blocks
    // of a greyscale JPEG at quality 100, which keeps every value exactly.
    QString greyHalves()
    {
        // 32 × 16 = 512 pixels, 256 in each half.
        QImage image(32, 16, QImage::Format_Grayscale8);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x)
                image.setPixelColor(x, y, x < 16 ? QColor(40, 40, 40) : QColor(200, 200, 200));
        }
        return folder.write(QStringLiteral("halves.jpg"), test::encodeJpeg(image, 100));
    }

    test::TempFolder folder;
};

TEST_F(CliHistogram, PrintsTheCountsForPeople)
{
    const QString picture = greyHalves();
    const CliRun run = runWith({QStringLiteral("histogram"), picture});

    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5 + 256);
    // Average grey: (256 × 40 + 256 × 200) / 512 = 120, and 120 / 255 = 47%; the maximum is the
    // largest count, 256.
    EXPECT_EQ(lines.mid(0, 5), (QStringList{picture, QStringLiteral("Pixels: 512"), QStringLiteral("Average grey value: 47%"),
                                            QStringLiteral("Maximum: 256"), QStringLiteral("Value\tRed\tGreen\tBlue\tGrey")}));
    // Five header lines then one line per value 0 to 255, so value v is at lines[5 + v]; grey
    // pixels have equal red, green and blue, so all four counts match.
    EXPECT_EQ(lines[5], QStringLiteral("0\t0\t0\t0\t0"));
    EXPECT_EQ(lines[5 + 40], QStringLiteral("40\t256\t256\t256\t256"));
    EXPECT_EQ(lines[5 + 200], QStringLiteral("200\t256\t256\t256\t256"));
    EXPECT_EQ(lines.last(), QStringLiteral("255\t0\t0\t0\t0"));
}

TEST_F(CliHistogram, PrintsTheCountsAsJson)
{
    const QString picture = greyHalves();
    const CliRun run = runWith({QStringLiteral("histogram"), QStringLiteral("--json"), picture});

    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(object.value(QStringLiteral("file")).toString(), picture);
    EXPECT_EQ(object.value(QStringLiteral("pixels")).toInteger(), 512);
    EXPECT_EQ(object.value(QStringLiteral("averageGrey")).toInteger(), 47);
    EXPECT_EQ(object.value(QStringLiteral("maximum")).toInteger(), 256);
    // Every channel's 256 counts are zero except at 40 and 200.
    for (const char* key : {"red", "green", "blue", "grey"}) {
        const QJsonArray counts = object.value(QLatin1String(key)).toArray();
        ASSERT_EQ(counts.size(), 256) << key;
        for (int value = 0; value < 256; ++value)
            EXPECT_EQ(counts[value].toInteger(), value == 40 || value == 200 ? 256 : 0) << key << " " << value;
    }
}

TEST_F(CliHistogram, PicturesThatCannotBeReadFailWithAMessage)
{
    // A file with a .jpg name but no JPEG bytes, checked together with a missing file.
    const QString broken = folder.write(QStringLiteral("broken.jpg"), "not a picture");
    for (const QString& file : {broken, folder.file(QStringLiteral("missing.jpg"))}) {
        const CliRun run = runWith({QStringLiteral("histogram"), QStringLiteral("--json"), file});
        EXPECT_EQ(run.status, 1) << file.toStdString();
        // Failure gives status 1 with nothing on standard output, even with --json.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(file)) << run.err.toStdString();
    }
}

TEST_F(CliHistogram, WrongArgumentsAreRefusedAndHelpNamesTheKeys)
{
    const QString picture = greyHalves();
    // No file, two files and an unknown option all give status 2 and the usage text.
    for (const QStringList& arguments : {QStringList{QStringLiteral("histogram")},
                                         QStringList{QStringLiteral("histogram"), picture, picture},
                                         QStringList{QStringLiteral("histogram"), QStringLiteral("--raw"), picture}}) {
        const CliRun run = runWith(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Usage: glimmora-cli histogram"))) << run.err.toStdString();
    }
    const CliRun help = runWith({QStringLiteral("histogram"), QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    // The help text names the JSON keys.
    for (const char* key : {"\"pixels\"", "\"averageGrey\"", "\"maximum\"", "\"red\"", "\"grey\""})
        EXPECT_TRUE(help.out.contains(QLatin1String(key))) << key;
}

} // namespace
} // namespace glimmora::cli
