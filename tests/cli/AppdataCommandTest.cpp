/*
 * Drives the appdata command through runWith: save copies a picture's segments into a data file,
 * and load puts them into another picture. Fixtures are JPEGs built in memory from segment lists,
 * so expected bytes can be built the same way.
 */
#include "CliRun.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace glimmora::cli {
namespace {

// Whole file contents, or an empty array when the file can't be opened.
QByteArray appdataFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A TIFF block with one ASCII and one short entry, wrapped by exifSegment.
QByteArray appdataExif()
{
    test::TiffBuilder tiff;
    tiff.addAscii(0, 0x010F, "Maker");
    tiff.addShort(0, 0x0112, 3);
    return test::exifSegment(tiff.build());
}

TEST(CliAppdata, SavesFromOnePictureAndLoadsIntoAnother)
{
    const test::TempFolder folder;
    const QList<QByteArray> segments{appdataExif(), test::segment(0xFE, "a comment")};
    const QString camera = folder.write(QStringLiteral("camera.jpg"), test::jpegWithSegments(segments));
    // A different picture size and its own segment, so the test can see which parts load replaces.
    const QString other = folder.write(QStringLiteral("other.jpg"), test::jpegWithSegments({test::segment(0xFE, "own")}, 24, 16));
    const QString dataFile = folder.file(QStringLiteral("camera.app"));

    const CliRun saved = runWith({QStringLiteral("appdata"), QStringLiteral("save"), camera, dataFile});
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    EXPECT_TRUE(saved.err.isEmpty());
    // The data file is the two segments back to back and nothing else.
    EXPECT_EQ(appdataFileBytes(dataFile), segments[0] + segments[1]);

    const CliRun loaded = runWith({QStringLiteral("appdata"), QStringLiteral("load"), other, dataFile});
    ASSERT_EQ(loaded.status, 0) << loaded.err.toStdString();
    // Load replaces the picture's own segment with the saved ones and keeps its 24 × 16 picture.
    EXPECT_EQ(appdataFileBytes(other), test::jpegWithSegments(segments, 24, 16));
    // Three files, both pictures and the data file, so neither command left another file behind,
    // hidden or not.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(CliAppdata, RefusalsLeaveThePictureAndSayWhyOnStandardError)
{
    const test::TempFolder folder;
    const QByteArray before = test::jpegWithSegments({test::segment(0xFE, "own")});
    const QString picture = folder.write(QStringLiteral("picture.jpg"), before);
    // Cases: a data file cut short by one byte, a whole JPEG instead of bare segments, and a file
    // that doesn't exist.
    const QString truncated = folder.write(QStringLiteral("cut.app"), appdataExif().chopped(1));
    const QString whole = folder.write(QStringLiteral("whole.app"), test::jpegWithSegments({appdataExif()}));

    for (const QString& dataFile : {truncated, whole, folder.file(QStringLiteral("missing.app"))}) {
        const CliRun run = runWith({QStringLiteral("appdata"), QStringLiteral("load"), picture, dataFile});
        // Each gives status 1, a message on standard error naming the data file, nothing on
        // standard output and an unchanged picture.
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("glimmora-cli appdata: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(dataFile)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(appdataFileBytes(picture), before);
    }

    // Saving into the picture itself is refused as well.
    const CliRun overItself = runWith({QStringLiteral("appdata"), QStringLiteral("save"), picture, picture});
    EXPECT_EQ(overItself.status, 1);
    EXPECT_EQ(appdataFileBytes(picture), before);
}

TEST(CliAppdata, AnswersHelpAndRefusesOtherArguments)
{
    const CliRun help = runWith({QStringLiteral("appdata"), QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: glimmora-cli appdata save FILE OUT.app")));
    EXPECT_TRUE(runWith({QStringLiteral("--help")}).out.contains(QStringLiteral("\n  appdata ")));

    // No arguments, too few, an unknown action and too many all give status 2 with the usage text
    // on standard error.
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("save"), QStringLiteral("a.jpg")},
                                         QStringList{QStringLiteral("copy"), QStringLiteral("a.jpg"), QStringLiteral("b.app")},
                                         QStringList{QStringLiteral("load"), QStringLiteral("a"), QStringLiteral("b"),
                                                     QStringLiteral("c")}}) {
        const CliRun run = runWith(QStringList{QStringLiteral("appdata")} + arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Usage: glimmora-cli appdata")));
    }
}

} // namespace
} // namespace glimmora::cli
