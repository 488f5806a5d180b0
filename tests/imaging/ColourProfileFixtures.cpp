#include "ColourProfileFixtures.h"

#include <lcms2.h>

#include <memory>
#include <stdexcept>

namespace glimmora::test {

namespace {

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

QByteArray savedProfile(const Profile& profile)
{
    cmsUInt32Number size = 0;
    if (!profile || !cmsSaveProfileToMem(profile.get(), nullptr, &size))
        throw std::runtime_error("cannot measure the fixture profile");
    QByteArray bytes(qsizetype(size), '\0');
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size))
        throw std::runtime_error("cannot save the fixture profile");
    return bytes;
}

// Ink 0..1 as the plain rule prints it over black 0..1, as an sRGB channel 0..1.
double printed(double ink, double black) { return (1 - ink) * (1 - black); }

// One node of the profile's table: the colour the inks print when each does the next one's job,
// as Lab through the sRGB-to-Lab transform handed in.
int sampleRotatedInks(const cmsUInt16Number in[], cmsUInt16Number out[], void* srgbToLab)
{
    const double cyan = in[0] / 65535.0, magenta = in[1] / 65535.0, yellow = in[2] / 65535.0;
    const double black = in[3] / 65535.0;
    const double rgb[3] = {printed(magenta, black), printed(yellow, black), printed(cyan, black)};
    cmsCIELab lab;
    cmsDoTransform(srgbToLab, rgb, &lab, 1);
    cmsFloat2LabEncoded(out, &lab);
    return TRUE;
}

} // namespace

QByteArray swappedPrimariesProfile()
{
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.30, 0.60, 1.0}, {0.64, 0.33, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    const Profile profile(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(gamma);
    return savedProfile(profile);
}

QByteArray rotatedInksProfile()
{
    const Profile srgb(cmsCreate_sRGBProfile());
    const Profile lab(cmsCreateLab4Profile(nullptr));
    const Transform srgbToLab(cmsCreateTransform(srgb.get(), TYPE_RGB_DBL, lab.get(), TYPE_Lab_DBL,
                                                 INTENT_RELATIVE_COLORIMETRIC, 0));
    if (!srgbToLab)
        throw std::runtime_error("cannot build the fixture sRGB to Lab transform");

    // Two grid points an ink: the corners are exact, the rest is interpolated.
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, 2, 4, 3, nullptr);
    cmsStageSampleCLut16bit(table, sampleRotatedInks, srgbToLab.get(), 0);
    // A profile's table sits between curves, here ones that change nothing.
    cmsPipeline* inksToLab = cmsPipelineAlloc(nullptr, 4, 3);
    cmsPipelineInsertStage(inksToLab, cmsAT_END, cmsStageAllocToneCurves(nullptr, 4, nullptr));
    cmsPipelineInsertStage(inksToLab, cmsAT_END, table);
    cmsPipelineInsertStage(inksToLab, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));

    const Profile profile(cmsCreateProfilePlaceholder(nullptr));
    cmsSetProfileVersion(profile.get(), 4.3);
    cmsSetDeviceClass(profile.get(), cmsSigOutputClass);
    cmsSetColorSpace(profile.get(), cmsSigCmykData);
    cmsSetPCS(profile.get(), cmsSigLabData);
    cmsWriteTag(profile.get(), cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsWriteTag(profile.get(), cmsSigAToB0Tag, inksToLab);
    cmsPipelineFree(inksToLab);
    return savedProfile(profile);
}

} // namespace glimmora::test
