// Names and values of Olympus's maker note. The directories its tags 0x2010-0x2050 point to
// have tables of their own (OlympusDirectoryTags.cpp).
#include "TagTables.h"

namespace glimmora {
namespace {

// Two SHORTs come folded as first × 65536 + second.
constexpr qint64 pair(qint64 first, qint64 second) { return first * 65536 + second; }

// Each ValueName maps a stored value to its display name, and each table serves the tag in
// olympusTags below that names it. A value absent from a table has no name here: this one starts
// at 1, so a stored 0 is unnamed. Most tables key single values, but wbModeValues keeps a lone 1
// beside keys folded by pair, e.g. pair(2, 5) = 2 × 65536 + 5 = 131077 for "4500 Kelvin".
constexpr ValueName jpegQualityValues[] = {{1, "SQ"}, {2, "HQ"}, {3, "SHQ"}};
// Tag 0x0202 uses this table, while tag 0x103A uses offOnValues, though both hold the same two
// pairs.
constexpr ValueName macroValues[] = {{0, "Off"}, {1, "On"}};
// 6 is named beside Off and On, while 2 to 5 have no entry.
constexpr ValueName bwModeValues[] = {{0, "Off"}, {1, "On"}, {6, "None"}};
// Only 0 and 2 are named, so a stored 1 finds no entry.
constexpr ValueName digitalZoomValues[] = {{0, "Normal"}, {2, "2X Digital Zoom"}};
// 2 is On with a preset, kept apart from a plain On.
constexpr ValueName oneTouchWbValues[] = {{0, "Off"}, {1, "On"}, {2, "On (preset)"}};
// Used by tag 0x0403. The keys are not contiguous: 36 to 42, 44 to 99 and 102 are absent, so only
// 40 of the values from 0 to 103 have names.
constexpr ValueName sceneModeValues[] = {
    {0, "Normal"},
    {1, "Standard"},
    {2, "Auto"},
    {3, "Intelligent auto"},
    {4, "Portrait"},
    {5, "Landscape + portrait"},
    {6, "Landscape"},
    {7, "Night scene"},
    {8, "Night + portrait"},
    {9, "Sport"},
    {10, "Self portrait"},
    {11, "Indoor"},
    {12, "Beach & snow"},
    {13, "Beach"},
    {14, "Snow"},
    {15, "Self portrait + self timer"},
    {16, "Sunset"},
    {17, "Cuisine"},
    {18, "Documents"},
    {19, "Candle"},
    {20, "Fireworks"},
    {21, "Available light"},
    {22, "Vivid"},
    {23, "Underwater wide 1"},
    {24, "Underwater macro"},
    {25, "Museum"},
    {26, "Behind glass"},
    {27, "Auction"},
    {28, "Shoot & select 1"},
    {29, "Shoot & select 2"},
    {30, "Underwater wide 2"},
    {31, "Digital image stabilization"},
    {32, "Face portrait"},
    {33, "Pet"},
    {34, "Smile shot"},
    {35, "Quick shutter"},
    {43, "Hand-held starlight"},
    {100, "Panorama"},
    {101, "Magic filter"},
    {103, "HDR"},
};
// Only 2 and 3 are named, so a stored 0 or 1 finds no entry.
constexpr ValueName flashModeValues[] = {{2, "On"}, {3, "Off"}};
// The keys skip 2 and 3, and 5 is named as internal and external together.
constexpr ValueName flashDeviceValues[] = {{0, "None"}, {1, "Internal"}, {4, "External"}, {5, "Internal + external"}};
constexpr ValueName focusRangeValues[] = {{0, "Normal"}, {1, "Macro"}};
constexpr ValueName focusModeValues[] = {{0, "Auto"}, {1, "Manual"}};
// Unlike contrastValues, where 0 is High, here 0 is Normal and 1 is Hard.
constexpr ValueName sharpnessValues[] = {{0, "Normal"}, {1, "Hard"}, {2, "Soft"}};
// The mode alone (1, auto) or the mode and its setting.
constexpr ValueName wbModeValues[] = {
    {1, "Auto"},
    {pair(1, 0), "Auto"},
    {pair(1, 2), "Auto (2)"},
    {pair(1, 4), "Auto (4)"},
    {pair(2, 2), "3000 Kelvin"},
    {pair(2, 3), "3700 Kelvin"},
    {pair(2, 4), "4000 Kelvin"},
    {pair(2, 5), "4500 Kelvin"},
    {pair(2, 6), "5500 Kelvin"},
    {pair(2, 7), "6500 Kelvin"},
    {pair(2, 8), "7500 Kelvin"},
    {pair(3, 0), "One-touch"},
};
// Shared by tags 0x1026 and 0x1035, and any value other than 0 or 1 is unnamed.
constexpr ValueName noYesValues[] = {{0, "No"}, {1, "Yes"}};
// The order runs High, Normal, Low, so a larger stored value means lower contrast.
constexpr ValueName contrastValues[] = {{0, "High"}, {1, "Normal"}, {2, "Low"}};
// Used by tag 0x1039 alone.
constexpr ValueName ccdScanModeValues[] = {{0, "Interlaced"}, {1, "Progressive"}};
constexpr ValueName offOnValues[] = {{0, "Off"}, {1, "On"}};

// Tags 0x0000-0x0103 are those of Minolta's notes, which some older Olympus models write.
constexpr TagDescription olympusTags[] = {
    {0x0000, "Maker note version"},
    {0x0001, "Minolta camera settings (old)"},
    {0x0003, "Minolta camera settings"},
    {0x0040, "Compressed image size"},
    {0x0081, "Preview image data"},
    {0x0088, "Preview image start"},
    {0x0089, "Preview image length"},
    {0x0100, "Thumbnail image"},
    {0x0104, "Body firmware version"},
    {0x0200, "Special mode"},
    {0x0201, "Jpeg quality", jpegQualityValues},
    {0x0202, "Macro", macroValues},
    {0x0203, "B&W mode", bwModeValues},
    {0x0204, "Digital zoom", digitalZoomValues},
    {0x0205, "Focal plane diagonal"},
    {0x0206, "Lens distortion parameters"},
    {0x0207, "Software release"},
    {0x0208, "Picture info"},
    {0x0209, "Camera ID"},
    {0x020B, "Epson image width"},
    {0x020C, "Epson image height"},
    {0x020D, "Epson software"},
    {0x0280, "Preview image"},
    {0x0300, "Pre-capture frames"},
    {0x0301, "White board"},
    {0x0302, "One touch WB", oneTouchWbValues},
    {0x0303, "White balance bracket"},
    {0x0304, "White balance bias"},
    {0x0400, "Sensor area"},
    {0x0401, "Black level"},
    {0x0403, "Scene mode", sceneModeValues},
    {0x0404, "Serial number"},
    {0x0405, "Firmware"},
    {0x0E00, "PrintIM"},
    {0x0F00, "Data dump"},
    {0x0F01, "Data dump 2"},
    {0x0F04, "Zoomed preview start"},
    {0x0F05, "Zoomed preview length"},
    {0x0F06, "Zoomed preview size"},
    {0x1000, "Shutter speed value"},
    {0x1001, "ISO value"},
    {0x1002, "Aperture value"},
    {0x1003, "Brightness value"},
    {0x1004, "Flash mode", flashModeValues},
    {0x1005, "Flash device", flashDeviceValues},
    {0x1006, "Exposure compensation"},
    {0x1007, "Sensor temperature"},
    {0x1008, "Lens temperature"},
    {0x1009, "Light condition"},
    {0x100A, "Focus range", focusRangeValues},
    {0x100B, "Focus mode", focusModeValues},
    {0x100C, "Manual focus distance"},
    {0x100D, "Zoom step count"},
    {0x100E, "Focus step count"},
    {0x100F, "Sharpness", sharpnessValues},
    {0x1010, "Flash charge level"},
    {0x1011, "Color matrix"},
    {0x1012, "Black level"},
    {0x1015, "WB mode", wbModeValues},
    {0x1017, "Red balance"},
    {0x1018, "Blue balance"},
    {0x1019, "Color matrix number"},
    {0x101A, "Serial number"},
    {0x1023, "Flash exposure compensation"},
    {0x1024, "Internal flash table"},
    {0x1025, "External flash G value"},
    {0x1026, "External flash bounce", noYesValues},
    {0x1027, "External flash zoom"},
    {0x1028, "External flash mode"},
    {0x1029, "Contrast", contrastValues},
    {0x102A, "Sharpness factor"},
    {0x102B, "Color control"},
    {0x102C, "Valid bits"},
    {0x102D, "Coring filter"},
    {0x102E, "Image width"},
    {0x102F, "Image height"},
    {0x1030, "Scene detect"},
    {0x1034, "Compression ratio"},
    {0x1035, "Preview image valid", noYesValues},
    {0x1036, "Preview image start"},
    {0x1037, "Preview image length"},
    {0x1038, "AF result"},
    {0x1039, "CCD scan mode", ccdScanModeValues},
    {0x103A, "Noise reduction", offOnValues},
    {0x103B, "Focus step infinity"},
    {0x103C, "Focus step near"},
    {0x103D, "Light value center"},
    {0x103E, "Light value periphery"},
    {0x2010, "Equipment"},
    {0x2020, "Camera settings"},
    {0x2030, "Raw development"},
    {0x2031, "Raw development 2"},
    {0x2040, "Image processing"},
    {0x2050, "Focus info"},
    {0x2100, "FE settings 1"},
    {0x2200, "FE settings 2"},
    {0x2300, "FE settings 3"},
    {0x2400, "FE settings 4"},
    {0x2500, "FE settings 5"},
    {0x2600, "FE settings 6"},
    {0x2700, "FE settings 7"},
    {0x2800, "FE settings 8"},
    {0x2900, "FE settings 9"},
    {0x3000, "Raw info"},
    {0x4000, "Main info"},
    {0x5000, "Unknown info"},
};

} // namespace

// The tables sit in an anonymous namespace, so this family is their only name outside the file.
// constinit requires constant initialization, so the family is ready before any dynamic
// initializer that reads it runs.
constinit const TagFamily olympusTagFamily{olympusTags};

} // namespace glimmora
