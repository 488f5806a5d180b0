/*
 * Checks the command-line front end as a whole, then the `list` command. Every command in
 * cliCommands() must answer --help, and malformed invocations must exit non-zero with a message on
 * stderr. `list` prints the JPEG files of a folder, one path per line or as a single JSON array
 * with --json, and -r also descends into subfolders. A last test pins the exact listing of the
 * sample folder.
 */
#include "CliRun.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace glimmora::cli {
namespace {

using test::TempFolder;


TEST(Cli, EveryCommandAnswersHelp)
{
    const CliRun overview = runWith({QStringLiteral("--help")});
    EXPECT_EQ(overview.status, 0);
    // Looping over every registered command means a new command fails this test until it appears
    // in the overview and answers --help.
    for (const CliCommand& command : cliCommands()) {
        // The name stands apart from its summary, however long it is.
        EXPECT_TRUE(overview.out.contains(QStringLiteral("  %1  ").arg(command.name))) << command.name.toStdString();
        const CliRun help = runWith({command.name, QStringLiteral("--help")});
        EXPECT_EQ(help.status, 0) << command.name.toStdString();
        // Each command's help must begin with its own usage line.
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: glimmora-cli ") + command.name));
    }
}

TEST(Cli, MistakesExitWithAFailure)
{
    // No arguments at all, an unknown command, `list` without a folder, an unknown option, and a
    // folder that doesn't exist.
    const QStringList mistakes[] = {{}, {QStringLiteral("nonsense")}, {QStringLiteral("list")},
                                    {QStringLiteral("list"), QStringLiteral("-z"), QStringLiteral("/")},
                                    {QStringLiteral("list"), QStringLiteral("/no/such/folder")}};
    for (const QStringList& arguments : mistakes) {
        const CliRun run = runWith(arguments);
        // Only a non-zero status is required here; the exact codes aren't pinned.
        EXPECT_NE(run.status, 0) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST(CliList, FoldersListsAndSubfolders)
{
    TempFolder root;
    // The files are written empty, so the listing goes by file name alone; .JPG and .jpeg count,
    // but .txt does not.
    root.write(QStringLiteral("b.JPG"));
    root.write(QStringLiteral("a.jpg"));
    root.write(QStringLiteral("sub/c.jpeg"));
    root.write(QStringLiteral("readme.txt"));

    const CliRun flat = runWith({QStringLiteral("list"), root.path()});
    EXPECT_EQ(flat.status, 0);
    // Without -r the file in sub/ is left out. a.jpg comes first although it was written after
    // b.JPG, so the listing is sorted rather than in creation order.
    EXPECT_EQ(flat.out, root.file(QStringLiteral("a.jpg")) + QLatin1Char('\n') + root.file(QStringLiteral("b.JPG")) + QLatin1Char('\n'));

    const CliRun deep = runWith({QStringLiteral("list"), QStringLiteral("-r"), QStringLiteral("--json"), root.path()});
    EXPECT_EQ(deep.status, 0);
    // With --json the whole listing is one JSON array, not one document per line.
    const QJsonArray paths = QJsonDocument::fromJson(deep.out.toUtf8()).array();
    ASSERT_EQ(paths.size(), 3);
    // The subfolder's file comes after the top folder's two files.
    EXPECT_EQ(paths[2].toString(), root.file(QStringLiteral("sub/c.jpeg")));
}

TEST(CliList, TheSampleCameraPicturesInCatalogueOrder)
{
    const QString samples = QStringLiteral(GLIMMORA_SAMPLES_DIR);
    if (!QDir(samples).exists())
        GTEST_SKIP() << "no sample pictures at " << samples.toStdString();
    const CliRun run = runWith({QStringLiteral("list"), samples});
    EXPECT_EQ(run.status, 0);
    QStringList names;
    for (const QString& line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names.append(line.section(QLatin1Char('/'), -1));
    // Exactly these eleven names in this order, so adding, removing or renaming a sample breaks
    // this test.
    EXPECT_EQ(names, (QStringList{
                         QStringLiteral("Canon_IXUS.jpg"),
                         QStringLiteral("Canon_PowerShot_A40.jpg"),
                         QStringLiteral("Casio_EX-Z3.jpg"),
                         QStringLiteral("Casio_QV-3000EX.jpg"),
                         QStringLiteral("FujiFilm_FinePix6800Zoom.jpg"),
                         QStringLiteral("Nikon_D70.jpg"),
                         QStringLiteral("Nikon_E775.jpg"),
                         QStringLiteral("Nikon_E900_1.jpg"),
                         QStringLiteral("Olympus_C960.jpg"),
                         QStringLiteral("Olympus_E-420.jpg"),
                         QStringLiteral("Samsung_GT-I9000_Galaxy_S.jpg"),
                     }));
}

} // namespace
} // namespace glimmora::cli
