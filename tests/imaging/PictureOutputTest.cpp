/*
 * Checks the JPEG output side of the imaging code: the quality estimate read back from files
 * written by libjpeg, the text for a quality level, per-table quantisation in the encoder, and the
 * converter's box fitting, failure handling, file-size search, orientation and parameter text.
 * Reference files come straight from libjpeg rather than from the code under test, and a small
 * segment walker reads their quantisation tables back. The fixture registers the built-in formats
 * into a fresh registry and settings store, and keeps a temporary folder for each test's files.
 * Converter tests keep one order: construct with settings, load, then write.
 */
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/output/PictureConverter.h"
#include "imaging/output/QualityEstimate.h"
#include "imaging/output/QualityLevelText.h"
#include "imaging/output/ResizeParameters.h"
#include "jpeg/JpegEncoder.h"
#include "jpeg/Orientation.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <jpeglib.h>

namespace glimmora {
namespace {

using test::TempFolder;

// A picture with smooth areas and fine detail, as photographs have: its file size changes with
// every step of the quality.
QByteArray photographLike(int width, int height)
{
    // Three bytes per pixel in R, G, B order, rows top to bottom with no padding, as libjpegFile
    // reads them.
    QByteArray pixels(qsizetype(width) * height * 3, '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double wave = std::sin(x * 0.07) * std::cos(y * 0.05);
            // Two primes and a remainder modulo 37 give a fixed offset from -18 to 18 that changes
            // from pixel to pixel; for x 1, y 0 it is 7919 % 37 - 18, which is -17.
            const int detail = int((x * 7919 + y * 104729) % 37) - 18;
            char* pixel = pixels.data() + (qsizetype(y) * width + x) * 3;
            // Each channel is clamped to 0..255 before the narrowing cast, so the added detail
            // never wraps a value round.
            pixel[0] = char(std::clamp(int(128 + 90 * wave) + detail, 0, 255));
            pixel[1] = char(std::clamp(x * 255 / width + detail / 2, 0, 255));
            pixel[2] = char(std::clamp(y * 255 / height - detail, 0, 255));
        }
    }
    return pixels;
}

// The picture as libjpeg writes it with its defaults at one quality for both tables, with the
// standard Huffman tables or with tables made for the picture.
QByteArray libjpegFile(const QByteArray& pixels, int width, int height, int quality, bool optimizesCoding = false)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    // libjpeg's standard error handler ends the process on a fatal error, so a failure here stops
    // the test run instead of returning.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    // With a null buffer pointer jpeg_mem_dest lets libjpeg allocate and grow the output with
    // malloc, which is why it is released with free below.
    jpeg_mem_dest(&encoder, &output, &outputSize);
    encoder.image_width = JDIMENSION(width);
    encoder.image_height = JDIMENSION(height);
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // Defaults come after the colour space is set because jpeg_set_defaults reads in_color_space;
    // the quality call then scales both tables, forced to baseline values of at most 255.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    // Optimised coding changes only the Huffman tables, not the quantisation, so the estimate must
    // give the same answer either way.
    encoder.optimize_coding = optimizesCoding ? TRUE : FALSE;
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < height; ++y) {
        // libjpeg takes non-const sample rows, so the const buffer is cast; rows are only read.
        JSAMPROW row = reinterpret_cast<JSAMPLE*>(const_cast<char*>(pixels.constData()) + qsizetype(y) * width * 3);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Copied into the QByteArray before the libjpeg buffer is freed.
    QByteArray file(reinterpret_cast<const char*>(output), qsizetype(outputSize));
    std::free(output);
    return file;
}

// Quantisation table `table` as it stands in the JPEG's DQT segments.
QList<int> quantisationTable(const QByteArray& jpeg, int table)
{
    // Walks marker segments from just after the two-byte start marker; each step skips the two
    // marker bytes plus the big-endian length, which counts itself but not the marker.
    for (qsizetype at = 2; at + 4 < jpeg.size();) {
        const auto marker = quint8(jpeg[at + 1]);
        const int length = (quint8(jpeg[at + 2]) << 8) | quint8(jpeg[at + 3]);
        if (marker == 0xDB) {
            // One DQT segment may hold several tables; each is read as 65 bytes, a byte with
            // precision and table number followed by 64 one-byte values.
            for (qsizetype entry = at + 4; entry < at + 2 + length; entry += 65) {
                // The low four bits of that first byte name the table.
                if ((jpeg[entry] & 0x0F) != table)
                    continue;
                QList<int> values;
                for (int index = 1; index <= 64; ++index)
                    values.append(quint8(jpeg[entry + index]));
                return values;
            }
        }
        at += 2 + length;
    }
    // An empty list when no such table is found, so value(0) in the callers yields 0.
    return {};
}

class PictureOutputTest : public ::testing::Test {
protected:
    PictureOutputTest() { registerBuiltInFormats(formats, settings, false); }

    // Writes a one-colour JPEG with the test encoder and returns its path; the converter tests
    // need only its size.
    QString plainPicture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB888);
        image.fill(QColor(90, 140, 200));
        return folder.write(name, test::encodeJpeg(image));
    }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    TempFolder folder;
};

TEST_F(PictureOutputTest, QualityEstimateMatchesTheQualityThePictureWasWrittenAt)
{
    const int width = 320;
    const int height = 240;
    const QByteArray pixels = photographLike(width, height);
    for (const bool optimized : {false, true}) {
        for (int quality : {50, 60, 70, 75, 80, 85, 90, 95}) {
            // Each quality has its own file name, so the optimised pass overwrites the files of
            // the first pass.
            const QString path = folder.write(QStringLiteral("q%1.jpg").arg(quality),
                                              libjpegFile(pixels, width, height, quality, optimized));
            const int estimate = estimateQuality(path, formats);
            EXPECT_NEAR(estimate, quality, 3) << "written at " << quality << (optimized ? " with its own tables" : "");
        }
    }
}

TEST_F(PictureOutputTest, QualityEstimateOfWhatCannotBeReadIsUnknown)
{
    // Text that is not a JPEG and a path that does not exist both give qualityUnknown.
    EXPECT_EQ(estimateQuality(folder.write(QStringLiteral("broken.jpg"), "not a picture"), formats), qualityUnknown);
    EXPECT_EQ(estimateQuality(folder.file(QStringLiteral("missing.jpg")), formats), qualityUnknown);
}

TEST_F(PictureOutputTest, QualityEstimateOfAFileLargerThanAnyEncodingIsAHundred)
{
    const QByteArray pixels = photographLike(64, 48);
    // Bytes after the end of the picture make the file larger than even quality 100 encodes.
    const QString path = folder.write(QStringLiteral("padded.jpg"),
                                      libjpegFile(pixels, 64, 48, 90) + QByteArray(200000, '\x55'));
    EXPECT_EQ(estimateQuality(path, formats), 100);
}

TEST(QualityLevelText, SaysTheLevelOrThatThereIsNone)
{
    // A known quality gives one line; qualityUnknown gives two lines naming the path in quotes.
    EXPECT_EQ(qualityLevelText(QStringLiteral("/p/a.jpg"), 80), QStringLiteral("Quality level=80"));
    EXPECT_EQ(qualityLevelText(QStringLiteral("/p/a.jpg"), qualityUnknown),
              QStringLiteral("For the picture \"/p/a.jpg\"\nno quality level could be determined."));
}

TEST_F(PictureOutputTest, EachQuantisationTableFollowsItsOwnQuality)
{
    const QByteArray pixels = photographLike(16, 16);
    const RgbRows rows{reinterpret_cast<const uchar*>(pixels.constData()), 16, 16, 48};
    // Quality 90 for table 0 and 20 for table 1, as the two expectations below check.
    const std::optional<QByteArray> mixed = encodeJpeg(rows, JpegEncoding{90, 20, nullptr, false});
    ASSERT_TRUE(mixed);
    // Quality 90 scales by 20 %, quality 20 by 250 %: the first entries of tables K.1 and K.2
    // are 16 and 17.
    EXPECT_EQ(quantisationTable(*mixed, 0).value(0), (16 * 20 + 50) / 100);
    EXPECT_EQ(quantisationTable(*mixed, 1).value(0), (17 * 250 + 50) / 100);
}

TEST_F(PictureOutputTest, BoxFitsByIntegerDivisionAndEnlargesSmallPictures)
{
    const struct {
        QSize picture;
        QSize expected;
    } cases[] = {{{3000, 2000}, {640, 426}}, {{400, 300}, {640, 480}}};
    for (const auto& each : cases) {
        const QString path = plainPicture(QStringLiteral("box.jpg"), each.picture);
        PictureConverter converter(formats, ConverterSettings{ResizeParameters{}, false, false});
        ASSERT_TRUE(converter.load(path));
        ASSERT_TRUE(converter.write(path).ok());
        EXPECT_EQ(QImageReader(path).size(), each.expected) << each.picture.width() << " x " << each.picture.height();
    }
}

TEST_F(PictureOutputTest, AnEnlargementBeyondMemoryFailsTheWriteAndLeavesThePicture)
{
    const QString path = plainPicture(QStringLiteral("small.jpg"), QSize(100, 100));
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The bytes before the write, to show afterwards that the refused write left the file as it
    // was.
    const QByteArray before = original.readAll();
    original.close();
    ResizeParameters record;
    record.fixedSize = false;
    // 700 times becomes 65500 pixels a side: 12 GB of pixels.
    record.scaleNumerator = 700;
    record.scaleDenominator = 1;
    PictureConverter converter(formats, ConverterSettings{record, false, false});
    ASSERT_TRUE(converter.load(path));
    EXPECT_FALSE(converter.write(path).ok());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
}

TEST_F(PictureOutputTest, FileSizeWithoutQualitySearchesInFourteenEncodingsAndWritesOnce)
{
    const QString path = folder.write(QStringLiteral("big.jpg"), libjpegFile(photographLike(320, 240), 320, 240, 95));
    ResizeParameters record;
    record.qualityOn = false;
    record.fileSizeOn = true;
    // Target size in kilobytes; with quality off, the size alone chooses the encoding.
    record.fileSizeKb = 8;
    PictureConverter converter(formats, ConverterSettings{record, false, true});
    ASSERT_TRUE(converter.load(path));
    ASSERT_TRUE(converter.write(path).ok());
    // Counts every trial encoding, while the file on disk is written only once.
    EXPECT_EQ(converter.encodings(), 14);
    // Only the result is left, with no hidden or temporary files in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("big.jpg")});
    // The search ends near the target, possibly a little above it.
    EXPECT_NEAR(double(QFile(path).size()), 8 * 1024.0, 8 * 1024.0 * 0.25);
}

TEST_F(PictureOutputTest, PictureTurnedUprightKeepsItsExifWithOrientationOne)
{
    QImage image(40, 20, QImage::Format_RGB888);
    image.fill(Qt::red);
    const QString path = folder.write(QStringLiteral("turned.jpg"), test::withOrientation(test::encodeJpeg(image), 6));
    ResizeParameters unscaled;
    unscaled.sizeOn = false;
    PictureConverter converter(formats, ConverterSettings{unscaled, true, false});
    ASSERT_TRUE(converter.load(path));
    ASSERT_TRUE(converter.write(path).ok());
    EXPECT_EQ(readOrientation(path), 1);
    // Orientation 6 swaps the sides, so the 40 × 20 stored picture is written 20 × 40 and its flag
    // reset to 1 so that readers do not turn it again.
    EXPECT_EQ(QImageReader(path).size(), QSize(20, 40));
}

TEST_F(PictureOutputTest, ResizeRecordIsRepairedAndKeepsItsTextForm)
{
    // Out-of-range fields are replaced: -5 becomes 640, the pair 0;0 becomes 1;4, 150 becomes 90,
    // 0 in the eleventh field becomes 50 and 9 in the last becomes 0; the others stay.
    const ResizeParameters repaired = ResizeParameters::fromText(QStringLiteral("1;1;-5;480;0;0;1;150;90;0;0;9"));
    EXPECT_EQ(repaired.toText(), QStringLiteral("1;1;640;480;1;4;1;90;90;0;50;0"));
    // The pair 50;200 is replaced by 1;4 while every other field passes through unchanged.
    EXPECT_EQ(ResizeParameters::fromText(QStringLiteral("1;0;640;480;50;200;0;90;90;1;50;2")).toText(),
              QStringLiteral("1;0;640;480;1;4;0;90;90;1;50;2"));
}

} // namespace
} // namespace glimmora
