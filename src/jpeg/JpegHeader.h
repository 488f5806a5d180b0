#pragma once

#include "SavedMarker.h"

#include <QList>
#include <QString>

#include <optional>

struct jpeg_decompress_struct;

namespace glimmora {

// What a JPEG file's header says about the picture.
struct JpegHeaderFacts {
    int width = 0;
    int height = 0;
    // The size of the picture's coding unit (largest sampling factor × 8): lossless transforms
    // can only cut whole units.
    int mcuWidth = 0;
    int mcuHeight = 0;
};

// The header facts with the segments kept of the markers asked for.
struct JpegHeaderRead {
    JpegHeaderFacts facts;
    QList<SavedMarker> markers;
};

// One pass of libjpeg over a file's header, keeping the segments of the given markers; nothing
// when libjpeg cannot read the header.
std::optional<JpegHeaderRead> readJpegHeader(const QString& path, const QList<quint8>& keptMarkers = {});

// The header facts as libjpeg reads them; nothing when libjpeg cannot read the header.
std::optional<JpegHeaderFacts> readJpegHeaderFacts(const QString& path);

// The segments with the given marker that libjpeg's header reader met in a file; nothing when
// libjpeg cannot read the header.
std::optional<QList<SavedMarker>> readSavedMarkers(const QString& path, quint8 marker);

// The segments a decoder saved while it read a picture's header (jpeg_save_markers).
QList<SavedMarker> savedMarkers(const jpeg_decompress_struct& decoder);

} // namespace glimmora
