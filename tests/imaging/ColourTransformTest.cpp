/*
 * Tests ColourTransform, which converts rows of 8-bit pixels to sRGB from an embedded RGB or CMYK
 * profile, or from sRGB to a device profile file. It also tests the device functions that build
 * the display and printer transforms from settings and check or store the profile settings. The
 * fixture profiles make results easy to state: one exchanges red and green, the other moves each
 * ink's job to another channel. displayTransform and printerTransform return shared pointers that
 * stay usable after a later rebuild.
 */
#include "imaging/colour/ColourTransform.h"
#include "imaging/colour/DeviceTransforms.h"

#include "ColourProfileFixtures.h"
#include "core/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>

namespace glimmora {
namespace {

using test::TempFolder;
using Pixel = std::array<uchar, 3>;

// Each channel may be off by up to three, and the channel index is printed so a failure says which
// one.
void expectPixelNear(const Pixel& found, const Pixel& expected)
{
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(found[channel], expected[channel], 3) << "channel " << channel;
}

TEST(ColourTransform, EmbeddedProfileConvertsRowsToSrgb)
{
    // In the fixture's profile, red is sRGB green and green is sRGB red, so converting should swap
    // the first two pixels and leave white alone.
    const std::unique_ptr<ColourTransform> transform =
        ColourTransform::toSrgb(test::swappedPrimariesProfile(), ColourTransform::Channels::Rgb);
    ASSERT_NE(transform, nullptr);
    std::array<Pixel, 3> row{{{255, 0, 0}, {0, 255, 0}, {255, 255, 255}}};

    // In place: the pixels take three bytes on both sides.
    transform->convert(row[0].data(), row[0].data(), 3);

    // One call with count 3 converted all three pixels starting from row[0].
    expectPixelNear(row[0], {0, 255, 0});
    expectPixelNear(row[1], {255, 0, 0});
    expectPixelNear(row[2], {255, 255, 255});
}

TEST(ColourTransform, CmykProfileConvertsInkToSrgb)
{
    // CMYK input takes four bytes per pixel and the output three, so unlike the RGB case the
    // source and destination are separate buffers.
    const std::unique_ptr<ColourTransform> transform =
        ColourTransform::toSrgb(test::rotatedInksProfile(), ColourTransform::Channels::Cmyk);
    ASSERT_NE(transform, nullptr);
    // Two CMYK pixels: the first has only magenta and yellow at 255, the second only black.
    const std::array<uchar, 8> inks{0, 255, 255, 0, 0, 0, 0, 255};
    std::array<Pixel, 2> row{};

    transform->convert(inks.data(), row[0].data(), 2);

    // Magenta and yellow ink print as yellow and cyan would: blue; full black stays black.
    expectPixelNear(row[0], {0, 0, 255});
    // In the fixture's table, black multiplies every channel by 1 − black, so full black gives
    // zero whatever the inks. In the same table, magenta sets red and yellow sets green, which is
    // why the first pixel is blue.
    expectPixelNear(row[1], {0, 0, 0});
}

TEST(ColourTransform, ProfilesThatDoNotFitTheirPixelsGiveNothing)
{
    // Bytes that are not a profile, no bytes at all, and a real profile whose colour space does
    // not match the requested channels all give a null transform.
    EXPECT_EQ(ColourTransform::toSrgb(QByteArray("not a profile"), ColourTransform::Channels::Rgb), nullptr);
    EXPECT_EQ(ColourTransform::toSrgb(QByteArray(), ColourTransform::Channels::Rgb), nullptr);
    EXPECT_EQ(ColourTransform::toSrgb(test::rotatedInksProfile(), ColourTransform::Channels::Rgb), nullptr);
    EXPECT_EQ(ColourTransform::toSrgb(test::swappedPrimariesProfile(), ColourTransform::Channels::Cmyk), nullptr);
}

TEST(ColourTransform, DeviceProfileTakesBlueGreenRedRows)
{
    TempFolder folder;
    // The device profile is read from a path, so the fixture is written into the test's folder
    // first.
    const QString path = folder.write(QStringLiteral("display.icc"), test::swappedPrimariesProfile());
    const std::unique_ptr<ColourTransform> transform = ColourTransform::fromSrgbToDeviceProfile(path);
    ASSERT_NE(transform, nullptr);
    // Rows for the device transform are blue, green, red in memory, so {0, 0, 255} is sRGB red.
    Pixel red{0, 0, 255};

    transform->convert(red.data(), red.data(), 1);

    // sRGB red is the device's second primary.
    expectPixelNear(red, {0, 255, 0});
    // A missing file and a file that holds no profile both give a null transform.
    EXPECT_EQ(ColourTransform::fromSrgbToDeviceProfile(folder.file(QStringLiteral("missing.icc"))), nullptr);
    EXPECT_EQ(ColourTransform::fromSrgbToDeviceProfile(folder.write(QStringLiteral("text.icc"), "text")), nullptr);
}

// Which kind of path a case stores: none, a real RGB profile, a readable file that is not a
// profile, a path to nothing, or a folder.
enum class ProfileFile { None, Profile, NotAProfile, Missing, Folder };

// use sets both Use…Profile flags and file picks the path stored for both devices.
// transformPresent says whether both transforms are built, and pathKept whether both stored paths
// survive the rebuild.
struct DeviceCase {
    const char* name;
    bool use;
    ProfileFile file;
    bool transformPresent;
    bool pathKept;
};

class DeviceTransformSettings : public testing::TestWithParam<DeviceCase> {
protected:
    // The device transforms are reached without any settings object, so each case rebuilds them
    // from empty settings on the way out; otherwise one case's transform would still be there in
    // the next test.
    ~DeviceTransformSettings() override
    {
        SettingsStore none{ProgramFolders{}};
        rebuildDeviceTransforms(none);
    }

    // Creates what the case needs inside the test's own folder and returns its path; None gives an
    // empty path.
    QString profilePath(ProfileFile file) const
    {
        switch (file) {
        case ProfileFile::None:
            return {};
        case ProfileFile::Profile:
            return folder.write(QStringLiteral("device.icc"), test::swappedPrimariesProfile());
        case ProfileFile::NotAProfile:
            return folder.write(QStringLiteral("device.txt"), "text");
        case ProfileFile::Missing:
            return folder.file(QStringLiteral("gone.icc"));
        case ProfileFile::Folder:
            return folder.makeFolder(QStringLiteral("profiles.icc"));
        }
        return {};
    }

    TempFolder folder;
};

TEST_P(DeviceTransformSettings, FollowTheFlagAndTheFile)
{
    const DeviceCase& sample = GetParam();
    const QString path = profilePath(sample.file);
    SettingsStore settings{ProgramFolders{}};
    settings.setBool(QStringLiteral("UseDisplayProfile"), sample.use, false);
    settings.setText(QStringLiteral("DisplayProfile"), path);
    settings.setBool(QStringLiteral("UsePrinterProfile"), sample.use, false);
    settings.setText(QStringLiteral("PrinterProfile"), path);

    rebuildDeviceTransforms(settings);

    // Display and printer get the same flag and path, so both transforms and both stored paths
    // must match the case.
    EXPECT_EQ(displayTransform() != nullptr, sample.transformPresent);
    EXPECT_EQ(printerTransform() != nullptr, sample.transformPresent);
    const QString kept = sample.pathKept ? path : QString();
    EXPECT_EQ(settings.getText(QStringLiteral("DisplayProfile")), kept);
    EXPECT_EQ(settings.getText(QStringLiteral("PrinterProfile")), kept);
}

// A readable file that is not a profile keeps its path but builds nothing. A missing file or a
// folder has its path cleared even when the flag is off, and an empty path stays empty.
const DeviceCase deviceCases[] = {
    {"InUse", true, ProfileFile::Profile, true, true},
    {"NotInUse", false, ProfileFile::Profile, false, true},
    {"NoPath", true, ProfileFile::None, false, true},
    {"ReadableButNoProfile", true, ProfileFile::NotAProfile, false, true},
    {"MissingFileIsForgotten", true, ProfileFile::Missing, false, false},
    {"MissingFileIsForgottenWhenNotInUse", false, ProfileFile::Missing, false, false},
    {"FolderIsForgotten", true, ProfileFile::Folder, false, false},
};

INSTANTIATE_TEST_SUITE_P(DeviceTransforms, DeviceTransformSettings, testing::ValuesIn(deviceCases),
                         [](const testing::TestParamInfo<DeviceCase>& info) { return info.param.name; });

// A row being converted on a worker keeps its transform when the settings change meanwhile.
TEST(DeviceTransforms, TransformTakenOutlivesARebuild)
{
    TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    settings.setBool(QStringLiteral("UseDisplayProfile"), true, false);
    settings.setText(QStringLiteral("DisplayProfile"),
                     folder.write(QStringLiteral("display.icc"), test::swappedPrimariesProfile()));
    rebuildDeviceTransforms(settings);
    // Holding this pointer keeps the transform usable after the rebuild below, which leaves
    // displayTransform() null.
    const std::shared_ptr<const ColourTransform> taken = displayTransform();
    ASSERT_NE(taken, nullptr);

    settings.setBool(QStringLiteral("UseDisplayProfile"), false, false);
    rebuildDeviceTransforms(settings);

    EXPECT_EQ(displayTransform(), nullptr);
    Pixel red{0, 0, 255};
    taken->convert(red.data(), red.data(), 1);
    // The transform taken earlier still maps sRGB red to the device's second primary, so the
    // rebuild did not destroy it.
    expectPixelNear(red, {0, 255, 0});
}

TEST(DeviceTransforms, ProfileFileCheckNamesWhatIsWrong)
{
    TempFolder folder;
    const struct {
        const char* name;
        QString path;
        DeviceProfileProblem problem;
    } cases[] = {
        {"RGB profile", folder.write(QStringLiteral("monitor.icc"), test::swappedPrimariesProfile()),
         DeviceProfileProblem::None},
        {"CMYK profile", folder.write(QStringLiteral("press.icc"), test::rotatedInksProfile()),
         DeviceProfileProblem::NotRgbProfile},
        {"text", folder.write(QStringLiteral("notes.icc"), "no profile"), DeviceProfileProblem::NotRgbProfile},
        {"empty file", folder.write(QStringLiteral("empty.icm")), DeviceProfileProblem::NotRgbProfile},
        {"missing file", folder.file(QStringLiteral("gone.icc")), DeviceProfileProblem::Unreadable},
        {"folder", folder.makeFolder(QStringLiteral("profiles.icc")), DeviceProfileProblem::Unreadable},
    };
    // The RGB fixture passes. A CMYK profile, plain text and an empty file count as not an RGB
    // profile, while a missing path or a folder counts as unreadable.
    for (const auto& sample : cases)
        EXPECT_EQ(checkDeviceProfile(sample.path), sample.problem) << sample.name;
}

TEST(DeviceTransforms, ProfileSettingsOfEachDeviceAreTheirOwn)
{
    // Each device's flag and path go under that device's own keys, so storing the printer setting
    // leaves the display one intact.
    SettingsStore settings{ProgramFolders{}};
    storeDeviceProfileSetting(settings, ColourDevice::Display, {true, QStringLiteral("/profiles/monitor.icc")});
    storeDeviceProfileSetting(settings, ColourDevice::Printer, {false, QStringLiteral("/profiles/printer.icc")});

    EXPECT_TRUE(settings.getBool(QStringLiteral("UseDisplayProfile"), false));
    EXPECT_EQ(settings.getText(QStringLiteral("DisplayProfile")), QStringLiteral("/profiles/monitor.icc"));
    EXPECT_EQ(settings.getText(QStringLiteral("PrinterProfile")), QStringLiteral("/profiles/printer.icc"));
    EXPECT_EQ(deviceProfileSetting(settings, ColourDevice::Display),
              (DeviceProfileSetting{true, QStringLiteral("/profiles/monitor.icc")}));
    EXPECT_EQ(deviceProfileSetting(settings, ColourDevice::Printer),
              (DeviceProfileSetting{false, QStringLiteral("/profiles/printer.icc")}));
}

} // namespace
} // namespace glimmora
