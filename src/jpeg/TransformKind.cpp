/*
 * Maps each transformation kind to its capability bit, engine operation and title number. It also
 * tracks how rotations and mirrors change the orientation flag. Every lookup indexes a fixed table
 * by kind or orientation minus one.
 */
#include "TransformKind.h"

#include <array>

namespace glimmora {
namespace {

using enum TransformOperation;

// In the order of the kinds, from 1.
constexpr std::array<TransformKindInfo, 9> kindInfos{{
    {0x0010, RotateRight, 33558},
    {0x0020, RotateLeft, 33559},
    {0x0040, MirrorLeftRight, 33561},
    {0x0080, MirrorTopBottom, 33590},
    {0x0100, Transpose, 33591},
    {0x0200, Transverse, 33592},
    {0x0400, None, 33562},
    {0, None, 33589},
    {0x0008, None, 33560},
}};

// The new orientation per turning kind (rows, from 1) and current orientation (columns, from 1).
constexpr int orientationTable[6][8] = {
    {6, 7, 8, 5, 2, 3, 4, 1},
    {8, 5, 6, 7, 4, 1, 2, 3},
    {2, 1, 4, 3, 6, 5, 8, 7},
    {4, 3, 2, 1, 8, 7, 6, 5},
    {5, 8, 7, 6, 1, 4, 3, 2},
    {7, 6, 5, 8, 3, 2, 1, 4},
};

// Per orientation from 1.
constexpr std::array<TransformOperation, 8> uprightOperations{
    None, MirrorLeftRight, Rotate180, MirrorTopBottom, Transpose, RotateRight, Transverse, RotateLeft,
};

bool isOrientation(int value) { return value >= 1 && value <= 8; }

} // namespace

// at() throws std::out_of_range for a kind outside 1 to 9.
const TransformKindInfo& transformKindInfo(TransformKind kind) { return kindInfos.at(int(kind) - 1); }

bool formatOffers(quint32 capabilities, TransformKind kind)
{
    const quint32 bit = transformKindInfo(kind).capabilityBit;
    // A kind whose capability bit is 0 is offered whatever the format's capabilities.
    return bit == 0 || (capabilities & bit) != 0;
}

bool turnsByOrientation(TransformKind kind)
{
    // Relies on the six rotations and mirrors being numbered 1 to 6, matching the rows of
    // orientationTable.
    return int(kind) >= int(TransformKind::RotateRight) && int(kind) <= int(TransformKind::MirrorSubDiagonal);
}

int orientationAfter(TransformKind kind, int current)
{
    if (!turnsByOrientation(kind) || !isOrientation(current))
        return -1;
    // Example: RotateRight on orientation 1 reads row 1, column 1, giving 6.
    return orientationTable[int(kind) - 1][current - 1];
}

TransformOperation operationForOrientation(int orientation)
{
    // Example: orientation 6 gives RotateRight.
    return isOrientation(orientation) ? uprightOperations[orientation - 1] : None;
}

} // namespace glimmora
