#pragma once

#include "MediaBackend.h"
#include "SoundOutput.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

#include <functional>
#include <memory>

namespace glimmora {

// The sound output of the program: Qt Multimedia's player on the default audio device. Without
// a working media back end the player is never made: the first sound says so through
// tellUnavailable, and every sound fails. Without an audio device the sounds fail quietly.
class MediaSoundOutput : public SoundOutput {
public:
    explicit MediaSoundOutput(std::function<void(const QString& message)> tellUnavailable = {},
                              std::function<bool()> backendPresent = mediaBackendPresent);
    // The media back end takes its decoder down while the player is whole: taken down with the
    // player's children, it may call into parts already gone.
    ~MediaSoundOutput() override;

    bool playFile(const QString& path) override;
    bool playMemory(const QByteArray& sound) override;
    void stop() override;
    bool isPlaying() const override;

private:
    // The media back end starts with the first sound, not with the window; null without one.
    QMediaPlayer* player();
    // Stops the player and lets go of the sound it held, so that its buffer may be freed.
    void release();
    // Starts the source just set; false when the player refused it at once.
    bool start();

    std::function<void(const QString&)> tellUnavailable_;
    std::function<bool()> backendPresent_;
    bool backendMissing_ = false;
    // The player goes first: it may still read the sound in memory.
    std::unique_ptr<QBuffer> memorySound_;
    std::unique_ptr<QAudioOutput> audio_;
    std::unique_ptr<QMediaPlayer> player_;
};

} // namespace glimmora
