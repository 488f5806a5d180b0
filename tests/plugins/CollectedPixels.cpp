/*
 * Collects a decoder's pixels in one zero-filled buffer of three bytes per pixel, sized by
 * allocate(). When built to refuse, allocate() returns null instead. at() reads single pixels
 * back.
 */
#include "CollectedPixels.h"

#include <cstdlib>

namespace glimmora::test {

bool isNear(Rgb actual, Rgb expected, int tolerance)
{
    return std::abs(actual.red - expected.red) <= tolerance
        && std::abs(actual.green - expected.green) <= tolerance
        && std::abs(actual.blue - expected.blue) <= tolerance;
}

CollectedPixels::CollectedPixels(bool refuse)
    : refuse_(refuse)
{
}

std::uint8_t* CollectedPixels::allocate(int width, int height)
{
    if (refuse_)
        return nullptr;
    width_ = width;
    height_ = height;
    // assign replaces earlier contents, and size_t keeps the product out of int; 43 × 31 gives
    // 3999 bytes.
    bytes_.assign(std::size_t(width) * std::size_t(height) * 3, 0);
    return bytes_.data();
}

Rgb CollectedPixels::at(int x, int y) const
{
    // Rows are packed with no padding, so in a 43-wide picture, pixel (2, 1) starts at byte (1 ×
    // 43 + 2) × 3 = 135.
    const std::uint8_t* pixel = bytes_.data() + (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 3;
    return {pixel[0], pixel[1], pixel[2]};
}

} // namespace glimmora::test
