#pragma once

#include "OutputPicture.h"
#include "ResizeParameters.h"

#include "core/Outcome.h"

#include <QString>

namespace glimmora {

class FormatRegistry;
class PictureEncoder;

struct ConverterSettings {
    ResizeParameters parameters;
    // Turns the pictures upright by their orientation flag (the upright variant with the
    // Orientation setting on); otherwise the flag is left alone.
    bool turnsUpright = false;
    bool stripsPictureData = false;
    // A JPEG written without picture data carries a small thumbnail, which the picture lists
    // show at once; worth its bytes for conversions, not for copies meant to be small.
    bool withJfifThumbnail = false;
};

// Loads a picture, scales it as the record says and writes it in the format of a target path:
// at the record's qualities, or searching the qualities or the picture's size that bring the
// file near the record's file size. Every trial of a search is encoded in memory; the target is
// written once, beside itself, and renamed into place.
class PictureConverter {
public:
    PictureConverter(const FormatRegistry& formats, ConverterSettings settings);

    // False when the picture cannot be decoded.
    bool load(const QString& path);
    // The picture data of a JPEG target come from segmentSource, else from the file that
    // already stands at the path; the written file keeps their picture date as its time.
    Outcome write(const QString& path, const QString& segmentSource = {});

    // The encodings the last write made (the search makes fourteen for a JPEG).
    int encodings() const { return encodings_; }

private:
    std::optional<QByteArray> encodeAll(PictureEncoder& encoder) const;
    std::optional<QByteArray> searchQualities(PictureEncoder& encoder) const;
    std::optional<QByteArray> searchPictureSize(PictureEncoder& encoder, int luminance, int chrominance) const;

    const FormatRegistry& formats_;
    const ConverterSettings settings_;
    OutputPicture picture_;
    int encodings_ = 0;
};

} // namespace glimmora
