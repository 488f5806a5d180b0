#pragma once

#include <QtGlobal>

namespace glimmora {

// The operations of the lossless transformation code, numbered as that code numbers them.
enum class TransformOperation {
    None = 0,
    MirrorLeftRight = 1,  // horizontal flip
    MirrorTopBottom = 2,  // vertical flip
    Transpose = 3,        // mirror along the main diagonal
    Transverse = 4,       // mirror along the sub diagonal
    RotateRight = 5,      // 90° clockwise
    Rotate180 = 6,
    RotateLeft = 7,       // 270° clockwise
};

// What the user can ask the lossless engine to do to a picture.
enum class TransformKind {
    RotateRight = 1,
    RotateLeft = 2,
    MirrorLeftRight = 3,
    MirrorTopBottom = 4,
    MirrorMainDiagonal = 5,
    MirrorSubDiagonal = 6,
    Greyscale = 7,
    RemovePictureData = 8,
    AutoRotate = 9,
};

// The bit of a format's capability word that says its orientation flag can be read and written.
constexpr quint32 orientationCapability = 0x8000;

struct TransformKindInfo {
    // The bit a format must set for the kind to be offered; 0 for a kind that is always offered.
    quint32 capabilityBit = 0;
    // None for greyscale (done by dropping colour), the removal of picture data (no
    // transformation at all) and auto rotate (the operation comes from the orientation flag).
    TransformOperation operation = TransformOperation::None;
    // The number of the text that names the kind.
    int titleText = 0;
};

const TransformKindInfo& transformKindInfo(TransformKind kind);

// Whether a format with these capabilities offers the kind.
bool formatOffers(quint32 capabilities, TransformKind kind);

// The rotations and mirrors, which can also be done by changing the orientation flag alone.
bool turnsByOrientation(TransformKind kind);

// The orientation flag that shows the picture as the kind would turn it, when it now has the
// current one; -1 for other kinds or a current value outside 1 to 8.
int orientationAfter(TransformKind kind, int current);

// The operation that makes a picture with this orientation flag stand upright; None for 1 and
// for values that are no orientation.
TransformOperation operationForOrientation(int orientation);

} // namespace glimmora
