/*
 * Checks the paths of the files that travel with a picture: the backup path, which adds
 * ".original" to the whole path, the ".thm" preview, which replaces only the last extension of the
 * file name, and the sound file found beside the picture. The name cases are pure string checks.
 * The sound cases write real files into a temporary folder, because a sound path is only given
 * when such a file exists. Each case carries a readable name that labels the generated test.
 */
#include "support/QtPrinters.h"
#include "catalogue/CompanionFiles.h"
#include "core/FileReplacement.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace glimmora {
namespace {

using test::TempFolder;

struct NameCase {
    const char* name;
    QString picture;
    QString backup;
    QString preview;

    // Prints only the label, so a failing case is named instead of shown as raw bytes.
    friend void PrintTo(const NameCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class CompanionNames : public testing::TestWithParam<NameCase> {};

TEST_P(CompanionNames, FollowThePictureName)
{
    EXPECT_EQ(originalBackupPath(GetParam().picture), GetParam().backup);
    EXPECT_EQ(previewCompanionPath(GetParam().picture), GetParam().preview);
}

// In a.b.crw only the last extension is replaced. In the last case the dot belongs to the folder,
// so the name has no extension and ".thm" is appended whole: "/p.d/video" gives "/p.d/video.thm".
INSTANTIATE_TEST_SUITE_P(
    Pictures, CompanionNames,
    testing::Values(NameCase{"Picture", QStringLiteral("/p/IMG_1.JPG"), QStringLiteral("/p/IMG_1.JPG.original"), QStringLiteral("/p/IMG_1.thm")},
                    NameCase{"LastDotCounts", QStringLiteral("/p/a.b.crw"), QStringLiteral("/p/a.b.crw.original"), QStringLiteral("/p/a.b.thm")},
                    NameCase{"DotOnlyInFolder", QStringLiteral("/p.d/video"), QStringLiteral("/p.d/video.original"), QStringLiteral("/p.d/video.thm")}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

struct AudioCase {
    const char* name;
    QString picture;
    QStringList existing;
    QString expected;

    friend void PrintTo(const AudioCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class AudioCompanion : public testing::TestWithParam<AudioCase> {};

TEST_P(AudioCompanion, IsTheExistingSoundFile)
{
    const TempFolder folder;
    for (const QString& name : GetParam().existing)
        folder.write(name);
    // An empty expectation means that no sound file fits, so it stays an empty string rather than
    // being joined to the folder path.
    const QString expected = GetParam().expected.isEmpty() ? QString() : folder.file(GetParam().expected);
    EXPECT_EQ(audioCompanionPath(folder.file(GetParam().picture)), expected);
}

// When both candidates exist, the file with the picture's own base name wins over the SND_ name.
// For "img_0001.jpg" a SND_0001.wav with the same number is not taken.
INSTANTIATE_TEST_SUITE_P(
    Rules, AudioCompanion,
    testing::Values(AudioCase{"SameName", QStringLiteral("IMG_1.JPG"), {QStringLiteral("IMG_1.wav")}, QStringLiteral("IMG_1.wav")},
                    AudioCase{"SoundPrefix", QStringLiteral("MVI_0001.AVI"), {QStringLiteral("SND_0001.wav")}, QStringLiteral("SND_0001.wav")},
                    AudioCase{"SameNameFirst", QStringLiteral("MVI_0001.AVI"), {QStringLiteral("MVI_0001.wav"), QStringLiteral("SND_0001.wav")}, QStringLiteral("MVI_0001.wav")},
                    AudioCase{"NoSoundPrefixForImgNames", QStringLiteral("img_0001.jpg"), {QStringLiteral("SND_0001.wav")}, QString()},
                    AudioCase{"None", QStringLiteral("MVI_0002.AVI"), {QStringLiteral("SND_0001.wav")}, QString()}),
    [](const testing::TestParamInfo<AudioCase>& info) { return info.param.name; });

} // namespace
} // namespace glimmora
