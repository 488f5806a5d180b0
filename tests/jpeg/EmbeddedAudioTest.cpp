/*
 * Checks readEmbeddedAudio, which joins a RIFF WAVE stream spread over FlashPix APP2 stream
 * segments of a JPEG read through MemorySegmentSource. The helpers build those segments by hand.
 * The pieces must be joined in order past unrelated segments. The stream must end at its stored
 * RIFF length, or at the end of the segments when that length is too large. Nothing is found
 * without a WAVE stream in FlashPix segments before the scan.
 */
#include "jpeg/EmbeddedAudio.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace glimmora;
using glimmora::test::jpegWithSegments;
using glimmora::test::segment;

namespace {

// A FlashPix APP2 segment. With the marker and the length its header is 17 bytes: "FPXR" 0, the
// version, the segment type (1 contents list, 2 stream data), the stream index and the offset.
QByteArray flashPixSegment(char type, const QByteArray& data)
{
    // 6 + 1 + 2 + 4 = 13 payload bytes, plus two marker and two length bytes, give the 17. The
    // offset field is zero in every segment built here.
    return segment(0xE2, QByteArray("FPXR\0\0", 6) + type + QByteArray("\0\1", 2) + QByteArray(4, '\0') + data);
}

QByteArray contentsList()
{
    return flashPixSegment(1, QByteArray("\0\1", 2) + QByteArray("A\0u\0d\0i\0o\0 \0S\0t\0r\0e\0a\0m\0", 24));
}

// "RIFF", the length of what follows it, "WAVE", then the body.
QByteArray waveStream(const QByteArray& body, quint32 storedLength)
{
    QByteArray length(4, '\0');
    // RIFF stores its length little-endian.
    qToLittleEndian(storedLength, length.data());
    return "RIFF" + length + "WAVE" + body;
}

// The stored length counts the four bytes of "WAVE" plus the body. soundBody(40) gives 44, and the
// whole stream is 52 bytes.
QByteArray waveStream(const QByteArray& body) { return waveStream(body, quint32(body.size() + 4)); }

QByteArray soundBody(int length)
{
    QByteArray body("fmt ");
    // Appends bytes after "fmt " until the length is reached; a length under 4 still leaves the
    // four bytes.
    for (int index = 0; body.size() < length; ++index)
        body.append(char(index * 7));
    return body;
}

std::optional<QByteArray> audioOf(const QByteArray& jpeg)
{
    MemorySegmentSource source(jpeg);
    return readEmbeddedAudio(source);
}

TEST(EmbeddedAudio, IsGatheredFromTheFlashPixSegments)
{
    const QByteArray wave = waveStream(soundBody(300));
    const QByteArray jpeg = jpegWithSegments({
        contentsList(),
        flashPixSegment(2, QByteArray(6, 'x') + wave.first(100)),
        segment(0xE2, "ICC_PROFILE" + QByteArray(30, 'i')),
        flashPixSegment(2, wave.sliced(100, 150)),
        segment(0xFE, "a comment"),
        flashPixSegment(2, wave.sliced(250) + QByteArray(20, 'z')),
    });
    // The six bytes before "RIFF", the 20 after the stream's end, and the ICC APP2 and COM between
    // the pieces must all be left out.
    EXPECT_EQ(audioOf(jpeg), wave);
}

TEST(EmbeddedAudio, AStreamInOneSegmentEndsAtItsLength)
{
    const QByteArray wave = waveStream(soundBody(40));
    const QByteArray jpeg =
        jpegWithSegments({flashPixSegment(2, wave + QByteArray(9, 'z')), flashPixSegment(2, "later")});
    // The stored length ends the stream, so the 9 trailing bytes and the later segment are
    // dropped.
    EXPECT_EQ(audioOf(jpeg), wave);
}

TEST(EmbeddedAudio, AHostileLengthReadsNoMoreThanTheSegmentsHold)
{
    const QByteArray wave = waveStream(soundBody(200), 0xFFFFFFF0);
    const QByteArray jpeg =
        jpegWithSegments({flashPixSegment(2, wave.first(120)), flashPixSegment(2, wave.sliced(120))});
    // A stored length near 2^32 gives just the bytes the two segments carry.
    EXPECT_EQ(audioOf(jpeg), wave);
}

TEST(EmbeddedAudio, NoneWithoutAWaveStreamBeforeTheScan)
{
    const QByteArray wave = waveStream(soundBody(40));
    const QByteArray notWave = QByteArray(wave).replace("WAVE", "AVI ");
    EXPECT_FALSE(audioOf(jpegWithSegments({contentsList()})));
    EXPECT_FALSE(audioOf(jpegWithSegments({flashPixSegment(2, notWave)})));
    EXPECT_FALSE(audioOf(jpegWithSegments({segment(0xE3, wave)}))) << "not a FlashPix segment";
    // A stream behind the JPEG data, or in data with no SOI, is not looked at.
    EXPECT_FALSE(audioOf(jpegWithSegments({}) + wave)) << "behind the picture";
    EXPECT_FALSE(audioOf(flashPixSegment(2, wave))) << "no JPEG data";
}

} // namespace
