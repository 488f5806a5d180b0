// Saving a picture's data to a picture information file and loading one into a picture, as the
// picture-data list's menu does it: the dialogs' proposals, the original kept first, the
// refusals told to the user with the picture left as it was.

#include "app/information/PictureDataFiles.h"

#include "core/FileReplacement.h"
#include "core/SettingsStore.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// The filter exactly as both dialogs are expected to receive it.
const QString informationFilter = QStringLiteral("Picture information (*.app) |*.app||");

// A missing file reads as an empty array, so comparisons against it fail instead of aborting.
QByteArray bytesOfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A camera Exif segment with two ASCII tags. It serves both as the picture's data and as the
// expected content of a saved information file.
QByteArray cameraExifSegment()
{
    test::TiffBuilder builder;
    builder.addAscii(0, 0x010F, "CASIO");
    builder.addAscii(0, 0x0110, "EX-Z3");
    return test::exifSegment(builder.build());
}

class PictureDataFilesTest : public ::testing::Test {
protected:
    // The user picks `target` in every save dialog and `source` in every open dialog; the
    // requests are kept.
    PictureDataFiles files(const QString& target, const QString& source)
    {
        // Each call builds a new PictureDataFiles whose dialogs return the fixed paths. The cancel
        // test passes empty paths for both dialogs.
        return PictureDataFiles(
            settings, prompts,
            [this, target](const SaveFileRequest& request) {
                saveRequests.append(request);
                return target;
            },
            [this, source](const OpenFileRequest& request) {
                openRequests.append(request);
                return source;
            });
    }

    QStringList folderEntries() const
    {
        // Hidden files are listed too, so a backup or temporary file left behind would show up in
        // the comparisons.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    SettingsStore settings{ProgramFolders{}};
    test::ScriptedPrompts prompts;
    test::TempFolder folder;
    QList<SaveFileRequest> saveRequests;
    QList<OpenFileRequest> openRequests;
};

TEST_F(PictureDataFilesTest, SaveProposesThePicturesNameWithTheAppExtensionAndWritesTheSegments)
{
    const QString picture = folder.write(QStringLiteral("IMG_0001.JPG"), test::jpegWithSegments({cameraExifSegment()}));
    const QString target = folder.file(QStringLiteral("chosen.app"));

    files(target, {}).save(picture);

    ASSERT_EQ(saveRequests.size(), 1);
    // The proposal replaces the picture's extension with .app in the picture's own folder,
    // whatever target the user then picks.
    EXPECT_EQ(saveRequests[0].proposedPath, folder.file(QStringLiteral("IMG_0001.app")));
    EXPECT_EQ(saveRequests[0].filter, informationFilter);
    EXPECT_EQ(saveRequests[0].defaultSuffix, QStringLiteral("app"));
    // The saved file holds the Exif segment alone, without the JPEG around it.
    EXPECT_EQ(bytesOfFile(target), cameraExifSegment());
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PictureDataFilesTest, CancellingEitherDialogChangesNothing)
{
    const QString picture = folder.write(QStringLiteral("a.jpg"), test::jpegWithSegments({cameraExifSegment()}));
    PictureDataFiles cancelled = files({}, {});
    cancelled.save(picture);
    // load returns false when its dialog yields no file. Neither call writes a file or asks the
    // user anything.
    EXPECT_FALSE(cancelled.load(picture));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("a.jpg")});
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PictureDataFilesTest, ASaveThatFailsIsTold)
{
    // Only a start marker and one segment, with no image after it. Saving from it fails, and the
    // message names the picture.
    const QString picture = folder.write(QStringLiteral("segments.jpg"), QByteArray("\xFF\xD8", 2) + cameraExifSegment());
    files(folder.file(QStringLiteral("segments.app")), {}).save(picture);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked()[0].text.contains(picture)) << prompts.asked()[0].text.toStdString();
    // The failed save leaves no .app file behind.
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("segments.jpg")});
}

TEST_F(PictureDataFilesTest, LoadKeepsTheOriginalAndReplacesThePictureData)
{
    const QByteArray before = test::jpegWithSegments({test::segment(0xFE, "old comment")});
    const QString picture = folder.write(QStringLiteral("IMG_0002.JPG"), before);
    const QString source = folder.write(QStringLiteral("camera.app"), cameraExifSegment());

    EXPECT_TRUE(files({}, source).load(picture));

    ASSERT_EQ(openRequests.size(), 1);
    EXPECT_EQ(openRequests[0].proposedPath, folder.file(QStringLiteral("IMG_0002.app")));
    EXPECT_EQ(openRequests[0].filter, informationFilter);
    // Before the picture is rewritten, its old bytes are kept at originalBackupPath.
    EXPECT_EQ(bytesOfFile(originalBackupPath(picture)), before);
    // The old comment segment is replaced, not merged: only the loaded segment remains.
    EXPECT_EQ(bytesOfFile(picture), test::jpegWithSegments({cameraExifSegment()}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PictureDataFilesTest, WithoutKeepingOriginalsLoadMakesNone)
{
    settings.setBool(QStringLiteral("CopyOriginal"), false, true);
    const QString picture = folder.write(QStringLiteral("a.jpg"), test::plainJpeg());
    const QString source = folder.write(QStringLiteral("camera.app"), cameraExifSegment());

    EXPECT_TRUE(files({}, source).load(picture));

    EXPECT_EQ(bytesOfFile(picture), test::jpegWithSegments({cameraExifSegment()}));
    // Only the picture and the source remain; no backup was written.
    EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("camera.app")}));
}

TEST_F(PictureDataFilesTest, AFileThatIsNoPictureInformationIsRefusedBeforeAnythingIsWritten)
{
    const QByteArray before = test::jpegWithSegments({test::segment(0xFE, "old comment")});
    const QString picture = folder.write(QStringLiteral("a.jpg"), before);
    // A picture chosen by mistake, and picture information cut short.
    const QString otherPicture = folder.write(QStringLiteral("b.jpg"), test::jpegWithSegments({cameraExifSegment()}));
    // Three bytes short of a whole segment.
    const QString truncated = folder.write(QStringLiteral("cut.app"), cameraExifSegment().chopped(3));

    // Each bad source is refused before the picture or any backup is written.
    for (const QString& source : {otherPicture, truncated}) {
        EXPECT_FALSE(files({}, source).load(picture));
        EXPECT_EQ(bytesOfFile(picture), before);
        EXPECT_FALSE(QFile::exists(originalBackupPath(picture)));
    }
    ASSERT_EQ(prompts.asked().size(), 2);
    EXPECT_TRUE(prompts.asked()[0].text.contains(otherPicture)) << prompts.asked()[0].text.toStdString();
    EXPECT_TRUE(prompts.asked()[0].text.contains(QStringLiteral("not a picture information file")));
    // The cut-short file is reported as data running past the end, in a message with only an OK
    // button.
    EXPECT_TRUE(prompts.asked()[1].text.contains(QStringLiteral("past the end"))) << prompts.asked()[1].text.toStdString();
    EXPECT_EQ(prompts.asked()[1].buttons, PromptButtons::Ok);
}

} // namespace
} // namespace glimmora
