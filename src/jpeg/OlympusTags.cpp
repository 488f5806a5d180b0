// Names and values of Olympus's maker note.
#include "TagTables.h"

namespace glimmora {
namespace {

constexpr ValueName jpegQualityValues[] = {{1, "SQ"}, {2, "HQ"}, {3, "SHQ"}};
constexpr ValueName macroValues[] = {{0, "Off"}, {1, "On"}};
constexpr ValueName digitalZoomValues[] = {{0, "Normal"}, {2, "2X Digital Zoom"}};

constexpr TagDescription olympusTags[] = {
    {0x0200, "Special mode"},
    {0x0201, "Jpeg quality", jpegQualityValues},
    {0x0202, "Macro", macroValues},
    {0x0204, "Digital zoom", digitalZoomValues},
    {0x0207, "Software release"},
    {0x0208, "Picture info"},
    {0x0209, "Camera ID"},
};

} // namespace

constinit const TagFamily olympusTagFamily{olympusTags};

} // namespace glimmora
