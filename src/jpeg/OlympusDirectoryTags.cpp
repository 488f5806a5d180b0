// Names and values of the directories that Olympus's newer maker notes point to from their tags
// 0x2010 (equipment), 0x2020 (camera settings), 0x2030 and 0x2031 (raw development), 0x2040
// (image processing) and 0x2050 (focus information).
#include "TagTables.h"

#include "core/MessageFormat.h"

#include <QStringList>

#include <cmath>

namespace glimmora {
namespace {

// Two SHORTs come folded as first × 65536 + second.
constexpr qint64 pair(qint64 first, qint64 second) { return first * 65536 + second; }

// The names of the set bits, or the text of zero; nothing when a bit is not known.
QString bitsText(std::span<const ValueName> bits, qint64 value, const char* zeroText)
{
    // Zero is handled before the bit scan because no bit can name it: a flash mode of 0 gives
    // "Off", a raw settings value of 0 gives "None".
    if (value == 0)
        return QString::fromUtf8(zeroText);
    // The names are joined in the order of the table, which lists the bits from low to high, so
    // 0x05 in the flash mode gives "On, Red-eye".
    QStringList parts;
    // The union of every bit the table names, used below to spot bits it does not name.
    qint64 known = 0;
    for (const ValueName& bit : bits) {
        known |= bit.value;
        // A value may set several bits at once, so each listed bit is tested on its own rather
        // than looked up as one number.
        if (value & bit.value)
            parts.append(QString::fromUtf8(bit.text));
    }
    // One unknown bit drops the whole text: flash mode 0x41 sets 0x40, which no entry names, so
    // the result is empty even though 0x01 ("On") is known; the callers pass that empty text to
    // textOrNumber.
    return value & ~known ? QString() : parts.join(QStringLiteral(", "));
}

// The text of the first of two SHORTs, for tags whose first number alone names the setting.
std::optional<QString> firstOfPairText(std::span<const ValueName> values, qint64 value)
{
    // The shift keeps only the first SHORT of the folded pair, so pair(2, 16) = 131088 gives 2 and
    // is looked up as mode 2; the second SHORT is ignored.
    return textOrNumber(listedValueText(values, value >> 16));
}

// ----- Equipment (0x2010)

constexpr ValueName flashTypeValues[] = {
    {0, "None"},
    {2, "Simple E-System"},
    {3, "E-System"},
    {4, "E-System (body powered)"},
};
// The model numbers have gaps (8, 10, 12, 14 and those above 15 are not listed).
constexpr ValueName flashModelValues[] = {
    {0, "None"},
    {1, "FL-20"},
    {2, "FL-50"},
    {3, "RF-11"},
    {4, "TF-22"},
    {5, "FL-36"},
    {6, "FL-50R"},
    {7, "FL-36R"},
    {9, "FL-14"},
    {11, "FL-600R"},
    {13, "FL-LM3"},
    {15, "FL-900R"},
};

// The camera type is a text code and the lens type and extender are six BYTEs: they have no list
// here.
constexpr TagDescription equipmentTags[] = {
    {0x0000, "Equipment version"},
    {0x0100, "Camera type"},
    {0x0101, "Serial number"},
    {0x0102, "Internal serial number"},
    {0x0103, "Focal plane diagonal"},
    {0x0104, "Body firmware version"},
    {0x0201, "Lens type"},
    {0x0202, "Lens serial number"},
    {0x0203, "Lens model"},
    {0x0204, "Lens firmware version"},
    {0x0205, "Max aperture at min focal"},
    {0x0206, "Max aperture at max focal"},
    {0x0207, "Min focal length"},
    {0x0208, "Max focal length"},
    {0x020A, "Max aperture"},
    {0x020B, "Lens properties"},
    {0x0301, "Extender"},
    {0x0302, "Extender serial number"},
    {0x0303, "Extender model"},
    {0x0304, "Extender firmware version"},
    {0x0403, "Conversion lens"},
    {0x1000, "Flash type", flashTypeValues},
    {0x1001, "Flash model", flashModelValues},
    {0x1002, "Flash firmware version"},
    {0x1003, "Flash serial number"},
};

// Firmware versions are hexadecimal digits with a point after the first: 0x1102 is 1.102.
std::optional<QString> firmwareText(qint64 value)
{
    // Zero and negative values give no text, so such a firmware field is not printed as a version.
    if (value <= 0)
        return std::nullopt;
    // Example: 0x1102 prints in base 16 as "1102", and the point after its first digit gives
    // "1.102".
    const QString digits = QString::number(value, 16);
    return digits.left(1) + QLatin1Char('.') + digits.mid(1);
}

// Apertures are APEX values in 256ths: the f-number is 2 to the power of half of it.
std::optional<QString> apertureText(qint64 value)
{
    if (value <= 0)
        return std::nullopt;
    // The value is divided by 256 for the APEX number and halved for the power: 1024 gives 2 to
    // the power 2, "F4.0"; 768 gives 2 to the power 1.5, "F2.8".
    return formatMessage(QStringLiteral("F%.1f"), {std::pow(2.0, double(value) / 512.0)});
}

// Text made from the value of an equipment tag, for the tags that the table below cannot describe
// with a fixed list.
std::optional<QString> equipmentPatternText(quint16 tag, qint64 value)
{
    switch (tag) {
    // Body (0x0104), lens (0x0204), extender (0x0304) and flash (0x1002) firmware versions share
    // one format.
    case 0x0104:
    case 0x0204:
    case 0x0304:
    case 0x1002:
        return firmwareText(value);
    // The maximum aperture at the minimum and maximum focal length and the overall maximum
    // aperture, all in the same APEX form.
    case 0x0205:
    case 0x0206:
    case 0x020A:
        return apertureText(value);
    // Every other equipment tag gets no text from here.
    default:
        return std::nullopt;
    }
}

// ----- Camera settings (0x2020)

constexpr ValueName noYesValues[] = {{0, "No"}, {1, "Yes"}};
// Shared by every two-state setting of this file, in the camera settings, raw development 2, image
// processing and focus information tables.
constexpr ValueName offOnValues[] = {{0, "Off"}, {1, "On"}};
constexpr ValueName exposureModeValues[] = {
    {1, "Manual"},
    {2, "Program"},
    {3, "Aperture priority AE"},
    {4, "Shutter speed priority AE"},
    {5, "Program shift"},
};
// Only the values listed have a text; the mode numbers are not consecutive.
constexpr ValueName meteringModeValues[] = {
    {2, "Center-weighted average"},
    {3, "Spot"},
    {5, "ESP"},
    {261, "Pattern + AF"},
    {515, "Spot + highlight control"},
    {1027, "Spot + shadow control"},
};
constexpr ValueName macroModeValues[] = {{0, "Off"}, {1, "On"}, {2, "Super macro"}};
// Used for the single SHORT and for the first SHORT of a pair; focusModeText decides which of the
// two a value is.
constexpr ValueName focusModeValues[] = {
    {0, "Single AF"},
    {1, "Sequential shooting AF"},
    {2, "Continuous AF"},
    {3, "Multi AF"},
    {4, "Face detect"},
    {10, "MF"},
};
// The bits of the second focus mode SHORT: S-AF, C-AF, MF, face detect, imager AF, live view
// magnification frame, AF sensor, starry sky AF.
constexpr qint64 focusModeBits = 0x0001 | 0x0004 | 0x0010 | 0x0020 | 0x0040 | 0x0080 | 0x0100 | 0x0200;
// Also read from the first SHORT of a pair by focusProcessText.
constexpr ValueName focusProcessValues[] = {{0, "AF not used"}, {1, "AF used"}};
constexpr ValueName afSearchValues[] = {{0, "Not ready"}, {1, "Ready"}};
// Bits, not values: read by bitsText, so combinations such as 0x09 give "On, Slow-sync".
constexpr ValueName flashModeBits[] = {
    {0x01, "On"},
    {0x02, "Fill-in"},
    {0x04, "Red-eye"},
    {0x08, "Slow-sync"},
    {0x10, "Forced on"},
    {0x20, "2nd curtain"},
};
// Low, mid and high each take four channel numbers in a row: 1 to 4, 9 to 12 and 17 to 20.
constexpr ValueName flashRemoteControlValues[] = {
    {0, "Off"},
    {1, "Channel 1, low"},
    {2, "Channel 2, low"},
    {3, "Channel 3, low"},
    {4, "Channel 4, low"},
    {9, "Channel 1, mid"},
    {10, "Channel 2, mid"},
    {11, "Channel 3, mid"},
    {12, "Channel 4, mid"},
    {17, "Channel 1, high"},
    {18, "Channel 2, high"},
    {19, "Channel 3, high"},
    {20, "Channel 4, high"},
};
// Values 1 and 2 have no text.
constexpr ValueName flashControlModeValues[] = {{0, "Off"}, {3, "TTL"}, {4, "Auto"}, {5, "Manual"}};
// Values 21 and 48 give the same text; each number is still looked up on its own.
constexpr ValueName whiteBalance2Values[] = {
    {0, "Auto"},
    {1, "Auto (keep warm color off)"},
    {16, "7500K (fine weather with shade)"},
    {17, "6000K (cloudy)"},
    {18, "5300K (fine weather)"},
    {20, "3000K (tungsten light)"},
    {21, "3600K (tungsten light-like)"},
    {22, "Auto setup"},
    {23, "5500K (flash)"},
    {33, "6600K (daylight fluorescent)"},
    {34, "4500K (neutral white fluorescent)"},
    {35, "4000K (cool white fluorescent)"},
    {36, "White fluorescent"},
    {48, "3600K (tungsten light-like)"},
    {67, "Underwater"},
    {256, "One touch WB 1"},
    {257, "One touch WB 2"},
    {258, "One touch WB 3"},
    {259, "One touch WB 4"},
    {512, "Custom WB 1"},
    {513, "Custom WB 2"},
    {514, "Custom WB 3"},
    {515, "Custom WB 4"},
};
// One value per colour that the setting enhances; values above 4 have no text.
constexpr ValueName modifiedSaturationValues[] = {
    {0, "Off"},
    {1, "CM1 (red enhance)"},
    {2, "CM2 (green enhance)"},
    {3, "CM3 (blue enhance)"},
    {4, "CM4 (skin tones)"},
};
// Shared with both raw development tables.
constexpr ValueName colorSpaceValues[] = {{0, "sRGB"}, {1, "Adobe RGB"}, {2, "Pro Photo RGB"}};
// 9 and 16 give the same text, and the numbering has gaps (1 to 5, 51 to 53 and others are not
// listed).
constexpr ValueName sceneModeValues[] = {
    {0, "Standard"},
    {6, "Auto"},
    {7, "Sport"},
    {8, "Portrait"},
    {9, "Landscape + portrait"},
    {10, "Landscape"},
    {11, "Night scene"},
    {12, "Self portrait"},
    {13, "Panorama"},
    {14, "2 in 1"},
    {15, "Movie"},
    {16, "Landscape + portrait"},
    {17, "Night + portrait"},
    {18, "Indoor"},
    {19, "Fireworks"},
    {20, "Sunset"},
    {21, "Beauty skin"},
    {22, "Macro"},
    {23, "Super macro"},
    {24, "Food"},
    {25, "Documents"},
    {26, "Museum"},
    {27, "Shoot & select"},
    {28, "Beach & snow"},
    {29, "Self portrait + timer"},
    {30, "Candle"},
    {31, "Available light"},
    {32, "Behind glass"},
    {33, "My mode"},
    {34, "Pet"},
    {35, "Underwater wide 1"},
    {36, "Underwater macro"},
    {37, "Shoot & select 1"},
    {38, "Shoot & select 2"},
    {39, "High key"},
    {40, "Digital image stabilization"},
    {41, "Auction"},
    {42, "Beach"},
    {43, "Snow"},
    {44, "Underwater wide 2"},
    {45, "Low key"},
    {46, "Children"},
    {47, "Vivid"},
    {48, "Nature macro"},
    {49, "Underwater snapshot"},
    {50, "Shooting guide"},
    {54, "Face portrait"},
    {57, "Bulb"},
    {59, "Smile shot"},
    {60, "Quick shutter"},
    {63, "Slow shutter"},
    {64, "Bird watching"},
    {65, "Multiple exposure"},
    {66, "e-Portrait"},
    {67, "Soft background shot"},
    {142, "Hand-held starlight"},
    {154, "HDR"},
    {197, "Panning"},
    {203, "Light trails"},
    {204, "Backlight HDR"},
    {205, "Silent"},
    {206, "Multi focus shot"},
};
// Bits for bitsText, unlike rawNoiseReductionBits further down, which lacks 0x08: the same value
// 0x08 gets "Auto" here and no text there.
constexpr ValueName noiseReductionBits[] = {
    {0x01, "Noise reduction"},
    {0x02, "Noise filter"},
    {0x04, "Noise filter (ISO boost)"},
    {0x08, "Auto"},
};
// Also read from the first SHORT of a pair by cameraSettingsPatternText; the monotone and sepia
// modes stand apart at 256 and 512.
constexpr ValueName pictureModeValues[] = {
    {1, "Vivid"},
    {2, "Natural"},
    {3, "Muted"},
    {4, "Portrait"},
    {5, "i-Enhance"},
    {6, "e-Portrait"},
    {7, "Color creator"},
    {9, "Color profile 1"},
    {10, "Color profile 2"},
    {11, "Color profile 3"},
    {12, "Monochrome profile 1"},
    {13, "Monochrome profile 2"},
    {14, "Monochrome profile 3"},
    {256, "Monotone"},
    {512, "Sepia"},
};
// Shared by the camera settings and the raw development 2 tables.
constexpr ValueName bwFilterValues[] = {
    {0, "n/a"},
    {1, "Neutral"},
    {2, "Yellow"},
    {3, "Orange"},
    {4, "Red"},
    {5, "Green"},
};
// Shared by the camera settings and the raw development 2 tables, like the BW filter list.
constexpr ValueName pictureToneValues[] = {
    {0, "n/a"},
    {1, "Neutral"},
    {2, "Sepia"},
    {3, "Blue"},
    {4, "Purple"},
    {5, "Green"},
};
// A plain list, looked up by value.
constexpr ValueName filmGrainEffectValues[] = {{0, "Off"}, {1, "Low"}, {2, "Medium"}, {3, "High"}};
// Differs from pictureToneValues only in the text of 0.
constexpr ValueName monochromeColorValues[] = {
    {0, "None"},
    {1, "Normal"},
    {2, "Sepia"},
    {3, "Blue"},
    {4, "Purple"},
    {5, "Green"},
};
// Value 5 is not given a name of its own and shows its number in the text.
constexpr ValueName imageQuality2Values[] = {{1, "SQ"}, {2, "HQ"}, {3, "SHQ"}, {4, "RAW"}, {5, "SQ (5)"}};
// Four numbered modes after "Off".
constexpr ValueName imageStabilizationValues[] = {
    {0, "Off"},
    {1, "On, mode 1"},
    {2, "On, mode 2"},
    {3, "On, mode 3"},
    {4, "On, mode 4"},
};

// Arrays of three or more numbers (gradation, noise filter, art filter, drive mode ...) stand
// at an offset and are shown as numbers, so they have no list here. The focus mode, focus
// process and picture mode come as one SHORT or two, and their patterns below hold their lists.
constexpr TagDescription cameraSettingsTags[] = {
    {0x0000, "Camera settings version"},
    {0x0100, "Preview image valid", noYesValues},
    {0x0101, "Preview image start"},
    {0x0102, "Preview image length"},
    {0x0200, "Exposure mode", exposureModeValues},
    {0x0201, "AE lock", offOnValues},
    {0x0202, "Metering mode", meteringModeValues},
    {0x0203, "Exposure shift"},
    {0x0204, "ND filter", offOnValues},
    {0x0300, "Macro mode", macroModeValues},
    {0x0301, "Focus mode"},
    {0x0302, "Focus process"},
    {0x0303, "AF search", afSearchValues},
    {0x0304, "AF areas"},
    {0x0305, "AF point selected"},
    {0x0306, "AF fine tune"},
    {0x0307, "AF fine tune adjustment"},
    {0x0308, "Focus bracket step size"},
    {0x0309, "AI subject tracking mode"},
    {0x0400, "Flash mode"},
    {0x0401, "Flash exposure compensation"},
    {0x0403, "Flash remote control", flashRemoteControlValues},
    {0x0404, "Flash control mode", flashControlModeValues},
    {0x0405, "Flash intensity"},
    {0x0406, "Manual flash strength"},
    {0x0500, "White balance 2", whiteBalance2Values},
    {0x0501, "White balance temperature"},
    {0x0502, "White balance bracket"},
    {0x0503, "Custom saturation"},
    {0x0504, "Modified saturation", modifiedSaturationValues},
    {0x0505, "Contrast setting"},
    {0x0506, "Sharpness setting"},
    {0x0507, "Color space", colorSpaceValues},
    {0x0509, "Scene mode", sceneModeValues},
    {0x050A, "Noise reduction"},
    {0x050B, "Distortion correction", offOnValues},
    {0x050C, "Shading compensation", offOnValues},
    {0x050D, "Compression factor"},
    {0x050F, "Gradation"},
    {0x0520, "Picture mode"},
    {0x0521, "Picture mode saturation"},
    {0x0522, "Picture mode hue"},
    {0x0523, "Picture mode contrast"},
    {0x0524, "Picture mode sharpness"},
    {0x0525, "Picture mode BW filter", bwFilterValues},
    {0x0526, "Picture mode tone", pictureToneValues},
    {0x0527, "Noise filter"},
    {0x0529, "Art filter"},
    {0x052C, "Magic filter"},
    {0x052D, "Picture mode effect"},
    {0x052E, "Tone level"},
    {0x052F, "Art filter effect"},
    {0x0532, "Color creator effect"},
    {0x0537, "Monochrome profile settings"},
    {0x0538, "Film grain effect", filmGrainEffectValues},
    {0x0539, "Color profile settings"},
    {0x053A, "Monochrome vignetting"},
    {0x053B, "Monochrome color", monochromeColorValues},
    {0x0600, "Drive mode"},
    {0x0601, "Panorama mode"},
    {0x0603, "Image quality 2", imageQuality2Values},
    {0x0604, "Image stabilization", imageStabilizationValues},
    {0x0804, "Stacked image"},
    {0x0900, "Manometer pressure"},
    {0x0901, "Manometer reading"},
    {0x0902, "Extended WB detect", offOnValues},
    {0x0903, "Roll angle"},
    {0x0904, "Pitch angle"},
    {0x0908, "Date/time UTC"},
};

// Focus mode: the mode alone, or the mode and a SHORT of AF bits (folded as mode × 65536 +
// bits). Below 65536 the value is a mode alone or mode 0 with its bits; 1 is either, and stays a
// number.
std::optional<QString> focusModeText(qint64 value)
{
    // At 65536 or more the first SHORT is not 0, so the value is a pair and its mode is looked up
    // alone: pair(10, 16) = 655376 gives "MF".
    if (value >= 0x10000)
        return firstOfPairText(focusModeValues, value);
    // 1 is mode 1 alone or mode 0 with the S-AF bit 0x0001; neither reading is chosen, so no text
    // is given.
    if (value == 1)
        return std::nullopt;
    // A listed mode is taken before the bit reading, so 4 gives "Face detect" even though 0x0004
    // is also the C-AF bit.
    if (const QString alone = listedValueText(focusModeValues, value); !alone.isEmpty())
        return alone;
    // An unlisted value made only of known AF bits is mode 0 with its bits folded in: 16 (0x0010,
    // MF) gives "Single AF".
    if ((value & ~focusModeBits) == 0)
        return listedValueText(focusModeValues, 0);
    // Bits outside focusModeBits fit neither reading.
    return std::nullopt;
}

// Focus process: "AF used" or not, alone or followed by a second SHORT (0, 16, 64, 96 and 256
// are seen), which with a first 0 folds into a number of its own.
std::optional<QString> focusProcessText(qint64 value)
{
    // A pair: only the first SHORT names whether AF was used.
    if (value >= 0x10000)
        return firstOfPairText(focusProcessValues, value);
    // 0 and 1 are the setting alone; any larger value below 65536 is a first 0 folded with its
    // second SHORT, so 64 is read as 0, "AF not used".
    return listedValueText(focusProcessValues, value <= 1 ? value : 0);
}

// Text for the camera settings tags whose value needs more than one lookup in a list: pairs, bits
// or both.
std::optional<QString> cameraSettingsPatternText(quint16 tag, qint64 value)
{
    switch (tag) {
    // Focus mode and focus process may come as one SHORT or two, which the helpers above tell
    // apart.
    case 0x0301:
        return focusModeText(value);
    case 0x0302:
        return focusProcessText(value);
    // Flash mode is a set of bits; 0 is "Off".
    case 0x0400:
        return textOrNumber(bitsText(flashModeBits, value, "Off"));
    // Noise reduction is a set of bits, with "Auto" among them.
    case 0x050A:
        return textOrNumber(bitsText(noiseReductionBits, value, "Off"));
    case 0x0520:  // the mode, alone or followed by a second SHORT; no mode is 0
        // A pair is read by its first SHORT, a single SHORT as it is; e.g. pair(256, 0) gives
        // "Monotone", and so does 256 alone.
        return value >= 0x10000 ? firstOfPairText(pictureModeValues, value)
                                : textOrNumber(listedValueText(pictureModeValues, value));
    // Every other camera settings tag gets no text from here.
    default:
        return std::nullopt;
    }
}

// ----- Raw development (0x2030) and raw development 2 (0x2031)

constexpr ValueName rawNoiseReductionBits[] = {
    {0x01, "Noise reduction"},
    {0x02, "Noise filter"},
    {0x04, "Noise filter (ISO boost)"},
};
// The first raw development table only; the second has its own two-value list.
constexpr ValueName rawEngineValues[] = {
    {0, "High speed"},
    {1, "High function"},
    {2, "Advanced high speed"},
    {3, "Advanced high function"},
};
// 6 and 8 give the same text.
constexpr ValueName rawEditStatusValues[] = {
    {0, "Original"},
    {1, "Edited (landscape)"},
    {6, "Edited (portrait)"},
    {8, "Edited (portrait)"},
};
// Bits for bitsText; a value of 0 gives "None" rather than "Off".
constexpr ValueName rawSettingsBits[] = {
    {0x01, "WB color temp"},
    {0x02, "WB gray point"},
    {0x04, "Saturation"},
    {0x08, "Contrast"},
    {0x10, "Sharpness"},
    {0x20, "Color space"},
    {0x40, "High function"},
    {0x80, "Noise reduction"},
};

// Shares its first tags with rawDevelopment2Tags but not the rest of the numbering: the colour
// space is 0x0108 here and 0x0109 there.
constexpr TagDescription rawDevelopmentTags[] = {
    {0x0000, "Raw development version"},
    {0x0100, "Raw development exposure bias"},
    {0x0101, "Raw development white balance value"},
    {0x0102, "Raw development WB fine adjustment"},
    {0x0103, "Raw development gray point"},
    {0x0104, "Raw development saturation emphasis"},
    {0x0105, "Raw development memory color emphasis"},
    {0x0106, "Raw development contrast"},
    {0x0107, "Raw development sharpness"},
    {0x0108, "Raw development color space", colorSpaceValues},
    {0x0109, "Raw development engine", rawEngineValues},
    {0x010A, "Raw development noise reduction"},
    {0x010B, "Raw development edit status", rawEditStatusValues},
    {0x010C, "Raw development settings"},
};

// Text for the raw development tags whose value is a set of bits.
std::optional<QString> rawDevelopmentPatternText(quint16 tag, qint64 value)
{
    switch (tag) {
    case 0x010A:
        return textOrNumber(bitsText(rawNoiseReductionBits, value, "Off"));
    case 0x010C:
        return textOrNumber(bitsText(rawSettingsBits, value, "None"));
    // Every other tag of this table gets no text from here.
    default:
        return std::nullopt;
    }
}

// How the white balance of the raw development was set.
constexpr ValueName rawWhiteBalanceValues[] = {{1, "Color temperature"}, {2, "Gray point"}};
// Two engines only, unlike rawEngineValues with its four.
constexpr ValueName raw2EngineValues[] = {{0, "High speed"}, {1, "High function"}};
// A shorter list than pictureModeValues: the first three modes and monotone and sepia.
constexpr ValueName rawPictureModeValues[] = {
    {1, "Vivid"},
    {2, "Natural"},
    {3, "Muted"},
    {256, "Monotone"},
    {512, "Sepia"},
};

// Tags of the second raw development directory (0x2031); its value lists are shared with the
// camera settings where the setting is the same.
constexpr TagDescription rawDevelopment2Tags[] = {
    {0x0000, "Raw development version"},
    {0x0100, "Raw development exposure bias"},
    {0x0101, "Raw development white balance", rawWhiteBalanceValues},
    {0x0102, "Raw development white balance value"},
    {0x0103, "Raw development WB fine adjustment"},
    {0x0104, "Raw development gray point"},
    {0x0105, "Raw development contrast"},
    {0x0106, "Raw development sharpness"},
    {0x0107, "Raw development saturation emphasis"},
    {0x0108, "Raw development memory color emphasis"},
    {0x0109, "Raw development color space", colorSpaceValues},
    {0x010A, "Raw development noise reduction"},
    {0x010B, "Raw development engine", raw2EngineValues},
    {0x010C, "Raw development picture mode", rawPictureModeValues},
    {0x010D, "Raw development picture mode saturation"},
    {0x010E, "Raw development picture mode contrast"},
    {0x010F, "Raw development picture mode sharpness"},
    {0x0110, "Raw development picture mode BW filter", bwFilterValues},
    {0x0111, "Raw development picture mode tone", pictureToneValues},
    {0x0112, "Raw development gradation"},
    {0x0113, "Raw development saturation 3"},
    {0x0119, "Raw development auto gradation", offOnValues},
    {0x0120, "Raw development picture mode noise filter"},
    {0x0121, "Raw development art filter"},
};

// The noise reduction bits are the only value of this table that is read as bits.
std::optional<QString> rawDevelopment2PatternText(quint16 tag, qint64 value)
{
    // Same bits and zero text as in the first raw development table.
    if (tag == 0x010A)
        return textOrNumber(bitsText(rawNoiseReductionBits, value, "Off"));
    return std::nullopt;
}

// ----- Image processing (0x2040)

constexpr ValueName multipleExposureModeValues[] = {
    {0, "Off"},
    {1, "Live composite"},
    {2, "On (2 frames)"},
    {3, "On (3 frames)"},
};

// The aspect ratio and keystone compensation are BYTEs, shown as they are. The multiple exposure
// mode is two SHORTs, read by its pattern below.
constexpr TagDescription imageProcessingTags[] = {
    {0x0000, "Image processing version"},
    {0x0100, "WB RB levels"},
    {0x0102, "WB RB levels 3000K"},
    {0x0103, "WB RB levels 3300K"},
    {0x0104, "WB RB levels 3600K"},
    {0x0105, "WB RB levels 3900K"},
    {0x0106, "WB RB levels 4000K"},
    {0x0107, "WB RB levels 4300K"},
    {0x0108, "WB RB levels 4500K"},
    {0x0109, "WB RB levels 4800K"},
    {0x010A, "WB RB levels 5300K"},
    {0x010B, "WB RB levels 6000K"},
    {0x010C, "WB RB levels 6600K"},
    {0x010D, "WB RB levels 7500K"},
    {0x010E, "WB RB levels CWB1"},
    {0x010F, "WB RB levels CWB2"},
    {0x0110, "WB RB levels CWB3"},
    {0x0111, "WB RB levels CWB4"},
    {0x0113, "WB G level 3000K"},
    {0x0114, "WB G level 3300K"},
    {0x0115, "WB G level 3600K"},
    {0x0116, "WB G level 3900K"},
    {0x0117, "WB G level 4000K"},
    {0x0118, "WB G level 4300K"},
    {0x0119, "WB G level 4500K"},
    {0x011A, "WB G level 4800K"},
    {0x011B, "WB G level 5300K"},
    {0x011C, "WB G level 6000K"},
    {0x011D, "WB G level 6600K"},
    {0x011E, "WB G level 7500K"},
    {0x011F, "WB G level"},
    {0x0200, "Color matrix"},
    {0x0300, "Enhancer"},
    {0x0301, "Enhancer values"},
    {0x0310, "Coring filter"},
    {0x0311, "Coring values"},
    {0x0600, "Black level 2"},
    {0x0610, "Gain base"},
    {0x0611, "Valid bits"},
    {0x0612, "Crop left"},
    {0x0613, "Crop top"},
    {0x0614, "Crop width"},
    {0x0615, "Crop height"},
    {0x0805, "Sensor calibration"},
    {0x1010, "Noise reduction 2"},
    {0x1011, "Distortion correction 2", offOnValues},
    {0x1012, "Shading compensation 2", offOnValues},
    {0x101C, "Multiple exposure mode"},
    {0x1112, "Aspect ratio"},
    {0x1113, "Aspect frame"},
    {0x1200, "Faces detected"},
    {0x1201, "Face detect area"},
    {0x1202, "Max faces"},
    {0x1203, "Face detect frame size"},
    {0x1207, "Face detect frame crop"},
    {0x1306, "Camera temperature"},
    {0x1900, "Keystone compensation"},
    {0x1901, "Keystone direction"},
    {0x1906, "Keystone value"},
};

// Text for the image processing tags whose value is bits or a pair.
std::optional<QString> imageProcessingPatternText(quint16 tag, qint64 value)
{
    switch (tag) {
    // Noise reduction 2 uses the raw development bits, so the camera settings' "Auto" bit 0x08
    // gets no text here.
    case 0x1010:
        return textOrNumber(bitsText(rawNoiseReductionBits, value, "Off"));
    // Example: pair(2, 5) = 131077; its first SHORT is 2, which gives "On (2 frames)".
    case 0x101C:  // two SHORTs: the mode, then a number of its own
        return firstOfPairText(multipleExposureModeValues, value);
    // Every other image processing tag gets no text from here.
    default:
        return std::nullopt;
    }
}

// ----- Focus information (0x2050)

constexpr ValueName externalFlashValues[] = {{pair(0, 0), "Off"}, {pair(1, 0), "On"}};
// Values 0 and 1 only, read as one number.
constexpr ValueName externalFlashBounceValues[] = {{0, "Bounce or off"}, {1, "Direct"}};
// One SHORT or two, the second 0.
constexpr ValueName internalFlashValues[] = {{0, "Off"}, {1, "On"}, {pair(1, 0), "On"}};

// The AF point numbers differ between models, so they have no list.
constexpr TagDescription focusInfoTags[] = {
    {0x0000, "Focus info version"},
    {0x0209, "Auto focus", offOnValues},
    {0x0210, "Scene detect"},
    {0x0300, "Zoom step count"},
    {0x0301, "Focus step count"},
    {0x0303, "Focus step infinity"},
    {0x0304, "Focus step near"},
    {0x0305, "Focus distance"},
    {0x0308, "AF point"},
    {0x0328, "AF info"},
    {0x1201, "External flash", externalFlashValues},
    {0x1204, "External flash bounce", externalFlashBounceValues},
    {0x1205, "External flash zoom"},
    {0x1208, "Internal flash", internalFlashValues},
    {0x1209, "Manual flash"},
    {0x120A, "Macro LED", offOnValues},
    {0x1500, "Sensor temperature"},
    {0x1600, "Image stabilization"},
};

} // namespace

// Each family joins a table of tag names and lists with the pattern function for the values the
// lists cannot name.
constinit const TagFamily olympusEquipmentTagFamily{equipmentTags, equipmentPatternText};
constinit const TagFamily olympusCameraSettingsTagFamily{cameraSettingsTags, cameraSettingsPatternText};
constinit const TagFamily olympusRawDevelopmentTagFamily{rawDevelopmentTags, rawDevelopmentPatternText};
constinit const TagFamily olympusRawDevelopment2TagFamily{rawDevelopment2Tags, rawDevelopment2PatternText};
constinit const TagFamily olympusImageProcessingTagFamily{imageProcessingTags, imageProcessingPatternText};
// The focus information family has only its table: all of its values are named by its lists or not
// at all.
constinit const TagFamily olympusFocusInfoTagFamily{focusInfoTags};

} // namespace glimmora
