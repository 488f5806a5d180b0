/*
 * Checks which companion files belong to a picture: a backup with ".original" appended, a sound
 * with the picture's stem, and for a video a preview and a sound named with snd_ and the video's
 * number. Names match whatever their letter case, but an exact spelling wins over the others.
 * CompanionFinder is expected to read each folder once and answer later questions from that
 * listing.
 */
#include "batch/PictureCompanions.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TempFolder;

TEST(PictureCompanionsTest, AreFoundWhateverTheirLetterCase)
{
    TempFolder folder;
    const QString picture = folder.write(QStringLiteral("IMG_1.JPG"));
    const QString backup = folder.write(QStringLiteral("IMG_1.jpg.ORIGINAL"));
    const QString audio = folder.write(QStringLiteral("IMG_1.WAV"));
    // Shares the start of the name but not the stem, so it must not match.
    folder.write(QStringLiteral("IMG_10.WAV"));

    const PictureCompanions companions = PictureCompanions::of(picture);
    // The backup comes before the sound in the list.
    EXPECT_EQ(companions.existing(), (QStringList{backup, audio}));
}

TEST(PictureCompanionsTest, TheExactSpellingWinsOverOthers)
{
    TempFolder folder;
    const QString picture = folder.write(QStringLiteral("IMG_2.JPG"));
    folder.write(QStringLiteral("IMG_2.WAV"));
    const QString exact = folder.write(QStringLiteral("IMG_2.wav"));
    // Of three spellings on disk, the one with the picture's stem as written and a lower-case .wav
    // is chosen.
    folder.write(QStringLiteral("iMG_2.Wav"));

    EXPECT_EQ(PictureCompanions::of(picture).audio, exact);
}

TEST(PictureCompanionsTest, AVideoHasItsPreviewAndSoundButAPreviewIsNotItsOwnCompanion)
{
    TempFolder folder;
    const QString preview = folder.write(QStringLiteral("MVI_0001.THM"));
    const QString video = folder.write(QStringLiteral("MVI_0001.AVI"));
    const QString sound = folder.write(QStringLiteral("snd_0001.WAV"));

    const PictureCompanions ofVideo = PictureCompanions::of(video);
    // For a video, the sound comes before the preview.
    EXPECT_EQ(ofVideo.existing(), (QStringList{sound, preview}));
    // A .THM file gets no preview of its own.
    EXPECT_TRUE(PictureCompanions::of(preview).preview.isEmpty());
}

TEST(PictureCompanionsTest, TheFinderReadsEachFolderOnceAndFindsWhatWasThere)
{
    TempFolder folder;
    const QString first = folder.write(QStringLiteral("one/IMG_1.JPG"));
    const QString firstSound = folder.write(QStringLiteral("one/img_1.wav"));
    const QString second = folder.write(QStringLiteral("one/IMG_2.JPG"));
    const QString other = folder.write(QStringLiteral("two/IMG_1.JPG"));
    CompanionFinder finder;

    EXPECT_EQ(finder.of(first).existing(), QStringList{firstSound});
    // Written after the folder was read: the finder keeps to what it listed.
    folder.write(QStringLiteral("one/IMG_2.wav"));
    // The sound written after the first call is not seen, and a picture of the same name in folder
    // "two" does not borrow folder "one"'s sound.
    EXPECT_TRUE(finder.of(second).existing().isEmpty());
    EXPECT_TRUE(finder.of(other).existing().isEmpty());
}

} // namespace
} // namespace glimmora
