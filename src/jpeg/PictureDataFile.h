#pragma once

#include "SegmentSource.h"

#include "core/Outcome.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace glimmora {

// A picture-data file (".app") holds the APP and COM segments that follow a JPEG file's SOI,
// as they stand in the file, markers and lengths included, and nothing else: no SOI, no
// tables, no scan. Saving it from one picture and loading it into another moves all of a
// picture's data at once.

// The APP and COM segments that follow SOI, up to the first other segment. Nothing when the
// data do not start with FF D8 or the walk over those segments runs out of data or meets a
// broken length before another segment.
std::optional<QByteArray> pictureDataSegments(SegmentSource& picture);

// Whether the bytes are a picture-data file: whole APP and COM segments one after the other,
// whose sizes add up to exactly the bytes' size. The failure says what stands where instead.
// No bytes at all are no segments, which is what a picture without picture data saves.
Outcome checkPictureDataSegments(QByteArrayView segments);

// The JPEG data with the segments in place of the APP and COM segments that follow its SOI:
// SOI, the segments, then everything from the picture's first other segment on, the scan and
// the bytes after the picture's end included. Nothing when the segments fail the check, when
// the walk over the picture's own picture data does not end at a marker of the picture itself,
// or when the picture does not end (a truncated file).
std::optional<QByteArray> withPictureDataSegments(SegmentSource& picture, QByteArrayView segments);

// Writes the picture's picture-data segments as the file target (written beside and renamed
// over an existing one). Fails, writing nothing, when the picture has no picture after its
// picture data or when target is the picture itself.
Outcome savePictureData(const QString& picture, const QString& target);

// The load of a picture-data file into a picture, prepared before anything is written, so that
// the caller can keep the unchanged picture first: the file and the picture are read and the
// picture's new bytes made when the constructor returns.
class PictureDataLoad {
public:
    PictureDataLoad(const QString& picture, const QString& segmentsFile);

    // Whether the load can go on; the failure says why the file or the picture is refused.
    const Outcome& readiness() const { return readiness_; }

    // Puts the new bytes in the picture's place (written beside, flushed, renamed over), with the
    // picture's permissions and last-write time. Fails, changing nothing, when the load is not
    // ready or the replacement fails.
    Outcome write() const;

private:
    QString picture_;
    Outcome readiness_ = Outcome::success();
    QByteArray pictureBytes_;
    QDateTime lastWrite_;
};

// Loads the picture-data file into the picture at once; on failure the picture is left as it was.
Outcome loadPictureData(const QString& picture, const QString& segmentsFile);

} // namespace glimmora
