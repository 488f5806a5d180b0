#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace glimmora {

class FormatRegistry;
class SoundOutput;

// Plays the sound that belongs to the picture shown, one at a time: the picture's companion
// sound file, or else the sound recorded into the picture file. A picture shown again does not
// play its sound again. Sound files of their own (".mp3") are played whenever they are asked for.
// It lives with the window rather than the picture pipeline: playing needs the event loop and the
// audio device, which the headless libraries never touch.
class PictureSound {
public:
    // The sound recorded into a picture file, when it has one.
    using EmbeddedAudio = std::function<std::optional<QByteArray>(const QString& picture)>;

    PictureSound(SoundOutput& output, EmbeddedAudio embeddedAudio);

    // Whether pictures play their sounds at all (the setting PicturesWithAudio).
    void setPicturesWithAudio(bool on) { picturesWithAudio_ = on; }
    // How a sound stops the video player, which plays to the same speakers.
    void setVideoStopper(std::function<void()> stopVideo) { stopVideo_ = std::move(stopVideo); }

    // The empty path stops every sound and the video player.
    void playAudio(const QString& path);
    // Whether a sound still plays; the picture show waits for it.
    bool isSoundPlaying() const;

private:
    void playPictureSound(const QString& picture);
    // A sound that starts stops the video player; returns whether it started.
    bool stopVideoIfStarted(bool started);
    void stopVideo();

    SoundOutput& output_;
    EmbeddedAudio embeddedAudio_;
    std::function<void()> stopVideo_;
    bool picturesWithAudio_ = true;
    QString lastPicture_;
};

// The embedded sound as the picture's format reads it.
PictureSound::EmbeddedAudio embeddedAudioOf(const FormatRegistry& formats);

} // namespace glimmora
