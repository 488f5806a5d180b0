/*
 * Tests lossless transformations of JPEG pictures through transformPicture and
 * PictureTransformTask. They cover turns, mirrors, auto-rotation by the orientation flag, changing
 * only the flag, and removing picture data, each done in place, into a numbered copy, or with a
 * ".original" companion. Test pictures are four coloured quarters with an EXIF block holding the
 * orientation, size, date taken and a thumbnail. A result is checked by its frame size, its EXIF
 * values, its flag and the colour letters of its stored pixels. The fixture starts every test with
 * in-place choices that tests then alter, and failure tests check the reason given and that no
 * stray file remains.
 */
#include "BatchFixtures.h"
#include "batch/PictureTransform.h"
#include "batch/PictureTransformTask.h"
#include "catalogue/FormatRegistry.h"
#include "core/FileReplacement.h"
#include "imaging/formats/BuiltInFormats.h"
#include "jpeg/ExifReader.h"
#include "jpeg/Orientation.h"
#include "jpeg/TurboJpeg.h"
#include "support/JpegFixture.h"
#include "support/PictureTrailer.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace glimmora {
namespace {

using test::contentOf;
using test::TiffBuilder;
using enum TransformKind;

// A transformation sets the file's modification time to this date taken, as
// TheFileTimeIsTheDateTaken checks.
const QByteArray dateTaken = "2004:05:06 07:08:09";

// Four quarters in four colours, so that every turn and mirror can be told apart.
QImage quarters(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // Each quarter is half of each side, e.g. 32 by 16 for a 64 by 32 picture.
    const int halfWidth = size.width() / 2, halfHeight = size.height() / 2;
    painter.fillRect(0, 0, halfWidth, halfHeight, Qt::red);
    painter.fillRect(halfWidth, 0, halfWidth, halfHeight, Qt::green);
    painter.fillRect(0, halfHeight, halfWidth, halfHeight, Qt::blue);
    painter.fillRect(halfWidth, halfHeight, halfWidth, halfHeight, Qt::yellow);
    return picture;
}

// The colours of the quarters, top left to bottom right, as letters.
QString quarterColours(const QImage& picture)
{
    QString colours;
    // Samples the centre of each quarter, at one and three quarters of each side, e.g. (16, 8),
    // (48, 8), (16, 24) and (48, 24) for 64 by 32, so JPEG blur along the borders does not matter.
    // An untouched picture reads "RGBY".
    for (const QPoint centre : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3)}) {
        const QColor colour = picture.pixelColor(picture.width() * centre.x() / 4, picture.height() * centre.y() / 4);
        const bool red = colour.red() > 128, green = colour.green() > 128, blue = colour.blue() > 128;
        // A channel above 128 counts as on. Red with green is yellow, red is tested before blue,
        // and a colour with none of the three on gives '?'.
        colours += red && green ? u'Y' : red ? u'R' : green ? u'G' : blue ? u'B' : u'?';
    }
    return colours;
}

// A camera picture: EXIF with the orientation (none for 0), the size, the date taken and a
// thumbnail.
QByteArray cameraJpeg(QSize size, int orientation)
{
    // The thumbnail is a 160 by 120 quarters picture, whatever the main size.
    TiffBuilder tiff = test::tiffWithThumbnail(test::encodeJpeg(quarters({160, 120}), 80));
    // The flag is added to the first directory only when asked for, so 0 gives a picture with no
    // flag at all, which AutoRotateNeedsAFlagToTurnBy relies on.
    if (orientation != 0)
        tiff.addShort(0, 0x0112, quint16(orientation));
    // A second directory, pointed to from the first, holds the date taken and the stored width and
    // height; rotation tests read these back with exifValue.
    const int exif = tiff.addDirectory();
    tiff.addPointer(0, 0x8769, exif);
    tiff.addAscii(exif, 0x9003, dateTaken);
    tiff.addLong(exif, 0xA002, quint32(size.width()));
    tiff.addLong(exif, 0xA003, quint32(size.height()));
    // The EXIF segment is inserted right after the start of the encoded main picture.
    return test::withSegmentAfterStart(test::encodeJpeg(quarters(size)), test::exifSegment(tiff.build()));
}

QSize frameSizeOf(const QString& path)
{
    // Reads the sides from the JPEG frame itself, not from EXIF, and gives an invalid QSize when
    // no frame is found.
    const std::optional<JpegFrame> frame = readJpegFrame(contentOf(path));
    return frame ? frame->size() : QSize();
}

quint32 exifValue(const QString& path, quint16 tag)
{
    const ExifData data = readExifData(path);
    const ExifEntry* entry = findEntry(data.entries, tag);
    // A missing tag reads as 0, so a test expecting 0 cannot tell absence from a stored zero.
    return entry ? entry->value : 0;
}

// The pixels as stored, without the turn of the orientation flag.
QImage storedPixels(const QString& path)
{
    QImageReader reader(path);
    // Otherwise Qt would apply the flag while reading, and the colour letters would describe the
    // displayed picture instead of the stored one.
    reader.setAutoTransform(false);
    return reader.read();
}

class PictureTransformTest : public testing::Test {
protected:
    PictureTransformTest() { registerBuiltInFormats(formats, settings, false); }

    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("picture.jpg"))
    {
        return folder.write(name, bytes);
    }

    // Keeps only the changed path, empty when nothing changed, and drops any failure.
    QString transform(const QString& path, TransformKind kind) { return transformPicture(formats, path, kind, choices).changedFile; }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    test::TempFolder folder;
    // In place, without a companion, unless a test says otherwise.
    TransformChoices choices = inPlace();

    // Also used to reset choices between loop cases, since some change lambdas alter them.
    static TransformChoices inPlace()
    {
        TransformChoices inPlace;
        inPlace.keepOriginal = false;
        inPlace.makeCopy = false;
        return inPlace;
    }
};

TEST_F(PictureTransformTest, RotatingRightSwapsTheSidesAndTheExifSizeAndResetsTheFlag)
{
    // 1600 by 1200 stored with flag 3 becomes 1200 by 1600. The EXIF width and height are swapped
    // to match, and the flag becomes 1.
    const QString path = write(cameraJpeg({1600, 1200}, 3));
    // The flag is reset by itself, whatever the display makes of it.
    choices.displayHonoursOrientation = false;

    EXPECT_EQ(transform(path, RotateRight), path);
    EXPECT_EQ(frameSizeOf(path), QSize(1200, 1600));
    EXPECT_EQ(exifValue(path, 0xA002), 1200u);
    EXPECT_EQ(exifValue(path, 0xA003), 1600u);
    EXPECT_EQ(readOrientation(path), 1);
}

TEST_F(PictureTransformTest, TheFileTimeIsTheDateTaken)
{
    const QString path = write(cameraJpeg({64, 32}, 1));

    ASSERT_EQ(transform(path, MirrorTopBottom), path);
    // The date taken, 2004:05:06 07:08:09, becomes the modification time, compared as a local
    // QDateTime.
    EXPECT_EQ(QFileInfo(path).lastModified(), QDateTime(QDate(2004, 5, 6), QTime(7, 8, 9)));
}

TEST_F(PictureTransformTest, OrientationModeChangesTheFlagAndNothingElse)
{
    const QString path = write(cameraJpeg({64, 32}, 6));
    const QByteArray before = contentOf(path);
    const QDateTime time = QFileInfo(path).lastModified();
    // The flag is a two-byte value rewritten in place, so the file size is unchanged and only the
    // two bytes at this position may differ.
    const qint64 flagPosition = locateOrientation(path)->position;
    // A copy and a companion are both asked for, yet orientation mode writes neither and leaves
    // the modification time alone.
    choices.keepOriginal = true;
    choices.makeCopy = true;
    choices.orientationMode = true;

    EXPECT_EQ(transform(path, RotateLeft), path);
    EXPECT_EQ(readOrientation(path), 1);
    const QByteArray after = contentOf(path);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype index = 0; index < after.size(); ++index) {
        if (index != flagPosition && index != flagPosition + 1) {
            ASSERT_EQ(after[index], before[index]) << "at " << index;
        }
    }
    EXPECT_EQ(QFileInfo(path).lastModified(), time);
    EXPECT_EQ(files(), QStringList{QStringLiteral("picture.jpg")}) << "neither a copy nor a companion";
}

TEST_F(PictureTransformTest, AutoRotateNeedsAFlagToTurnBy)
{
    // picture.jpg is rewritten on every round, so each case starts from the same file. Orientation
    // 1 is already upright and 0 has no flag, so in both cases nothing is turned.
    for (const bool makeCopy : {false, true}) {
        for (const int orientation : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "copy " << makeCopy << ", orientation " << orientation);
            const QByteArray bytes = cameraJpeg({64, 32}, orientation);
            const QString path = write(bytes);
            choices.makeCopy = makeCopy;

            const TransformResult result = transformPicture(formats, path, AutoRotate, choices);
            EXPECT_EQ(result.changedFile, QString());
            EXPECT_FALSE(result.failure) << "an upright picture has nothing to turn";
            EXPECT_EQ(contentOf(path), bytes);
            EXPECT_EQ(files(), QStringList{QStringLiteral("picture.jpg")}) << "a failed copy is removed";
        }
    }
}

TEST_F(PictureTransformTest, AutoRotateTurnsUprightAndResetsTheFlag)
{
    // Flag 8 displays the 64 by 32 stored picture turned, so making it upright stores 32 by 64
    // with flag 1.
    const QString path = write(cameraJpeg({64, 32}, 8));

    EXPECT_EQ(transform(path, AutoRotate), path);
    EXPECT_EQ(frameSizeOf(path), QSize(32, 64));
    EXPECT_EQ(readOrientation(path), 1);
}

TEST_F(PictureTransformTest, ACopyTakesTheTransformationAndThePictureStays)
{
    const QByteArray bytes = cameraJpeg({64, 32}, 1);
    const QString path = write(bytes);
    choices.makeCopy = true;

    // Each transformation of the untouched picture takes the next free copy name, "Copy of" and
    // then "Copy (2) of"; the first copy holds the turned 32 by 64 picture.
    EXPECT_EQ(transform(path, RotateRight), folder.file(QStringLiteral("Copy of picture.jpg")));
    EXPECT_EQ(transform(path, RotateRight), folder.file(QStringLiteral("Copy (2) of picture.jpg")));
    EXPECT_EQ(contentOf(path), bytes);
    EXPECT_EQ(frameSizeOf(folder.file(QStringLiteral("Copy of picture.jpg"))), QSize(32, 64));
}

TEST_F(PictureTransformTest, TheOriginalCompanionKeepsTheFirstState)
{
    const QByteArray bytes = cameraJpeg({64, 32}, 1);
    const QString path = write(bytes);
    choices.keepOriginal = true;

    // Two right turns make a half turn, so stored RGBY becomes YBGR, while the companion still
    // holds the bytes from before the first turn.
    ASSERT_EQ(transform(path, RotateRight), path);
    ASSERT_EQ(transform(path, RotateRight), path);
    EXPECT_EQ(contentOf(path + QStringLiteral(".original")), bytes);
    EXPECT_EQ(quarterColours(storedPixels(path)), QStringLiteral("YBGR"));
}

TEST_F(PictureTransformTest, RestoringTheOriginalGivesBackTheFileWithItsTimesAndMode)
{
    const QByteArray bytes = cameraJpeg({64, 32}, 1);
    const QString path = write(bytes);
    const QByteArray name = QFile::encodeName(path);
    // Mode 0640 and a modification time of 1400000000 s plus 750000000 ns are set, with UTIME_OMIT
    // leaving the access time alone. This lets the restore be checked for giving back the mode and
    // the exact nanosecond time.
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    const struct timespec times[2] = {{UTIME_OMIT, UTIME_OMIT}, {1400000000, 750000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    choices.keepOriginal = true;

    ASSERT_EQ(transform(path, RotateRight), path);
    ASSERT_TRUE(restoreOriginal(path).ok());

    // The access time is the one the picture had when it was kept, after the transformation
    // read it to find its format; the backup itself is tested with the file replacement.
    struct stat restored {};
    ASSERT_EQ(::stat(name.constData(), &restored), 0);
    EXPECT_EQ(restored.st_mode & 07777, mode_t(0640));
    EXPECT_EQ(restored.st_mtim.tv_sec, times[1].tv_sec);
    EXPECT_EQ(restored.st_mtim.tv_nsec, times[1].tv_nsec);
    EXPECT_EQ(contentOf(path), bytes);
}

TEST_F(PictureTransformTest, AMirrorKeepsOrResetsTheFlagAsChosen)
{
    const struct {
        bool reset;
        int orientation;
    } cases[] = {{false, 6}, {true, 1}};
    // The mirror itself, not the one of the picture as shown.
    choices.displayHonoursOrientation = false;
    // Without a reset the mirrored picture keeps flag 6, and with it the flag becomes 1. Either
    // way the stored pixels are mirrored left to right, RGBY becoming GRYB.
    for (const auto& mirror : cases) {
        SCOPED_TRACE(mirror.reset);
        const QString path = write(cameraJpeg({64, 32}, 6));
        choices.resetOrientation = mirror.reset;

        ASSERT_EQ(transform(path, MirrorLeftRight), path);
        EXPECT_EQ(readOrientation(path), mirror.orientation);
        EXPECT_EQ(quarterColours(storedPixels(path)), QStringLiteral("GRYB"));
    }
}

// A camera held upright stores its picture lying, with flag 6: the display turns it right.
TEST_F(PictureTransformTest, TurnsActOnThePictureAsTheUserSeesIt)
{
    const QSize stored(64, 32);
    // What the user sees is the stored picture turned 90 degrees by the transform, as flag 6
    // displays it. Each expectation applies the turn to this view, and since the flag ends at 1,
    // the stored pixels must match it.
    const QImage shown = quarters(stored).transformed(QTransform().rotate(90));
    const struct {
        TransformKind kind;
        QImage expected;
    } cases[] = {
        {RotateRight, shown.transformed(QTransform().rotate(90))},
        {RotateLeft, shown.transformed(QTransform().rotate(-90))},
        {MirrorLeftRight, shown.mirrored(true, false)},
        {MirrorMainDiagonal, shown.transformed(QTransform(0, 1, 1, 0, 0, 0))},
    };
    for (const auto& turn : cases) {
        SCOPED_TRACE(int(turn.kind));
        const QString path = write(cameraJpeg(stored, 6));

        ASSERT_EQ(transform(path, turn.kind), path);
        EXPECT_EQ(readOrientation(path), 1);
        const QImage pixels = storedPixels(path);
        EXPECT_EQ(pixels.size(), turn.expected.size());
        EXPECT_EQ(quarterColours(pixels), quarterColours(turn.expected));
    }
}

TEST_F(PictureTransformTest, RemovingPictureDataSucceedsOnlyWhenThereWasSome)
{
    const QString path = write(cameraJpeg({64, 32}, 1));
    choices.makeCopy = true;

    // The first removal strips the EXIF, so the copy has no flag (-1) but keeps its 64 by 32
    // frame. Removing again finds nothing: with a copy, the new copy is deleted and no failure is
    // reported; in place, the file keeps every byte.
    const QString copy = transform(path, RemovePictureData);
    ASSERT_EQ(copy, folder.file(QStringLiteral("Copy of picture.jpg")));
    EXPECT_EQ(readOrientation(copy), -1);
    EXPECT_EQ(frameSizeOf(copy), QSize(64, 32));
    const QByteArray cleaned = contentOf(copy);

    const TransformResult again = transformPicture(formats, copy, RemovePictureData, choices);
    EXPECT_EQ(again.changedFile, QString()) << "nothing left to remove";
    EXPECT_FALSE(again.failure) << "nothing to remove is no failure";
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Copy (2) of picture.jpg")))) << "its copy is removed";
    choices.makeCopy = false;
    EXPECT_EQ(transform(copy, RemovePictureData), QString());
    EXPECT_EQ(contentOf(copy), cleaned);
}

// Every change that keeps the picture keeps the bytes after its end (a camera's preview, the
// video of a motion photo, or garbage) after the new picture's end.
TEST_F(PictureTransformTest, EveryLosslessChangeKeepsTheBytesAfterThePicture)
{
    // The changed file; empty when nothing changed.
    using Change = std::function<QString(const QString& path)>;
    // Every entry maps a path to the changed file. copying also sets makeCopy, which is why each
    // case first resets choices with inPlace().
    const auto copying = [this](TransformKind kind) {
        return Change([this, kind](const QString& path) {
            choices.makeCopy = true;
            return transform(path, kind);
        });
    };
    const auto byFormat = [this](const std::function<bool(PictureFormat&, const QString&)>& change) {
        // Crop and comment go straight to the path's format, and the path itself is reported when
        // the format says it succeeded.
        return Change([this, change](const QString& path) { return change(*formats.createFor(path), path) ? path : QString(); });
    };
    const struct {
        const char* what;
        Change change;
    } changes[] = {
        {"rotation", [this](const QString& path) { return transform(path, RotateRight); }},
        {"rotation of a copy", copying(RotateRight)},
        {"mirror of the picture as shown", [this](const QString& path) { return transform(path, MirrorTopBottom); }},
        {"greyscale of a copy", copying(Greyscale)},
        {"auto-rotation", [this](const QString& path) { return transform(path, AutoRotate); }},
        {"picture data removal", [this](const QString& path) { return transform(path, RemovePictureData); }},
        {"the orientation flag alone",
         [this](const QString& path) {
             choices.orientationMode = true;
             return transform(path, RotateLeft);
         }},
        {"crop", byFormat([](PictureFormat& format, const QString& path) {
             return format.losslessCopy(path, path, QRect(16, 16, 32, 16), 1);
         })},
        {"comment", byFormat([](PictureFormat& format, const QString& path) {
             return format.writeComment(path, QStringLiteral("Kept"));
         })},
    };
    // Each change runs on a fresh picture with flag 6 and one of the two trailers. The result must
    // also differ from the source, so a change that did nothing cannot pass just by keeping the
    // trailer.
    for (const QByteArray& trailer : {test::pictureTrailer(), test::garbageTrailer()}) {
        for (const auto& change : changes) {
            SCOPED_TRACE(testing::Message() << change.what << " with a trailer of " << trailer.size() << " bytes");
            choices = inPlace();
            const QByteArray source = cameraJpeg({64, 32}, 6) + trailer;
            const QString changed = change.change(write(source));
            ASSERT_FALSE(changed.isEmpty());
            const QByteArray bytes = contentOf(changed);
            EXPECT_NE(bytes, source);
            EXPECT_TRUE(test::keepsTrailer(bytes, trailer));
        }
    }
}

TEST_F(PictureTransformTest, AFormatWithoutTheOperationIsLeftAlone)
{
    const QString path = write("BM not really", QStringLiteral("picture.bmp"));

    // Its format offers no rotation, so nothing changes and no copy or companion is left.
    EXPECT_EQ(transform(path, RotateRight), QString());
    EXPECT_EQ(files(), QStringList{QStringLiteral("picture.bmp")});
}

TEST_F(PictureTransformTest, TheTaskTransformsTheSelectionInOrderAndTellsEachChange)
{
    // The order is b, gone, a, and the expected lists keep b before a, so the task works in the
    // given order without sorting. gone.jpg appears only in the single failure list at the end.
    const QStringList pictures{write(cameraJpeg({64, 32}, 1), QStringLiteral("b.jpg")), folder.file(QStringLiteral("gone.jpg")),
                               write(cameraJpeg({64, 32}, 1), QStringLiteral("a.jpg"))};
    PictureTransformTask task(formats, pictures, RotateRight, choices);
    QStringList told;
    QObject::connect(&task, &BackgroundTask::pictureWritten, &task,
                     [&](const QString& path, quint32) { told.append(path); }, Qt::DirectConnection);

    QList<std::pair<QString, QList<FileFailure>>> failuresTold;
    QObject::connect(&task, &BackgroundTask::picturesFailed, &task,
                     [&](const QString& action, const QList<FileFailure>& failures) { failuresTold.append({action, failures}); },
                     Qt::DirectConnection);

    task.start();
    ASSERT_TRUE(task.waitUntilFinished(60000));
    const QStringList changed{pictures[0], pictures[2]};
    EXPECT_EQ(task.changedFiles(), changed);
    EXPECT_EQ(told, changed);
    EXPECT_EQ(frameSizeOf(pictures[2]), QSize(32, 64));
    // Told once, at the end.
    ASSERT_EQ(failuresTold.size(), 1);
    // The action keeps %1 for the receiver to fill.
    EXPECT_EQ(failuresTold[0].first, QStringLiteral("rotate %1"));
    ASSERT_EQ(failuresTold[0].second.size(), 1);
    EXPECT_EQ(failuresTold[0].second[0].path, pictures[1]);
    EXPECT_EQ(failuresTold[0].second[0].reason, QStringLiteral("the picture no longer exists"));
}

TEST_F(PictureTransformTest, APictureGoneBehindTheProgramsBackFailsWithItsReason)
{
    // gone.jpg is never written. With or without a copy, the failure names the missing picture and
    // no copy or companion appears.
    for (const bool makeCopy : {false, true}) {
        SCOPED_TRACE(testing::Message() << "copy " << makeCopy);
        choices.makeCopy = makeCopy;
        choices.keepOriginal = true;
        const QString gone = folder.file(QStringLiteral("gone.jpg"));

        const TransformResult result = transformPicture(formats, gone, RotateRight, choices);

        EXPECT_EQ(result.changedFile, QString());
        ASSERT_TRUE(result.failure);
        EXPECT_EQ(result.failure->path, gone);
        EXPECT_EQ(result.failure->reason, QStringLiteral("the picture no longer exists"));
        EXPECT_TRUE(files().isEmpty());
    }
}

TEST_F(PictureTransformTest, APictureInAReadOnlyFolderFailsWithItsReasonAndStaysAsItWas)
{
    if (!test::permissionsApply())
        GTEST_SKIP() << "root writes whatever the permissions say";
    const QByteArray bytes = cameraJpeg({64, 32}, 1);
    const QString path = write(bytes, QStringLiteral("closed/IMG_0001.JPG"));
    const test::ReadOnlyFolder closed(folder.file(QStringLiteral("closed")));
    // With and without a copy, the change must fail with the folder's reason, and the picture must
    // keep its bytes.
    for (const bool makeCopy : {false, true}) {
        SCOPED_TRACE(testing::Message() << "copy " << makeCopy);
        choices.makeCopy = makeCopy;
        choices.keepOriginal = true;

        const TransformResult result = transformPicture(formats, path, RotateRight, choices);

        EXPECT_EQ(result.changedFile, QString());
        ASSERT_TRUE(result.failure);
        EXPECT_EQ(failureText(transformActionText(RotateRight), *result.failure),
                  QStringLiteral("Could not rotate IMG_0001.JPG: the folder is read-only."));
        EXPECT_EQ(contentOf(path), bytes);
    }
}

TEST_F(PictureTransformTest, DataTheLosslessCodeRefusesFailsWithThatReason)
{
    // The .jpg file reaches the lossless code, which refuses its data. That refusal becomes the
    // reason, and the copy made beforehand is deleted.
    const QString broken = write("\xFF\xD8 not a picture", QStringLiteral("broken.jpg"));
    choices.makeCopy = true;

    const TransformResult result = transformPicture(formats, broken, MirrorLeftRight, choices);

    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->reason, QStringLiteral("its picture data could not be transformed"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("broken.jpg")}) << "the copy made for it is removed";
}

TEST_F(PictureTransformTest, ACancelledTaskStopsBeforeTheNextPicture)
{
    const QByteArray bytes = cameraJpeg({64, 32}, 1);
    PictureTransformTask task(formats, {write(bytes)}, RotateRight, choices);

    // Cancelling before start stops the task before its single picture, which keeps its bytes.
    task.requestCancel();
    task.start();
    ASSERT_TRUE(task.waitUntilFinished(60000));
    EXPECT_TRUE(task.changedFiles().isEmpty());
    EXPECT_EQ(contentOf(folder.file(QStringLiteral("picture.jpg"))), bytes);
}

} // namespace
} // namespace glimmora
