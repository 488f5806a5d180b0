// Names and values of Casio's maker note.
#include "TagTables.h"

#include "core/MessageFormat.h"

namespace glimmora {
namespace {

// These numbers belong to tag 0x0001 only. Tag 0x0104 stores a recording mode with its own
// numbering, where Portrait is 1 instead of 4.
constexpr ValueName recordingModeValues[] = {
    {1, "Single shutter"},
    {2, "Panorama"},
    {3, "Night scene"},
    {4, "Portrait"},
    {5, "Landscape"},
};
constexpr ValueName qualityValues[] = {{1, "Economy"}, {2, "Normal"}, {3, "Fine"}};
constexpr ValueName focusValues[] = {
    {1, "Fixed"},
    {2, "Macro"},
    {3, "Auto Focus"},
    {4, "Manual Focus"},
    {5, "Infinity"},
    {6, "Multi-Area Auto Focus"},
    {7, "Spot AF"},
};
// Off is 3 here, not 0; a value of 0 has no name.
constexpr ValueName flashModeValues[] = {{1, "Auto"}, {2, "On"}, {3, "Off"}, {4, "Red Eye Reduction"}};
// Only the odd values 11, 13 and 15 have names.
constexpr ValueName flashIntensityValues[] = {{11, "Weak"}, {13, "Normal"}, {15, "Strong"}};
// Manual is 129, far above the other settings.
constexpr ValueName whiteBalanceValues[] = {
    {1, "Auto"},
    {2, "Tungsten"},
    {3, "Daylight"},
    {4, "Fluorescent"},
    {5, "Shade"},
    {129, "Manual"},
};
// Both keys are above 0xFFFF, so they match only a stored number with 1 in its upper 16 bits:
// 0x10001 is 65537 for "2X Digital Zoom".
constexpr ValueName digitalZoomValues[] = {{0x10000, "Off"}, {0x10001, "2X Digital Zoom"}};
// casioPatternText looks this list up after keeping only the low four bits. The order Normal,
// Soft, Hard differs from the later note's Soft, Normal, Hard.
constexpr ValueName sharpnessValues[] = {{0, "Normal"}, {1, "Soft"}, {2, "Hard"}};
// The same list serves Contrast (0x000C) and Saturation (0x000D), both here and in
// casioPatternText.
constexpr ValueName contrastValues[] = {{0, "Normal"}, {1, "Low"}, {2, "High"}};
// Both 64 and 80 read "Normal", so a name does not lead back to a single number.
constexpr ValueName ccdSensitivityValues[] = {
    {64, "Normal"},
    {80, "Normal"},
    {100, "High"},
    {125, "+1.0"},
    {180, "ISO 180"},
    {244, "+3.0"},
    {250, "+2.0"},
    {300, "ISO 300"},
    {500, "ISO 500"},
};
constexpr ValueName enhancementValues[] = {
    {1, "Off (default)"},
    {2, "Red"},
    {3, "Green"},
    {4, "Blue"},
    {5, "Flesh Tones"},
};
constexpr ValueName filterValues[] = {
    {1, "Off (default)"},
    {2, "Black and White"},
    {3, "Sepia"},
    {4, "Red"},
    {5, "Green"},
    {6, "Blue"},
    {7, "Yellow"},
    {8, "Pink"},
    {9, "Purple"},
};
// Composition Frame (0x0105) uses this list as well.
constexpr ValueName focusFrameLocationValues[] = {
    {1, "Center (default)"},
    {2, "a little top left of middle left, for portrait in landscape, person left"},
    {3, "a little top right of middle right, for portrait in landscape, person right"},
    {4, "rotated a little left/right of center, for portrait in portrait"},
    {5, "rotated far left/right of center, for portrait in portrait"},
    {6, "rotated far left/right of middle right/bottom left, for portrait in portrait"},
    {7, "between top left/top middle and middle left/center, for two portraits in landscape"},
    {8, "a little below between top left/top middle and middle left/center, for face in landscape"},
    {9, "between top middle/top right, for portrait in landscape"},
    {10, "top left"},
    {11, "top middle"},
    {12, "top right"},
    {13, "middle left"},
    {14, "middle right"},
    {15, "bottom left"},
    {16, "bottom middle"},
    {17, "bottom right"},
};
constexpr ValueName meteringModeValues[] = {{2, "Center"}, {3, "Spot"}, {5, "Multi (default)"}};
// Negative steps are stored as 16-bit two's complement. 0xFFFF is -1 step, giving -1/3 EV, and
// 0xFFFA is -6 steps, giving -2 EV, which mirrors 6 for +2 EV.
constexpr ValueName evShiftValues[] = {
    {0, "no modification (default)"},
    {1, "+1/3 EV"},
    {2, "+2/3 EV"},
    {3, "+1 EV"},
    {4, "+4/3 EV"},
    {5, "+5/3 EV"},
    {6, "+2 EV"},
    {0xFFFA, "-2 EV"},
    {0xFFFB, "-5/3 EV"},
    {0xFFFC, "-4/3 EV"},
    {0xFFFD, "-1 EV"},
    {0xFFFE, "-2/3 EV"},
    {0xFFFF, "-1/3 EV"},
};
constexpr ValueName shutterSpeedValues[] = {{1, "BULB"}, {5, "1/1000s (default)"}, {6, "1/800s"}, {53, "60s"}};
// Keys 6 and 15 both read "F8.0".
constexpr ValueName apertureValues[] = {
    {1, "F2.0"},
    {2, "F2.3"},
    {3, "F2.8"},
    {4, "F4.0"},
    {5, "F5.6"},
    {6, "F8.0"},
    {15, "F8.0"},
};
constexpr ValueName recordingMode104Values[] = {
    {0, "Normal (default)"},
    {1, "Portrait"},
    {2, "Landscape"},
    {3, "Night scene"},
};
constexpr ValueName exposureModeValues[] = {
    {1, "Manual Exposure"},
    {2, "Program Automatic Exposure (default)"},
    {3, "Aperture Priority Automatic Exposure"},
    {4, "Shutter Speed Priority Automatic Exposure"},
};

// Tag 0x0019 is not in this table; its values are named only through casioPatternText.
constexpr TagDescription casioTags[] = {
    {0x0001, "Recording mode", recordingModeValues},
    {0x0002, "Quality", qualityValues},
    {0x0003, "Focus", focusValues},
    {0x0004, "Flash mode", flashModeValues},
    {0x0005, "Flash Intensity", flashIntensityValues},
    {0x0006, "Object distance"},
    {0x0007, "White balance", whiteBalanceValues},
    {0x000A, "Digital Zoom", digitalZoomValues},
    {0x000B, "Sharpness", sharpnessValues},
    {0x000C, "Contrast", contrastValues},
    {0x000D, "Saturation", contrastValues},
    {0x0014, "CCD Sensitivity", ccdSensitivityValues},
    {0x0016, "Enhancement", enhancementValues},
    {0x0017, "Filter", filterValues},
    {0x0018, "Focus Frame Location", focusFrameLocationValues},
    {0x0100, "Metering mode", meteringModeValues},
    {0x0101, "EV Shift", evShiftValues},
    {0x0102, "Shutter speed", shutterSpeedValues},
    {0x0103, "Aperture", apertureValues},
    {0x0104, "Recording mode", recordingMode104Values},
    {0x0105, "Composition Frame", focusFrameLocationValues},
    {0x0106, "Exposure mode", exposureModeValues},
};

// Tag 25 has no name, but its values are known.
constexpr ValueName tag0x0019Values[] = {{1, "Normal (default)"}, {2, "Weak"}, {3, "Strong"}};

// Gives text for the tags whose values must be scaled or masked before they can be named, and
// nothing for every other tag. For example, tag 0x0006 with value 2500 gives "2.50 m".
std::optional<QString> casioPatternText(quint16 tag, qint64 value)
{
    switch (tag) {
    case 0x0006:  // object distance in millimetres
        return formatMessage(QStringLiteral("%.2f m"), {value * 0.001});
    // Only the low four bits are the setting: 0x0102 masks to 2, which reads "Hard".
    case 0x000B:  // the upper bits are not part of the setting
        return textOrNumber(listedValueText(sharpnessValues, value & 0x0F));
    // Contrast and saturation share both the mask and contrastValues.
    case 0x000C:
    case 0x000D:
        return textOrNumber(listedValueText(contrastValues, value & 0x0F));
    case 0x0019:
        return textOrNumber(listedValueText(tag0x0019Values, value));
    // Any other tag yields nullopt.
    default:
        return std::nullopt;
    }
}

} // namespace

// The pattern function is paired with the table here; the later note's family has no pattern
// function.
constinit const TagFamily casioTagFamily{casioTags, casioPatternText};

} // namespace glimmora
