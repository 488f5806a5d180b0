#pragma once

#include <QByteArray>
#include <QString>

namespace glimmora {

// Where the sounds of pictures are played: one sound at a time, started without waiting for its
// end. A sound that cannot be played is reported by the start and otherwise stays silent.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Starts the sound file (WAV, MP3 and whatever else the platform plays); false when it
    // cannot be played.
    virtual bool playFile(const QString& path) = 0;
    // Starts a whole sound file held in memory; the output keeps its own copy while it plays.
    virtual bool playMemory(const QByteArray& sound) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace glimmora
