/*
 * Declares the picture-format object the plugin's factories create, one per entry of qtFormats. It
 * keeps only a reference to its table entry and asks Qt for its capabilities and for each header,
 * decode and write. Both decode entry points share one private decode.
 */
#pragma once

#include "DecodedSize.h"
#include "QtFormats.h"

#include "glimmora/PluginInterface.h"

// Only a reference is used, in decode's parameter, so a forward declaration is enough.
class QIODevice;

namespace glimmora::qtformats {

// One of the formats Qt reads and writes, offered to Glimmora as a picture format: pictures are
// read whole or fitted into a box, and written from Glimmora's pixels.
class QtPictureFormat final : public plugin::PictureFormat {
public:
    explicit QtPictureFormat(const QtFormat& format);

    void destroy() override;
    const char16_t* extensions() override;
    const char16_t* name() override;
    const char16_t* description() override;
    std::uint32_t capabilities() override;
    bool readHeader(const char16_t* path, plugin::PictureGeometry& geometry) override;
    bool decodeFile(const char16_t* path, int boxWidth, int boxHeight, int scaleNumerator,
                    int scaleDenominator, bool enlarge, const plugin::DecodeOptions& options,
                    plugin::PixelTarget& pixels, plugin::PictureGeometry& geometry) override;
    bool decodeMemory(const std::uint8_t* bytes, std::size_t length, int boxWidth, int boxHeight,
                      int scaleNumerator, int scaleDenominator, bool enlarge,
                      const plugin::DecodeOptions& options, plugin::PixelTarget& pixels,
                      plugin::PictureGeometry& geometry) override;
    bool writeFile(const char16_t* path, const plugin::PixelSource& pixels, int luminanceQuality,
                   int chrominanceQuality, bool flag) override;

private:
    // Private so that objects can be freed only through destroy, never deleted directly by the
    // host.
    ~QtPictureFormat() = default;

    // Takes the request by value because it sets fillBox before sizing.
    bool decode(QIODevice& device, SizeRequest request, const plugin::DecodeOptions& options,
                plugin::PixelTarget& pixels, plugin::PictureGeometry& geometry);

    // A reference, so the QtFormat passed in must outlive this object.
    const QtFormat& format_;
};

} // namespace glimmora::qtformats
