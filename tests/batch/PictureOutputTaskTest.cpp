/*
 * Tests the batch steps that write pictures: resizing into a copy, converting between formats
 * through a PictureConversion, and PictureOutputTask, which calls a step function for each
 * selected picture after start() and is awaited with waitUntilFinished. The fixture registers the
 * built-in formats plus two made-up ones: .raw, which can only be read and decodes to a fixed grey
 * picture, and .fail, which announces writing but has no way to write. This lets conversion
 * success and failure be driven without real camera files. Pictures are JPEGs written into a
 * temporary folder, and each test checks the OutputStep state, the path written and what is left
 * in the folder.
 */
#include "BatchFixtures.h"
#include "batch/PictureOutputTask.h"
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "jpeg/Orientation.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::contentOf;

// A format of made-up pictures: every file decodes to the same grey picture; writing fails.
class MadeUpFormat final : public PictureFormat {
public:
    MadeUpFormat(QString extensions, quint32 capabilities)
        : extensions_(std::move(extensions)), capabilities_(capabilities)
    {
    }

    QString extensions() const override { return extensions_; }
    // The name is the extension without its leading dot, e.g. ".raw" gives "raw".
    QString name() const override { return extensions_.mid(1); }
    QString description() const override { return extensions_; }
    quint32 capabilities() const override { return capabilities_; }
    // Ignores the path, size and scale asked for and returns a 32 by 16 picture whose every byte
    // is 128, so every file of this format reads as the same grey picture. It also sets the
    // inherited geometry_ to those sides. The raw conversion test uses the 32 by 16 to tell these
    // pixels from the 16 by 8 preview.
    std::optional<RgbPixels> decodeFile(const QString&, QSize, DecodeScale, bool) override
    {
        geometry_.width = 32;
        geometry_.height = 16;
        return RgbPixels{32, 16, QByteArray(32 * 16 * 3, char(128))};
    }

private:
    QString extensions_;
    quint32 capabilities_;
};

class PictureOutputTaskTest : public ::testing::Test {
protected:
    PictureOutputTaskTest()
    {
        // Each test gets the built-in codecs plus the two made-up formats; .fail claims CanWrite,
        // but MadeUpFormat overrides no writing method, so converting to it reaches a write that
        // fails.
        registerBuiltInFormats(formats, settings, false);
        registerMadeUp(QStringLiteral(".raw"), FormatCapability::CanRead);
        registerMadeUp(QStringLiteral(".fail"), FormatCapability::CanRead | FormatCapability::CanWrite);
    }

    void registerMadeUp(const QString& extension, quint32 capabilities)
    {
        formats.registerFormat([=] { return std::make_unique<MadeUpFormat>(extension, capabilities); }, true, settings);
    }

    // Writes a dark cyan JPEG, 800 by 600 unless a size is given, under the name and returns its
    // full path.
    QString picture(const QString& name, QSize size = {800, 600})
    {
        QImage image(size, QImage::Format_RGB888);
        image.fill(Qt::darkCyan);
        return folder.write(name, test::encodeJpeg(image));
    }

    // Every question about an existing target gets the same decision, so one test can walk through
    // Keep, EndRun and Replace in turn.
    PictureConversion conversionTo(const QString& extension, ReplaceDecision decision)
    {
        return PictureConversion(formats, extension, {}, [decision](const QString&, const QString&) { return decision; });
    }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    test::TempFolder folder;
};

TEST_F(PictureOutputTaskTest, ResizedCopyOfACopyContinuesItsSeries)
{
    // The name already carries copy number 2, so the new copy takes number 3. The default choices
    // bring 800 by 600 down to 640 by 480, and the source keeps its size.
    const QString copy = picture(QStringLiteral("Copy (2) of IMG_0001.JPG"));
    ResizeChoices choices;
    choices.makeCopy = copiesInto({});

    const OutputStep step = resizePicture(formats, copy, choices);

    ASSERT_EQ(step.state, OutputStep::State::Written);
    EXPECT_EQ(step.path, folder.file(QStringLiteral("Copy (3) of IMG_0001.JPG")));
    EXPECT_EQ(QImageReader(step.path).size(), QSize(640, 480));
    EXPECT_EQ(QImageReader(copy).size(), QSize(800, 600));
}

TEST_F(PictureOutputTaskTest, ForInternetUseTurnsThePictureUprightWithoutPictureData)
{
    QImage image(64, 32, QImage::Format_RGB888);
    image.fill(Qt::darkRed);
    // Flag 6 makes the 64 by 32 stored picture display turned, so the upright copy is 32 by 64.
    // readOrientation gives -1 for the copy because no flag is left, while the source still holds
    // 6.
    const QString turned = folder.write(QStringLiteral("turned.jpg"), test::withOrientation(test::encodeJpeg(image), 6));
    ResizeChoices choices;
    choices.makeCopy = copiesInto({});
    choices.forInternet = true;

    const OutputStep step = resizePicture(formats, turned, choices);

    ASSERT_EQ(step.state, OutputStep::State::Written);
    EXPECT_EQ(QImageReader(step.path).size(), QSize(32, 64));
    EXPECT_EQ(readOrientation(step.path), -1);
    EXPECT_EQ(readOrientation(turned), 6);
}

TEST_F(PictureOutputTaskTest, RawPictureWithAPreviewBesideItBecomesAJpegWithThePreviewsExif)
{
    // a.raw has a.thm beside it and b.raw has nothing. Both decode through MadeUpFormat to 32 by
    // 16, so the size check shows the pixels come from the raw file and only the orientation 3
    // comes from the 16 by 8 preview.
    const QString raw = folder.write(QStringLiteral("a.raw"), "raw data");
    const QString lonely = folder.write(QStringLiteral("b.raw"), "raw data");
    QImage preview(16, 8, QImage::Format_RGB888);
    preview.fill(Qt::white);
    folder.write(QStringLiteral("a.thm"), test::withOrientation(test::encodeJpeg(preview), 3));

    PictureConversion conversion = conversionTo(QStringLiteral(".jpg"), ReplaceDecision::Replace);
    const OutputStep withPreview = conversion.convert(raw);
    const OutputStep withoutPreview = conversion.convert(lonely);

    ASSERT_EQ(withPreview.state, OutputStep::State::Written);
    EXPECT_EQ(withPreview.path, folder.file(QStringLiteral("a.jpg")));
    EXPECT_EQ(readOrientation(withPreview.path), 3);
    EXPECT_EQ(QImageReader(withPreview.path).size(), QSize(32, 16));
    ASSERT_EQ(withoutPreview.state, OutputStep::State::Written);
    EXPECT_EQ(readOrientation(withoutPreview.path), -1);
}

TEST_F(PictureOutputTaskTest, ConversionSkipsItsOwnFormatAndNeverLosesAFileItFailedToReplace)
{
    const QString jpeg = picture(QStringLiteral("a.jpg"), {40, 30});
    const QString existing = folder.write(QStringLiteral("a.fail"), "the file the user agreed to replace");

    // Converting a JPEG to .jpg is skipped. For .fail, the target a.fail exists, so the decision
    // is asked: Keep skips, EndRun ends the run, and Replace fails because MadeUpFormat cannot
    // write. The content check shows the failed replacement left a.fail as it was, and the
    // listing, which includes hidden files, shows nothing beside the two files.
    EXPECT_EQ(conversionTo(QStringLiteral(".jpg"), ReplaceDecision::Replace).convert(jpeg).state,
              OutputStep::State::Skipped);
    EXPECT_EQ(conversionTo(QStringLiteral(".fail"), ReplaceDecision::Keep).convert(jpeg).state,
              OutputStep::State::Skipped);
    EXPECT_EQ(conversionTo(QStringLiteral(".fail"), ReplaceDecision::EndRun).convert(jpeg).state,
              OutputStep::State::EndsRun);
    EXPECT_EQ(conversionTo(QStringLiteral(".fail"), ReplaceDecision::Replace).convert(jpeg).state,
              OutputStep::State::Failed);
    EXPECT_EQ(contentOf(existing), QByteArray("the file the user agreed to replace"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("a.fail"), QStringLiteral("a.jpg")}));
}

TEST_F(PictureOutputTaskTest, ConversionToBmpWritesTwentyFourBitPixels)
{
    const QString jpeg = picture(QStringLiteral("a.jpg"), {40, 30});
    const OutputStep step = conversionTo(QStringLiteral(".bmp"), ReplaceDecision::Replace).convert(jpeg);
    ASSERT_EQ(step.state, OutputStep::State::Written);
    const QByteArray bmp = contentOf(step.path);
    // Guards the reads at offsets 28 and 29 below.
    ASSERT_GT(bmp.size(), 30);
    EXPECT_TRUE(bmp.startsWith("BM"));
    // The bits per pixel of the information header.
    EXPECT_EQ(uchar(bmp[28]) | uchar(bmp[29]) << 8, 24);
    const QImage written(step.path);
    EXPECT_EQ(written.size(), QSize(40, 30));
    // The JPEG source changes colours slightly, so the green of the centre pixel is compared with
    // a tolerance of 4 rather than exactly.
    EXPECT_LE(std::abs(written.pixelColor(20, 15).green() - QColor(Qt::darkCyan).green()), 4);
}

TEST_F(PictureOutputTaskTest, ResizeInPlaceThatCannotLoadLeavesThePictureAlone)
{
    const QString broken = folder.write(QStringLiteral("broken.jpg"), "not a picture");
    ResizeChoices choices;
    // With keepsOriginal set and no copy chosen, a file that cannot be decoded ends as NotDone
    // with a reason, not as Failed, and its bytes stay untouched.
    choices.keepsOriginal = true;
    const OutputStep step = resizePicture(formats, broken, choices);
    EXPECT_EQ(step.state, OutputStep::State::NotDone);
    EXPECT_EQ(step.reason, QStringLiteral("it could not be read as a picture"));
    EXPECT_EQ(contentOf(broken), QByteArray("not a picture"));
}

TEST_F(PictureOutputTaskTest, TaskStepsThroughTheSelectionTellsWrittenFilesAndAsksAfterFailures)
{
    // There are two real pictures, gone.jpg, whose step is forced to Failed, and missing.jpg,
    // which does not exist and goes through copyPicture. The failure callback returns false, and
    // all four steps still report, so false lets the run go on.
    const QStringList pictures{picture(QStringLiteral("a.jpg"), {40, 30}), folder.file(QStringLiteral("gone.jpg")),
                               picture(QStringLiteral("b.jpg"), {40, 30}), folder.file(QStringLiteral("missing.jpg"))};
    QStringList failures;
    PictureOutputTask task(
        TaskKind::PictureCopy, pictures,
        [&pictures](const QString& picture) {
            return picture == pictures[1] ? OutputStep{OutputStep::State::Failed, picture, false, {}}
                                          : copyPicture(picture, {});
        },
        [&](const OutputStep& failure) {
            failures.append(failure.path);
            return false;
        });
    int steps = 0;
    QStringList told;
    // A direct connection runs each handler in the thread that emits the signal, so the counts are
    // complete when waitUntilFinished returns, without an event loop.
    QObject::connect(&task, &BackgroundTask::stepDone, &task, [&](int, const QString&) { ++steps; }, Qt::DirectConnection);
    QObject::connect(&task, &BackgroundTask::pictureWritten, &task,
                     [&](const QString& path, quint32) { told.append(path); }, Qt::DirectConnection);
    QList<std::pair<QString, QList<FileFailure>>> notDone;
    QObject::connect(&task, &BackgroundTask::picturesFailed, &task,
                     [&](const QString& action, const QList<FileFailure>& failed) { notDone.append({action, failed}); },
                     Qt::DirectConnection);

    task.start();
    ASSERT_TRUE(task.waitUntilFinished(60000));

    const QStringList copies{folder.file(QStringLiteral("Copy of a.jpg")), folder.file(QStringLiteral("Copy of b.jpg"))};
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(task.writtenFiles(), copies);
    EXPECT_EQ(told, copies);
    // A failed write is asked about at once; a picture that could not be worked on is told at the end.
    EXPECT_EQ(failures, QStringList{pictures[1]});
    ASSERT_EQ(notDone.size(), 1);
    // The action text keeps its %1 for the receiver to fill. missing.jpg arrives here with its
    // reason and never reaches the failure callback.
    EXPECT_EQ(notDone[0].first, QStringLiteral("copy %1"));
    ASSERT_EQ(notDone[0].second.size(), 1);
    EXPECT_EQ(notDone[0].second[0].path, pictures[3]);
    EXPECT_EQ(notDone[0].second[0].reason, QStringLiteral("the picture no longer exists"));
}

TEST_F(PictureOutputTaskTest, ACancelledTaskWritesNothing)
{
    const QString original = picture(QStringLiteral("a.jpg"), {40, 30});
    PictureOutputTask task(
        TaskKind::PictureCopy, {original}, [](const QString& picture) { return copyPicture(picture, {}); },
        [](const OutputStep&) { return false; });

    // Cancel is requested before the task starts, so it stops before the first picture: the folder
    // holds only the original.
    task.requestCancel();
    task.start();
    ASSERT_TRUE(task.waitUntilFinished(60000));
    EXPECT_TRUE(task.writtenFiles().isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.jpg")});
}

} // namespace
} // namespace glimmora
