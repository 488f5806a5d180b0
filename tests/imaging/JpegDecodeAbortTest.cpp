/*
 * Checks that a shared abort flag stops JPEG decoding at three levels. In the libjpeg wrapper, a
 * second thread sets the flag mid-picture. Through decodeJpegMemory and decodeJpegFile, the flag
 * is set between two decodes of the same bytes. Through a PixelBuffer, the flag is passed on to
 * the registered format. Each test owns a std::atomic_bool, hands its address to the code under
 * test and flips it; any decode started or continued after the flag is set must give nothing.
 */
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/formats/JpegDecoder.h"
#include "imaging/pixels/PixelBuffer.h"
#include "jpeg/LibjpegDecompressor.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace glimmora {
namespace {

using test::TempFolder;

// 400 rows leave plenty after the tenth, so a decode that ignored the flag would read more rows
// and break the count check at the end.
constexpr int pictureHeight = 400;
constexpr int rowsBeforeAbort = 10;

// Reads rows one by one; after rowsBeforeAbort rows it waits until another thread has set the
// abort flag, then asks for the next row. Holds no objects that need destruction: libjpeg leaves
// it by a long jump.
void readRowsUntilAborted(jpeg_decompress_struct& decoder, JSAMPROW row, std::atomic_int& rowsRead,
                          const std::atomic_bool& abort)
{
    jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
        // Stops at row 10 until the aborter thread has set the flag, so the read that follows is
        // the first one made with the flag set.
        if (rowsRead == rowsBeforeAbort) {
            while (!abort)
                std::this_thread::yield();
        }
        // A short read means libjpeg suspended instead of delivering a row; leave without
        // finishing.
        if (jpeg_read_scanlines(&decoder, &row, 1) != 1)
            return;
        ++rowsRead;
    }
    jpeg_finish_decompress(&decoder);
}

TEST(JpegDecodeAbort, FlagSetByAnotherThreadStopsTheRowsBeingRead)
{
    const QByteArray jpeg = test::plainJpeg(64, pictureHeight);
    std::atomic_bool abort = false;
    std::atomic_int rowsRead = 0;
    // Waits for the tenth row before setting the flag; by then the reading thread is held in its
    // spin, so the flag is always set before row 11 is asked for.
    std::thread aborter([&] {
        while (rowsRead < rowsBeforeAbort)
            std::this_thread::yield();
        abort = true;
    });
    LibjpegDecompressor decompressor(&abort);
    ASSERT_TRUE(decompressor.isReady());
    // The test expects run to give true when the callback returns normally, as this header pass
    // does, and false for the pass that libjpeg leaves on abort.
    const bool headerRead = decompressor.run([&jpeg](jpeg_decompress_struct& decoder) {
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
        jpeg_read_header(&decoder, TRUE);
    });
    // One row of 64 pixels at three samples each, 192 bytes, matching the picture width.
    QByteArray row(64 * 3, Qt::Uninitialized);
    auto* rowStart = reinterpret_cast<JSAMPROW>(row.data());

    const bool decoded = decompressor.run(
        [rowStart, &rowsRead, &abort](jpeg_decompress_struct& decoder) {
            readRowsUntilAborted(decoder, rowStart, rowsRead, abort);
        });
    // Joined before the checks, so the thread has finished with the flag and counter.
    aborter.join();

    EXPECT_TRUE(headerRead);
    EXPECT_FALSE(decoded);
    // Exactly 10: the read asked for after the flag was set must not complete.
    EXPECT_EQ(rowsRead, rowsBeforeAbort) << "not one row after the flag was set";
}

struct AbortedDecode {
    const char* name;
    std::optional<DecodedJpeg> (*decode)(const QByteArray& bytes, const JpegDecodeRequest& request,
                                         const TempFolder& folder);
};

std::optional<DecodedJpeg> decodeFromMemory(const QByteArray& bytes, const JpegDecodeRequest& request,
                                            const TempFolder&)
{
    return decodeJpegMemory(bytes, request);
}

std::optional<DecodedJpeg> decodeFromFile(const QByteArray& bytes, const JpegDecodeRequest& request,
                                          const TempFolder& folder)
{
    return decodeJpegFile(folder.write(QStringLiteral("picture.jpg"), bytes), request);
}

class JpegDecodeAborted : public testing::TestWithParam<AbortedDecode> {};

// A broken stream first, so that a decode that went on after an abort would find the second.
TEST_P(JpegDecodeAborted, GivesNothingAndTriesNoFurtherStream)
{
    const QByteArray bytes = QByteArray("\xFF\xD8\xFF broken") + test::plainJpeg(40, 24);
    TempFolder folder;
    std::atomic_bool abort = false;
    JpegDecodeRequest request;
    request.abort = &abort;

    // With the flag clear, the decoder gets past the broken stream to the second one, whose width
    // is 40.
    const std::optional<DecodedJpeg> running = GetParam().decode(bytes, request, folder);
    abort = true;
    // Same bytes and same request, and only the flag differs, so an empty result shows that the
    // abort, and not the broken data, ended the decode.
    const std::optional<DecodedJpeg> aborted = GetParam().decode(bytes, request, folder);

    ASSERT_TRUE(running);
    EXPECT_EQ(running->pixels.width, 40);
    EXPECT_FALSE(aborted);
}

// Runs the test once on memory input and once on a file the fixture writes; the names become the
// test suffixes.
INSTANTIATE_TEST_SUITE_P(JpegDecoder, JpegDecodeAborted,
                         testing::Values(AbortedDecode{"memory", decodeFromMemory},
                                         AbortedDecode{"file", decodeFromFile}),
                         [](const testing::TestParamInfo<AbortedDecode>& info) { return info.param.name; });

TEST(JpegDecodeAbort, PixelBufferHandsItsFlagToTheFormat)
{
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry registry;
    registerBuiltInFormats(registry, settings, false);
    TempFolder folder;
    const QString path = folder.write(QStringLiteral("picture.jpg"), test::plainJpeg(40, 24));
    // Set before the first load, so the format sees it from the very start of decoding.
    std::atomic_bool abort = true;
    PixelBuffer picture;
    picture.setAbortFlag(&abort);

    EXPECT_FALSE(picture.load(path, registry));
    // Clearing the same flag lets the same buffer load the picture, showing that the failure came
    // only from the flag.
    abort = false;
    EXPECT_TRUE(picture.load(path, registry));
    EXPECT_EQ(picture.size(), QSize(40, 24));
}

} // namespace
} // namespace glimmora
