/*
 * Recognises picture-data segments by their bytes: XMP by a leading "http", colour profile chunks
 * by their header, voice memos by a 16-bit text anywhere in the bytes, and the TIFF byte order by
 * the two bytes at tiffStart.
 */
#include "PictureDataSignatures.h"

#include <QByteArrayMatcher>

namespace glimmora {

bool isXmpPayload(QByteArrayView payload) { return payload.startsWith("http"); }

bool isIccProfileChunk(QByteArrayView payload)
{
    // The full 14-byte header is required, not just the 12-byte name, so the chunk's sequence
    // number and count are there to read.
    return payload.size() >= iccProfileChunkHeaderSize
           && payload.startsWith(QByteArrayView("ICC_PROFILE\0", 12));
}

bool holdsAudioStream(QByteArrayView bytes)
{
    // Built once on first use; later calls reuse its search table.
    static const QByteArrayMatcher audioStream(
        QByteArray("A\0u\0d\0i\0o\0 \0S\0t\0r\0e\0a\0m\0", 24));
    return audioStream.indexIn(bytes) >= 0;
}

bool isLittleEndianTiff(QByteArrayView block, qsizetype tiffStart)
{
    // A negative start, or one that leaves fewer than two bytes, counts as big-endian.
    return tiffStart >= 0 && tiffStart + 2 <= block.size()
           && block.sliced(tiffStart, 2) == QByteArrayView("II");
}

} // namespace glimmora
