#pragma once

#include "TransformKind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QSize>

#include <optional>

namespace glimmora {

// The facts of a JPEG frame header that the lossless transformations need.
struct JpegFrame {
    int width = 0;
    int height = 0;
    // The iMCU: the grid on which a crop must start.
    int mcuWidth = 8;
    int mcuHeight = 8;
    bool grey = false;

    QSize size() const { return {width, height}; }
    // The larger of the maximum horizontal and vertical sampling factors.
    int largestSamplingFactor() const;
};

// Nothing when the data are no JPEG whose sampling the transformation code handles.
std::optional<JpegFrame> readJpegFrame(QByteArrayView jpeg);

// What the lossless transformation is asked to do.
struct TransformRequest {
    TransformOperation operation = TransformOperation::None;
    bool greyscale = false;
    // Measured from the top left corner of the turned picture; a null rectangle (all four
    // numbers 0) crops nothing.
    QRect crop;

    bool crops() const { return crop.x() != 0 || crop.y() != 0 || crop.width() != 0 || crop.height() != 0; }
};

// Rotations by 90° and the diagonal mirrors swap width and height.
bool swapsSides(TransformOperation operation);

// The operation on the DCT coefficients, with partial iMCUs at the edges that would move
// inside the picture trimmed away. The result carries no APP or COM segment but the JFIF or
// Adobe header of the encoder. A crop corner is moved up and left to the iMCU grid and the
// rectangle widened by what that cut off; a crop that is empty, has a negative offset or reaches
// past the picture fails. Data that end early count as long as the result is whole, as the
// decoder fills in what is missing.
// The result is written over the source's bytes.
std::optional<QByteArray> transformCoefficients(QByteArray jpeg, const TransformRequest& request);

// A transformation result taken apart where segments of the picture's own go: behind SOI and
// the headers the encoder writes on its own (JFIF APP0 for YCbCr and grey, "Adobe" APP14 for
// other colour spaces).
struct EncodedParts {
    QByteArray jfifHeader;   // the whole segment; empty without one
    QByteArray adobeMarker;  // the same
    qsizetype bodyStart = 0;  // where the tables, frame header and scan through EOI begin
};
EncodedParts splitEncoderHeaders(QByteArrayView jpeg);

// The segments that the encoder would write on its own, by marker byte and payload.
bool isJfifHeader(quint8 marker, QByteArrayView payload);
bool isAdobeMarker(quint8 marker, QByteArrayView payload);

// Whether the JPEG decodes from its header through its last scan without any complaint.
bool decodesCompletely(QByteArrayView jpeg);

} // namespace glimmora
