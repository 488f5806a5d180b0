/*
 * Re-encodes RGB rows as JPEG with libjpeg, carrying over the segments of a source file.
 * readEncoderSegments reads the source header for its APP and COM segments, its sampling factors
 * and whether its coding was optimised. encodeJpeg turns these into a CompressionJob, adjusting
 * EXIF sizes and orientation on the way. compress then runs libjpeg into memory under a setjmp
 * guard. Without source segments, a thumbnail can be written as a JFXX segment instead.
 */
#include "JpegEncoder.h"

#include "ExifUpkeep.h"
#include "LibjpegDecompressor.h"

#include <QFile>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace glimmora {
namespace {

// Pictures with a larger side are refused before libjpeg is started.
constexpr int largestEncodedSide = 65500;
// Caps how many components' sampling factors are copied from the source.
constexpr int mostSampledComponents = 10;
constexpr int thumbnailQuality = 90;
// A marker segment's length field counts itself.
constexpr qsizetype largestMarkerPayload = 65533;
const QByteArray exifSignature("Exif\0\0", 6);
// JFIF extension, thumbnail coded as JPEG.
const QByteArray jfxxThumbnailSignature("JFXX\0\x10", 6);

bool isAdobeMarker(const SavedMarker& marker)
{
    return marker.marker == JPEG_APP0 + 14 && marker.payload.startsWith("Adobe");
}

bool isJfifMarker(const SavedMarker& marker)
{
    return marker.marker == JPEG_APP0 && marker.payload.startsWith(QByteArray("JFIF\0", 5));
}

bool isExifMarker(const SavedMarker& marker)
{
    return marker.marker == JPEG_APP0 + 1 && marker.payload.startsWith(exifSignature);
}

bool isColourProfile(const SavedMarker& marker)
{
    return marker.marker == JPEG_APP0 + 2 && marker.payload.startsWith("ICC_PROFILE");
}

// The state libjpeg's fatal errors jump back into; it holds nothing that needs destruction.
struct CompressorRun {
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    // failCompression jumps back here through client_data; runCompression sets the jump point.
    std::jmp_buf failure{};
};

void failCompression(j_common_ptr common)
{
    // Installed as libjpeg's error_exit, which must not return. The jump lands at runCompression's
    // setjmp, which then reports failure.
    std::longjmp(static_cast<CompressorRun*>(common->client_data)->failure, 1);
}

// Drops libjpeg's warnings and trace messages instead of printing them.
void stayQuiet(j_common_ptr, int) {}

struct MarkerView {
    int marker = 0;
    const JOCTET* data = nullptr;
    // Points into a payload the caller keeps alive until compression ends.
    unsigned int length = 0;
};

// Everything one compression needs, as plain data: the libjpeg step may be left by a long jump.
struct CompressionJob {
    const RgbRows* pixels = nullptr;
    int luminanceQuality = 0;
    int chrominanceQuality = 0;
    const EncoderSegments::Sampling* sampling = nullptr;
    int samplingCount = 0;
    bool writesJfif = true;
    bool optimizesCoding = false;
    const MarkerView* markers = nullptr;
    int markerCount = 0;
    // A JFXX payload written by hand together with the JFIF segment, instead of libjpeg's header.
    const QByteArray* jfxx = nullptr;
    // Set by jpeg_mem_dest and grown by libjpeg with malloc. compress copies the bytes out and
    // frees the buffer.
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
};

// libjpeg scales both tables by one quality; the chrominance table is scaled on its own first
// and put back after the luminance scaling.
void setQualities(j_compress_ptr compressor, int luminance, int chrominance)
{
    // Worked: luminance 90 and chrominance 70 give table 0 scaled for 90 and table 1 for 70.
    // Forcing baseline keeps every entry within 1 to 255.
    jpeg_set_quality(compressor, chrominance, TRUE);
    UINT16 chrominanceTable[DCTSIZE2];
    std::memcpy(chrominanceTable, compressor->quant_tbl_ptrs[1]->quantval, sizeof chrominanceTable);
    jpeg_set_quality(compressor, luminance, TRUE);
    std::memcpy(compressor->quant_tbl_ptrs[1]->quantval, chrominanceTable, sizeof chrominanceTable);
}

void setSampling(j_compress_ptr compressor, const CompressionJob& job)
{
    if (job.sampling == nullptr)
        return;
    // Components beyond the source's list get 1x1. A source with sampling 2x2, 1x1, 1x1 keeps its
    // 4:2:0 layout.
    for (int index = 0; index < compressor->num_components; ++index) {
        const bool known = index < job.samplingCount;
        compressor->comp_info[index].h_samp_factor = known ? job.sampling[index].horizontal : 1;
        compressor->comp_info[index].v_samp_factor = known ? job.sampling[index].vertical : 1;
    }
}

// The JFIF segment libjpeg would write (its version, density unit and densities), without an
// uncompressed thumbnail, then the JFXX segment.
void writeJfifWithThumbnail(j_compress_ptr compressor, const QByteArray& jfxx)
{
    // The segment holds five signature bytes, the version, the unit, big-endian X and Y densities,
    // and a zero thumbnail width and height. jpeg_set_defaults filled the fields read here.
    const JOCTET jfif[14] = {'J', 'F', 'I', 'F', 0,
                             compressor->JFIF_major_version, compressor->JFIF_minor_version,
                             compressor->density_unit,
                             JOCTET(compressor->X_density >> 8), JOCTET(compressor->X_density & 0xFF),
                             JOCTET(compressor->Y_density >> 8), JOCTET(compressor->Y_density & 0xFF),
                             0, 0};
    jpeg_write_marker(compressor, JPEG_APP0, jfif, sizeof jfif);
    jpeg_write_marker(compressor, JPEG_APP0, reinterpret_cast<const JOCTET*>(jfxx.constData()), unsigned(jfxx.size()));
}

void compressRows(CompressorRun& run, CompressionJob& job)
{
    j_compress_ptr compressor = &run.compressor;
    // The steps follow libjpeg's order. Dimensions and input colour space come before
    // jpeg_set_defaults, which reads them; quality and sampling come after it, since it would
    // overwrite them.
    jpeg_create_compress(compressor);
    jpeg_mem_dest(compressor, &job.output, &job.outputSize);
    compressor->image_width = JDIMENSION(job.pixels->width);
    compressor->image_height = JDIMENSION(job.pixels->height);
    compressor->input_components = 3;
    compressor->in_color_space = JCS_RGB;
    jpeg_set_defaults(compressor);
    setQualities(compressor, job.luminanceQuality, job.chrominanceQuality);
    setSampling(compressor, job);
    compressor->optimize_coding = job.optimizesCoding ? TRUE : FALSE;
    // With a JFXX thumbnail, libjpeg's own JFIF header is turned off, because
    // writeJfifWithThumbnail writes both segments itself.
    compressor->write_JFIF_header = job.writesJfif && job.jfxx == nullptr ? TRUE : FALSE;
    jpeg_start_compress(compressor, TRUE);
    // Markers can only be written after jpeg_start_compress and before the first scanline.
    if (job.jfxx != nullptr)
        writeJfifWithThumbnail(compressor, *job.jfxx);
    for (int index = 0; index < job.markerCount; ++index)
        jpeg_write_marker(compressor, job.markers[index].marker, job.markers[index].data, job.markers[index].length);
    for (int y = 0; y < job.pixels->height; ++y) {
        // libjpeg only reads the rows it is given.
        JSAMPROW row = const_cast<JSAMPLE*>(job.pixels->data + job.pixels->stride * y);
        jpeg_write_scanlines(compressor, &row, 1);
    }
    jpeg_finish_compress(compressor);
}

bool runCompression(CompressorRun& run, CompressionJob& job)
{
    // A long jump from failCompression resumes here with a nonzero value, and the call returns
    // false, leaving compressRows unfinished.
    if (setjmp(run.failure) != 0)
        return false;
    compressRows(run, job);
    return true;
}

std::optional<QByteArray> compress(CompressionJob& job)
{
    const RgbRows& pixels = *job.pixels;
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > largestEncodedSide ||
        pixels.height > largestEncodedSide)
        return std::nullopt;
    CompressorRun run;
    // The error manager is wired before jpeg_create_compress runs, so even its failures jump back.
    run.compressor.err = jpeg_std_error(&run.errors);
    run.errors.error_exit = &failCompression;
    run.errors.emit_message = &stayQuiet;
    run.compressor.client_data = &run;
    const bool compressed = runCompression(run, job);
    // The compressor is destroyed on both paths. The output buffer is freed after copying, and
    // also after a failure, when it may be partly written or null.
    jpeg_destroy_compress(&run.compressor);
    std::optional<QByteArray> result;
    if (compressed)
        result = QByteArray(reinterpret_cast<const char*>(job.output), qsizetype(job.outputSize));
    std::free(job.output);
    return result;
}

// The JFXX payload of a thumbnail; empty when it cannot be encoded or does not fit a segment.
QByteArray jfxxPayload(const RgbRows& thumbnail)
{
    CompressionJob job;
    job.pixels = &thumbnail;
    job.luminanceQuality = thumbnailQuality;
    job.chrominanceQuality = thumbnailQuality;
    job.writesJfif = false;
    const std::optional<QByteArray> encoded = compress(job);
    // Worked: an encoded thumbnail of 70000 bytes plus its 6 signature bytes exceeds the limit of
    // 65533, so the thumbnail is dropped.
    if (!encoded || jfxxThumbnailSignature.size() + encoded->size() > largestMarkerPayload)
        return {};
    return jfxxThumbnailSignature + *encoded;
}

// The source's segments as the new file carries them: EXIF data in step with the new picture.
QList<SavedMarker> carriedMarkers(const EncoderSegments& segments, QSize newSize, bool resetsOrientation)
{
    QList<SavedMarker> carried;
    // Each marker is a copy, and writing through its payload's data() detaches it, so the EXIF
    // edits leave the source segments untouched.
    for (SavedMarker marker : segments.markers) {
        if (isAdobeMarker(marker))
            continue;
        if (isExifMarker(marker)) {
            // The TIFF data start right after the 6-byte signature and are edited in place.
            const std::span<char> tiff(marker.payload.data() + exifSignature.size(),
                                       size_t(marker.payload.size() - exifSignature.size()));
            if (newSize != segments.size) {
                adjustExifDimensions(tiff, newSize.width(), newSize.height());
                adjustInteropDimensions(tiff, newSize.width(), newSize.height());
            }
            if (resetsOrientation)
                resetExifOrientation(tiff);
        }
        carried.append(std::move(marker));
    }
    return carried;
}

bool sameHuffmanTable(const JHUFF_TBL* source, const JHUFF_TBL* standard)
{
    // A slot the source leaves empty does not count against it.
    if (source == nullptr)
        return true;
    if (standard == nullptr || std::memcmp(source->bits, standard->bits, sizeof source->bits) != 0)
        return false;
    int values = 0;
    // bits[1] to bits[16] count the codes of each length. Their sum is the number of symbol values
    // to compare, capped at the 256 that huffval holds.
    for (int length = 1; length <= 16; ++length)
        values += source->bits[length];
    return std::memcmp(source->huffval, standard->huffval, size_t(std::min(values, 256))) == 0;
}

// Whether the picture is coded with the example tables of the JPEG standard, which libjpeg's
// defaults install, as cameras and most encoders without optimisation do.
bool usesStandardHuffmanTables(const jpeg_decompress_struct& decoder)
{
    // A throw-away compressor provides the default tables for comparison. The defaults fill only
    // the first two slots, so a source table in a later slot makes the result false.
    jpeg_compress_struct standard{};
    jpeg_error_mgr errors{};
    standard.err = jpeg_std_error(&errors);
    jpeg_create_compress(&standard);
    standard.in_color_space = JCS_RGB;
    standard.input_components = 3;
    jpeg_set_defaults(&standard);
    bool same = true;
    for (int slot = 0; slot < NUM_HUFF_TBLS; ++slot)
        same = same && sameHuffmanTable(decoder.dc_huff_tbl_ptrs[slot], standard.dc_huff_tbl_ptrs[slot]) &&
               sameHuffmanTable(decoder.ac_huff_tbl_ptrs[slot], standard.ac_huff_tbl_ptrs[slot]);
    jpeg_destroy_compress(&standard);
    return same;
}

} // namespace

std::optional<EncoderSegments> readEncoderSegments(QByteArrayView jpeg)
{
    LibjpegDecompressor decompressor;
    if (!decompressor.isReady())
        return std::nullopt;
    const bool read = decompressor.run([&](jpeg_decompress_struct& decoder) {
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(jpeg.data()), static_cast<unsigned long>(jpeg.size()));
        // Every APPn segment and comment is kept whole, since 0xFFFF is above any segment's
        // payload.
        for (int application = 0; application < 16; ++application)
            jpeg_save_markers(&decoder, JPEG_APP0 + application, 0xFFFF);
        jpeg_save_markers(&decoder, JPEG_COM, 0xFFFF);
        jpeg_read_header(&decoder, TRUE);
    });
    if (!read)
        return std::nullopt;
    const jpeg_decompress_struct& decoder = decompressor.decoder();
    // For CMYK and YCCK sources the colour profile is dropped, since the new file is encoded from
    // RGB.
    const bool cmyk = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
    EncoderSegments segments;
    segments.size = QSize(int(decoder.image_width), int(decoder.image_height));
    for (jpeg_saved_marker_ptr saved = decoder.marker_list; saved != nullptr; saved = saved->next) {
        SavedMarker marker{saved->marker, QByteArray(reinterpret_cast<const char*>(saved->data), int(saved->data_length))};
        if (cmyk && isColourProfile(marker))
            continue;
        // When the source has a JFIF or EXIF segment, encodeJpeg turns off libjpeg's own JFIF
        // header, which would otherwise be written beside the carried segments.
        segments.hasJfifOrExif = segments.hasJfifOrExif || isJfifMarker(marker) || isExifMarker(marker);
        segments.markers.append(std::move(marker));
    }
    for (int index = 0; index < std::min(decoder.num_components, mostSampledComponents); ++index)
        segments.sampling.append({decoder.comp_info[index].h_samp_factor, decoder.comp_info[index].v_samp_factor});
    // Progressive sources and sources with their own Huffman tables are re-encoded with optimised
    // tables.
    segments.optimizedCoding = decoder.progressive_mode || !usesStandardHuffmanTables(decoder);
    return segments;
}

std::optional<EncoderSegments> readFileEncoderSegments(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readEncoderSegments(file.readAll());
}

std::optional<QByteArray> encodeJpeg(const RgbRows& pixels, const JpegEncoding& encoding)
{
    // The marker views below point into carried, which outlives compress.
    const QList<SavedMarker> carried = encoding.segments
        ? carriedMarkers(*encoding.segments, QSize(pixels.width, pixels.height), encoding.resetsOrientation)
        : QList<SavedMarker>();
    std::vector<MarkerView> markers;
    for (const SavedMarker& marker : carried)
        markers.push_back({marker.marker, reinterpret_cast<const JOCTET*>(marker.payload.constData()),
                           unsigned(marker.payload.size())});

    CompressionJob job;
    job.pixels = &pixels;
    job.luminanceQuality = encoding.luminanceQuality;
    job.chrominanceQuality = encoding.chrominanceQuality;
    if (encoding.segments) {
        job.sampling = encoding.segments->sampling.constData();
        job.samplingCount = int(encoding.segments->sampling.size());
        job.writesJfif = !encoding.segments->hasJfifOrExif;
        job.optimizesCoding = encoding.segments->optimizedCoding;
    }
    job.markers = markers.data();
    job.markerCount = int(markers.size());
    // A JFXX thumbnail is written only when there are no source segments and its encoding
    // succeeds. An empty payload leaves libjpeg's JFIF header in place.
    const QByteArray jfxx =
        !encoding.segments && encoding.jfifThumbnail ? jfxxPayload(*encoding.jfifThumbnail) : QByteArray();
    if (!jfxx.isEmpty())
        job.jfxx = &jfxx;
    return compress(job);
}

} // namespace glimmora
