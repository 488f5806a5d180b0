#pragma once

#include "glimmora/PluginInterface.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace glimmora::test {

struct Rgb {
    int red;
    int green;
    int blue;

    bool operator==(const Rgb&) const = default;
    friend void PrintTo(const Rgb& colour, std::ostream* out)
    {
        *out << '(' << colour.red << ", " << colour.green << ", " << colour.blue << ')';
    }
};

// Whether each channel is within the tolerance: scaling may blend a little at the edges.
bool isNear(Rgb actual, Rgb expected, int tolerance);

// Keeps the pixels a plug-in decodes, as Glimmora would; or refuses them, as Glimmora does when
// a picture is too large to hold.
class CollectedPixels final : public plugin::PixelTarget {
public:
    explicit CollectedPixels(bool refuse = false);

    std::uint8_t* allocate(int width, int height) override;

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t byteCount() const { return bytes_.size(); }
    // The pixel read in the layout plug-ins deliver: R, G, B, top row first, rows without padding.
    Rgb at(int x, int y) const;

private:
    bool refuse_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace glimmora::test
