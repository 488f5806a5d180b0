/*
 * Reads a JPEG file's header with libjpeg over a stdio stream and reports the picture's size, its
 * coding-unit size and the segments kept for the markers asked for. readJpegHeader builds both
 * results in one pass, and readJpegHeaderFacts and readSavedMarkers each keep only one half of it.
 * savedMarkers copies libjpeg's list of saved segments into byte arrays the caller owns.
 */
#include "JpegHeader.h"

#include "LibjpegDecompressor.h"

#include <QFile>

#include <memory>

namespace glimmora {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

OpenFile openForReading(const QString& path)
{
    return OpenFile(std::fopen(QFile::encodeName(path).constData(), "rb"));
}

} // namespace

std::optional<JpegHeaderRead> readJpegHeader(const QString& path, const QList<quint8>& keptMarkers)
{
    // The file is declared before the decompressor, so the decompressor is destroyed while the
    // file libjpeg reads from is still open.
    const OpenFile file = openForReading(path);
    LibjpegDecompressor decompressor;
    if (!file || !decompressor.isReady())
        return std::nullopt;
    const bool read = decompressor.run([&file, &keptMarkers](jpeg_decompress_struct& decoder) {
        jpeg_stdio_src(&decoder, file.get());
        for (const quint8 marker : keptMarkers)
            jpeg_save_markers(&decoder, marker, 0xFFFF);
        jpeg_read_header(&decoder, TRUE);
    });
    if (!read)
        return std::nullopt;
    const jpeg_decompress_struct& decoder = decompressor.decoder();
    // The coding unit is the largest sampling factor times 8, so a 4:2:0 picture with its luma
    // sampled 2×2 gives 16×16.
    return JpegHeaderRead{JpegHeaderFacts{int(decoder.image_width), int(decoder.image_height),
                                          decoder.max_h_samp_factor * DCTSIZE, decoder.max_v_samp_factor * DCTSIZE},
                          savedMarkers(decoder)};
}

std::optional<JpegHeaderFacts> readJpegHeaderFacts(const QString& path)
{
    const std::optional<JpegHeaderRead> header = readJpegHeader(path);
    return header ? std::optional(header->facts) : std::nullopt;
}

std::optional<QList<SavedMarker>> readSavedMarkers(const QString& path, quint8 marker)
{
    const std::optional<JpegHeaderRead> header = readJpegHeader(path, {marker});
    return header ? std::optional(header->markers) : std::nullopt;
}

QList<SavedMarker> savedMarkers(const jpeg_decompress_struct& decoder)
{
    QList<SavedMarker> markers;
    for (jpeg_saved_marker_ptr saved = decoder.marker_list; saved != nullptr; saved = saved->next) {
        markers.append(SavedMarker{quint8(saved->marker),
                                   QByteArray(reinterpret_cast<const char*>(saved->data),
                                              qsizetype(saved->data_length))});
    }
    return markers;
}

} // namespace glimmora
