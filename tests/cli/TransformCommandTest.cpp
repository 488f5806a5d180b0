/*
 * Tests the glimmora-cli transform commands through two entry points: runWith runs the whole tool
 * and returns its status and its out and err text, and runByteCommand gives a status only for the
 * commands it handles itself. Each test writes small JPEGs into a per-test temporary folder. The
 * pictures are 64 × 32 and carry an orientation flag. After a command runs, the test checks the
 * frame size, the orientation flag, the exact bytes, the folder listing or any bytes after the
 * picture's end. As exercised here, status 0 means every file changed, 1 means some file did not
 * change, and 2 means the command line itself was wrong.
 */
#include "CliRun.h"

#include "cli/ByteCommands.h"

#include "jpeg/Orientation.h"
#include "jpeg/TurboJpeg.h"

#include "support/JpegFixture.h"
#include "support/PictureTrailer.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace glimmora::cli {
namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// instead of stopping the test.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads only the frame header, and gives an invalid QSize when the bytes are not a readable JPEG,
// so a size check on a broken or gone file fails as a plain comparison.
QSize frameSizeOf(const QString& path)
{
    const std::optional<JpegFrame> frame = readJpegFrame(contentOf(path));
    return frame ? frame->size() : QSize();
}

// Builds a 64 × 32 JPEG whose EXIF segment holds a single SHORT entry in the first directory with
// the given value, so a quarter turn must give 32 × 64.
QByteArray jpegWithOrientation(int orientation)
{
    test::TiffBuilder tiff;
    tiff.addShort(0, 0x0112, quint16(orientation));
    return test::jpegWithSegments({test::exifSegment(tiff.build())}, 64, 32);
}

class CliTransform : public testing::Test {
protected:
    // Orientation 1 is the default, so a plain write gives a file whose flag asks for no turn.
    QString write(const QString& name, int orientation = 1) { return folder.write(name, jpegWithOrientation(orientation)); }
    // Sorted by name, so a test can compare the whole listing and see any backup or copy that a
    // command left behind.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    test::TempFolder folder;
};

// Both files passed on one command line are turned, and the unchanged listing shows the result
// replaced each file rather than writing a new one beside it.
TEST_F(CliTransform, RotateChangesEachFileInPlace)
{
    const QString first = write(QStringLiteral("a.jpg"));
    const QString second = write(QStringLiteral("b.jpg"));

    const CliRun run = runWith({QStringLiteral("rotate"), first, second});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(frameSizeOf(first), QSize(32, 64));
    EXPECT_EQ(frameSizeOf(second), QSize(32, 64));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
}

// a.jpg does change, yet the missing second file makes the status 1 and is named in err.
// autorotate on a flag of 1 has nothing to do and also gives 1. An unknown option, --flag-only on
// grey and a command with no files are usage errors and give 2.
TEST_F(CliTransform, TheStatusTellsWhetherEveryFileChanged)
{
    const QString picture = write(QStringLiteral("a.jpg"));

    const CliRun run = runWith({QStringLiteral("mirror"), picture, folder.file(QStringLiteral("gone.jpg"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("gone.jpg")));
    EXPECT_EQ(runWith({QStringLiteral("autorotate"), picture}).status, 1) << "the flag is 1";
    EXPECT_EQ(runWith({QStringLiteral("rotate"), QStringLiteral("--sideways"), picture}).status, 2);
    EXPECT_EQ(runWith({QStringLiteral("grey"), QStringLiteral("--flag-only"), picture}).status, 2);
    EXPECT_EQ(runWith({QStringLiteral("rotate")}).status, 2);
}

// --copy writes "Copy of a.jpg" and leaves the source byte for byte. --keep-original saves the old
// bytes as a.jpg.original, and restore puts exactly those bytes back.
TEST_F(CliTransform, CopyAndKeepOriginalLeaveTheOldPicture)
{
    const QString picture = write(QStringLiteral("a.jpg"));
    const QByteArray before = contentOf(picture);

    EXPECT_EQ(runWith({QStringLiteral("rotate-left"), QStringLiteral("--copy"), picture}).status, 0);
    EXPECT_EQ(contentOf(picture), before);
    EXPECT_EQ(frameSizeOf(folder.file(QStringLiteral("Copy of a.jpg"))), QSize(32, 64));

    EXPECT_EQ(runWith({QStringLiteral("transpose"), QStringLiteral("--keep-original"), picture}).status, 0);
    EXPECT_EQ(contentOf(picture + QStringLiteral(".original")), before);
    EXPECT_EQ(runWith({QStringLiteral("restore"), picture}).status, 0);
    EXPECT_EQ(contentOf(picture), before);
}

// With no .original beside the picture, restore reports status 1, leaves the bytes alone and
// creates no file.
TEST_F(CliTransform, RestoreWithoutTheOriginalChangesNothing)
{
    const QString picture = write(QStringLiteral("a.jpg"));
    const QByteArray before = contentOf(picture);

    EXPECT_EQ(runWith({QStringLiteral("restore"), picture}).status, 1);
    EXPECT_EQ(contentOf(picture), before);
    EXPECT_EQ(files(), QStringList{QStringLiteral("a.jpg")});
}

// Turning by the flag alone moves it from 1 to 6 without re-encoding, which the unchanged file
// size shows. autorotate then applies flag 6 to the pixels, giving 32 × 64, and resets the flag to
// 1.
TEST_F(CliTransform, FlagOnlyTurnsByTheOrientationFlag)
{
    const QString picture = write(QStringLiteral("a.jpg"));
    const QByteArray before = contentOf(picture);

    EXPECT_EQ(runWith({QStringLiteral("rotate"), QStringLiteral("--flag-only"), picture}).status, 0);
    EXPECT_EQ(readOrientation(picture), 6);
    EXPECT_EQ(contentOf(picture).size(), before.size());
    EXPECT_EQ(runWith({QStringLiteral("autorotate"), picture}).status, 0);
    EXPECT_EQ(frameSizeOf(picture), QSize(32, 64));
    EXPECT_EQ(readOrientation(picture), 1);
}

TEST_F(CliTransform, CropKeepsTheAskedEdges)
{
    const QString picture = write(QStringLiteral("a.jpg"));

    EXPECT_EQ(runWith({QStringLiteral("crop"), QStringLiteral("--rect"), QStringLiteral("20,0,20,16"), picture}).status, 0);
    // The left edge moves to the block at 16 and the width grows by the 4 cut off.
    EXPECT_EQ(frameSizeOf(picture), QSize(24, 16));
    // A width of 99 does not fit the 64-wide picture, so the command fails on the file with status
    // 1. A rectangle of three numbers is a usage error with status 2.
    EXPECT_EQ(runWith({QStringLiteral("crop"), QStringLiteral("--rect"), QStringLiteral("0,0,99,16"), picture}).status, 1);
    EXPECT_EQ(runWith({QStringLiteral("crop"), QStringLiteral("--rect"), QStringLiteral("1,2,3"), picture}).status, 2);
}

TEST_F(CliTransform, OrientSetsTheValueOfEveryFile)
{
    const QString first = write(QStringLiteral("a.jpg"), 1);
    const QString second = write(QStringLiteral("b.jpg"), 6);

    EXPECT_EQ(runWith({QStringLiteral("orient"), QStringLiteral("--value"), QStringLiteral("6"), first, second}).status, 1)
        << "b.jpg holds 6 already";
    EXPECT_EQ(readOrientation(first), 6);
    EXPECT_EQ(readOrientation(second), 6);
    EXPECT_EQ(runWith({QStringLiteral("orient"), QStringLiteral("--value"), QStringLiteral("3"), first, second}).status, 0);
    EXPECT_EQ(readOrientation(second), 3);
    EXPECT_EQ(runWith({QStringLiteral("orient"), QStringLiteral("--value"), QStringLiteral("3")}).status, 2);
}

// SCOPED_TRACE names the failing command, because one loop checks every command. Each must print a
// usage line that starts with its own name and exit with 0.
TEST_F(CliTransform, EveryCommandAnswersHelp)
{
    for (const char* command : {"rotate", "rotate-left", "mirror", "flip", "transpose", "transverse", "grey",
                                "autorotate", "crop", "orient", "restore"}) {
        SCOPED_TRACE(command);
        const CliRun run = runWith({QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: glimmora-cli %1").arg(QLatin1String(command))));
    }
}

// The commands glimmora-cli runs before it loads the rest of itself.
TEST_F(CliTransform, ByteCommandsChangeTheFlagAndNothingElse)
{
    // The upper-case .JPEG extension is included so that the byte path is shown to accept it.
    const QString first = write(QStringLiteral("a.jpg"), 1);
    const QString second = write(QStringLiteral("b.JPEG"), 6);
    const QByteArray before = contentOf(first);
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    CliStreams streams{outStream, errStream};

    // One --flag-only rotation moves flag 1 to 6 and flag 6 to 3, each file from its own starting
    // value.
    EXPECT_EQ(runByteCommand({QStringLiteral("rotate"), QStringLiteral("--flag-only"), first, second}, streams), 0);
    EXPECT_EQ(readOrientation(first), 6);
    EXPECT_EQ(readOrientation(second), 3);
    // The expected file is the old bytes with only the two value bytes after the 8-byte entry
    // prefix replaced, so any other change to the file fails the comparison.
    QByteArray turned = before;
    // The orientation entry of little-endian TIFF data: tag, type SHORT, count 1, then the value.
    const qsizetype entry = before.indexOf(QByteArray("\x12\x01\x03\x00\x01\x00\x00\x00", 8));
    ASSERT_GT(entry, 0);
    turned.replace(entry + 8, 2, QByteArray("\x06\x00", 2));
    EXPECT_EQ(contentOf(first), turned) << "two bytes changed";
    // The byte form of orient takes the file first and the value after it, not the whole tool's
    // --value option.
    EXPECT_EQ(runByteCommand({QStringLiteral("orient"), first, QStringLiteral("8")}, streams), 0);
    EXPECT_EQ(readOrientation(first), 8);
    outStream.flush();
    // The same path appears on both sides of the arrow because the file is changed in place.
    EXPECT_TRUE(out.contains(QStringLiteral("%1 -> %1").arg(first)));
}

// runByteCommand returns an empty optional to decline a command and leave it to the whole tool. A
// decline must leave every file as it was and write nothing to either stream.
TEST_F(CliTransform, ByteCommandsLeaveEverythingElseToTheWholeTool)
{
    const QString flagged = write(QStringLiteral("a.jpg"), 1);
    const QString unflagged = folder.write(QStringLiteral("b.jpg"), test::plainJpeg(64, 32));
    // The file holds JPEG bytes with a flag but has a .png name, so it is declined by its name.
    const QString otherName = write(QStringLiteral("c.png"), 1);
    const QStringList names = files();
    QList<QByteArray> before;
    for (const QString& name : names)
        before.append(contentOf(folder.file(name)));
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    CliStreams streams{outStream, errStream};
    const auto declines = [&](const QStringList& arguments) { return !runByteCommand(arguments, streams).has_value(); };
    const QString flagOnly = QStringLiteral("--flag-only");

    EXPECT_TRUE(declines({QStringLiteral("rotate"), flagOnly, unflagged})) << "turned for real by the whole tool";
    // A list that mixes a flagged file with an unflagged one is declined as a whole, so the first
    // file is not changed before the second is refused.
    EXPECT_TRUE(declines({QStringLiteral("rotate"), flagOnly, flagged, unflagged})) << "no file changes first";
    EXPECT_TRUE(declines({QStringLiteral("rotate"), flagOnly, otherName})) << "a plug-in's format";
    EXPECT_TRUE(declines({QStringLiteral("rotate"), flagged}));
    EXPECT_TRUE(declines({QStringLiteral("grey"), flagOnly, flagged}));
    EXPECT_TRUE(declines({QStringLiteral("rotate"), flagOnly, flagged, QStringLiteral("--help")}));
    EXPECT_TRUE(declines({QStringLiteral("orient"), QStringLiteral("--value"), QStringLiteral("6"), flagged}));
    EXPECT_TRUE(declines({QStringLiteral("segments"), flagged}));
    EXPECT_TRUE(declines({}));
    for (qsizetype index = 0; index < names.size(); ++index)
        EXPECT_EQ(contentOf(folder.file(names[index])), before[index]) << names[index].toStdString();
    outStream.flush();
    errStream.flush();
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(err.isEmpty());
}

// Every command that keeps the picture keeps the bytes after its end after the new picture's end.
TEST_F(CliTransform, EveryCommandKeepsTheBytesAfterThePicture)
{
    // Each entry gives the command's arguments without the file, which is appended last, and the
    // name of the file whose bytes must change.
    const struct {
        const char* what;
        QStringList arguments;  // the file goes last
        QString changed;        // the name of the file that changes
    } commands[] = {
        {"rotate", {QStringLiteral("rotate")}, QStringLiteral("a.jpg")},
        {"rotate a copy", {QStringLiteral("rotate-left"), QStringLiteral("--copy")}, QStringLiteral("Copy of a.jpg")},
        {"crop", {QStringLiteral("crop"), QStringLiteral("--rect"), QStringLiteral("16,16,32,16")}, QStringLiteral("a.jpg")},
        {"grey", {QStringLiteral("grey"), QStringLiteral("--keep-original")}, QStringLiteral("a.jpg")},
        {"autorotate", {QStringLiteral("autorotate")}, QStringLiteral("a.jpg")},
        {"the flag only", {QStringLiteral("mirror"), QStringLiteral("--flag-only")}, QStringLiteral("a.jpg")},
        {"orient", {QStringLiteral("orient"), QStringLiteral("--value"), QStringLiteral("3")}, QStringLiteral("a.jpg")},
    };
    // Every command runs once with each of the two trailers, so that both kinds of trailing data
    // are checked.
    for (const QByteArray& trailer : {test::pictureTrailer(), test::garbageTrailer()}) {
        for (const auto& command : commands) {
            SCOPED_TRACE(testing::Message() << command.what << " with a trailer of " << trailer.size() << " bytes");
            // Clearing the folder before each run removes any copy or .original left by the
            // previous command, so each command starts from the one picture.
            for (const QString& name : files())
                QFile::remove(folder.file(name));
            // Orientation 6 gives autorotate real work to do, so that every command in the table
            // changes the file.
            const QByteArray source = jpegWithOrientation(6) + trailer;
            const QString picture = folder.write(QStringLiteral("a.jpg"), source);

            const CliRun run = runWith(command.arguments + QStringList{picture});
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            const QByteArray bytes = contentOf(folder.file(command.changed));
            // Checking that the bytes changed stops an untouched file from passing the trailer
            // check by default.
            EXPECT_NE(bytes, source);
            EXPECT_TRUE(test::keepsTrailer(bytes, trailer));
        }
    }
}

// The commands glimmora-cli runs before it loads the rest of itself change two bytes in place.
TEST_F(CliTransform, ByteCommandsKeepTheBytesAfterThePicture)
{
    const QByteArray trailer = test::pictureTrailer();
    const QString picture = folder.write(QStringLiteral("a.jpg"), jpegWithOrientation(1) + trailer);
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    CliStreams streams{outStream, errStream};

    // Both byte commands change only the flag in place, so the trailer must survive a rotation and
    // a set value in turn.
    EXPECT_EQ(runByteCommand({QStringLiteral("rotate"), QStringLiteral("--flag-only"), picture}, streams), 0);
    EXPECT_EQ(runByteCommand({QStringLiteral("orient"), picture, QStringLiteral("8")}, streams), 0);
    EXPECT_EQ(readOrientation(picture), 8);
    EXPECT_TRUE(test::keepsTrailer(contentOf(picture), trailer));
}

} // namespace
} // namespace glimmora::cli
