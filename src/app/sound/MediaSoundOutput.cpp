/*
 * Plays picture sounds through a Qt Multimedia player made on first use. player() builds the audio
 * output and the player once the back-end check passes, and it remembers a failed check so the
 * message is given once. Each play call first releases the previous sound, then sets the new
 * source and starts it. A sound from memory is read from a QBuffer the object owns until the next
 * release.
 */
#include "MediaSoundOutput.h"

#include <QFileInfo>
#include <QUrl>

namespace glimmora {

MediaSoundOutput::MediaSoundOutput(std::function<void(const QString& message)> tellUnavailable,
                                   std::function<bool()> backendPresent)
    : tellUnavailable_(std::move(tellUnavailable)), backendPresent_(std::move(backendPresent))
{
}

MediaSoundOutput::~MediaSoundOutput() { release(); }

QMediaPlayer* MediaSoundOutput::player()
{
    if (!player_ && !backendMissing_) {
        if (!backendPresent_()) {
            backendMissing_ = true;
            if (tellUnavailable_)
                tellUnavailable_(QStringLiteral("Sound is unavailable: the media player needs GStreamer's base "
                                                "plug-ins (Debian package gstreamer1.0-plugins-base)."));
            return nullptr;
        }
        audio_ = std::make_unique<QAudioOutput>();
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(audio_.get());
    }
    return player_.get();
}

bool MediaSoundOutput::playFile(const QString& path)
{
    release();
    if (!QFileInfo(path).isReadable())
        return false;
    QMediaPlayer* media = player();
    if (!media || !media->isAvailable())
        return false;
    media->setSource(QUrl::fromLocalFile(path));
    return start();
}

bool MediaSoundOutput::playMemory(const QByteArray& sound)
{
    release();
    if (sound.isEmpty())
        return false;
    QMediaPlayer* media = player();
    if (!media || !media->isAvailable())
        return false;
    memorySound_ = std::make_unique<QBuffer>();
    memorySound_->setData(sound);
    // The buffer is opened for reading before the player is handed it as its source device.
    memorySound_->open(QIODevice::ReadOnly);
    // The name tells the back end what kind of data the stream holds.
    media->setSourceDevice(memorySound_.get(), QUrl(QStringLiteral("sound.wav")));
    return start();
}

bool MediaSoundOutput::start()
{
    // An error already set by setSource means the player refused the sound, so play is not tried.
    if (player_->error() != QMediaPlayer::NoError)
        return false;
    player_->play();
    return player_->error() == QMediaPlayer::NoError;
}

void MediaSoundOutput::stop()
{
    if (player_)
        player_->stop();
}

bool MediaSoundOutput::isPlaying() const
{
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

void MediaSoundOutput::release()
{
    if (player_) {
        player_->stop();
        // Clearing the source before the buffer is reset makes the player stop reading the buffer
        // before it is freed.
        player_->setSource(QUrl());
    }
    memorySound_.reset();
}

} // namespace glimmora
