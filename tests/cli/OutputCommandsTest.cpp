/*
 * Covers the commands that write or judge pictures: resize, convert and quality. The CliOutput
 * fixture gives each test a fresh temporary folder and a helper that writes a plain dark green
 * JPEG of a chosen size at quality 80. The tests check what lands in the --out folder and whether
 * the source is untouched. They also check that malformed arguments exit with 2 while refusals and
 * failures that arise at run time exit with 1.
 */
#include "CliRun.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace glimmora::cli {
namespace {

class CliOutput : public testing::Test {
protected:
    // Returns the path of the JPEG written into the fixture's folder.
    QString picture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB888);
        image.fill(Qt::darkGreen);
        return folder.write(name, test::encodeJpeg(image, 80));
    }

    test::TempFolder folder;
};

TEST_F(CliOutput, ResizeWritesCopiesIntoTheFolderAndLeavesThePicture)
{
    const QString source = picture(QStringLiteral("a.jpg"), {320, 240});
    const QString out = folder.makeFolder(QStringLiteral("out"));

    // A 320 × 240 picture fitted into a 160 × 160 box keeps its 4:3 shape, which gives the
    // expected 160 × 120.
    const CliRun run = runWith({QStringLiteral("resize"), QStringLiteral("--box"), QStringLiteral("160x160"), source,
                                QStringLiteral("--out"), out});

    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The copy is named "Copy of " followed by the source's file name.
    EXPECT_EQ(QImageReader(QDir(out).filePath(QStringLiteral("Copy of a.jpg"))).size(), QSize(160, 120));
    // The source keeps its original size, so resize never overwrites it.
    EXPECT_EQ(QImageReader(source).size(), QSize(320, 240));
}

TEST_F(CliOutput, WrongArgumentsAreRefusedWithTheUsage)
{
    const QString source = picture(QStringLiteral("a.jpg"), {30, 20});
    const QString out = folder.makeFolder(QStringLiteral("out"));
    // Each list must be rejected as a usage error. They are: --box together with --quality and
    // --size, a box without its "x", no --out folder, convert without --format, and quality with
    // no files.
    const QList<QStringList> wrong{
        {QStringLiteral("resize"), QStringLiteral("--box"), QStringLiteral("10x10"), QStringLiteral("--quality"),
         QStringLiteral("80"), QStringLiteral("--size"), QStringLiteral("5"), source, QStringLiteral("--out"), out},
        {QStringLiteral("resize"), QStringLiteral("--box"), QStringLiteral("10"), source, QStringLiteral("--out"), out},
        {QStringLiteral("resize"), QStringLiteral("--box"), QStringLiteral("10x10"), source},
        {QStringLiteral("convert"), source, QStringLiteral("--out"), out},
        {QStringLiteral("quality")},
    };
    for (const QStringList& arguments : wrong)
        EXPECT_EQ(runWith(arguments).status, 2) << arguments.join(u' ').toStdString();
}

TEST_F(CliOutput, ConvertLeavesPicturesOfTheTargetFormatAlone)
{
    const QString source = picture(QStringLiteral("a.jpg"), {30, 20});
    const QString out = folder.makeFolder(QStringLiteral("out"));

    const CliRun run = runWith({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("jpg"), source,
                                QStringLiteral("--out"), out});

    // Converting a JPEG to jpg is refused at run time with 1, not as a usage error, and nothing is
    // written.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(QDir(out).isEmpty());
}

TEST_F(CliOutput, QualityTellsTheEstimateOrWhyThereIsNone)
{
    const QString source = picture(QStringLiteral("a.jpg"), {64, 48});
    // A file with a .jpg name whose content is plain text.
    const QString broken = folder.write(QStringLiteral("b.jpg"), "no picture");

    const CliRun run = runWith({QStringLiteral("quality"), source, broken});

    // One picture without an estimate makes the run fail, yet the readable one is still reported.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("b.jpg: unknown"))) << run.out.toStdString();
    // Lines follow the order of the arguments, so the good picture's "path: " line comes first.
    EXPECT_TRUE(run.out.startsWith(source + QStringLiteral(": "))) << run.out.toStdString();
}

} // namespace
} // namespace glimmora::cli
