/*
 * Tests the JPEG picture format as the registry gives it for .jpg and camera preview .thm files:
 * header facts, summary, information text, comment writing, colour profile reassembly and refusal
 * of files that are not JPEG. Each test asks the registry for a format by path and then calls its
 * read or write methods on a file in a temporary folder. Some tests copy sample camera pictures
 * from GLIMMORA_SAMPLES_DIR and are skipped when the samples are absent.
 */
#include "catalogue/SizeText.h"
#include "imaging/formats/BuiltInFormats.h"
#include "jpeg/PictureDate.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TempFolder;

class JpegFormatTest : public ::testing::Test {
protected:
    JpegFormatTest() { registerBuiltInFormats(registry, settings, false); }

    // A copy of a sample camera picture under the given name, or empty when the samples are
    // not there.
    QString sampleCopy(const char* sample, const QString& name)
    {
        const QString source = QStringLiteral(GLIMMORA_SAMPLES_DIR "/") + QLatin1String(sample);
        const QString copy = folder.file(name);
        // An empty path tells the caller to skip; the failed copy leaves nothing to clean up.
        if (!QFile::copy(source, copy))
            return {};
        // The copy may take the source's permissions, so it is made writable for the tests that
        // write comments.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry registry;
    TempFolder folder;
};

// The camera preview variant reads like JPEG; only writing pixels is not offered.
TEST_F(JpegFormatTest, JpegAndPreviewFilesTellTheirFacts)
{
    // The same picture under a .JPG and a .thm name must give the same facts.
    for (const QString& name : {QStringLiteral("IXUS.JPG"), QStringLiteral("IXUS.thm")}) {
        const QString path = sampleCopy("Canon_IXUS.jpg", name);
        if (path.isEmpty())
            GTEST_SKIP() << "no sample pictures";
        const std::unique_ptr<PictureFormat> format = registry.createFor(path);
        ASSERT_NE(format, nullptr);
        ASSERT_TRUE(format->readHeader(path));
        EXPECT_EQ(format->geometry().width, 640);
        EXPECT_EQ(format->geometry().height, 480);
        EXPECT_EQ(format->geometry().blockWidth, 16);
        EXPECT_EQ(format->readOrientation(path), 1);
        const std::optional<PictureSummary> summary = format->readSummary(path);
        ASSERT_TRUE(summary);
        EXPECT_EQ(QString::fromUtf16(summary->model), QStringLiteral("Canon DIGITAL IXUS"));
        // 128037 bytes and "today" are passed in, so the text does not depend on the file's real
        // size or date.
        const QString information = format->informationText(path, 128037, QStringLiteral("today"));
        EXPECT_TRUE(information.startsWith(QStringLiteral("Picture name:\t") + name)) << information.toStdString();
        EXPECT_TRUE(information.contains(QStringLiteral("Picture size:\t640x480 pixel"))) << information.toStdString();
        EXPECT_FALSE(format->colourProfile(path));
    }
}

// One file shows one kilobyte figure: the information text counts as the lists do.
TEST_F(JpegFormatTest, TheInformationTextCountsKilobytesAsTheListsDo)
{
    const QString path = folder.write(QStringLiteral("sized.jpg"), test::plainJpeg());
    const std::unique_ptr<PictureFormat> format = registry.createFor(path);
    ASSERT_TRUE(format);
    // 128037 / 1024 is about 125.04, and the text is 126 KB, so part of a kilobyte counts as a
    // whole one.
    EXPECT_EQ(fileSizeText(128037, QLocale::c()), QStringLiteral("126 KB"));
    const QString information = format->informationText(path, 128037, QStringLiteral("today"));
    // Uses the default locale here, as the information text does, so the check holds in any
    // locale.
    EXPECT_TRUE(information.contains(QStringLiteral("File size:\t") + fileSizeText(128037) + QStringLiteral(" (128037 Bytes)")))
        << information.toStdString();
}

TEST_F(JpegFormatTest, CommentsAreWrittenIntoTheFileKeepingThePictureDate)
{
    const QString path = sampleCopy("Canon_PowerShot_A40.jpg", QStringLiteral("a40.jpg"));
    if (path.isEmpty())
        GTEST_SKIP() << "no sample pictures";
    const std::unique_ptr<PictureFormat> format = registry.createFor(path);
    const qint64 sizeBefore = QFileInfo(path).size();

    // Quotes, a dash and an umlaut must survive the write and read back unchanged.
    ASSERT_TRUE(format->writeComment(path, QStringLiteral("Beach, \"sunset\" — ü")));
    EXPECT_EQ(format->readInformation(path), QStringLiteral("Beach, \"sunset\" — ü"));
    ASSERT_TRUE(format->readHeader(path));
    EXPECT_EQ(format->geometry().width, 1024);
    // The file's time is the date the camera took the picture.
    const QDateTime taken = readPictureDate(QStringLiteral(GLIMMORA_SAMPLES_DIR "/Canon_PowerShot_A40.jpg"));
    // The sample's camera date, read from the untouched source file.
    EXPECT_EQ(taken, QDateTime(QDate(2004, 12, 25), QTime(11, 42, 58)));
    // Writing the comment must set the file's modification time to that date.
    EXPECT_EQ(QFileInfo(path).lastModified(), taken);

    ASSERT_TRUE(format->writeComment(path, QString()));
    EXPECT_EQ(format->readInformation(path), QString());
    // Removing the comment restores the original size, and no temporary or backup file is left
    // beside it.
    EXPECT_EQ(QFileInfo(path).size(), sizeBefore);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a40.jpg")});
}

TEST_F(JpegFormatTest, ColourProfilesAreReassembled)
{
    const QByteArray profile = QByteArray(300, 'p') + QByteArray(200, 'q');
    const auto chunk = [&](int sequence, const QByteArray& part) {
        // The 12-byte literal keeps the NUL after ICC_PROFILE; the count byte 2 says there are two
        // chunks.
        return test::segment(0xE2, QByteArray("ICC_PROFILE\0", 12) + char(sequence) + char(2) + part);
    };
    const QString path = folder.write(QStringLiteral("profiled.jpg"),
                                      test::jpegWithSegments({chunk(2, profile.mid(300)), chunk(1, profile.left(300))}));
    EXPECT_EQ(registry.createFor(path)->colourProfile(path), profile);
}

TEST_F(JpegFormatTest, FilesThatAreNoJpegAreLeftAlone)
{
    // Eight bytes of PNG signature and 100 filler bytes: 108 in all.
    const QString path = folder.write(QStringLiteral("fake.jpg"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x'));
    const std::unique_ptr<PictureFormat> format = registry.createFor(path);
    EXPECT_FALSE(format->readHeader(path));
    EXPECT_FALSE(format->readSummary(path));
    EXPECT_FALSE(format->writeComment(path, QStringLiteral("no")));
    // Writing an orientation gives -1 on a file that is not JPEG.
    EXPECT_EQ(format->writeOrientation(path, 6), -1);
    // The size is still 108, so neither failed write touched the file.
    EXPECT_EQ(QFileInfo(path).size(), 108);
}

} // namespace
} // namespace glimmora
