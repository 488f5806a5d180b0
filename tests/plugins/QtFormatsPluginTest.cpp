/*
 * Tests the qtformats plug-in, which offers PNG, TIFF and GIF at factory indexes 0, 1 and 2. The
 * library is loaded once and shared, and createFormat() makes a fresh format object per test.
 * Tests write their own pictures with Qt's writers: a gradient for exact pixel checks and a
 * quartered picture for scaled sizes. Hand-built bytes cover a GIF and a directory-first TIFF,
 * which Qt does not write. Pictures are decoded from file or memory through the DecodeRequest
 * builders into CollectedPixels, then sizes, geometry and colours are compared. Write tests cover
 * round trips, failed writes leaving no files, and PNG quality.
 */
#include "CollectedPixels.h"
#include "LoadedPlugin.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include "glimmora/PluginInterface.h"

#include <QColor>
#include <QColorSpace>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace glimmora {
namespace {

using plugin::DecodeOptions;
using plugin::PictureFormat;
using plugin::PictureGeometry;
using test::CollectedPixels;
using test::PluginObject;
using test::textOf;
using test::Rgb;
using test::TempFolder;

// These are the factory's index argument; the library test shows the factory rejects -1 and 3.
constexpr int pngIndex = 0;
constexpr int tiffIndex = 1;
constexpr int gifIndex = 2;

// The pointer aims into the string's own UTF-16 buffer, so it is valid only while that QString
// lives unchanged; each use passes it straight into a call.
const char16_t* text(const QString& string) { return reinterpret_cast<const char16_t*>(string.utf16()); }

test::LoadedPlugin& qtFormatsLibrary()
{
    // A function-local static loads the library on first use and keeps it loaded for the rest of
    // the run, so format objects made from it stay usable.
    static test::LoadedPlugin library(QStringLiteral("qtformats"));
    return library;
}

PluginObject<PictureFormat> createFormat(int index)
{
    const auto factoryFor = qtFormatsLibrary().entry<plugin::GetFormatFactoryFunction>("GetPluginProc");
    // A missing entry point or a rejected index gives null, which the callers catch with ASSERT_NE
    // instead of calling through it.
    if (factoryFor == nullptr || factoryFor(index) == nullptr)
        return nullptr;
    return PluginObject<PictureFormat>(factoryFor(index)());
}

Rgb rgbOf(QRgb colour) { return {qRed(colour), qGreen(colour), qBlue(colour)}; }

// Every pixel different, so that a pixel out of place or a channel out of order shows.
QImage gradientPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 5 % 256, y * 8 % 256, (x * 3 + y * 7) % 256));
    return picture;
}

const Rgb topLeftColour{200, 30, 30};
const Rgb topRightColour{30, 200, 30};
const Rgb bottomLeftColour{30, 30, 200};
const Rgb bottomRightColour{220, 220, 220};

// Four plain quarters, whose middles keep their colours at any size.
QImage quarteredPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    const auto fill = [&](int x, int y, Rgb colour) {
        // Each quarter is width / 2 by height / 2 from its corner; a 90 × 30 picture gives four 45
        // × 15 quarters.
        painter.fillRect(x, y, width / 2, height / 2, QColor(colour.red, colour.green, colour.blue));
    };
    fill(0, 0, topLeftColour);
    fill(width / 2, 0, topRightColour);
    fill(0, height / 2, bottomLeftColour);
    fill(width / 2, height / 2, bottomRightColour);
    return picture;
}

void expectQuarters(const CollectedPixels& pixels)
{
    // These samples sit in the middle of each quarter, away from the seams where scaling blends.
    // At 45 × 15 they are x 11 and 33, y 3 and 11.
    const int left = pixels.width() / 4;
    const int right = pixels.width() * 3 / 4;
    const int top = pixels.height() / 4;
    const int bottom = pixels.height() * 3 / 4;
    // Allows 4 per channel for the blending of a scaled decode.
    constexpr int tolerance = 4;
    EXPECT_PRED3(test::isNear, pixels.at(left, top), topLeftColour, tolerance);
    EXPECT_PRED3(test::isNear, pixels.at(right, top), topRightColour, tolerance);
    EXPECT_PRED3(test::isNear, pixels.at(left, bottom), bottomLeftColour, tolerance);
    EXPECT_PRED3(test::isNear, pixels.at(right, bottom), bottomRightColour, tolerance);
}

QString savePicture(const TempFolder& folder, const QString& name, const QImage& picture, const char* qtName)
{
    const QString path = folder.file(name);
    QImageWriter writer(path, qtName);
    // Throws rather than asserting so the helper can return the path; gtest reports an uncaught
    // exception as a failure of the test.
    if (!writer.write(picture))
        throw std::runtime_error("cannot write test picture " + path.toStdString());
    return path;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which then fails to decode like any empty input.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The arguments of a decode besides the file and the results.
struct DecodeRequest {
    // A 0 box and a 1/1 scale ask for the full size, as NoBoxIsFullSize checks.
    int boxWidth = 0;
    int boxHeight = 0;
    int scaleNumerator = 1;
    int scaleDenominator = 1;
    bool enlarge = false;
    DecodeOptions options;
};

bool decodeFile(PictureFormat& format, const QString& path, const DecodeRequest& request,
                CollectedPixels& pixels, PictureGeometry& geometry)
{
    return format.decodeFile(text(path), request.boxWidth, request.boxHeight, request.scaleNumerator,
                             request.scaleDenominator, request.enlarge, request.options, pixels, geometry);
}

bool decodeMemory(PictureFormat& format, const QByteArray& bytes, const DecodeRequest& request,
                  CollectedPixels& pixels, PictureGeometry& geometry)
{
    // Converts the signed qsizetype size to the size_t the plug-in interface takes.
    return format.decodeMemory(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()),
                               request.boxWidth, request.boxHeight, request.scaleNumerator,
                               request.scaleDenominator, request.enlarge, request.options, pixels, geometry);
}

DecodeRequest box(int width, int height, bool enlarge = false)
{
    DecodeRequest request;
    request.boxWidth = width;
    request.boxHeight = height;
    request.enlarge = enlarge;
    return request;
}

// Takes an existing request so a scale can be laid over a box, as in scale(1, 4, box(45, 45)).
DecodeRequest scale(int numerator, int denominator, DecodeRequest request = {})
{
    request.scaleNumerator = numerator;
    request.scaleDenominator = denominator;
    return request;
}

DecodeRequest asPanorama(DecodeRequest request)
{
    request.options.panoramaMode = true;
    return request;
}

// Besides the counts, it checks that the factory refuses -1 and 3, one past the last of the three
// formats.
TEST(QtFormatsLibrary, IsAFormatPluginOfTheCurrentVersionWithThreeFormats)
{
    test::LoadedPlugin& library = qtFormatsLibrary();
    ASSERT_TRUE(library.isLoaded()) << library.error().toStdString();
    const auto type = library.entry<plugin::GetPluginTypeFunction>("GetPluginType");
    const auto version = library.entry<plugin::GetPluginVersionFunction>("GetPluginVersion");
    const auto count = library.entry<plugin::GetPluginCountFunction>("GetPluginCnt");
    const auto factoryFor = library.entry<plugin::GetFormatFactoryFunction>("GetPluginProc");
    const auto setTemplates = library.entry<plugin::SetInfoTemplatesFunction>("PluginSetInfoTemplates");
    ASSERT_TRUE(type && version && count && factoryFor && setTemplates);

    EXPECT_EQ(type(), plugin::FormatPluginType);
    EXPECT_EQ(textOf(version()), QStringLiteral("2.2"));
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(factoryFor(-1), nullptr);
    EXPECT_EQ(factoryFor(3), nullptr);
    const char16_t* const templates[] = {u"Picture name:\t%1", u"File size:\t%1 (%2!d! Bytes)\nModified on:\t%3"};
    // Only checks that the library accepts two templates without failing; nothing reads them back
    // here.
    setTemplates(templates, 2);
}

struct DescriptionCase {
    const char* name;
    int index;
    QString extensions;
    QString description;
    std::uint32_t capabilities;

    friend void PrintTo(const DescriptionCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class FormatDescription : public testing::TestWithParam<DescriptionCase> {};

TEST_P(FormatDescription, NamesExtensionsAndWhatQtCanDoWithIt)
{
    const DescriptionCase& expected = GetParam();
    const auto format = createFormat(expected.index);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(textOf(format->name()), QString::fromLatin1(expected.name));
    EXPECT_EQ(textOf(format->extensions()), expected.extensions);
    EXPECT_EQ(textOf(format->description()), expected.description);
    EXPECT_EQ(format->capabilities(), expected.capabilities);
    // None of the three formats reports properties.
    EXPECT_EQ(textOf(format->properties()), QString());
}

// The name function makes test names such as
// Formats/FormatDescription.NamesExtensionsAndWhatQtCanDoWithIt/PNG.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatDescription,
    testing::Values(DescriptionCase{"PNG", pngIndex, QStringLiteral(".png"), QStringLiteral("PNG picture format"),
                                    plugin::CanRead | plugin::CanWrite},
                    DescriptionCase{"TIFF", tiffIndex, QStringLiteral(".tif;.tiff"),
                                    QStringLiteral("TIFF picture format"), plugin::CanRead | plugin::CanWrite},
                    DescriptionCase{"GIF", gifIndex, QStringLiteral(".gif"), QStringLiteral("GIF picture format"),
                                    plugin::CanRead}),
    [](const testing::TestParamInfo<DescriptionCase>& info) { return info.param.name; });

// The formats Qt both reads and writes, so that the tests can make their own pictures.
struct WritableFormat {
    const char* name;
    int index;
    const char* qtName;
    const char* extension;

    friend void PrintTo(const WritableFormat& format, std::ostream* out) { *out << format.name; }
};

const WritableFormat png{"PNG", pngIndex, "png", ".png"};
const WritableFormat tiff{"TIFF", tiffIndex, "tiff", ".tif"};

class WritableFormatTest : public testing::TestWithParam<WritableFormat> {
protected:
    // A failed ASSERT in SetUp skips the test body, so each test may use format_ without checking
    // it.
    void SetUp() override
    {
        format_ = createFormat(GetParam().index);
        ASSERT_NE(format_, nullptr);
    }

    // The stem gets the format's extension, e.g. "header" becomes "header.tif" for TIFF.
    QString fileName(const char* stem) const { return QString::fromLatin1(stem) + QLatin1String(GetParam().extension); }

    QString save(const char* stem, const QImage& picture) const
    {
        return savePicture(folder_, fileName(stem), picture, GetParam().qtName);
    }

    // Each test gets its own temporary folder, so file names may repeat across tests.
    const TempFolder folder_;
    PluginObject<PictureFormat> format_;
};

const auto writableFormatName = [](const testing::TestParamInfo<WritableFormat>& info) { return info.param.name; };

TEST_P(WritableFormatTest, HeaderGivesTheSizeOfThePicture)
{
    // Only the header is read, so the size is known without decoding, and at full size width and
    // fullWidth agree.
    const QString path = save("header", gradientPicture(43, 31));
    PictureGeometry geometry;
    ASSERT_TRUE(format_->readHeader(text(path), geometry));
    EXPECT_EQ(geometry.width, 43);
    EXPECT_EQ(geometry.height, 31);
    EXPECT_EQ(geometry.fullWidth, 43);
    EXPECT_EQ(geometry.fullHeight, 31);
    EXPECT_EQ(geometry.blockWidth, 1);
    EXPECT_EQ(geometry.blockHeight, 1);
    EXPECT_EQ(geometry.orientation, 1);
}

// An odd width leaves Qt's rows padded and Glimmora's not, so a wrong row length shows too.
TEST_P(WritableFormatTest, FullSizeDecodeDeliversEveryPixelInRowsOfRedGreenBlue)
{
    const QImage picture = gradientPicture(43, 31);
    const QString path = save("full", picture);
    CollectedPixels pixels;
    PictureGeometry geometry;
    ASSERT_TRUE(decodeFile(*format_, path, {}, pixels, geometry));
    ASSERT_EQ(pixels.width(), 43);
    ASSERT_EQ(pixels.height(), 31);
    // ASSERT stops at the first wrong pixel, so one misplaced row does not flood the output.
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 43; ++x)
            ASSERT_EQ(pixels.at(x, y), rgbOf(picture.pixel(x, y))) << "at " << x << ", " << y;
    EXPECT_EQ(geometry.width, 43);
    EXPECT_EQ(geometry.height, 31);
    EXPECT_EQ(geometry.fullWidth, 43);
    EXPECT_EQ(geometry.fullHeight, 31);
    EXPECT_EQ(geometry.blockWidth, 1);
    EXPECT_EQ(geometry.orientation, 1);
}

TEST_P(WritableFormatTest, MemoryDecodeGivesWhatTheFileDecodeGives)
{
    const QString path = save("memory", quarteredPicture(90, 30));
    // A 45 × 45 box is limited by the width of the 90 × 30 picture: half size, 45 × 15.
    const DecodeRequest request = box(45, 45);
    CollectedPixels fromFile;
    PictureGeometry fileGeometry;
    ASSERT_TRUE(decodeFile(*format_, path, request, fromFile, fileGeometry));
    CollectedPixels fromMemory;
    PictureGeometry memoryGeometry;
    // Compared pixel by pixel with the file decode, so both paths must scale the same way.
    ASSERT_TRUE(decodeMemory(*format_, contents(path), request, fromMemory, memoryGeometry));
    ASSERT_EQ(fromMemory.width(), 45);
    ASSERT_EQ(fromMemory.height(), 15);
    EXPECT_EQ(memoryGeometry.fullWidth, 90);
    EXPECT_EQ(memoryGeometry.fullHeight, 30);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 45; ++x)
            ASSERT_EQ(fromMemory.at(x, y), fromFile.at(x, y)) << "at " << x << ", " << y;
}

TEST_P(WritableFormatTest, FilesThatAreNoPicturesHaveNoHeaderAndNoPixels)
{
    // A valid 64 × 48 file, whose first 16 bytes make the cut case.
    const QByteArray whole = contents(save("whole", gradientPicture(64, 48)));
    struct NoPicture {
        const char* what;
        QByteArray bytes;
    };
    const NoPicture noPictures[] = {
        {"cut inside the header", whole.left(16)},
        {"text", QByteArrayLiteral("This is not a picture.\n")},
        {"empty", QByteArray()},
    };
    for (const NoPicture& noPicture : noPictures) {
        SCOPED_TRACE(noPicture.what);
        // Written under the format's own extension, so only the content decides the result.
        const QString path = folder_.write(fileName("broken"), noPicture.bytes);
        PictureGeometry geometry;
        CollectedPixels pixels;
        EXPECT_FALSE(format_->readHeader(text(path), geometry));
        EXPECT_FALSE(decodeFile(*format_, path, {}, pixels, geometry));
        EXPECT_FALSE(decodeMemory(*format_, noPicture.bytes, {}, pixels, geometry));
    }
    PictureGeometry geometry;
    CollectedPixels pixels;
    // A file that does not exist must fail as well, for the header and the decode.
    EXPECT_FALSE(format_->readHeader(text(folder_.file(fileName("missing"))), geometry));
    EXPECT_FALSE(decodeFile(*format_, folder_.file(fileName("missing")), {}, pixels, geometry));
}

// The header may survive a cut; the pixels do not.
TEST_P(WritableFormatTest, TruncatedPicturesDoNotDecode)
{
    const QByteArray whole = contents(save("whole", gradientPicture(64, 48)));
    // The first cut keeps half the file, the second loses only the last 20 bytes. Each is tried at
    // full size and in a 16 × 16 box, and both must fail.
    for (const qsizetype kept : {whole.size() / 2, whole.size() - 20}) {
        SCOPED_TRACE(kept);
        const QByteArray truncated = whole.left(kept);
        const QString path = folder_.write(fileName("truncated"), truncated);
        for (const DecodeRequest& request : {DecodeRequest{}, box(16, 16)}) {
            CollectedPixels pixels;
            PictureGeometry geometry;
            EXPECT_FALSE(decodeFile(*format_, path, request, pixels, geometry));
            EXPECT_FALSE(decodeMemory(*format_, truncated, request, pixels, geometry));
        }
    }
}

TEST_P(WritableFormatTest, PixelsGlimmoraCannotHoldFailTheDecode)
{
    const QString path = save("large", gradientPicture(20, 10));
    // Its allocate() returns null, and the decode must then report failure.
    CollectedPixels refusing(true);
    PictureGeometry geometry;
    EXPECT_FALSE(decodeFile(*format_, path, {}, refusing, geometry));
}

TEST_P(WritableFormatTest, WrittenPicturesReadBackUnchangedAtEveryQuality)
{
    constexpr int width = 5;
    constexpr int height = 3;
    std::vector<std::uint8_t> bytes;
    // The byte values wrap through uint8_t: index 15 gives 255 and index 16 gives 272 − 256 = 16,
    // so the 45 bytes differ across channels.
    for (int index = 0; index < width * height * 3; ++index)
        bytes.push_back(std::uint8_t(index * 17));
    // A 5 × 3 source in packed rows of R, G, B, in the same layout CollectedPixels reads.
    const plugin::PixelSource source{bytes.data(), width, height};
    // The default, both extremes and a middle value, each passed as both quality arguments.
    for (const int quality : {-1, 0, 50, 100}) {
        SCOPED_TRACE(quality);
        // Written over an older file, as a converted picture replaces an earlier conversion.
        const QString path = folder_.write(fileName("written"), QByteArrayLiteral("older file"));
        ASSERT_TRUE(format_->writeFile(text(path), source, quality, quality, false));

        // Qt reads the file independently of the plug-in, so a write error and a matching read
        // error cannot cancel out.
        const QImage written(path, GetParam().qtName);
        ASSERT_EQ(written.size(), QSize(width, height));
        CollectedPixels pixels;
        PictureGeometry geometry;
        ASSERT_TRUE(decodeFile(*format_, path, {}, pixels, geometry));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* pixel = bytes.data() + (y * width + x) * 3;
                const Rgb expected{pixel[0], pixel[1], pixel[2]};
                EXPECT_EQ(rgbOf(written.pixel(x, y)), expected) << "at " << x << ", " << y;
                EXPECT_EQ(pixels.at(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
    // After four writes over the same name, only that one file is in the folder.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{fileName("written")});
}

TEST_P(WritableFormatTest, AFailedWriteLeavesNothingBehind)
{
    const std::uint8_t bytes[3 * 2] = {1, 2, 3, 4, 5, 6};
    const QString path = folder_.file(QStringLiteral("missing folder/") + fileName("written"));
    // Three writes that must fail: a missing folder, a width of 0 and null pixels. None may leave
    // a file behind.
    EXPECT_FALSE(format_->writeFile(text(path), {bytes, 2, 1}, -1, -1, false));
    EXPECT_FALSE(format_->writeFile(text(folder_.file(fileName("empty"))), {bytes, 0, 1}, -1, -1, false));
    EXPECT_FALSE(format_->writeFile(text(folder_.file(fileName("none"))), {nullptr, 2, 1}, -1, -1, false));
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

// Only PNG and TIFF, since the tests write their own pictures with Qt.
INSTANTIATE_TEST_SUITE_P(Formats, WritableFormatTest, testing::Values(png, tiff), writableFormatName);

struct SizeCase {
    const char* name;
    DecodeRequest request;
    int width;
    int height;

    friend void PrintTo(const SizeCase& testCase, std::ostream* out) { *out << testCase.name; }
};

// A picture of 90 × 30: three times as wide as it is high, so a panorama when the view asks.
const SizeCase sizeCases[] = {
    {"NoBoxIsFullSize", {}, 90, 30},
    {"SmallerBoxKeepsTheAspect", box(45, 45), 45, 15},
    {"LowBoxLimitsTheHeight", box(200, 10), 30, 10},
    {"BoxWithoutHeightIsNoBox", box(45, 0), 90, 30},
    {"LargerBoxDoesNotEnlarge", box(200, 200), 90, 30},
    {"EnlargeGrowsIntoTheBox", box(135, 135, true), 135, 45},
    {"EnlargeStopsAtTwice", box(1000, 1000, true), 180, 60},
    {"EnlargeInSmallerBoxShrinks", box(45, 45, true), 45, 15},
    {"HalfScale", scale(1, 2), 45, 15},
    {"QuarterScaleRoundsUp", scale(1, 4), 23, 8},
    {"TwoThirdsScale", scale(2, 3), 60, 20},
    {"ScaleOfOneIsFullSize", scale(4, 4), 90, 30},
    {"BoxComesBeforeScale", scale(1, 4, box(45, 45)), 45, 15},
    {"PanoramaFillsTheBoxWithItsHeight", asPanorama(box(15, 15)), 45, 15},
    {"PanoramaDoesNotEnlarge", asPanorama(box(45, 45)), 90, 30},
    {"PanoramaMayEnlarge", asPanorama(box(120, 60, true)), 180, 60},
};

// Worked sizes for the 90 × 30 picture. A quarter scale gives 22.5 × 7.5, rounded up to 23 × 8. A
// 200 × 10 box is limited by its height to 30 × 10. Enlarging stops at twice the size, 180 × 60.
// With a box given, the scale is not applied. A panorama in a 15 × 15 box is fitted by its height,
// giving 45 × 15.
class DecodeSize : public testing::TestWithParam<std::tuple<WritableFormat, SizeCase>> {};

TEST_P(DecodeSize, FollowsTheBoxOrTheScale)
{
    const auto& [writable, sizeCase] = GetParam();
    const auto format = createFormat(writable.index);
    ASSERT_NE(format, nullptr);
    const TempFolder folder;
    const QString path = savePicture(folder, QStringLiteral("sized") + QLatin1String(writable.extension),
                                     quarteredPicture(90, 30), writable.qtName);
    CollectedPixels pixels;
    PictureGeometry geometry;
    ASSERT_TRUE(decodeFile(*format, path, sizeCase.request, pixels, geometry));
    EXPECT_EQ(pixels.width(), sizeCase.width);
    EXPECT_EQ(pixels.height(), sizeCase.height);
    // w × h × 3 bytes means the rows came with no padding.
    EXPECT_EQ(pixels.byteCount(), std::size_t(sizeCase.width * sizeCase.height * 3));
    EXPECT_EQ(geometry.width, sizeCase.width);
    EXPECT_EQ(geometry.height, sizeCase.height);
    EXPECT_EQ(geometry.fullWidth, 90);
    EXPECT_EQ(geometry.fullHeight, 30);
    // The quarter colours must hold at every size, so scaling kept the picture's layout and did
    // not just resize the buffer.
    expectQuarters(pixels);
}

// Two formats times sixteen size cases gives 32 tests, named e.g. PNG_HalfScale.
INSTANTIATE_TEST_SUITE_P(Requests, DecodeSize, testing::Combine(testing::Values(png, tiff), testing::ValuesIn(sizeCases)),
                         [](const testing::TestParamInfo<std::tuple<WritableFormat, SizeCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Two pixels, red and blue, written by hand: Qt has no GIF writer to make one.
const QByteArray redBlueGif = QByteArray::fromHex(
    "474946383961" "0200" "0100" "80" "00" "00" // signature, 2 × 1, a global table of two colours
    "ff0000" "0000ff"                          // red, blue
    "2c" "0000" "0000" "0200" "0100" "00"      // the picture: at 0, 0, 2 × 1
    "02" "02" "440a" "00"                      // codes 2 bits wide: clear, 0, 1, end
    "3b");

TEST(GifFormat, IsReadButNeverWritten)
{
    const auto format = createFormat(gifIndex);
    ASSERT_NE(format, nullptr);
    const TempFolder folder;
    // The hand-built bytes are written to disk, since Qt cannot make a GIF.
    const QString path = folder.write(QStringLiteral("two.gif"), redBlueGif);

    PictureGeometry header;
    ASSERT_TRUE(format->readHeader(text(path), header));
    EXPECT_EQ(header.width, 2);
    EXPECT_EQ(header.height, 1);

    CollectedPixels pixels;
    PictureGeometry geometry;
    ASSERT_TRUE(decodeFile(*format, path, {}, pixels, geometry));
    ASSERT_EQ(pixels.width(), 2);
    ASSERT_EQ(pixels.height(), 1);
    EXPECT_EQ(pixels.at(0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixels.at(1, 0), (Rgb{0, 0, 255}));

    CollectedPixels enlarged;
    // Enlarging into an 8 × 8 box stops at twice the 2 × 1 picture: 4 × 2.
    ASSERT_TRUE(decodeFile(*format, path, box(8, 8, true), enlarged, geometry));
    EXPECT_EQ(enlarged.width(), 4);
    EXPECT_EQ(enlarged.height(), 2);

    const std::uint8_t bytes[3] = {1, 2, 3};
    const QString written = folder.file(QStringLiteral("written.gif"));
    // Writing must fail, and the folder must still hold only the input file.
    EXPECT_FALSE(format->writeFile(text(written), {bytes, 1, 1}, -1, -1, false));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("two.gif")});
}

TEST(PngFormat, TransparentPartsAreLaidOverWhite)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(255, 0, 0, 128));
    picture.setPixel(2, 0, qRgba(10, 20, 30, 255));
    const TempFolder folder;
    const QString path = savePicture(folder, QStringLiteral("clear.png"), picture, "png");
    const auto format = createFormat(pngIndex);
    ASSERT_NE(format, nullptr);
    CollectedPixels pixels;
    PictureGeometry geometry;
    ASSERT_TRUE(decodeFile(*format, path, {}, pixels, geometry));
    // Fully transparent black comes out white.
    EXPECT_EQ(pixels.at(0, 0), (Rgb{255, 255, 255}));
    // Red at alpha 128 over white: red stays 255, and green and blue become 255 × (255 − 128) /
    // 255 = 127; a tolerance of 1 allows for rounding.
    EXPECT_PRED3(test::isNear, pixels.at(1, 0), (Rgb{255, 127, 127}), 1);
    EXPECT_EQ(pixels.at(2, 0), (Rgb{10, 20, 30}));
}

// Quality costs no pixels in a PNG; it trades compression for speed, so the size shows it.
TEST(PngFormat, LowerQualityCompressesHarder)
{
    // RGB888 stores three bytes per pixel, so constBits() can serve as a packed source.
    const QImage picture = gradientPicture(64, 48).convertToFormat(QImage::Format_RGB888);
    const plugin::PixelSource source{picture.constBits(), 64, 48};
    // 64 × 3 = 192, so the rows carry no padding and match the source's packed layout.
    ASSERT_EQ(picture.bytesPerLine(), 64 * 3);
    const auto format = createFormat(pngIndex);
    ASSERT_NE(format, nullptr);
    const TempFolder folder;
    const QString compressed = folder.file(QStringLiteral("compressed.png"));
    const QString plain = folder.file(QStringLiteral("plain.png"));
    // Quality 0 and quality 100 of the same pixels, each passed as both quality arguments.
    ASSERT_TRUE(format->writeFile(text(compressed), source, 0, 0, false));
    ASSERT_TRUE(format->writeFile(text(plain), source, 100, 100, false));
    EXPECT_LT(QFileInfo(compressed).size(), QFileInfo(plain).size());
}

TEST(PngFormat, ColourManagedDecodeConvertsFromTheEmbeddedProfile)
{
    const QColor stored(100, 150, 200);
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(stored);
    picture.setColorSpace(QColorSpace::AdobeRgb);
    const TempFolder folder;
    const QString path = savePicture(folder, QStringLiteral("profiled.png"), picture, "png");
    // The expected colour comes from Qt's own conversion, so the plug-in is checked against the
    // same library.
    const QColor converted =
        QColorSpace(QColorSpace::AdobeRgb).transformationToColorSpace(QColorSpace::SRgb).map(stored);
    const auto format = createFormat(pngIndex);
    ASSERT_NE(format, nullptr);

    struct ProfileCase {
        const char* what;
        bool colourManaged;
        DecodeRequest request;
        Rgb expected;
    };
    const ProfileCase cases[] = {
        {"as stored", false, {}, {stored.red(), stored.green(), stored.blue()}},
        {"converted", true, {}, {converted.red(), converted.green(), converted.blue()}},
        {"converted when shrunk", true, box(2, 2), {converted.red(), converted.green(), converted.blue()}},
    };
    // Placed before the loop: if conversion left the colour unchanged, the converted cases would
    // prove nothing.
    ASSERT_NE(converted, stored);
    // A copy, so the case's own options can be set before decoding.
    for (ProfileCase profileCase : cases) {
        SCOPED_TRACE(profileCase.what);
        profileCase.request.options.colourManaged = profileCase.colourManaged;
        CollectedPixels pixels;
        PictureGeometry geometry;
        ASSERT_TRUE(decodeFile(*format, path, profileCase.request, pixels, geometry));
        EXPECT_PRED3(test::isNear, pixels.at(0, 0), profileCase.expected, 1);
    }
}

// An uncompressed TIFF with its directory before the pixels, as cameras write it (Qt writes the
// directory last), so that a cut file keeps its header and loses pixels only.
QByteArray directoryFirstTiff(int width, int height)
{
    enum Type : quint16 { Short = 3, Long = 4 };
    // The directory holds 9 entries of 12 bytes each.
    constexpr quint16 entryCount = 9;
    constexpr quint32 directoryOffset = 8;
    // 8 header bytes, a 2-byte count, 9 × 12 entry bytes and a 4-byte next offset end at 122;
    // three 16-bit values then end at 128, where the pixels begin.
    constexpr quint32 bitsOffset = directoryOffset + 2 + entryCount * 12 + 4;
    constexpr quint32 pixelsOffset = bitsOffset + 3 * 2;
    const quint32 pixelBytes = quint32(width * height * 3);

    QByteArray tiff;
    QDataStream out(&tiff, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Each entry is tag, type, count and four value bytes. A single Short takes the first two
    // value bytes and pads with 0; everything else is written as a 32-bit value.
    const auto entry = [&out](quint16 tag, Type type, quint32 count, quint32 value) {
        out << tag << quint16(type) << count;
        if (type == Short && count == 1)
            out << quint16(value) << quint16(0);
        else
            out << value;
    };
    out.writeRawData("II", 2);   // little-endian
    // 42 and offset 8 complete the 8-byte header, so the directory follows at once.
    out << quint16(42) << directoryOffset << entryCount;
    entry(256, Short, 1, quint32(width));
    entry(257, Short, 1, quint32(height));
    entry(258, Short, 3, bitsOffset);   // 8 bits for each of the three channels, stored below
    entry(259, Short, 1, 1);            // no compression
    entry(262, Short, 1, 2);            // RGB
    entry(273, Long, 1, pixelsOffset);
    entry(277, Short, 1, 3);
    entry(278, Short, 1, quint32(height));
    entry(279, Long, 1, pixelBytes);
    // A zero next-directory offset ends the directory at 122. Then come the three 8s that the 258
    // entry points to.
    out << quint32(0) << quint16(8) << quint16(8) << quint16(8);
    for (quint32 index = 0; index < pixelBytes; ++index)
        out << quint8(index * 7);
    return tiff;
}

TEST(TiffFormat, PictureCutAfterItsHeaderGivesTheSizeButNoPixels)
{
    const QByteArray whole = directoryFirstTiff(8, 4);
    // At 8 × 4 there are 96 pixel bytes and the file is 224 bytes. The cut keeps 184, so the
    // directory and 56 pixel bytes survive and 40 are lost.
    const QByteArray cut = whole.left(whole.size() - 40);
    const TempFolder folder;
    const auto format = createFormat(tiffIndex);
    ASSERT_NE(format, nullptr);

    struct CutCase {
        const char* what;
        QByteArray bytes;
        bool decodes;
    };
    for (const CutCase& cutCase : {CutCase{"whole", whole, true}, CutCase{"cut", cut, false}}) {
        SCOPED_TRACE(cutCase.what);
        const QString path = folder.write(QStringLiteral("camera.tif"), cutCase.bytes);
        PictureGeometry header;
        // The header reads in both cases, since the directory comes before the lost bytes.
        ASSERT_TRUE(format->readHeader(text(path), header));
        EXPECT_EQ(header.width, 8);
        EXPECT_EQ(header.height, 4);
        CollectedPixels pixels;
        PictureGeometry geometry;
        EXPECT_EQ(decodeFile(*format, path, {}, pixels, geometry), cutCase.decodes);
        // The memory path is also tried with a 4 × 4 box, so a scaled decode of the cut file must
        // fail too.
        EXPECT_EQ(decodeMemory(*format, cutCase.bytes, box(4, 4), pixels, geometry), cutCase.decodes);
    }
}

// A TIFF may say how it is to be turned; Glimmora gets it upright, with the size as shown.
TEST(TiffFormat, TurnedPicturesComeOutUpright)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The left half is red, the right half blue, so after turning the colours show which way it
    // turned.
    QPainter(&picture).fillRect(0, 0, 20, 20, Qt::red);
    const TempFolder folder;
    const QString path = folder.file(QStringLiteral("turned.tif"));
    QImageWriter writer(path, "tiff");
    // The turn is recorded with the picture, so the plug-in must apply it: the header and the
    // decode report 20 × 40, not 40 × 20.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
    const auto format = createFormat(tiffIndex);
    ASSERT_NE(format, nullptr);

    PictureGeometry header;
    ASSERT_TRUE(format->readHeader(text(path), header));
    EXPECT_EQ(header.width, 20);
    EXPECT_EQ(header.height, 40);

    struct TurnCase {
        const char* what;
        DecodeRequest request;
        int width;
        int height;
    };
    // A 10 × 10 box fits the upright 20 × 40 picture by its height: 5 × 10.
    for (const TurnCase& turnCase : {TurnCase{"full size", {}, 20, 40}, TurnCase{"in a box", box(10, 10), 5, 10}}) {
        SCOPED_TRACE(turnCase.what);
        CollectedPixels pixels;
        PictureGeometry geometry;
        ASSERT_TRUE(decodeFile(*format, path, turnCase.request, pixels, geometry));
        ASSERT_EQ(pixels.width(), turnCase.width);
        ASSERT_EQ(pixels.height(), turnCase.height);
        EXPECT_EQ(geometry.fullWidth, 20);
        EXPECT_EQ(geometry.fullHeight, 40);
        // The orientation is reported as 1 because the delivered pixels are already upright.
        EXPECT_EQ(geometry.orientation, 1);
        // The red half ends on top and the blue below, sampled at a quarter and three quarters of
        // the height.
        EXPECT_EQ(pixels.at(turnCase.width / 2, turnCase.height / 4), (Rgb{255, 0, 0}));
        EXPECT_EQ(pixels.at(turnCase.width / 2, turnCase.height * 3 / 4), (Rgb{0, 0, 255}));
    }
}

} // namespace
} // namespace glimmora
