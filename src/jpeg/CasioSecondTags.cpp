// Names and values of Casio's later maker note, the one that starts with "QVC" 0 and numbers its
// tags anew.
#include "TagTables.h"

namespace glimmora {
namespace {

// Two SHORTs come folded as first × 65536 + second.
constexpr qint64 pair(qint64 first, qint64 second) { return first * 65536 + second; }

// The economy to fine levels start at 0 here, while qualityValues for tag 0x3002 starts at 1. The
// two tags number the same levels differently, so they cannot share one list.
constexpr ValueName qualityModeValues[] = {{0, "Economy"}, {1, "Normal"}, {2, "Fine"}};
// The keys do not grow with the resolution: 22 is 2304x1728, which is smaller than 21's 2592x1944.
// A key that is not listed therefore cannot be inferred from the keys around it.
constexpr ValueName imageSizeValues[] = {
    {0, "640x480"},
    {4, "1600x1200"},
    {5, "2048x1536"},
    {20, "2288x1712"},
    {21, "2592x1944"},
    {22, "2304x1728"},
    {36, "3008x2008"},
};
constexpr ValueName focusModeValues[] = {{0, "Normal"}, {1, "Macro"}};
// The keys are codes, not speeds: code 6 stands for "100", so the ISO value cannot be computed
// from the stored number.
constexpr ValueName isoSpeedValues[] = {{3, "50"}, {4, "64"}, {6, "100"}, {9, "200"}};
// This list is for tag 0x0019. Tag 0x2012 uses whiteBalance2Values, which numbers the settings
// differently: 3 is Tungsten here but Shade there.
constexpr ValueName whiteBalanceValues[] = {
    {0, "Auto"},
    {1, "Daylight"},
    {2, "Shade"},
    {3, "Tungsten"},
    {4, "Fluorescent"},
    {5, "Manual"},
};
// This list is shared by Saturation (0x001F) and Contrast (0x0020), which store the same three
// steps.
constexpr ValueName lowNormalHighValues[] = {{0, "Low"}, {1, "Normal"}, {2, "High"}};
// Here 0 means Soft, whereas the older note's sharpnessValues puts Normal at 0 and Soft at 1.
constexpr ValueName sharpnessValues[] = {{0, "Soft"}, {1, "Normal"}, {2, "Hard"}};
// Values 4 and 9 are thought to be flash and tungsten too, but nobody is sure.
constexpr ValueName whiteBalance2Values[] = {
    {0, "Manual"},
    {1, "Daylight"},
    {2, "Cloudy"},
    {3, "Shade"},
    {6, "Fluorescent"},
    {10, "Tungsten"},
    {12, "Flash"},
};
// Some models write a second SHORT of 0 after the mode.
constexpr ValueName recordModeValues[] = {
    {2, "Program AE"},
    {3, "Shutter priority"},
    {4, "Aperture priority"},
    {5, "Manual"},
    {6, "Best shot"},
    {17, "Movie"},
    {19, "Movie (19)"},
    {20, "YouTube movie"},
    {pair(2, 0), "Program AE"},
    {pair(3, 0), "Shutter priority"},
    {pair(4, 0), "Aperture priority"},
    {pair(5, 0), "Manual"},
    {pair(6, 0), "Best shot"},
};
// The gaps between keys are not filled; only these five release modes have names.
constexpr ValueName releaseModeValues[] = {
    {1, "Normal"},
    {3, "AE bracketing"},
    {11, "WB bracketing"},
    {13, "Contrast bracketing"},
    {19, "High speed burst"},
};
// These are the same three names as the older note's quality list, with the same numbers, but each
// file keeps its own copy inside its unnamed namespace.
constexpr ValueName qualityValues[] = {{1, "Economy"}, {2, "Normal"}, {3, "Fine"}};
// Keys 4 and 7 are not listed, and Macro is 2 here while it is 1 in focusModeValues for tag
// 0x000D.
constexpr ValueName focusMode2Values[] = {
    {0, "Manual"},
    {1, "Focus lock"},
    {2, "Macro"},
    {3, "Single-area auto focus"},
    {5, "Infinity"},
    {6, "Multi-area auto focus"},
    {8, "Super macro"},
};
// The On/Off order is the reverse of what the numbers might suggest: 1 is On and 2 is Off.
constexpr ValueName autoIsoValues[] = {
    {1, "On"},
    {2, "Off"},
    {7, "On (high sensitivity)"},
    {8, "On (anti-shake)"},
    {10, "High speed"},
};
constexpr ValueName afModeValues[] = {
    {0, "Off"},
    {1, "Spot"},
    {2, "Multi"},
    {3, "Face detection"},
    {4, "Tracking"},
    {5, "Intelligent"},
};
constexpr ValueName colorModeValues[] = {{0, "Off"}, {2, "Black & white"}, {3, "Sepia"}};
constexpr ValueName enhancementValues[] = {
    {0, "Off"},
    {1, "Scenery"},
    {3, "Green"},
    {5, "Underwater"},
    {9, "Flesh tones"},
};
constexpr ValueName colorFilterValues[] = {
    {0, "Off"},
    {1, "Blue"},
    {3, "Green"},
    {4, "Yellow"},
    {5, "Red"},
    {6, "Purple"},
    {7, "Pink"},
};
// These are the values of tag 0x301B. The BYTEs of the art mode parameters, tag 0x310B, are shown
// as they are and do not use this list.
constexpr ValueName artModeValues[] = {
    {0, "Normal"},
    {8, "Silent movie"},
    {39, "HDR"},
    {45, "Premium auto"},
    {47, "Painting"},
    {49, "Crayon drawing"},
    {51, "Panorama"},
    {52, "Art HDR"},
    {62, "High speed night shot"},
    {64, "Monochrome"},
    {67, "Toy camera"},
    {68, "Pop art"},
    {69, "Light tone"},
};
// Older models write one SHORT, later ones two. "0 1" and "0 3" fold into the numbers of the
// single values 1 and 3 and mean something else, so those two are shown as numbers.
constexpr ValueName imageStabilizationValues[] = {
    {0, "Off"},
    {2, "Best shot"},
    {pair(2, 1), "High sensitivity"},
    {pair(2, 3), "CCD shift + high sensitivity"},
    {pair(16, 0), "Slow shutter"},
    {pair(18, 0), "Anti-shake"},
    {pair(20, 0), "High sensitivity"},
};
constexpr ValueName lightingModeValues[] = {
    {0, "Off"},
    {1, "High dynamic range"},
    {5, "Shadow enhance low"},
    {6, "Shadow enhance high"},
};
constexpr ValueName portraitRefinerValues[] = {{0, "Off"}, {1, "+1"}, {2, "+2"}};
constexpr ValueName specialEffectSettingValues[] = {
    {0, "Off"},
    {1, "Makeup"},
    {2, "Mist removal"},
    {3, "Vivid landscape"},
    {16, "Art shot"},
};
// For keys 2 to 60 the key is the frame rate in the text, so 10 reads "Continuous (10 fps)". Keys
// 0, 1 and 240 do not follow that rule: 240 means Auto-N, not 240 fps.
constexpr ValueName driveModeValues[] = {
    {0, "Single shot"},
    {1, "Continuous shooting"},
    {2, "Continuous (2 fps)"},
    {3, "Continuous (3 fps)"},
    {4, "Continuous (4 fps)"},
    {5, "Continuous (5 fps)"},
    {6, "Continuous (6 fps)"},
    {7, "Continuous (7 fps)"},
    {10, "Continuous (10 fps)"},
    {12, "Continuous (12 fps)"},
    {15, "Continuous (15 fps)"},
    {20, "Continuous (20 fps)"},
    {30, "Continuous (30 fps)"},
    {40, "Continuous (40 fps)"},
    {60, "Continuous (60 fps)"},
    {240, "Auto-N"},
};
// The keys do not follow the quality order: 5 is the lowest quality, and 2 has no name.
constexpr ValueName videoQualityValues[] = {{1, "Standard"}, {3, "HD (720p)"}, {4, "Full HD (1080p)"}, {5, "Low"}};

// The BestShot scene numbers (0x3007) differ from model to model, so they have no list. The
// special effect mode (0x2076), the face count (0x211C) and the art mode parameters (0x310B) are
// BYTEs, which are shown as they are.
constexpr TagDescription casioSecondTags[] = {
    {0x0002, "Preview image size"},
    {0x0003, "Preview image length"},
    {0x0004, "Preview image start"},
    {0x0008, "Quality mode", qualityModeValues},
    {0x0009, "Image size", imageSizeValues},
    {0x000D, "Focus mode", focusModeValues},
    {0x0014, "ISO speed", isoSpeedValues},
    {0x0019, "White balance", whiteBalanceValues},
    {0x001D, "Focal length"},
    {0x001F, "Saturation", lowNormalHighValues},
    {0x0020, "Contrast", lowNormalHighValues},
    {0x0021, "Sharpness", sharpnessValues},
    {0x0E00, "PrintIM"},
    {0x2000, "Preview image"},
    {0x2001, "Firmware date"},
    {0x2011, "White balance bias"},
    {0x2012, "White balance 2", whiteBalance2Values},
    {0x2021, "AF point position"},
    {0x2022, "Object distance"},
    {0x2034, "Flash distance"},
    {0x2076, "Special effect mode"},
    {0x2089, "Face recognition"},
    {0x211C, "Faces detected"},
    {0x3000, "Record mode", recordModeValues},
    {0x3001, "Release mode", releaseModeValues},
    {0x3002, "Quality", qualityValues},
    {0x3003, "Focus mode 2", focusMode2Values},
    {0x3006, "Hometown city"},
    {0x3007, "BestShot mode"},
    {0x3008, "Auto ISO", autoIsoValues},
    {0x3009, "AF mode", afModeValues},
    {0x3011, "Sharpness 2"},
    {0x3012, "Contrast 2"},
    {0x3013, "Saturation 2"},
    {0x3014, "ISO"},
    {0x3015, "Color mode", colorModeValues},
    {0x3016, "Enhancement", enhancementValues},
    {0x3017, "Color filter", colorFilterValues},
    {0x301B, "Art mode", artModeValues},
    {0x301C, "Sequence number"},
    {0x301D, "Bracket sequence"},
    {0x3020, "Image stabilization", imageStabilizationValues},
    {0x302A, "Lighting mode", lightingModeValues},
    {0x302B, "Portrait refiner", portraitRefinerValues},
    {0x3030, "Special effect level"},
    {0x3031, "Special effect setting", specialEffectSettingValues},
    {0x3103, "Drive mode", driveModeValues},
    {0x310B, "Art mode parameters"},
    {0x4001, "Capture frame rate"},
    {0x4003, "Video quality", videoQualityValues},
};

} // namespace

// With constinit the family is built at compile time, so code elsewhere that reads it during
// static initialization already finds the table filled. Unlike casioTagFamily, it is built from
// the table alone, with no pattern function.
constinit const TagFamily casioSecondTagFamily{casioSecondTags};

} // namespace glimmora
