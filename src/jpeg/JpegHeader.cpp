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

// Reads the header of the file into the decompressor, keeping the segments with the marker
// when one is given.
bool readHeader(LibjpegDecompressor& decompressor, std::FILE* file, std::optional<quint8> keptMarker)
{
    return decompressor.isReady() && decompressor.run([file, keptMarker](jpeg_decompress_struct& decoder) {
        jpeg_stdio_src(&decoder, file);
        if (keptMarker)
            jpeg_save_markers(&decoder, *keptMarker, 0xFFFF);
        jpeg_read_header(&decoder, TRUE);
    });
}

} // namespace

std::optional<JpegHeaderFacts> readJpegHeaderFacts(const QString& path)
{
    const OpenFile file = openForReading(path);
    LibjpegDecompressor decompressor;
    if (!file || !readHeader(decompressor, file.get(), std::nullopt))
        return std::nullopt;
    const jpeg_decompress_struct& decoder = decompressor.decoder();
    return JpegHeaderFacts{int(decoder.image_width), int(decoder.image_height),
                           decoder.max_h_samp_factor * DCTSIZE, decoder.max_v_samp_factor * DCTSIZE};
}

std::optional<QList<SavedMarker>> readSavedMarkers(const QString& path, quint8 marker)
{
    const OpenFile file = openForReading(path);
    LibjpegDecompressor decompressor;
    if (!file || !readHeader(decompressor, file.get(), marker))
        return std::nullopt;
    return savedMarkers(decompressor.decoder());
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
