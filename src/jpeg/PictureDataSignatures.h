#pragma once

#include <QByteArrayView>

namespace glimmora {

// The recognisable starts and contents of picture-data segments, shared by the readers of files
// and of a decoder's saved markers.

// An APP1 payload that starts like the address of the XMP namespace ("http").
bool isXmpPayload(QByteArrayView payload);

// An APP2 payload of a colour profile chunk: "ICC_PROFILE", its terminating zero, the chunk's
// sequence number and the chunk count.
bool isIccProfileChunk(QByteArrayView payload);
constexpr qsizetype iccProfileChunkHeaderSize = 14;

// Cameras with a voice memo announce it with the text "Audio Stream" in 16-bit characters, low
// byte first, somewhere in an APP2 segment.
bool holdsAudioStream(QByteArrayView bytes);

// The byte order mark of TIFF data: "II" is little-endian, anything else is read as big-endian.
bool isLittleEndianTiff(QByteArrayView block, qsizetype tiffStart);

} // namespace glimmora
