#pragma once

#include "SegmentSource.h"

#include <QByteArray>

#include <optional>

namespace glimmora {

// The sound some cameras record into a picture: a RIFF "WAVE" stream carried in the FlashPix
// extension segments (APP2 "FPXR") before the scan. The stream starts inside one segment and goes
// on in the following ones, each of which begins with a 17-byte FlashPix header (marker, length,
// "FPXR" 0, version, segment type, stream index, offset) that does not belong to the stream.
//
// Returns the stream as long as its RIFF header says (8 more than the length stored there), or
// what the segments hold of it when they end first; nothing when there is no such stream.
std::optional<QByteArray> readEmbeddedAudio(SegmentSource& source);

} // namespace glimmora
