/*
 * Tests PictureSound, which picks and plays a sound for each shown picture, and MediaSoundOutput,
 * the real player. RecordingOutput appends every call to a shared log and refuses the names in its
 * unplayable list. The fixture writes companion .wav files, fills the embedded-sound map that the
 * lookup passed to PictureSound reads, and marks d.wav unplayable. Each case then compares the
 * whole log, video stops included. The MediaSoundOutput tests check that play calls come back at
 * once and that a missing back end is reported once.
 */
#include "app/sound/MediaSoundOutput.h"
#include "app/sound/PictureSound.h"
#include "app/sound/SoundOutput.h"

#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// Records what it is asked to play, by file name; the files named unplayable fail to start.
class RecordingOutput : public SoundOutput {
public:
    // Holds a reference to the log, which must outlive the output; the fixture declares calls
    // before output, so the list is built first.
    explicit RecordingOutput(QStringList& calls) : calls_(calls) {}

    bool playFile(const QString& path) override
    {
        const QString name = QFileInfo(path).fileName();
        // A refused name is logged as such, and the playing state is left as it was.
        if (unplayable.contains(name)) {
            calls_.append(QStringLiteral("cannot play ") + name);
            return false;
        }
        calls_.append(QStringLiteral("play ") + name);
        playing_ = true;
        return true;
    }
    bool playMemory(const QByteArray& sound) override
    {
        // The bytes are logged as Latin-1 text, so the one-letter sounds B, C and D appear in the
        // log.
        calls_.append(QStringLiteral("play memory ") + QString::fromLatin1(sound));
        playing_ = true;
        return true;
    }
    void stop() override
    {
        calls_.append(QStringLiteral("stop"));
        playing_ = false;
    }
    bool isPlaying() const override { return playing_; }

    QStringList unplayable;

private:
    QStringList& calls_;
    bool playing_ = false;
};

class PictureSoundTest : public ::testing::Test {
protected:
    PictureSoundTest() : output(calls)
    {
        // a.jpg and c.jpg have companion sounds, b.jpg and c.jpg sound in the file; d.jpg has
        // both, but its companion cannot be played; e.jpg has none.
        for (const char* companion : {"a.wav", "c.wav", "d.wav"})
            folder.write(QString::fromLatin1(companion), "RIFF");
        // The companions hold only four bytes; the recording output never reads them, so only
        // their names count.
        embedded = {{QStringLiteral("b.jpg"), "B"}, {QStringLiteral("c.jpg"), "C"}, {QStringLiteral("d.jpg"), "D"}};
        output.unplayable = {QStringLiteral("d.wav")};
    }

    // The sound player over the recording output; the video player's stops are recorded too.
    PictureSound makeSound(bool picturesWithAudio = true)
    {
        // The lookup matches by file name alone and returns nullopt for pictures with no entry.
        PictureSound sound(output, [this](const QString& picture) -> std::optional<QByteArray> {
            const auto found = embedded.constFind(QFileInfo(picture).fileName());
            return found == embedded.constEnd() ? std::nullopt : std::optional(*found);
        });
        // Video stops go into the same log, so their order against the sound calls is checked.
        sound.setVideoStopper([this] { calls.append(QStringLiteral("stop video")); });
        sound.setPicturesWithAudio(picturesWithAudio);
        return sound;
    }

    test::TempFolder folder;
    QStringList calls;
    QHash<QString, QByteArray> embedded;
    RecordingOutput output;
};

TEST_F(PictureSoundTest, ChoosesTheCompanionFileThenTheEmbeddedSoundAndPlaysAPictureOnce)
{
    // A trace for "shown again": the first a.jpg stops video and sound, plays a.wav, then stops
    // video, while the second a.jpg only stops video because it is already playing. A sound file
    // plays without the leading video stop, whatever the case of its extension, and it still plays
    // with sound off.
    const struct {
        const char* what;
        bool picturesWithAudio;
        QStringList shown; // file names in the folder; "" is the empty path
        QStringList calls;
    } cases[] = {
        {"companion file", true, {"a.jpg"}, {"stop video", "stop", "play a.wav", "stop video"}},
        {"embedded sound", true, {"b.jpg"}, {"stop video", "stop", "play memory B", "stop video"}},
        {"companion before embedded", true, {"c.jpg"}, {"stop video", "stop", "play c.wav", "stop video"}},
        {"unplayable companion", true, {"d.jpg"},
         {"stop video", "stop", "cannot play d.wav", "play memory D", "stop video"}},
        {"no sound", true, {"e.jpg"}, {"stop video", "stop"}},
        {"shown again", true, {"a.jpg", "a.jpg"}, {"stop video", "stop", "play a.wav", "stop video", "stop video"}},
        {"stopped, then shown again", true, {"a.jpg", "", "a.jpg"},
         {"stop video", "stop", "play a.wav", "stop video", "stop video", "stop", "stop video", "stop", "play a.wav",
          "stop video"}},
        {"sound file", true, {"song.MP3"}, {"stop", "play song.MP3", "stop video"}},
        {"sound file between", true, {"a.jpg", "song.mp3", "a.jpg"},
         {"stop video", "stop", "play a.wav", "stop video", "stop", "play song.mp3", "stop video", "stop video", "stop",
          "play a.wav", "stop video"}},
        {"sound off", false, {"a.jpg", "b.jpg"}, {"stop video", "stop video"}},
        {"sound off, sound file", false, {"song.mp3"}, {"stop", "play song.mp3", "stop video"}},
    };
    // Each case gets a fresh player over a cleared log.
    for (const auto& c : cases) {
        PictureSound sound = makeSound(c.picturesWithAudio);
        calls.clear();
        for (const QString& name : c.shown)
            sound.playAudio(name.isEmpty() ? QString() : folder.file(name));
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

TEST_F(PictureSoundTest, TellsWhetherASoundStillPlays)
{
    PictureSound sound = makeSound();
    // a.jpg plays (true), the empty path stops it (false), and e.jpg has no sound, so nothing
    // plays (false).
    EXPECT_FALSE(sound.isSoundPlaying());
    sound.playAudio(folder.file(QStringLiteral("a.jpg")));
    EXPECT_TRUE(sound.isSoundPlaying());
    sound.playAudio({});
    EXPECT_FALSE(sound.isSoundPlaying());
    sound.playAudio(folder.file(QStringLiteral("e.jpg")));
    EXPECT_FALSE(sound.isSoundPlaying());
}

// A short silent WAV file: 16-bit mono at 8000 samples per second.
QByteArray silentWave()
{
    // 1600 zero bytes are 800 16-bit samples, a tenth of a second at 8000 samples per second.
    const QByteArray samples(1600, '\0');
    QByteArray wave;
    // Values are appended in little-endian order, as WAV requires, whatever the host's order.
    const auto add32 = [&wave](quint32 value) {
        quint32 little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&little), 4);
    };
    const auto add16 = [&wave](quint16 value) {
        quint16 little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&little), 2);
    };
    wave.append("RIFF");
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus 1600 of data,
    // 1636.
    add32(quint32(36 + samples.size()));
    wave.append("WAVEfmt ");
    // A 16-byte fmt chunk: PCM format 1, one channel, 8000 samples/s, 16000 bytes/s (8000 × 2),
    // block align 2, 16 bits.
    add32(16);
    add16(1);
    add16(1);
    add32(8000);
    add32(16000);
    add16(2);
    add16(16);
    wave.append("data");
    add32(quint32(samples.size()));
    wave.append(samples);
    return wave;
}

// The real output may have no audio device here: whatever it plays, it must come back at once,
// and a stopped sound no longer plays.
TEST(MediaSoundOutput, PlaysOrFailsQuietlyAndStops)
{
    test::TempFolder folder;
    const QString wave = folder.write(QStringLiteral("silence.wav"), silentWave());
    MediaSoundOutput output;
    EXPECT_FALSE(output.isPlaying());
    // A missing file and an empty buffer fail at once.
    EXPECT_FALSE(output.playFile(folder.file(QStringLiteral("missing.wav"))));
    EXPECT_FALSE(output.playMemory({}));

    // Results are not checked, since these may fail without an audio device; events are processed
    // between calls so that queued player work runs.
    output.playFile(wave);
    QCoreApplication::processEvents();
    output.playMemory(silentWave());
    QCoreApplication::processEvents();
    output.stop();
    QCoreApplication::processEvents();
    EXPECT_FALSE(output.isPlaying());
}

TEST(MediaSoundOutput, WithoutMediaBackEndSaysSoOnceAndPlaysNothing)
{
    test::TempFolder folder;
    const QString wave = folder.write(QStringLiteral("silence.wav"), silentWave());
    QStringList told;
    int checks = 0;
    // The first function receives messages; the second is the back-end check, counted here and
    // always answering no.
    MediaSoundOutput output([&told](const QString& message) { told.append(message); },
                            [&checks] {
                                ++checks;
                                return false;
                            });
    EXPECT_FALSE(output.playFile(wave));
    EXPECT_FALSE(output.playMemory(silentWave()));
    output.stop();
    EXPECT_FALSE(output.isPlaying());
    // Two plays and a stop lead to a single check and a single message.
    EXPECT_EQ(checks, 1);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.constFirst().contains(QStringLiteral("unavailable")));
}

// The test set-up installs GStreamer's base plug-ins, so the real check must find them.
TEST(MediaSoundOutput, FindsTheMediaBackEndOfThisMachine) { EXPECT_TRUE(mediaBackendPresent()); }

} // namespace
} // namespace glimmora
