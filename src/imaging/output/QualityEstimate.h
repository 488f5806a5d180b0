#pragma once

#include <QString>

#include <atomic>

namespace glimmora {

class FormatRegistry;

inline constexpr int qualityUnknown = -1;      // the picture could not be read, or an encoding failed
inline constexpr int qualityNotOffered = -2;   // the picture's format has no quality setting

// The quality at which the picture was most likely saved: the quality (0 to 100) whose new
// encoding of the decoded picture, with the picture's own segments and sampling, comes nearest
// the file's size. The encodings stay in memory; the file is only read. A set abort flag gives
// up the decode or the search, and the quality is unknown.
int estimateQuality(const QString& path, const FormatRegistry& formats, const std::atomic_bool* abort = nullptr);

} // namespace glimmora
