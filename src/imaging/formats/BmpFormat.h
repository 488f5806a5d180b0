#pragma once

#include "BuiltInFormat.h"

namespace glimmora {

// Uncompressed 24-bit BMP files, written only: the program reads no BMP pictures.
class BmpFormat final : public BuiltInFormat {
public:
    BmpFormat();

    // The qualities and the picture-data switch do not apply to BMP files.
    bool writeFile(const QString& path, const RgbPixels& pixels, int luminanceQuality, int chrominanceQuality,
                   bool flag) override;
};

} // namespace glimmora
