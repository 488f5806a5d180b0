#include "EmbeddedAudio.h"

#include "JpegMarkers.h"
#include "SegmentWalk.h"

#include <QtEndian>

#include <algorithm>

namespace glimmora {
namespace {

constexpr qint64 flashPixHeaderSize = 17;
constexpr qsizetype riffHeaderSize = 12;

bool isFlashPixSegment(SegmentSource& source, const SegmentHeader& header)
{
    return header.isMarker(marker::application2)
           && source.read(header.payloadOffset(), 5) == QByteArrayView("FPXR\0", 5);
}

// Where "RIFF", its length and "WAVE" start in the bytes; -1 when they are not there.
qsizetype waveHeaderStart(QByteArrayView bytes)
{
    for (qsizetype at = bytes.indexOf("RIFF"); at >= 0; at = bytes.indexOf("RIFF", at + 1)) {
        if (at + riffHeaderSize <= bytes.size() && bytes.sliced(at + 8, 4) == QByteArrayView("WAVE"))
            return at;
    }
    return -1;
}

// Gathers the stream from the segments it is spread over.
class WaveStream {
public:
    explicit WaveStream(qint64 sourceSize) : sourceSize_(sourceSize) {}

    bool started() const { return length_ > 0; }
    bool complete() const { return started() && stream_.size() >= length_; }
    const QByteArray& bytes() const { return stream_; }

    // Looks for the RIFF header in the first segment that holds one.
    void start(QByteArrayView segment)
    {
        const qsizetype header = waveHeaderStart(segment);
        if (header < 0)
            return;
        const quint32 storedLength = qFromLittleEndian<quint32>(segment.data() + header + 4);
        // The length comes from the file: a stream longer than the file cannot be in it.
        length_ = std::min(qint64(storedLength) + 8, sourceSize_);
        append(segment.sliced(header));
    }

    // A later segment, after its FlashPix header.
    void continueWith(QByteArrayView segment)
    {
        if (segment.size() > flashPixHeaderSize)
            append(segment.sliced(flashPixHeaderSize));
    }

private:
    void append(QByteArrayView bytes)
    {
        stream_.append(bytes.first(std::min<qint64>(bytes.size(), length_ - stream_.size())));
    }

    qint64 sourceSize_;
    qint64 length_ = 0;
    QByteArray stream_;
};

} // namespace

std::optional<QByteArray> readEmbeddedAudio(SegmentSource& source)
{
    WaveStream stream(source.size());
    walkSegments(source, [&](const SegmentHeader& header) {
        if (!header.isMarker() || header.marker == marker::startOfScan)
            return false;
        if (!isFlashPixSegment(source, header))
            return true;
        const QByteArray segment = source.read(header.offset, header.size());
        if (stream.started())
            stream.continueWith(segment);
        else
            stream.start(segment);
        return !stream.complete();
    });
    if (!stream.started())
        return std::nullopt;
    return stream.bytes();
}

} // namespace glimmora
