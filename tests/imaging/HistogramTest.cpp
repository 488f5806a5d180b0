// The histogram: exact counts of pictures made here, in memory and through their files, the grey
// mix and the average, a picture thinned into the sample box, and files that cannot be read.

#include "PixelPictures.h"

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/pixels/Histogram.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace glimmora {
namespace {

// A greyscale JPEG at quality 100 whose halves fill whole 8 × 8 blocks: the decoder gives back
// every pixel's value exactly.
QByteArray histogramGreyHalves(int width, int height, int left, int right)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, x < width / 2 ? QColor(left, left, left) : QColor(right, right, right));
    }
    return test::encodeJpeg(image, 100);
}

quint64 histogramTotal(const Histogram::Counts& counts) { return std::accumulate(counts.begin(), counts.end(), quint64(0)); }

// The entries of the counts that are not 0, as value → count.
std::map<int, quint32> histogramNonZero(const Histogram::Counts& counts)
{
    std::map<int, quint32> entries;
    for (int value = 0; value < 256; ++value) {
        if (counts[size_t(value)] != 0)
            entries[value] = counts[size_t(value)];
    }
    return entries;
}

struct HistogramCountCase {
    const char* name;
    test::Rgb left;
    test::Rgb right;
    std::map<int, quint32> red, green, blue, grey;
    quint32 maximum;
    int averageGrey;
};

// 20 × 10 pixels, the left half in one colour and the right half in the other.
const HistogramCountCase histogramCountCases[] = {
    // Pure red: grey[0] = (200 × 117 + 200 × 601) / 1024, grey[255] = 200 × 306 / 1024, and the
    // average 0.299 × 255 / 2.55 = 29.9, truncated.
    {"pure red", {255, 0, 0}, {255, 0, 0}, {{255, 200}}, {{0, 200}}, {{0, 200}}, {{0, 140}, {255, 59}}, 200, 29},
    {"mid grey", {128, 128, 128}, {128, 128, 128}, {{128, 200}}, {{128, 200}}, {{128, 200}}, {{128, 200}}, 200, 50},
    // Red and blue halves: green is 0 everywhere; grey[0] = (100 × 117 + 100 × 306 + 200 × 601)
    // / 1024, grey[255] = (100 × 117 + 100 × 306) / 1024; average (0.299 + 0.114) × 255 / 2 / 2.55.
    {"red and blue halves", {255, 0, 0}, {0, 0, 255}, {{0, 100}, {255, 100}}, {{0, 200}}, {{0, 100}, {255, 100}},
     {{0, 158}, {255, 41}}, 200, 20},
};

void expectHistogramCounts(const Histogram& histogram, const HistogramCountCase& expected)
{
    ASSERT_FALSE(histogram.failed);
    EXPECT_EQ(histogramNonZero(histogram.red), expected.red);
    EXPECT_EQ(histogramNonZero(histogram.green), expected.green);
    EXPECT_EQ(histogramNonZero(histogram.blue), expected.blue);
    EXPECT_EQ(histogramNonZero(histogram.grey), expected.grey);
    EXPECT_EQ(histogram.maximum, expected.maximum);
    EXPECT_EQ(histogram.averageGrey, expected.averageGrey);
}

class HistogramTest : public ::testing::Test {
protected:
    HistogramTest() { registerBuiltInFormats(formats, settings, false); }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    test::TempFolder folder;
};

TEST_F(HistogramTest, CountsEveryPixelOfPicturesInMemory)
{
    for (const HistogramCountCase& expected : histogramCountCases) {
        SCOPED_TRACE(expected.name);
        const PixelImage picture = test::pictureOf(20, 10, RowLayout::Packed, [&](int x, int) {
            return x < 10 ? expected.left : expected.right;
        });
        expectHistogramCounts(histogramOf(picture), expected);
    }
}

TEST_F(HistogramTest, CountsEveryPixelOfPictureFiles)
{
    // 32 × 16 pixels: the halves have 256 pixels each, and a grey's mix is its count.
    const struct {
        int left;
        int right;
        std::map<int, quint32> counts;
        quint32 maximum;
        int averageGrey;
    } cases[] = {
        {128, 128, {{128, 512}}, 512, 50},
        {40, 200, {{40, 256}, {200, 256}}, 256, 47},
    };
    for (const auto& expected : cases) {
        const QString path = folder.write(QStringLiteral("grey%1-%2.jpg").arg(expected.left).arg(expected.right),
                                          histogramGreyHalves(32, 16, expected.left, expected.right));
        const Histogram histogram = readHistogram(path, formats);
        ASSERT_FALSE(histogram.failed) << path.toStdString();
        for (const Histogram::Counts* counts : {&histogram.red, &histogram.green, &histogram.blue, &histogram.grey})
            EXPECT_EQ(histogramNonZero(*counts), expected.counts) << path.toStdString();
        EXPECT_EQ(histogram.maximum, expected.maximum);
        EXPECT_EQ(histogram.averageGrey, expected.averageGrey);
    }
}

TEST_F(HistogramTest, LargePicturesAreCountedThinnedIntoTheSampleBox)
{
    // 640 × 320 thins to 256 × 128; the halves stay halves.
    const QString path = folder.write(QStringLiteral("wide.jpg"), histogramGreyHalves(640, 320, 0, 255));
    const Histogram histogram = readHistogram(path, formats);
    ASSERT_FALSE(histogram.failed);
    EXPECT_EQ(histogramTotal(histogram.red), quint64(256 * 128));
    EXPECT_EQ(histogram.red[0], quint32(128 * 128));
    EXPECT_EQ(histogram.red[255], quint32(128 * 128));
}

TEST_F(HistogramTest, PicturesThatCannotBeReadGiveAFailedHistogram)
{
    const std::atomic_bool abort = true;
    const QString good = folder.write(QStringLiteral("good.jpg"), histogramGreyHalves(16, 16, 10, 90));
    const std::pair<QString, const std::atomic_bool*> unreadable[] = {
        {folder.write(QStringLiteral("broken.jpg"), "not a picture"), nullptr},
        {folder.file(QStringLiteral("missing.bmp")), nullptr},
        {folder.write(QStringLiteral("unknown.xyz"), "data"), nullptr},
        {good, &abort},
    };
    for (const auto& [path, abortFlag] : unreadable) {
        const Histogram histogram = readHistogram(path, formats, abortFlag);
        EXPECT_TRUE(histogram.failed) << path.toStdString();
        EXPECT_EQ(histogramTotal(histogram.red), 0u) << path.toStdString();
        EXPECT_EQ(histogram.maximum, 1u);
    }
    EXPECT_TRUE(histogramOf(PixelImage{}).failed);
}

} // namespace
} // namespace glimmora
