/*
 * Tests the JPEG writer of the built-in formats by reading its output back with libjpeg directly.
 * That check covers size, sampling factors, the first entry of each quantisation table, the APP0,
 * APP1 and COM markers, and warnings raised while decoding every row. Camera-like source files are
 * built here with EXIF and a comment, and a small readable .flat format of its own feeds picture
 * conversions. The tests cover carrying data from the file being replaced, default qualities,
 * leaving the old file intact on failure, JFIF thumbnails on converted pictures, and no thumbnail
 * on copies for the internet.
 */
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/output/PictureOutputs.h"
#include "jpeg/ExifEntry.h"
#include "jpeg/ExifReader.h"
#include "jpeg/PictureDate.h"
#include "jpeg/SavedMarker.h"
#include "jpeg/TiffReader.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <jpeglib.h>
#include <unistd.h>

namespace glimmora {
namespace {

using test::TempFolder;

const QByteArray exifHeader("Exif\0\0", 6);
const QByteArray takenText("2001:06:09 15:17:32");
const QColor flatColour(200, 60, 30);

// Pixels of one colour.
RgbPixels flatPixels(QSize size, QColor colour)
{
    QByteArray pixel;
    pixel.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    // Repeats one three-byte pixel width × height times; the product is formed in qsizetype so it
    // cannot overflow int first.
    return RgbPixels{size.width(), size.height(), pixel.repeated(qsizetype(size.width()) * size.height())};
}

// A readable format of our own to convert from: a file holds "width height" as text and
// decodes to a picture of that size in flatColour.
class FlatFormat final : public PictureFormat {
public:
    QString extensions() const override { return QStringLiteral(".flat"); }
    QString name() const override { return QStringLiteral("Flat"); }
    QString description() const override { return QStringLiteral("Flat"); }
    quint32 capabilities() const override { return FormatCapability::CanRead; }
    std::optional<RgbPixels> decodeFile(const QString& path, QSize, DecodeScale, bool) override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // A missing side reads as an empty value, which gives 0.
        const QList<QByteArray> sides = file.readAll().split(' ');
        const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
        // Geometry is filled before the pixels are returned, so converters see the full sides.
        geometry_.width = geometry_.fullWidth = size.width();
        geometry_.height = geometry_.fullHeight = size.height();
        return flatPixels(size, flatColour);
    }
};

// EXIF data as a camera writes them: the picture's size and the date it was taken.
QByteArray cameraExif(QSize size)
{
    test::TiffBuilder tiff;
    const int exif = tiff.addDirectory();
    // Directory 0 points to the new directory, where the date and the two sides go.
    tiff.addPointer(0, 0x8769, exif);
    tiff.addAscii(exif, 0x9003, takenText);
    tiff.addLong(exif, 0xA002, quint32(size.width()));
    tiff.addLong(exif, 0xA003, quint32(size.height()));
    return exifHeader + tiff.build();
}

// A picture as cameras write it: EXIF and a comment, no JFIF segment, 4:2:2 sampling.
QByteArray cameraJpeg(QSize size, const QByteArray& comment)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = JDIMENSION(size.width());
    encoder.image_height = JDIMENSION(size.height());
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    // Cameras write no JFIF segment; this must follow jpeg_set_defaults, which turns it back on.
    encoder.write_JFIF_header = FALSE;
    // Two horizontal and one vertical luminance sample: 4:2:2, unlike libjpeg's default 2 × 2.
    encoder.comp_info[0].h_samp_factor = 2;
    encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    const QByteArray exif = cameraExif(size);
    // Markers must go between jpeg_start_compress and the first scanline; EXIF comes first, then
    // the comment.
    jpeg_write_marker(&encoder, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.constData()), unsigned(exif.size()));
    jpeg_write_marker(&encoder, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.constData()), unsigned(comment.size()));
    RgbPixels pixels = flatPixels(size, QColor(30, 140, 220));
    for (int y = 0; y < size.height(); ++y) {
        // Rows start every width × 3 bytes in the flat pixel buffer.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels.bytes.data() + qsizetype(y) * size.width() * 3);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    const QByteArray jpeg(reinterpret_cast<const char*>(buffer), qsizetype(length));
    std::free(buffer);
    return jpeg;
}

// What libjpeg sees in a file.
struct LibjpegView {
    QSize size;
    QList<QSize> sampling;
    // The first entry (the DC coefficient's) of quantisation tables 0 and 1.
    int luminanceDc = 0;
    int chrominanceDc = 0;
    QList<SavedMarker> markers;
    // Warnings libjpeg counted while reading the header and all rows.
    long warnings = 0;
};

struct LibjpegRun {
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    // Each reading step sets its own jump point here, since a jump back into a function that has
    // returned is undefined.
    std::jmp_buf failure{};
};

// libjpeg's error exit ends the process by default; this jumps back to the step that set the
// failure point.
void failReading(j_common_ptr common) { std::longjmp(static_cast<LibjpegRun*>(common->client_data)->failure, 1); }

void countWarnings(j_common_ptr common, int level)
{
    // Negative levels are warnings; they are counted, and trace messages at other levels are
    // dropped without printing.
    if (level < 0)
        ++common->err->num_warnings;
}

bool readHeader(LibjpegRun& run, const QByteArray& jpeg)
{
    if (setjmp(run.failure) != 0)
        return false;
    jpeg_mem_src(&run.decoder, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    // Markers are saved only if asked for before jpeg_read_header; 0xFFFF keeps each payload
    // whole.
    jpeg_save_markers(&run.decoder, JPEG_APP0, 0xFFFF);
    jpeg_save_markers(&run.decoder, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&run.decoder, JPEG_COM, 0xFFFF);
    jpeg_read_header(&run.decoder, TRUE);
    return true;
}

bool decodeRows(LibjpegRun& run)
{
    if (setjmp(run.failure) != 0)
        return false;
    j_decompress_ptr decoder = &run.decoder;
    jpeg_start_decompress(decoder);
    // One row in the image pool, released by libjpeg when decompression ends.
    JSAMPARRAY row = (*decoder->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(decoder), JPOOL_IMAGE,
                                                   decoder->output_width * JDIMENSION(decoder->output_components), 1);
    while (decoder->output_scanline < decoder->output_height)
        jpeg_read_scanlines(decoder, row, 1);
    jpeg_finish_decompress(decoder);
    return true;
}

// The header of the file, after decoding every row; nothing when libjpeg fails.
std::optional<LibjpegView> readWithLibjpeg(const QByteArray& jpeg)
{
    LibjpegRun run;
    // The error handlers must be in place before jpeg_create_decompress, which may already report
    // errors.
    run.decoder.err = jpeg_std_error(&run.errors);
    run.errors.error_exit = &failReading;
    run.errors.emit_message = &countWarnings;
    run.decoder.client_data = &run;
    jpeg_create_decompress(&run.decoder);
    std::optional<LibjpegView> view;
    if (readHeader(run, jpeg)) {
        const jpeg_decompress_struct& decoder = run.decoder;
        view.emplace();
        view->size = QSize(int(decoder.image_width), int(decoder.image_height));
        for (int index = 0; index < decoder.num_components; ++index)
            view->sampling.append(QSize(decoder.comp_info[index].h_samp_factor, decoder.comp_info[index].v_samp_factor));
        // Quantisation tables are read from the header only.
        view->luminanceDc = decoder.quant_tbl_ptrs[0] ? decoder.quant_tbl_ptrs[0]->quantval[0] : 0;
        view->chrominanceDc = decoder.quant_tbl_ptrs[1] ? decoder.quant_tbl_ptrs[1]->quantval[0] : 0;
        for (jpeg_saved_marker_ptr saved = decoder.marker_list; saved != nullptr; saved = saved->next)
            view->markers.append(
                {saved->marker, QByteArray(reinterpret_cast<const char*>(saved->data), qsizetype(saved->data_length))});
        // Rows are decoded so that warnings anywhere in the data are counted; a failure there
        // discards the whole view.
        if (!decodeRows(run))
            view.reset();
        else
            view->warnings = run.errors.num_warnings;
    }
    // Destroyed on every path, including after a long jump.
    jpeg_destroy_decompress(&run.decoder);
    return view;
}

std::optional<LibjpegView> readFileWithLibjpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readWithLibjpeg(file.readAll());
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // Empty when the file cannot be opened, which no written file compares equal to.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<quint8> markerKinds(const LibjpegView& view)
{
    QList<quint8> kinds;
    for (const SavedMarker& marker : view.markers)
        kinds.append(marker.marker);
    return kinds;
}

// The width and height the EXIF directory of the file's first APP1 segment states.
QSize exifDimensions(const LibjpegView& view)
{
    for (const SavedMarker& marker : view.markers) {
        // Only APP1 payloads that start with the EXIF header are read; the first such one decides.
        if (marker.marker != JPEG_APP0 + 1 || !marker.payload.startsWith(exifHeader))
            continue;
        const QByteArray tiff = marker.payload.mid(exifHeader.size());
        QSize size;
        // readEntryTree reads the TIFF data after the header; the sides are looked up in the
        // children of each directory it gives.
        for (const ExifEntry& directory : readEntryTree(TiffReader(tiff, 0))) {
            for (const ExifEntry& entry : directory.children) {
                if (entry.tag == 0xA002)
                    size.setWidth(int(entry.value));
                if (entry.tag == 0xA003)
                    size.setHeight(int(entry.value));
            }
        }
        // Sides not found stay invalid in QSize, which no expected size matches.
        return size;
    }
    return {};
}

// The quantisation table entry libjpeg makes of a standard entry at a quality.
int scaledEntry(int standardEntry, int quality)
{
    // With this formula, quality 85 gives a scale of 30 and 16 becomes (480 + 50) / 100 = 5;
    // quality 20 gives 250 and 17 becomes 43.
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    return std::clamp((standardEntry * scale + 50) / 100, 1, 255);
}

class JpegWriterTest : public ::testing::Test {
protected:
    JpegWriterTest()
    {
        registerBuiltInFormats(formats, settings, false);
        // Adds the .flat format so conversions have a source that is not JPEG.
        formats.registerFormat([] { return std::make_unique<FlatFormat>(); }, true, settings);
    }

    // Only the extension matters; no file a.jpg is needed.
    std::unique_ptr<PictureFormat> jpegFormat() const { return formats.createFor(QStringLiteral("a.jpg")); }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    TempFolder folder;
};

TEST_F(JpegWriterTest, WriterCarriesThePictureDataSamplingAndDateOfTheFileItReplaces)
{
    const QString path = folder.write(QStringLiteral("camera.jpg"), cameraJpeg({64, 48}, "taken by a camera"));
    // A 32 × 24 picture replaces a 64 × 48 camera file; the last argument false keeps the old
    // file's data.
    ASSERT_TRUE(jpegFormat()->writeFile(path, flatPixels({32, 24}, Qt::red), 85, 85, false));

    const std::optional<LibjpegView> written = readFileWithLibjpeg(path);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size, QSize(32, 24));
    EXPECT_EQ(written->warnings, 0);
    // The source had EXIF data: no JFIF segment is added in front of them.
    EXPECT_EQ(markerKinds(*written), (QList<quint8>{JPEG_APP0 + 1, JPEG_COM}));
    EXPECT_EQ(written->markers.value(1).payload, QByteArray("taken by a camera"));
    // EXIF sides are rewritten to the new picture, not kept at 64 × 48.
    EXPECT_EQ(exifDimensions(*written), QSize(32, 24));
    // The source's 2 × 1 luminance sampling carries over.
    EXPECT_EQ(written->sampling, (QList<QSize>{{2, 1}, {1, 1}, {1, 1}}));
    // The file time is the EXIF date of the file that was replaced.
    EXPECT_EQ(QFileInfo(path).lastModified(), parseExifDate(takenText).value());
}

TEST_F(JpegWriterTest, WriterWithTheFlagWritesNoPictureData)
{
    const QString path = folder.write(QStringLiteral("camera.jpg"), cameraJpeg({64, 48}, "taken by a camera"));
    // With the flag true, nothing of the old file is kept: not its markers, its sampling or its
    // date.
    ASSERT_TRUE(jpegFormat()->writeFile(path, flatPixels({64, 48}, Qt::red), 85, 85, true));

    const std::optional<LibjpegView> written = readFileWithLibjpeg(path);
    ASSERT_TRUE(written);
    EXPECT_EQ(markerKinds(*written), QList<quint8>{JPEG_APP0});
    EXPECT_TRUE(written->markers.value(0).payload.startsWith(QByteArray("JFIF\0", 5)));
    // The encoder's own sampling.
    EXPECT_EQ(written->sampling, (QList<QSize>{{2, 2}, {1, 1}, {1, 1}}));
    EXPECT_NE(QFileInfo(path).lastModified(), parseExifDate(takenText).value());
}

TEST_F(JpegWriterTest, QualitiesOfMinusOneAreTheDefaultsOfTheProperties)
{
    const struct {
        const char* properties;
        int luminanceQuality;
        int chrominanceQuality;
        int expectedLuminance;
        int expectedChrominance;
    } cases[] = {{"80,90", -1, -1, 80, 90}, {"", -1, -1, 90, 90}, {"80,90", 50, -1, 50, 90}, {"80,90", 40, 20, 40, 20}};
    const std::unique_ptr<PictureFormat> format = jpegFormat();
    for (const auto& each : cases) {
        format->setProperties(QString::fromLatin1(each.properties));
        // Each case writes the same path afresh.
        const QString path = folder.file(QStringLiteral("new.jpg"));
        ASSERT_TRUE(format->writeFile(path, flatPixels({16, 16}, Qt::gray), each.luminanceQuality,
                                      each.chrominanceQuality, true));
        const std::optional<LibjpegView> written = readFileWithLibjpeg(path);
        ASSERT_TRUE(written);
        // The first entries of the standard's luminance and chrominance tables are 16 and 17.
        EXPECT_EQ(written->luminanceDc, scaledEntry(16, each.expectedLuminance)) << each.properties;
        EXPECT_EQ(written->chrominanceDc, scaledEntry(17, each.expectedChrominance)) << each.properties;
    }
}

TEST_F(JpegWriterTest, FailedWriteLeavesTheFileThatStoodThere)
{
    // The file beside a name of 250 characters would need a name longer than file systems allow.
    const QString longName = QString(246, QLatin1Char('a')) + QStringLiteral(".jpg");
    const struct {
        QString name;
        RgbPixels pixels;
    } cases[] = {{QStringLiteral("short.jpg"), RgbPixels{64, 48, QByteArray(100, '\0')}},
                 {longName, flatPixels({64, 48}, Qt::red)}};
    for (const auto& each : cases) {
        const QByteArray before = cameraJpeg({64, 48}, "old");
        const QString path = folder.write(each.name, before);
        EXPECT_FALSE(jpegFormat()->writeFile(path, each.pixels, 90, 90, false)) << each.name.size();
        // The old file is byte-equal after the failed write.
        EXPECT_EQ(contentOf(path), before);
        QFile::remove(path);
        // Once the old file is removed the folder is empty, so the write left no temporary file
        // behind.
        EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

TEST_F(JpegWriterTest, WriteIntoAFolderWithoutWritePermissionFails)
{
    // Root ignores folder permissions, so the write would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    const QByteArray before = cameraJpeg({64, 48}, "old");
    const QString path = folder.write(QStringLiteral("locked/picture.jpg"), before);
    const QString locked = QFileInfo(path).absolutePath();
    // Read and enter only, so no new file can be made in the folder.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(jpegFormat()->writeFile(path, flatPixels({64, 48}, Qt::red), 90, 90, false));
    // Restored before the check so the temporary folder can be removed afterwards.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(contentOf(path), before);
}

TEST_F(JpegWriterTest, ConvertedPictureCarriesAJfifThumbnailWhenLargeEnough)
{
    const struct {
        QSize picture;
        QSize thumbnail;  // empty: none
    } cases[] = {{{640, 480}, {160, 120}}, {{200, 100}, {}}, {{100, 300}, {40, 120}}, {{400, 100}, {160, 40}}};
    // Always replaces, so each case writes over the last target.
    PictureConversion conversion(formats, QStringLiteral(".jpg"), {},
                                 [](const QString&, const QString&) { return ReplaceDecision::Replace; });
    // djpeg is optional; when not found its check is skipped.
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    for (const auto& each : cases) {
        const QByteArray sides = QByteArray::number(each.picture.width()) + ' ' + QByteArray::number(each.picture.height());
        const QString picture = folder.write(QStringLiteral("picture.flat"), sides);
        const OutputStep step = conversion.convert(picture);
        ASSERT_EQ(step.state, OutputStep::State::Written);
        const QString target = step.path;

        const std::optional<LibjpegView> written = readFileWithLibjpeg(target);
        ASSERT_TRUE(written) << each.picture.width() << " x " << each.picture.height();
        EXPECT_EQ(written->size, each.picture);
        EXPECT_EQ(written->warnings, 0);
        const QByteArray jfif = written->markers.value(0).payload;
        EXPECT_TRUE(jfif.startsWith(QByteArray("JFIF\0", 5)));
        // No uncompressed thumbnail in the JFIF segment.
        EXPECT_EQ(jfif.size(), 14);
        EXPECT_TRUE(jfif.endsWith(QByteArray(2, '\0')));

        const QByteArray thumbnail = jpegFormat()->embeddedThumbnail(target, false)->jpeg;
        if (each.thumbnail.isEmpty()) {
            EXPECT_EQ(markerKinds(*written), QList<quint8>{JPEG_APP0});
            EXPECT_TRUE(thumbnail.isEmpty());
        } else {
            EXPECT_EQ(markerKinds(*written), (QList<quint8>{JPEG_APP0, JPEG_APP0}));
            // The thumbnail sits in a second APP0, a JFXX extension, after a six-byte header.
            EXPECT_EQ(written->markers.value(1).payload, QByteArray("JFXX\0\x10", 6) + thumbnail);
            const std::optional<LibjpegView> small = readWithLibjpeg(thumbnail);
            ASSERT_TRUE(small);
            EXPECT_EQ(small->size, each.thumbnail);
            // Quality 90 for both tables; no JFIF header of its own.
            EXPECT_EQ(small->luminanceDc, scaledEntry(16, 90));
            EXPECT_EQ(small->chrominanceDc, scaledEntry(17, 90));
            // No markers saved: the thumbnail has no JFIF, EXIF or comment segment of its own.
            EXPECT_TRUE(small->markers.isEmpty());
            const QColor centre =
                QImage::fromData(thumbnail).pixelColor(each.thumbnail.width() / 2, each.thumbnail.height() / 2);
            // Within 8 of flatColour at the centre, allowing for JPEG loss at quality 90.
            EXPECT_NEAR(centre.red(), flatColour.red(), 8);
            EXPECT_NEAR(centre.green(), flatColour.green(), 8);
            EXPECT_NEAR(centre.blue(), flatColour.blue(), 8);
        }
        if (!djpeg.isEmpty()) {
            QProcess decoder;
            decoder.start(djpeg, {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), target});
            ASSERT_TRUE(decoder.waitForFinished());
            EXPECT_EQ(decoder.exitCode(), 0);
            // Any text on standard error means djpeg warned about the file.
            EXPECT_TRUE(decoder.readAllStandardError().isEmpty());
        }
        QFile::remove(target);
    }
}

TEST_F(JpegWriterTest, CopiesForTheInternetCarryNoThumbnail)
{
    QImage image(640, 480, QImage::Format_RGB888);
    image.fill(QColor(90, 140, 200));
    const QString path = folder.write(QStringLiteral("web.jpg"), test::encodeJpeg(image));
    ResizeChoices choices;
    choices.forInternet = true;
    // Resizes the file in place.
    ASSERT_EQ(resizePicture(formats, path, choices).state, OutputStep::State::Written);
    const std::optional<LibjpegView> written = readFileWithLibjpeg(path);
    ASSERT_TRUE(written);
    // Only the JFIF segment, with no JFXX thumbnail after it.
    EXPECT_EQ(markerKinds(*written), QList<quint8>{JPEG_APP0});
    EXPECT_TRUE(jpegFormat()->embeddedThumbnail(path, false)->jpeg.isEmpty());
}

} // namespace
} // namespace glimmora
