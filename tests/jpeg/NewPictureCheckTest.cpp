/*
 * Checks how thoroughly a freshly written JPEG is verified, and that the verification rejects
 * damaged files. `sampledJpeg` encodes a small gradient with TurboJPEG. `depthAfter` runs
 * `transformCoefficients` on that picture and hands the frame headers from before and after to
 * `checkDepthFor`. `passesCheck` is then fed one intact picture and a set of damaged copies made
 * by cutting bytes or overwriting them in place. `withSampling` patches the sampling bytes of the
 * baseline frame header to produce factors an encoder would not write.
 */
#include "TransformTestFiles.h"

#include "jpeg/NewPictureCheck.h"

#include <QImage>

#include <gtest/gtest.h>

#include <turbojpeg.h>

#include <stdexcept>

using namespace glimmora;

namespace {

// A 64 × 48 picture of smooth colours in the sampling given (a TurboJPEG sampling).
QByteArray sampledJpeg(int sampling)
{
    // The channel values stay below 256 without clamping: at most 63·4 = 252 red, 47·5 = 235 green
    // and (63 + 47)·2 = 220 blue.
    QImage picture(64, 48, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, (x + y) * 2));
    }
    tjhandle handle = tjInitCompress();
    unsigned char* encoded = nullptr;
    unsigned long size = 0;
    // The row pitch comes from the image, because QImage may pad its rows. A flags value of 0 and
    // quality 90 apply to every picture built here.
    const int result = tjCompress2(handle, picture.constBits(), picture.width(), int(picture.bytesPerLine()),
                                   picture.height(), TJPF_RGB, &encoded, &size, sampling, 90, 0);
    // The handle is released before the result is checked, so the throw below cannot leak it.
    tjDestroy(handle);
    if (result != 0)
        throw std::runtime_error("cannot encode the test picture");
    // The bytes are copied into the QByteArray before `tjFree` releases TurboJPEG's buffer.
    const QByteArray bytes(reinterpret_cast<const char*>(encoded), qsizetype(size));
    tjFree(encoded);
    return bytes;
}

JpegFrame frameOf(QByteArrayView jpeg)
{
    const std::optional<JpegFrame> frame = readJpegFrame(jpeg);
    if (!frame)
        throw std::runtime_error("no JPEG frame");
    return *frame;
}

CheckDepth depthAfter(int sampling, const TransformRequest& request)
{
    const QByteArray source = sampledJpeg(sampling);
    const std::optional<QByteArray> result = transformCoefficients(source, request);
    if (!result)
        throw std::runtime_error("the transformation failed");
    // The depth depends on how the source's frame header compares with the result's, not on the
    // result alone.
    return checkDepthFor(frameOf(source), frameOf(*result));
}

// The bytes with the sampling factors of the baseline frame header's components set one by one.
QByteArray withSampling(QByteArray jpeg, const QList<quint8>& factors)
{
    // Offsets from FF C0 are: length at +2, precision at +4, height at +5, width at +7, component
    // count at +9. Components start at +10 in 3-byte groups, so component 1's sampling byte is at
    // +14.
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0 || quint8(jpeg[frame + 9]) != factors.size())
        throw std::runtime_error("no baseline frame header with that many components");
    for (qsizetype index = 0; index < factors.size(); ++index)
        jpeg[frame + 11 + index * 3] = char(factors[index]);
    return jpeg;
}

} // namespace

TEST(NewPictureCheck, ANewSamplingIsDecodedInFull)
{
    const TransformRequest right{TransformOperation::RotateRight, false, {}};
    const TransformRequest mirror{TransformOperation::MirrorLeftRight, false, {}};
    const TransformRequest grey{TransformOperation::None, true, {}};
    // The crop starts at (16, 16) and is 32×16, so every edge falls on a 16-pixel MCU of the 4:2:0
    // source.
    const TransformRequest crop{TransformOperation::None, false, QRect(16, 16, 32, 16)};

    EXPECT_EQ(depthAfter(TJSAMP_422, right), CheckDepth::WholeScan) << "4:2:2 turns into 4:4:0";
    EXPECT_EQ(depthAfter(TJSAMP_440, right), CheckDepth::WholeScan) << "4:4:0 turns into 4:2:2";
    EXPECT_EQ(depthAfter(TJSAMP_420, grey), CheckDepth::WholeScan) << "colour becomes grey";
    // Each case below keeps the component sampling, so the headers alone are enough to compare.
    EXPECT_EQ(depthAfter(TJSAMP_422, mirror), CheckDepth::Headers);
    EXPECT_EQ(depthAfter(TJSAMP_420, right), CheckDepth::Headers);
    EXPECT_EQ(depthAfter(TJSAMP_444, right), CheckDepth::Headers);
    EXPECT_EQ(depthAfter(TJSAMP_420, crop), CheckDepth::Headers);
    EXPECT_EQ(depthAfter(TJSAMP_GRAY, right), CheckDepth::Headers);
}

// At either depth the check refuses whatever a reader would have to complete, repair or refuse.
TEST(NewPictureCheck, BrokenPicturesFailAtEitherDepth)
{
    const QByteArray whole = sampledJpeg(TJSAMP_420);
    const qsizetype scan = whole.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scan, 0);
    const QByteArray unexpectedRestart = test::withMarkerInScan(whole, 0xD3);
    // Each damaged copy is cut from or built on `whole`. The APP1 segment declares 0x7FFF bytes,
    // far past the file's end. The 4:4:4 source is given luma 3×1 and chroma 2×1, a 3/2 ratio that
    // is no whole factor. 0xD3 is a restart marker placed where no restart is expected.
    const struct {
        const char* what;
        QByteArray jpeg;
    } broken[] = {
        {"cut inside the scan", whole.first(whole.size() * 7 / 10)},
        {"without end marker", whole.first(whole.size() - 2)},
        {"a marker inside the scan", unexpectedRestart},
        {"headers only", whole.first(scan)},
        {"a segment that runs past the scan", whole.first(2) + QByteArray("\xFF\xE1\x7F\xFF", 4) + whole.mid(2)},
        {"chroma the decoder cannot scale up (from 2 to 3 wide)", withSampling(sampledJpeg(TJSAMP_444), {0x31, 0x21, 0x21})},
        {"empty", {}},
    };
    EXPECT_TRUE(passesCheck(whole, CheckDepth::Headers));
    EXPECT_TRUE(passesCheck(whole, CheckDepth::WholeScan));
    for (const auto& picture : broken) {
        SCOPED_TRACE(picture.what);
        EXPECT_FALSE(passesCheck(picture.jpeg, CheckDepth::Headers));
        EXPECT_FALSE(passesCheck(picture.jpeg, CheckDepth::WholeScan));
    }
}

// Codes that are no Huffman codes (a run of one bits) in a scan of sound shape: the whole-scan
// check reads every code.
TEST(NewPictureCheck, TheWholeScanCheckReadsEveryCode)
{
    const QByteArray whole = sampledJpeg(TJSAMP_422);
    const qsizetype scan = whole.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scan, 0);
    // The scan header's length counts its own two bytes, so adding it to `scan + 2` lands on the
    // first entropy-coded byte. With three components the length is 12, giving `scan + 14`.
    const qsizetype data = scan + 2 + ((quint8(whole[scan + 2]) << 8) | quint8(whole[scan + 3]));
    QByteArray badCodes = whole;
    // Sixteen FF 00 pairs fill 32 bytes, from `data + 8` up to `data + 38`. FF 00 is the stuffed
    // form of a data byte FF, so no marker appears but the bits are all ones.
    for (qsizetype at = data + 8; at + 1 < data + 40; at += 2) {
        badCodes[at] = char(0xFF);
        badCodes[at + 1] = char(0x00);
    }
    // The headers are untouched, so only the whole-scan depth can notice the bad codes.
    EXPECT_FALSE(passesCheck(badCodes, CheckDepth::WholeScan));
}
