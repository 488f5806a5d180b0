#pragma once

#include "TurboJpeg.h"
#include "core/Outcome.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace glimmora {

// Rotates, mirrors, greys or crops a JPEG on its compressed data and keeps the rest of the file
// in step: every APP and COM segment of the source goes into the result right behind SOI, with
// the embedded thumbnails and previews turned as well when modifyThumbnails is set, and with the
// EXIF picture size (and the Interoperability size) set to the new size when the size changes;
// the orientation flag is then set to 1 when the orientation passed in is above 1.
//
// Without an operation, an orientation of 2 to 8 asks for the operation that makes the picture
// upright. Fails on data the transformation code refuses, a crop outside
// the picture, a segment that grows beyond what a JPEG segment can hold, and a result that fails
// the check a new picture passes (decoded in full when its sampling is new, see checkDepthFor).
// The result is written over the source's bytes: moving them in spares a copy. The bytes after
// the source's picture (trailerStart: a maker's preview, the video of a motion photo) follow
// the new picture's end as they were.
std::optional<QByteArray> transformJpegBytes(QByteArray source, const TransformRequest& request,
                                             bool modifyThumbnails, int orientation);

// The same from a file into a new file. A write-protected source is refused. The picture is
// read apart from the bytes after it, which are written after the new picture unsearched.
Outcome transformJpegFile(const QString& source, const QString& target, const TransformRequest& request,
                          bool modifyThumbnails, int orientation);

// The same for a picture that is to be replaced: the result is written beside it (its name with
// ".trans" appended), read back and compared with what was written, given the picture's date as
// its last-write time and then renamed over the picture, which keeps its permission bits. Until that rename the picture
// is not touched; any failure removes the ".trans" file.
Outcome transformInPlace(const QString& path, const TransformRequest& request, bool modifyThumbnails, int orientation);

} // namespace glimmora
