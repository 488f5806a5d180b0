/*
 * Chooses which sound plays for a path and keeps the video player and the sound output from
 * playing at once. playAudio sorts the path into three cases. An empty path stops everything, and
 * an MP3 path plays as itself. Any other path counts as a picture, whose companion file or
 * embedded sound plays once each time a different picture comes.
 */
#include "PictureSound.h"

#include "SoundOutput.h"

#include "catalogue/CompanionFiles.h"
#include "catalogue/FormatRegistry.h"

namespace glimmora {

PictureSound::PictureSound(SoundOutput& output, EmbeddedAudio embeddedAudio)
    : output_(output), embeddedAudio_(std::move(embeddedAudio))
{
}

void PictureSound::playAudio(const QString& path)
{
    if (path.isEmpty()) {
        lastPicture_.clear();
        stopVideo();
        output_.stop();
        return;
    }
    if (path.endsWith(QStringLiteral(".mp3"), Qt::CaseInsensitive)) {
        // Clearing the last picture lets the picture shown before the MP3 play its sound again
        // when it returns.
        lastPicture_.clear();
        output_.stop();
        stopVideoIfStarted(output_.playFile(path));
        return;
    }
    stopVideo();
    if (path == lastPicture_)
        return;
    lastPicture_ = path;
    if (picturesWithAudio_)
        playPictureSound(path);
}

void PictureSound::playPictureSound(const QString& picture)
{
    output_.stop();
    if (const QString companion = audioCompanionPath(picture);
        !companion.isEmpty() && stopVideoIfStarted(output_.playFile(companion)))
        return;
    // The embedded sound is tried only when there is no companion file or when it did not start.
    if (const std::optional<QByteArray> embedded = embeddedAudio_(picture))
        stopVideoIfStarted(output_.playMemory(*embedded));
}

bool PictureSound::stopVideoIfStarted(bool started)
{
    if (started)
        stopVideo();
    return started;
}

void PictureSound::stopVideo()
{
    if (stopVideo_)
        stopVideo_();
}

bool PictureSound::isSoundPlaying() const { return output_.isPlaying(); }

PictureSound::EmbeddedAudio embeddedAudioOf(const FormatRegistry& formats)
{
    return [&formats](const QString& picture) -> std::optional<QByteArray> {
        const std::unique_ptr<PictureFormat> format = formats.createFor(picture);
        return format ? format->embeddedAudio(picture) : std::nullopt;
    };
}

} // namespace glimmora
