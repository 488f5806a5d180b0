#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace glimmora {

// A colour conversion between two ICC profiles, 8 bits a channel, for rows of pixels. Built with
// perceptual rendering; one object may convert on several threads at once.
class ColourTransform {
public:
    enum class Channels { Rgb, Bgr, Cmyk };

    ~ColourTransform();
    ColourTransform(const ColourTransform&) = delete;
    ColourTransform& operator=(const ColourTransform&) = delete;

    // From a profile embedded in a picture (RGB or CMYK pixels, CMYK with 0 meaning no ink) to
    // sRGB in R, G, B order. Nothing when the profile cannot be read, or does not describe
    // pixels of that kind.
    static std::unique_ptr<ColourTransform> toSrgb(const QByteArray& profile, Channels input);
    // From sRGB to the device profile in a file, B, G, R in and out (display and printer rows).
    // Nothing when the file holds no usable RGB profile.
    static std::unique_ptr<ColourTransform> fromSrgbToDeviceProfile(const QString& profilePath);

    // source and target may be the same row when a pixel takes as many bytes in both.
    void convert(const uchar* source, uchar* target, int pixels) const;

private:
    explicit ColourTransform(void* handle) : handle_(handle) {}
    static std::unique_ptr<ColourTransform> owning(void* handle);

    void* handle_;
};

} // namespace glimmora
