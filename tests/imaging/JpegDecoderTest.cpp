/*
 * Tests decodeJpegMemory and decodeJpegFile on pictures that libjpeg encodes here to order:
 * stripes of known colours, grey, CMYK with and without Adobe's inverted inks, and RGB carrying a
 * colour profile split across APP2 chunks. Each result holds RGB pixels and a geometry; the
 * helpers read the pixel at each stripe's centre and compare it within a tolerance for JPEG loss.
 * Other tests cover skipped garbage, falling back to the EXIF thumbnail, scaling to a box or a
 * fixed number of eighths, a header with impossible sides, and the PictureFormat wrapper that
 * records geometry and panorama state for each decode.
 */
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/formats/JpegDecoder.h"

#include "ColourProfileFixtures.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

namespace glimmora {
namespace {

using test::TempFolder;
using Colour = std::array<int, 3>;

// 16 pixels per stripe is one 16-pixel block of default RGB sampling, so each stripe's centre lies
// away from the block edges where colours bleed.
constexpr int stripeWidth = 16;

// One row of samples in the given components: a stripe of stripeWidth pixels per colour.
QByteArray stripes(const QList<QByteArray>& colours)
{
    QByteArray row;
    for (const QByteArray& colour : colours)
        row += colour.repeated(stripeWidth);
    return row;
}

QByteArray samples(std::initializer_list<int> values)
{
    QByteArray bytes;
    // Each value is cut to one byte, so callers pass 0 to 255.
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

struct Encoding {
    J_COLOR_SPACE space = JCS_RGB;
    // libjpeg marks CMYK pictures as Adobe's programs do unless told not to.
    bool adobeMarker = true;
    // Each entry becomes one APP2 marker, written in this order.
    QList<QByteArray> app2Payloads;
};

// A JPEG of width × height pixels whose every row holds the same samples, written by libjpeg.
QByteArray encodeJpeg(const QByteArray& row, int width, int height, const Encoding& encoding = {})
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = JDIMENSION(width);
    encoder.image_height = JDIMENSION(height);
    // The component count must match in_color_space: 4 for CMYK, 1 for grey, 3 otherwise.
    encoder.input_components = encoding.space == JCS_CMYK ? 4 : encoding.space == JCS_GRAYSCALE ? 1 : 3;
    encoder.in_color_space = encoding.space;
    // jpeg_set_defaults reads in_color_space, so the space must be set before this call.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 95, TRUE);
    // Set after jpeg_set_defaults, which would otherwise decide the Adobe marker itself; non-CMYK
    // pictures never get one.
    encoder.write_Adobe_marker = encoding.space == JCS_CMYK && encoding.adobeMarker;
    jpeg_start_compress(&encoder, TRUE);
    // libjpeg accepts extra markers only between jpeg_start_compress and the first scanline, so
    // they come after its own header markers.
    for (const QByteArray& payload : encoding.app2Payloads)
        jpeg_write_marker(&encoder, JPEG_APP0 + 2, reinterpret_cast<const JOCTET*>(payload.constData()),
                          unsigned(payload.size()));
    // A writable copy because JSAMPROW is non-const; the same row is fed for every scanline.
    QByteArray rowCopy = row;
    JSAMPROW rowPointer = reinterpret_cast<JSAMPROW>(rowCopy.data());
    while (encoder.next_scanline < encoder.image_height)
        jpeg_write_scanlines(&encoder, &rowPointer, 1);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    const QByteArray jpeg(reinterpret_cast<const char*>(buffer), qsizetype(size));
    // jpeg_mem_dest allocated the buffer with malloc, so it is released with free once copied.
    std::free(buffer);
    return jpeg;
}

Encoding greyEncoding()
{
    Encoding encoding;
    encoding.space = JCS_GRAYSCALE;
    return encoding;
}

Encoding cmykEncoding(bool adobeMarker, const QList<QByteArray>& app2Payloads = {})
{
    return {JCS_CMYK, adobeMarker, app2Payloads};
}

QByteArray flatRgbJpeg(QSize size)
{
    // Every pixel is the same colour, so only the sides matter to the scale tests.
    return encodeJpeg(samples({40, 120, 200}).repeated(size.width()), size.width(), size.height());
}

// The colour profile as APP2 payloads "ICC_PROFILE" 0, sequence number, count, bytes: split
// into `count` chunks of which only those with the given sequence numbers are kept.
QList<QByteArray> iccChunks(const QByteArray& profile, int count, const QList<int>& kept)
{
    // Rounds up so count chunks cover the whole profile: 500 bytes in 3 gives 167, and chunk 3
    // takes the remaining 166.
    const qsizetype chunkSize = (profile.size() + count - 1) / count;
    QList<QByteArray> payloads;
    for (const int sequence : kept) {
        // The 12-byte literal keeps the terminating NUL after ICC_PROFILE; the sequence numbers
        // are 1-based, and a chunk left out of kept leaves a gap.
        payloads.append(QByteArray("ICC_PROFILE", 12) + char(sequence) + char(count)
                        + profile.mid((sequence - 1) * chunkSize, chunkSize));
    }
    return payloads;
}

Colour colourAt(const RgbPixels& pixels, int x, int y)
{
    // Rows are width × 3 bytes: x 24, y 12 in a 64-wide picture gives (12 × 64 + 24) × 3 = 2376.
    const qsizetype offset = (qsizetype(y) * pixels.width + x) * 3;
    const auto* pixel = reinterpret_cast<const uchar*>(pixels.bytes.constData()) + offset;
    return {pixel[0], pixel[1], pixel[2]};
}

// The colour in the middle of each stripe, on the middle row, within a tolerance for the
// JPEG coding and the colour arithmetic.
void expectStripeColours(const RgbPixels& pixels, const QList<Colour>& expected, int tolerance)
{
    // Pixels must be exactly one stripe wide per expected colour, or the centres sampled would be
    // wrong.
    ASSERT_EQ(pixels.width, expected.size() * stripeWidth);
    for (qsizetype stripe = 0; stripe < expected.size(); ++stripe) {
        // Samples x = stripe × 16 + 8, the middle of each stripe, on the middle row.
        const Colour found = colourAt(pixels, int(stripe) * stripeWidth + stripeWidth / 2, pixels.height / 2);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(found[channel], expected[stripe][channel], tolerance)
                << "stripe " << stripe << " channel " << channel;
    }
}

// Pixel sides only; the full picture's sides live separately in geometry.
QSize decodedSize(const DecodedJpeg& decoded) { return {decoded.pixels.width, decoded.pixels.height}; }

// 100 bytes before the picture, ending in a start marker that leads nowhere.
TEST(JpegDecoder, GarbageBeforeThePictureIsSkipped)
{
    const QByteArray jpeg = test::plainJpeg(40, 24);
    // 98 bytes plus the 2-byte marker make the 100 bytes of garbage.
    const QByteArray garbage = QByteArray(98, 'g') + "\xFF\xD8";

    const std::optional<DecodedJpeg> clean = decodeJpegMemory(jpeg, {});
    const std::optional<DecodedJpeg> shifted = decodeJpegMemory(garbage + jpeg, {});

    ASSERT_TRUE(clean);
    ASSERT_TRUE(shifted);
    EXPECT_EQ(decodedSize(*shifted), QSize(40, 24));
    // Byte-equal to the clean decode, so the skip ends exactly at the real picture's start and
    // nothing of the garbage leaks in.
    EXPECT_EQ(shifted->pixels.bytes, clean->pixels.bytes);
    EXPECT_EQ(shifted->pixels.bytes.size(), 40 * 24 * 3);
}

TEST(JpegDecoder, MainPictureCutBeforeItsScanGivesWayToTheExifThumbnail)
{
    const QByteArray thumbnail = encodeJpeg(stripes({samples({255, 0, 0}), samples({0, 0, 255})}), 32, 24);
    test::TiffBuilder tiff = test::tiffWithThumbnail(thumbnail);
    const QByteArray exif = test::exifSegment(tiff.build());
    const QByteArray whole = test::jpegWithSegments({exif}, 320, 240);
    // Searching from 2 + exif.size() skips the start marker and the EXIF segment, so the scan
    // marker of the thumbnail inside it is not the one found.
    const qsizetype mainScan = whole.indexOf("\xFF\xDA", 2 + exif.size());
    ASSERT_GT(mainScan, 0);
    TempFolder folder;
    // The file ends just before the main picture's scan, so the header is readable but the main
    // picture has no pixel data.
    const QString path = folder.write(QStringLiteral("cut.jpg"), whole.left(mainScan));

    const std::optional<DecodedJpeg> decoded = decodeJpegFile(path, {});
    const std::optional<DecodedJpeg> alone = decodeJpegMemory(thumbnail, {});

    ASSERT_TRUE(decoded);
    ASSERT_TRUE(alone);
    EXPECT_EQ(decodedSize(*decoded), QSize(32, 24));
    // The full sides reported are the thumbnail's, not the 320 × 240 the main header states.
    EXPECT_EQ(decoded->geometry.fullWidth, 32);
    EXPECT_EQ(decoded->geometry.fullHeight, 24);
    EXPECT_EQ(decoded->pixels.bytes, alone->pixels.bytes);
    expectStripeColours(decoded->pixels, {{255, 0, 0}, {0, 0, 255}}, 6);
}

TEST(JpegDecoder, FilesThatCannotBeReadOrHoldNoPictureGiveNothing)
{
    TempFolder folder;
    EXPECT_FALSE(decodeJpegFile(folder.file(QStringLiteral("missing.jpg")), {}));
    EXPECT_FALSE(decodeJpegFile(folder.write(QStringLiteral("empty.jpg")), {}));
    // A missing file, an empty one, and one whose start marker is followed by text.
    EXPECT_FALSE(decodeJpegFile(folder.write(QStringLiteral("text.jpg"), "\xFF\xD8\xFF not a picture"), {}));
}

struct ScaleCase {
    const char* name;
    QSize picture;
    QSize box;
    DecodeScale scale;
    bool enlarge;
    int orientation;
    bool panoramaMode;
    QSize decoded;
};

class JpegDecodeScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(JpegDecodeScale, FollowsTheBoxOrTheScale)
{
    const ScaleCase& sample = GetParam();
    // An empty box means no box; the scale is then used, as the cases without a box show.
    JpegDecodeRequest request{sample.box, sample.scale, sample.enlarge, {}};
    request.options.orientation = sample.orientation;
    request.options.panoramaMode = sample.panoramaMode;

    const std::optional<DecodedJpeg> decoded = decodeJpegMemory(flatRgbJpeg(sample.picture), request);

    ASSERT_TRUE(decoded);
    EXPECT_EQ(decodedSize(*decoded), sample.decoded);
    EXPECT_EQ(decoded->pixels.bytes.size(), sample.decoded.width() * sample.decoded.height() * 3);
    EXPECT_EQ(decoded->geometry.width, sample.decoded.width());
    EXPECT_EQ(decoded->geometry.height, sample.decoded.height());
    EXPECT_EQ(decoded->geometry.fullWidth, sample.picture.width());
    EXPECT_EQ(decoded->geometry.fullHeight, sample.picture.height());
    // 16 × 16 is the block of libjpeg's default RGB sampling used by flatRgbJpeg.
    EXPECT_EQ(decoded->geometry.blockWidth, 16);
    EXPECT_EQ(decoded->geometry.blockHeight, 16);
}

const ScaleCase scaleCases[] = {
    // Turned, 3000 × 4000 goes into the box: 1280 / 3000 + 1 = 1280 / 4000 + 1 = 1 eighth.
    {"TurnedCameraPictureInAThumbnailBox", {4000, 3000}, {160, 160}, {}, false, 6, false, {500, 375}},
    {"WidePictureInATallBox", {800, 400}, {400, 800}, {}, false, 1, false, {500, 250}},
    {"TurnedWidePictureFitsATallBox", {800, 400}, {400, 800}, {}, false, 8, false, {800, 400}},
    {"SmallPictureStaysSmall", {100, 100}, {400, 400}, {}, false, 1, false, {100, 100}},
    {"SmallPictureGrowsAtMostTwice", {100, 100}, {400, 400}, {}, true, 1, false, {200, 200}},
    {"PanoramaFillsTheBoxWithItsShortSide", {900, 300}, {300, 300}, {}, false, 1, true, {900, 300}},
    {"WidePictureFitsOutsidePanoramaMode", {900, 300}, {300, 300}, {}, false, 1, false, {338, 113}},
    {"ABoxOverridesTheScale", {100, 100}, {400, 400}, {1, 2}, false, 1, false, {100, 100}},
    {"ExplicitHalf", {100, 100}, {}, {1, 2}, false, 1, false, {50, 50}},
    {"ExplicitScaleRoundsUpToEighths", {100, 100}, {}, {2, 3}, false, 1, false, {75, 75}},
    {"ExplicitScaleOfOne", {100, 100}, {}, {4, 4}, false, 1, false, {100, 100}},
};

INSTANTIATE_TEST_SUITE_P(JpegDecoder, JpegDecodeScale, testing::ValuesIn(scaleCases),
                         [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST(JpegDecoder, FastModeDecodesTheSameColours)
{
    const QByteArray row =
        stripes({samples({255, 0, 0}), samples({0, 255, 0}), samples({0, 0, 255}), samples({128, 128, 128})});
    const QByteArray jpeg = encodeJpeg(row, 64, 32);
    JpegDecodeRequest fast;
    // The fast path must still land within the same 6-step tolerance as the normal decode.
    fast.options.fastDecode = true;

    const std::optional<DecodedJpeg> decoded = decodeJpegMemory(jpeg, fast);

    ASSERT_TRUE(decoded);
    EXPECT_EQ(decodedSize(*decoded), QSize(64, 32));
    expectStripeColours(decoded->pixels, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}}, 6);
}

TEST(JpegDecoder, GreyscaleComesOutAsThreeEqualChannels)
{
    const QByteArray jpeg =
        encodeJpeg(stripes({samples({0}), samples({90}), samples({180}), samples({255})}), 64, 16, greyEncoding());

    const std::optional<DecodedJpeg> decoded = decodeJpegMemory(jpeg, {});

    ASSERT_TRUE(decoded);
    // One grey component has 8 × 8 blocks, half the RGB block.
    EXPECT_EQ(decoded->geometry.blockWidth, 8);
    for (int y = 0; y < decoded->pixels.height; ++y) {
        for (int x = 0; x < decoded->pixels.width; ++x) {
            const Colour colour = colourAt(decoded->pixels, x, y);
            // Checked on every pixel, not just stripe centres, because grey output must never show
            // a tint.
            ASSERT_EQ(colour[0], colour[1]) << x << ", " << y;
            ASSERT_EQ(colour[0], colour[2]) << x << ", " << y;
        }
    }
    expectStripeColours(decoded->pixels, {{0, 0, 0}, {90, 90, 90}, {180, 180, 180}, {255, 255, 255}}, 2);
}

// Ink 0 is none. Adobe's programs store 255 - ink.
QByteArray inkRow(const QList<QByteArray>& inks, bool adobe)
{
    QByteArray row = stripes(inks);
    if (adobe) {
        // The Adobe form stores each ink as 255 - ink, so 0 becomes 255.
        for (char& sample : row)
            sample = char(255 - uchar(sample));
    }
    return row;
}

// Components are cyan, magenta, yellow, black; full magenta and yellow print red.
const QByteArray redInk = samples({0, 255, 255, 0});
const QByteArray cyanInk = samples({255, 0, 0, 0});
const QByteArray noInk = samples({0, 0, 0, 0});

class CmykJpeg : public testing::TestWithParam<bool> {};

TEST_P(CmykJpeg, WithoutProfileFollowsThePlainInkRule)
{
    const bool adobe = GetParam();
    const QByteArray row = inkRow({redInk, cyanInk, samples({0, 0, 0, 128}), samples({100, 50, 0, 50})}, adobe);
    // Each parameter value is encoded its own way: as Adobe does or plainly, with matching marker.
    const QByteArray jpeg = encodeJpeg(row, 64, 16, cmykEncoding(adobe));

    const std::optional<DecodedJpeg> decoded = decodeJpegMemory(jpeg, {});

    ASSERT_TRUE(decoded);
    // Red, cyan, 50 % black, and one mixture: 255 - (50 + 205 × 100 / 255) = 125 and so on.
    expectStripeColours(decoded->pixels, {{255, 0, 0}, {0, 255, 255}, {127, 127, 127}, {125, 165, 205}}, 3);
}

// The picture's own profile decides how CMYK looks, colour management or not: in this one each
// ink prints like the next.
TEST_P(CmykJpeg, WithProfileShowsTheProfilesColours)
{
    const bool adobe = GetParam();
    const QByteArray row = inkRow({redInk, cyanInk, noInk}, adobe);
    // The whole profile goes in one APP2 chunk.
    const QByteArray jpeg = encodeJpeg(row, 48, 16, cmykEncoding(adobe, iccChunks(test::rotatedInksProfile(), 1, {1})));

    // Both settings must give the same colours, because the picture's own profile decides CMYK
    // either way.
    for (const bool colourManaged : {false, true}) {
        JpegDecodeRequest request;
        request.options.colourManaged = colourManaged;
        const std::optional<DecodedJpeg> decoded = decodeJpegMemory(jpeg, request);
        ASSERT_TRUE(decoded);
        // Red ink shows blue and cyan shows yellow under this profile; no ink stays white.
        expectStripeColours(decoded->pixels, {{0, 0, 255}, {255, 255, 0}, {255, 255, 255}}, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(JpegDecoder, CmykJpeg, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Test names end in AdobeInverted for true and Plain for false.
                             return info.param ? std::string("AdobeInverted") : std::string("Plain");
                         });

// Written by another program with Adobe's inverted inks: shown in its colours, not as a negative.
TEST(JpegDecoder, CmykFromAnotherProgramShowsItsColours)
{
    const std::optional<DecodedJpeg> decoded =
        decodeJpegFile(QStringLiteral(GLIMMORA_TEST_DATA_DIR "/cmyk-stripes.jpg"), {});

    ASSERT_TRUE(decoded);
    // This file has 8-pixel blocks, unlike the 16-pixel ones encodeJpeg writes for RGB.
    EXPECT_EQ(decoded->geometry.blockWidth, 8);
    expectStripeColours(decoded->pixels, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}, 4);
}

struct ProfileCase {
    const char* name;
    int chunkCount;
    QList<int> chunksKept;
    bool colourManaged;
    Colour shown;
};

class EmbeddedRgbProfile : public testing::TestWithParam<ProfileCase> {};

// In the profile red and green are changed round, so a red picture is green where it counts.
TEST_P(EmbeddedRgbProfile, AppliesWhenColoursAreManagedAndTheChunksAddUp)
{
    const ProfileCase& sample = GetParam();
    const QList<QByteArray> chunks = iccChunks(test::swappedPrimariesProfile(), sample.chunkCount, sample.chunksKept);
    // One red stripe, 16 × 16, with the kept chunks as APP2 markers.
    const QByteArray jpeg = encodeJpeg(stripes({samples({255, 0, 0})}), 16, 16, {.app2Payloads = chunks});
    JpegDecodeRequest request;
    request.options.colourManaged = sample.colourManaged;

    const std::optional<DecodedJpeg> decoded = decodeJpegMemory(jpeg, request);

    ASSERT_TRUE(decoded);
    expectStripeColours(decoded->pixels, {sample.shown}, 6);
}

const ProfileCase profileCases[] = {
    {"OneChunk", 1, {1}, true, {0, 255, 0}},
    {"ThreeChunks", 3, {1, 2, 3}, true, {0, 255, 0}},
    {"ThreeChunksInAnyOrder", 3, {3, 1, 2}, true, {0, 255, 0}},
    {"NotManaged", 1, {1}, false, {255, 0, 0}},
    {"ChunkTwoOfThreeMissing", 3, {1, 3}, true, {255, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(JpegDecoder, EmbeddedRgbProfile, testing::ValuesIn(profileCases),
                         [](const testing::TestParamInfo<ProfileCase>& info) { return info.param.name; });

// A header can ask for a picture far larger than the program keeps; nothing is allocated for it.
QByteArray hugeHeaderJpeg()
{
    QByteArray jpeg = test::plainJpeg(16, 8);
    // SOF0 layout per the JPEG standard: marker at frame, then 2 length bytes, 1 precision byte, 2
    // bytes of height at frame + 5 and 2 of width at frame + 7.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    for (const qsizetype side : {frame + 5, frame + 7}) {
        // Both sides become 0xFFDC, 65500, so the header claims 65500 × 65500 pixels.
        jpeg[side] = char(0xFF);
        jpeg[side + 1] = char(0xDC);
    }
    return jpeg;
}

// The decode must refuse instead of trying to allocate for the claimed sides.
TEST(JpegDecoder, HugeHeaderFailsCleanly) { EXPECT_FALSE(decodeJpegMemory(hugeHeaderJpeg(), {})); }

class JpegFormatDecode : public testing::TestWithParam<const char*> {
protected:
    // Registers the built-in formats before any test body asks for one by extension.
    JpegFormatDecode() { registerBuiltInFormats(registry, settings, false); }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry registry;
    TempFolder folder;
};

TEST_P(JpegFormatDecode, ReportsTheSizesOfEachDecode)
{
    const QString path = folder.write(QStringLiteral("wide") + QLatin1String(GetParam()), flatRgbJpeg({900, 300}));
    const QString hostile = folder.write(QStringLiteral("huge") + QLatin1String(GetParam()), hugeHeaderJpeg());
    const std::unique_ptr<PictureFormat> format = registry.createFor(path);
    ASSERT_NE(format, nullptr);
    // Options are set on this format object and stay for later decodes through it.
    format->options().panoramaMode = true;
    format->options().orientation = 6;

    const std::optional<RgbPixels> pixels = format->decodeFile(path, QSize(150, 200), {}, false);

    ASSERT_TRUE(pixels);
    // Turned, 300 × 900 takes 5 eighths to fill the box across and 2 to fit it down; a panorama
    // takes the larger.
    EXPECT_EQ(pixels->width, 563);
    EXPECT_EQ(pixels->height, 188);
    const PictureGeometry& geometry = format->geometry();
    EXPECT_EQ(geometry.width, 563);
    EXPECT_EQ(geometry.height, 188);
    EXPECT_EQ(geometry.fullWidth, 900);
    EXPECT_EQ(geometry.fullHeight, 300);
    EXPECT_EQ(geometry.blockWidth, 16);
    EXPECT_EQ(geometry.blockHeight, 16);
    EXPECT_TRUE(format->isPanorama());

    // No box: a full-size decode, so a panorama decision from the last call must not remain.
    const std::optional<RgbPixels> fromMemory = format->decodeMemory(flatRgbJpeg({40, 30}), {}, {}, false);
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(format->geometry().width, 40);
    EXPECT_FALSE(format->isPanorama());

    // Geometry from the previous decode must be cleared, not kept, when a decode fails.
    EXPECT_FALSE(format->decodeFile(hostile, QSize(), {}, false));
    EXPECT_EQ(format->geometry().width, 0);
    EXPECT_EQ(format->geometry().height, 0);
    EXPECT_EQ(format->geometry().fullWidth, 0);
    EXPECT_EQ(format->geometry().fullHeight, 0);
    EXPECT_EQ(format->geometry().blockWidth, 0);
    EXPECT_EQ(format->geometry().blockHeight, 0);
}

INSTANTIATE_TEST_SUITE_P(JpegFormat, JpegFormatDecode, testing::Values(".jpg", ".thm"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Drops the leading dot, so the tests end in jpg and thm.
                             return std::string(info.param + 1);
                         });

} // namespace
} // namespace glimmora
