/*
 * Builds Little CMS colour transforms between an embedded or device ICC profile and sRGB, and owns
 * the resulting handle. Profiles are opened into unique_ptrs that close them when the factory
 * returns, the transform is made by proofingTransform, and owning turns a null handle into no
 * object, so the destructor only ever deletes a real transform.
 */
#include "ColourTransform.h"

#include <QFile>

#include <lcms2.h>

namespace glimmora {

namespace {

struct ProfileCloser {
    // unique_ptr skips its deleter for a null pointer, so a profile that failed to open is never
    // closed.
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
// A transform keeps what it needs of its profiles, so they close as soon as it is built.
using Profile = std::unique_ptr<void, ProfileCloser>;

cmsUInt32Number pixelType(ColourTransform::Channels channels)
{
    switch (channels) {
    case ColourTransform::Channels::Rgb:
        return TYPE_RGB_8;
    case ColourTransform::Channels::Bgr:
        return TYPE_BGR_8;
    case ColourTransform::Channels::Cmyk:
        return TYPE_CMYK_8;
    }
    // Reached only by a value outside the enumeration.
    return TYPE_RGB_8;
}

// Proofing without a proofing profile: the colours go straight from one profile to the other.
cmsHTRANSFORM proofingTransform(const Profile& input, ColourTransform::Channels inputChannels, const Profile& output,
                                ColourTransform::Channels outputChannels)
{
    // An unreadable profile on either side gives no transform.
    if (!input || !output)
        return nullptr;
    return cmsCreateProofingTransform(input.get(), pixelType(inputChannels), output.get(), pixelType(outputChannels),
                                      nullptr, INTENT_PERCEPTUAL, INTENT_ABSOLUTE_COLORIMETRIC, 0);
}

} // namespace

ColourTransform::~ColourTransform() { cmsDeleteTransform(handle_); }

std::unique_ptr<ColourTransform> ColourTransform::owning(void* handle)
{
    if (handle == nullptr)
        return nullptr;
    return std::unique_ptr<ColourTransform>(new ColourTransform(handle));
}

std::unique_ptr<ColourTransform> ColourTransform::toSrgb(const QByteArray& profile, Channels input)
{
    const Profile embedded(cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size())));
    const Profile srgb(cmsCreate_sRGBProfile());
    return owning(proofingTransform(embedded, input, srgb, Channels::Rgb));
}

std::unique_ptr<ColourTransform> ColourTransform::fromSrgbToDeviceProfile(const QString& profilePath)
{
    const Profile srgb(cmsCreate_sRGBProfile());
    // The path goes to the library in the file system's local 8-bit encoding.
    const Profile device(cmsOpenProfileFromFile(QFile::encodeName(profilePath).constData(), "r"));
    return owning(proofingTransform(srgb, Channels::Bgr, device, Channels::Bgr));
}

void ColourTransform::convert(const uchar* source, uchar* target, int pixels) const
{
    cmsDoTransform(handle_, source, target, cmsUInt32Number(pixels));
}

} // namespace glimmora
