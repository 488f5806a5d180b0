#pragma once

#include "BuiltInFormat.h"

namespace glimmora {

// MP3 audio files among the pictures. They have no picture of their own: every file shows the same
// 120 × 80 placeholder, a black square pulse on light grey.
class Mp3Format final : public BuiltInFormat {
public:
    Mp3Format();

    // The placeholder, whatever box or scale is asked for; the file only has to be readable.
    std::optional<RgbPixels> decodeFile(const QString& path, QSize box, DecodeScale scale, bool enlarge) override;
};

} // namespace glimmora
