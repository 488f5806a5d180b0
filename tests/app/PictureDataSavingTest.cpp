/*
 * Checks that thumbnails, colour profiles and sounds are pulled out of JPEG files and then saved
 * to a chosen path or mailed. Before each test the fixture registers the built-in formats.
 * `saving()` builds the object under test with a save callback that records every request and
 * returns a fixed answer, so an empty answer acts as a cancelled dialog. Failures and missing data
 * reach the user only through the scripted prompts, which the tests read back.
 */
#include "app/files/PictureDataSaving.h"

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "platform/MailSender.h"
#include "support/RecordingProgram.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A JPEG that carries the sound in one FlashPix stream segment.
QByteArray jpegWithSound(const QByteArray& wave)
{
    // The 13 bytes before the wave data are the segment header that the sound reader expects in
    // front of the stream.
    return test::jpegWithSegments({test::segment(0xE2, QByteArray("FPXR\0\0\2\0\1\0\0\0\0", 13) + wave)});
}

QByteArray waveStream(const QByteArray& body)
{
    QByteArray length(4, '\0');
    // The RIFF size covers "WAVE" and the body, so it is the body size plus 4. For example, a
    // 40-byte body gives 44.
    qToLittleEndian(quint32(body.size() + 4), length.data());
    return "RIFF" + length + "WAVE" + body;
}

class PictureDataSavingTest : public ::testing::Test {
protected:
    void SetUp() override { registerBuiltInFormats(formats, settings, false); }

    // The user picks `answer` in every save dialog; the requests are kept.
    PictureDataSaving saving(const QString& answer)
    {
        return PictureDataSaving(formats, prompts, [this, answer](const SaveFileRequest& request) {
            requests.append(request);
            return answer;
        });
    }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    test::ScriptedPrompts prompts;
    test::TempFolder folder;
    QList<SaveFileRequest> requests;
};

TEST_F(PictureDataSavingTest, TheThumbnailIsSavedWhereTheUserChoseAsAFileOfItsOwn)
{
    QImage small(32, 24, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QByteArray encoded = test::encodeJpeg(small);
    // Cameras store the thumbnail from its tables on, without a JFIF segment.
    const QByteArray bare = encoded.left(2) + encoded.mid(encoded.indexOf("\xFF\xDB"));
    const QString picture = folder.write(QStringLiteral("IMG_0001.JPG"),
                                         test::withSegmentAfterStart(test::plainJpeg(64, 48),
                                                                     test::exifSegment(test::tiffWithThumbnail(bare).build())));
    const QString target = folder.file(QStringLiteral("chosen.jpg"));

    PictureDataSaving chosen = saving(target);
    ASSERT_TRUE(chosen.hasThumbnail(picture));
    chosen.saveThumbnail(picture);

    ASSERT_EQ(requests.size(), 1);
    // The proposed name is the picture's base name plus "_t", in the picture's folder, with the
    // "jpg" suffix and the JPEG filter first.
    EXPECT_EQ(requests[0].proposedPath, folder.file(QStringLiteral("IMG_0001_t.jpg")));
    EXPECT_EQ(requests[0].defaultSuffix, QStringLiteral("jpg"));
    EXPECT_TRUE(dialogFilters(requests[0].filter).constFirst().endsWith(QStringLiteral("(*.jpg *.jpeg *.jpe)")));
    const QByteArray saved = readAll(target);
    // The saved file begins with the start marker followed by an APP0 segment, which the stored
    // bare copy lacked. It must still decode at 32 × 24.
    EXPECT_TRUE(saved.startsWith("\xFF\xD8\xFF\xE0"));
    EXPECT_EQ(QImage::fromData(saved, "JPEG").size(), QSize(32, 24));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PictureDataSavingTest, CancellingWritesNothingAndAFailedWriteIsTold)
{
    const QByteArray profile = QByteArrayLiteral("profile bytes of a camera");
    const QString picture = folder.write(
        QStringLiteral("profiled.jpg"),
        test::jpegWithSegments({test::segment(0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + profile)}));

    // An empty answer is a cancel: a request is made, but no file is written and nothing is asked.
    saving({}).saveColourProfile(picture);
    EXPECT_EQ(requests.constLast().proposedPath, picture + QStringLiteral(".icm"));
    EXPECT_EQ(dialogFilters(requests.constLast().filter), QStringList{QStringLiteral("Color profile (*.icm *.icc)")});
    EXPECT_TRUE(prompts.asked().isEmpty());

    // The folder does not exist, so creating the file fails and exactly one prompt says so.
    const QString unwritable = folder.file(QStringLiteral("missing folder/profile.icm"));
    saving(unwritable).saveColourProfile(picture);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("The file \"%1\" could not be created.").arg(unwritable));

    const QString target = folder.file(QStringLiteral("profile.icm"));
    saving(target).saveColourProfile(picture);
    // The file holds only the profile bytes, without the segment's "ICC_PROFILE" header.
    EXPECT_EQ(readAll(target), profile);
}

TEST_F(PictureDataSavingTest, APictureWithoutProfileOrSoundOffersNothingToSave)
{
    const QString picture = folder.write(QStringLiteral("plain.jpg"), test::plainJpeg());
    PictureDataSaving plain = saving(folder.file(QStringLiteral("out")));
    EXPECT_FALSE(plain.hasThumbnail(picture));
    EXPECT_FALSE(plain.hasAudio(picture));

    // Only the missing colour profile is reported. Sound and thumbnail are skipped without a
    // dialog or prompt, since `requests` stays empty.
    plain.saveColourProfile(picture);
    plain.saveAudio(picture);
    plain.saveThumbnail(picture);
    EXPECT_TRUE(requests.isEmpty());
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("The picture \"%1\"\ndoes not contain a color profile.").arg(picture));
}

TEST_F(PictureDataSavingTest, TheSoundGoesByMailAsAWaveFileInAFolderOfItsOwn)
{
    const QByteArray wave = waveStream("fmt " + QByteArray(36, 's'));
    const QString picture = folder.write(QStringLiteral("IMG_0002.JPG"), jpegWithSound(wave));
    const test::RecordingProgram program(folder, 1);
    QStringList opened;
    // The save callback is never meant to run here. The MailSender gets the recording program's
    // path and collects every folder it shows in `opened`.
    PictureDataSaving mailing(formats, prompts, [](const SaveFileRequest&) { return QString(); },
                              std::make_unique<MailSender>(program.path(), [&opened](const QString& shown) { opened.append(shown); }));
    ASSERT_TRUE(mailing.hasAudio(picture));

    mailing.mailAudio(picture);
    // Mailing ends asynchronously, so the test polls until the failure prompt appears.
    ASSERT_TRUE(test::waitUntil([this] { return !prompts.asked().isEmpty(); }));

    const QStringList attached = program.arguments();
    ASSERT_EQ(attached.size(), 2);
    EXPECT_EQ(attached[0], QStringLiteral("--attach"));
    const QFileInfo sound(attached[1]);
    EXPECT_EQ(sound.fileName(), QStringLiteral("IMG_0002.wav"));
    // The wave file is written under the picture's base name in a separate folder. That folder is
    // also the one shown to the user.
    EXPECT_NE(sound.path(), QFileInfo(picture).path());
    EXPECT_EQ(readAll(sound.filePath()), wave);
    EXPECT_EQ(opened, QStringList{sound.path()});
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("Send Mail failed to send message.\n\nThe prepared files are in the folder \"%1\".").arg(sound.path()));
    // The prepared folder lies outside the temporary folder, so the test removes it itself.
    QDir(sound.path()).removeRecursively();
}

} // namespace
} // namespace glimmora
