#pragma once

#include "SegmentSource.h"

#include "core/Outcome.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace glimmora {

// The JPEG data without the APP and COM segments that follow SOI: SOI, a plain JFIF APP0
// (version 1.01, no density unit, 1 × 1, no thumbnail), then everything from the first other
// segment on, the bytes after the picture's end (trailerStart) included. Nothing when the data
// do not start with FF D8, when the walk over the picture data does not end at a marker of the
// picture itself (a file of APP segments only, a broken length, leading garbage) or when the
// picture does not end (findPictureEnd: a truncated file).
std::optional<QByteArray> withoutPictureData(SegmentSource& source);

// Replaces the file by the same picture without its picture data, keeping its last-write time.
// Succeeds only when the file was rewritten; on failure the file is left as it was.
Outcome removePictureData(const QString& path);

} // namespace glimmora
