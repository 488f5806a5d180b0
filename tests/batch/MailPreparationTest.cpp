/*
 * Checks how pictures are prepared for a mail. Each picture is turned upright, resized as the
 * record says and written into a mail folder, either with its EXIF data and orientation 1 or with
 * no EXIF at all. The fixture registers the built-in formats, writes test JPEGs into one temporary
 * folder and hands another as the mail folder. The task tests start makeMailPreparationTask in the
 * background, count its stepDone and pictureWritten signals and wait for it. makeMailFolder is
 * checked to make distinct folders under the system temporary folder that only the owner can open.
 */
#include "batch/MailPreparation.h"
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "jpeg/ExifReader.h"
#include "jpeg/Orientation.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

class MailPreparationTest : public ::testing::Test {
protected:
    // Without these formats no picture could be read or written.
    MailPreparationTest() { registerBuiltInFormats(formats, settings, false); }

    // Writes a JPEG of one flat colour under name, subfolders included, and returns its path; the
    // default size is 40 by 30.
    QString picture(const QString& name, QSize size = {40, 30})
    {
        QImage image(size, QImage::Format_RGB888);
        image.fill(Qt::darkGreen);
        return pictures.write(name, test::encodeJpeg(image));
    }

    // stripsPictureData goes in as the third converter setting and decides whether EXIF data is
    // dropped.
    MailPreparation preparation(bool stripsPictureData = false) const
    {
        return MailPreparation(formats, ConverterSettings{record, true, stripsPictureData}, mailFolder.path());
    }

    QStringList mailFiles() const { return QDir(mailFolder.path()).entryList(QDir::Files | QDir::Hidden); }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    ResizeParameters record;
    test::TempFolder pictures;
    test::TempFolder mailFolder;
};

TEST_F(MailPreparationTest, TurnedPictureIsMailedUprightWithItsExifOrWithoutAny)
{
    QImage image(64, 32, QImage::Format_RGB888);
    image.fill(Qt::darkRed);
    test::TiffBuilder tiff;
    tiff.addAscii(0, 0x010F, "Maker");
    // Tag 0x0112 is the EXIF orientation, and 6 means the stored picture must be turned a quarter
    // turn to stand upright, so the 64 by 32 picture should come out 32 by 64.
    tiff.addShort(0, 0x0112, 6);
    const QString turned = pictures.write(QStringLiteral("turned.jpg"),
                                          test::withSegmentAfterStart(test::encodeJpeg(image), test::exifSegment(tiff.build())));
    // With resizing off, only the turn changes the size.
    record.sizeOn = false;

    struct Case {
        bool strips;
        int orientation;
        QList<quint16> tags;
    };
    // Keeping the data leaves both tags in their order with orientation reset to 1; stripping it
    // leaves no EXIF, which readOrientation reports as -1.
    for (const Case& c : {Case{false, 1, {0x010F, 0x0112}}, Case{true, -1, {}}}) {
        SCOPED_TRACE(c.strips);
        const OutputStep step = preparation(c.strips).prepare(turned);

        ASSERT_EQ(step.state, OutputStep::State::Written);
        EXPECT_EQ(step.path, mailFolder.file(QStringLiteral("turned.jpg")));
        EXPECT_EQ(QImageReader(step.path).size(), QSize(32, 64));
        EXPECT_EQ(readOrientation(step.path), c.orientation);
        QList<quint16> tags;
        for (const ExifEntry& entry : readExifData(step.path).entries)
            tags.append(entry.tag);
        EXPECT_EQ(tags, c.tags);
        // Removed so the second case writes turned.jpg again instead of getting a numbered name.
        QFile::remove(step.path);
    }
    // The source keeps its orientation and size.
    EXPECT_EQ(readOrientation(turned), 6);
    EXPECT_EQ(QImageReader(turned).size(), QSize(64, 32));
}

TEST_F(MailPreparationTest, TaskPreparesDistinctCopiesInTheBoxAndLeavesOutWhatFailsWithoutTelling)
{
    // A large picture, bytes that are no picture, a second IMG_1.JPG from another folder, and a
    // readable JPEG whose format cannot be written.
    const QStringList selection{picture(QStringLiteral("a/IMG_1.JPG"), {3000, 2000}),
                                pictures.write(QStringLiteral("broken.jpg"), "not a picture"),
                                picture(QStringLiteral("b/IMG_1.JPG")),
                                // Read as a JPEG, but its format cannot be written.
                                pictures.write(QStringLiteral("preview.thm"), test::plainJpeg())};
    const std::unique_ptr<PictureOutputTask> task = makeMailPreparationTask(preparation(), selection);
    int steps = 0;
    int told = 0;
    // A direct connection runs the counters on the task's own thread as each signal is emitted, so
    // they are complete once waitUntilFinished returns.
    QObject::connect(task.get(), &BackgroundTask::stepDone, task.get(), [&](int, const QString&) { ++steps; },
                     Qt::DirectConnection);
    QObject::connect(task.get(), &BackgroundTask::pictureWritten, task.get(), [&](const QString&, quint32) { ++told; },
                     Qt::DirectConnection);

    task->start();
    ASSERT_TRUE(task->waitUntilFinished(60000));

    EXPECT_EQ(task->kind(), TaskKind::SendAsMail);
    // Every input is a step whether it failed or not, and nothing is announced through
    // pictureWritten.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(told, 0);
    // The second picture with the same name gets " (2)" before its extension.
    const QStringList attachments{mailFolder.file(QStringLiteral("IMG_1.JPG")), mailFolder.file(QStringLiteral("IMG_1 (2).JPG"))};
    EXPECT_EQ(task->writtenFiles(), attachments);
    // entryList sorts by name, so this order differs from the order of writing.
    EXPECT_EQ(mailFiles(), (QStringList{QStringLiteral("IMG_1 (2).JPG"), QStringLiteral("IMG_1.JPG")}));
    // With the default record, 3000 by 2000 comes out 640 wide and 2000 * 640 / 3000 = 426.67,
    // kept as 426; the 40 by 30 picture is enlarged to 640 by 480.
    EXPECT_EQ(QImageReader(attachments[0]).size(), QSize(640, 426));
    EXPECT_EQ(QImageReader(attachments[1]).size(), QSize(640, 480));
    EXPECT_EQ(QImageReader(selection[0]).size(), QSize(3000, 2000));
}

TEST_F(MailPreparationTest, CancelStopsBeforeTheNextPicture)
{
    const std::unique_ptr<PictureOutputTask> task =
        makeMailPreparationTask(preparation(), {picture(QStringLiteral("a.jpg")), picture(QStringLiteral("b.jpg"))});
    // The first step has begun when the user cancels.
    QObject::connect(task.get(), &BackgroundTask::stepDone, task.get(), [&task](int, const QString&) { task->requestCancel(); },
                     Qt::DirectConnection);

    task->start();
    ASSERT_TRUE(task->waitUntilFinished(60000));

    // Only a.jpg is written, and nothing of b.jpg is left in the folder.
    EXPECT_EQ(task->writtenFiles(), QStringList{mailFolder.file(QStringLiteral("a.jpg"))});
    EXPECT_EQ(mailFiles(), QStringList{QStringLiteral("a.jpg")});
}

TEST_F(MailPreparationTest, EachMailGetsAFolderOfItsOwnThatOnlyTheUserCanOpen)
{
    const QString first = makeMailFolder();
    const QString second = makeMailFolder();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    for (const QString& folder : {first, second}) {
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir());
        EXPECT_EQ(QDir(info.path()).canonicalPath(), QDir::temp().canonicalPath());
        // Every group and other permission bit must be clear.
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
        // These folders are not TempFolders, so each is removed here.
        QDir(folder).removeRecursively();
    }
}

} // namespace
} // namespace glimmora
