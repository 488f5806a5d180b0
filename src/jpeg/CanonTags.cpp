// Names and values of Canon's maker note and of the arrays its tags 1, 4 and 15 point to.
#include "TagTables.h"

#include "core/MessageFormat.h"

namespace glimmora {
namespace {


// Tags 8 and C also have a formatted text in canonMainPatternText.
constexpr TagDescription canonMainTags[] = {
    {0x0006, "Image type"},
    {0x0007, "Firmware version"},
    {0x0008, "Image Number"},
    {0x0009, "Owner name"},
    {0x000C, "Camera serial number"},
};

// Value lists may give the same text to more than one value, as 0 and 2 both read "Off" here.
constexpr ValueName macroValues[] = {{0, "Off"}, {2, "Off"}, {1, "On"}};
constexpr ValueName qualityValues[] = {{2, "Normal"}, {3, "Fine"}, {4, "Raw"}, {5, "Superfine"}};
constexpr ValueName flashModeValues[] = {
    {0, "No flash"},
    {1, "Auto"},
    {2, "On"},
    {3, "Red Eye Reduction"},
    {4, "Slow sync"},
    {5, "Auto + Red Eye Reduction"},
    {6, "On + Red Eye Reduction"},
    {16, "External flash"},
};
constexpr ValueName continuousDriveModeValues[] = {{0, "Single"}, {1, "Continuous"}};
constexpr ValueName focusValues[] = {
    {0, "One-Shot"},
    {1, "AI Servo"},
    {2, "AI Focus"},
    {3, "MF"},
    {6, "MF"},
    {4, "Single"},
    {5, "Continuous"},
};
constexpr ValueName imageSizeValues[] = {{0, "Large"}, {1, "Medium"}, {2, "Small"}};
constexpr ValueName easyShootingValues[] = {
    {0, "Full Auto"},
    {1, "Manual"},
    {2, "Landscape"},
    {3, "Fast Shutter"},
    {4, "Slow Shutter"},
    {5, "Night"},
    {6, "B&W"},
    {7, "Sepia"},
    {8, "Portrait"},
    {9, "Sports"},
    {10, "Macro"},
    {11, "Pan Focus"},
};
constexpr ValueName digitalZoomValues[] = {{0, "none"}, {1, "2x"}, {2, "4x"}};
// 0xFFFF is −1 as a 16-bit value. Saturation and sharpness reuse this list.
constexpr ValueName contrastValues[] = {{0xFFFF, "Low"}, {0, "Normal"}, {1, "High"}};
constexpr ValueName isoValues[] = {{15, "Auto"}, {16, "50"}, {17, "100"}, {18, "200"}, {19, "400"}};
constexpr ValueName meteringModeValues[] = {{3, "Evaluative"}, {4, "Partial"}, {5, "Center-weighted"}};
constexpr ValueName focusTypeValues[] = {{0, "Manual"}, {1, "Auto"}, {3, "Macro"}, {8, "Locked (pan mode)"}};
constexpr ValueName afPointSelectedValues[] = {
    {0, "None (MF)"},
    {1, "Auto-selected"},
    {2, "Right"},
    {3, "Center"},
    {4, "Left"},
};
constexpr ValueName exposureModeValues[] = {
    {0, "Easy shooting"},
    {1, "Program"},
    {2, "TV-priority"},
    {3, "AV-priority"},
    {4, "Manual"},
    {5, "A-DEP"},
};
constexpr ValueName flashActivityValues[] = {{0, "Not fired"}, {1, "Fired"}};

// Tag 0x0020 reuses the drive mode values under the name "Focus". Tags 2, 0x13, 0x17 to 0x19 and
// 0x1D also have a case in canonCameraSettingsPatternText.
constexpr TagDescription canonCameraSettingsTags[] = {
    {0x0001, "Macro", macroValues},
    {0x0002, "Selftimer mode"},
    {0x0003, "Quality", qualityValues},
    {0x0004, "Flash mode", flashModeValues},
    {0x0005, "Continuous drive mode", continuousDriveModeValues},
    {0x0007, "Focus", focusValues},
    {0x000A, "Image size", imageSizeValues},
    {0x000B, "Easy shooting", easyShootingValues},
    {0x000C, "Digital Zoom", digitalZoomValues},
    {0x000D, "Contrast", contrastValues},
    {0x000E, "Saturation", contrastValues},
    {0x000F, "Sharpness", contrastValues},
    {0x0010, "ISO", isoValues},
    {0x0011, "Metering mode", meteringModeValues},
    {0x0012, "Focus type", focusTypeValues},
    {0x0013, "AF point selected", afPointSelectedValues},
    {0x0014, "Exposure mode", exposureModeValues},
    {0x0017, "long focal length of lens (in focal units)"},
    {0x0018, "short focal length of lens (in focal units)"},
    {0x0019, "focal units per mm"},
    {0x001C, "Flash activity", flashActivityValues},
    {0x001D, "Flash details"},
    {0x0020, "Focus", continuousDriveModeValues},
};

constexpr ValueName whiteBalanceValues[] = {
    {0, "Auto"},
    {1, "Sunny"},
    {2, "Cloudy"},
    {3, "Tungsten"},
    {4, "Fluorescent"},
    {5, "Flash"},
    {6, "Custom"},
};
// Negative biases are the 16-bit two's complements of the positive ones: 0xFFE0 is −32, the mirror
// of 32 at "1 EV".
constexpr ValueName flashBiasValues[] = {
    {0, "0 EV"},
    {12, "0.33 EV"},
    {16, "0.50 EV"},
    {20, "0.67 EV"},
    {32, "1 EV"},
    {44, "1.33 EV"},
    {48, "1.50 EV"},
    {52, "1.67 EV"},
    {64, "2 EV"},
    {0xFFC0, "-2 EV"},
    {0xFFCC, "-1.67 EV"},
    {0xFFD0, "-1.50 EV"},
    {0xFFD4, "-1.33 EV"},
    {0xFFE0, "-1 EV"},
    {0xFFEC, "-0.67 EV"},
    {0xFFF0, "-0.50 EV"},
    {0xFFF4, "-0.33 EV"},
};

// Tags 0x0E and 0x13 are formatted in canonShotInfoPatternText.
constexpr TagDescription canonShotInfoTags[] = {
    {0x0007, "White balance", whiteBalanceValues},
    {0x0009, "Sequence number"},
    {0x000E, "AF point used"},
    {0x000F, "Flash bias", flashBiasValues},
    {0x0013, "Subject distance"},
};

constexpr ValueName longExposureNoiseReductionValues[] = {{0, "Off"}, {1, "On"}};
constexpr ValueName shutterAeLockButtonsValues[] = {
    {0, "AF/AE lock"},
    {1, "AE lock/AF"},
    {2, "AF/AF lock"},
    {3, "AE+release/AE+AF"},
};
constexpr ValueName mirrorLockupValues[] = {{0, "Disable"}, {1, "Enable"}};
constexpr ValueName tvAvAndExposureValues[] = {{0, "1/2 stop"}, {1, "1/3 stop"}};
constexpr ValueName afAssistLightValues[] = {{0, "On (auto)"}, {1, "Off"}};
constexpr ValueName shutterSpeedAvModeValues[] = {{0, "Automatic"}, {1, "1/200 (fixed)"}};
constexpr ValueName aebSequenceAutoCancellationValues[] = {
    {0, "0, -, + / Enabled"},
    {1, "0, -, + / Disabled"},
    {2, "-, 0, + / Enabled"},
    {3, "-, 0, + / Disabled"},
};
constexpr ValueName shutterCurtainSyncValues[] = {{0, "1st-curtain sync"}, {1, "2nd-curtain sync"}};
constexpr ValueName lensAfStopButtonValues[] = {{0, "AF stop"}, {1, "Operate AF"}, {2, "Lock AE and start timer"}};
constexpr ValueName autoReductionFillFlashValues[] = {{0, "Enable"}, {1, "Disable"}};
constexpr ValueName menuButtonReturnPositionValues[] = {{0, "Top"}, {1, "Previous (volatile)"}, {2, "Previous"}};
constexpr ValueName setButtonFuncWhenValues[] = {
    {0, "Not assigned"},
    {1, "Change quality"},
    {2, "Change ISO speed"},
    {3, "Select parameters"},
};

// Sensor cleaning reuses the mirror lockup values. This family gets no pattern function.
constexpr TagDescription canonCustomFunctionTags[] = {
    {0x0001, "Long exposure noise reduction", longExposureNoiseReductionValues},
    {0x0002, "Shutter/AE-lock buttons", shutterAeLockButtonsValues},
    {0x0003, "Mirror lockup", mirrorLockupValues},
    {0x0004, "Tv/Av and exposure level", tvAvAndExposureValues},
    {0x0005, "AF-assist light", afAssistLightValues},
    {0x0006, "Shutter speed in Av mode", shutterSpeedAvModeValues},
    {0x0007, "AEB sequence/auto cancellation", aebSequenceAutoCancellationValues},
    {0x0008, "Shutter curtain sync", shutterCurtainSyncValues},
    {0x0009, "Lens AF stop button Fn. Switch", lensAfStopButtonValues},
    {0x000A, "Auto reduction of fill flash", autoReductionFillFlashValues},
    {0x000B, "Menu button return position", menuButtonReturnPositionValues},
    {0x000C, "SET button func. when shooting", setButtonFuncWhenValues},
    {0x000D, "Sensor cleaning", mirrorLockupValues},
};

// Flash details (camera settings 29): the first of these bits that is set names the value.
constexpr ValueName flashDetailBits[] = {
    {0x4000, "External E-TTL"},
    {0x2000, "Internal flash"},
    {0x0800, "FP sync used"},
    {0x0080, "2nd(rear)-curtain sync used"},
    {0x0010, "FP sync enabled"},
};
// AF point used (shot info 14): bits 0-2 name the position, the upper four bits count the points.
constexpr ValueName afPositionBits[] = {{0x4, "Left"}, {0x2, "Center"}, {0x1, "Right"}};

// The first bit set in table order wins, not the lowest bit: 0x4010 gives "External E-TTL". No bit
// set gives an empty string.
QString firstBitText(std::span<const ValueName> bits, qint64 value)
{
    for (const ValueName& bit : bits) {
        if (value & bit.value)
            return QString::fromUtf8(bit.text);
    }
    return {};
}

std::optional<QString> canonMainPatternText(quint16 tag, qint64 value)
{
    switch (tag) {
    case 0x0008:  // image number: folder and file
        // The value is split by 10000 into folder and file: 1001234 gives 100 and 1234.
        return formatMessage(QStringLiteral("%03d-%04d"), {value / 10000, value % 10000});
    case 0x000C:  // serial number
        // The upper 16 bits are printed as hexadecimal and the lower 16 bits as decimal.
        return formatMessage(QStringLiteral("%04X%05d"), {value >> 16, value & 0xFFFF});
    default:
        return std::nullopt;
    }
}

QString selfTimerText(qint64 value)
{
    if (value == 0)
        return QStringLiteral("Off");
    // The value counts tenths of a second, so 25 gives 2.5 s. Values outside 1 to 9999 other than
    // 0 give an empty text.
    if (value >= 1 && value <= 9999)
        return formatMessage(QStringLiteral("length=%.1f s"), {value * 0.1});
    return {};
}

std::optional<QString> canonCameraSettingsPatternText(quint16 tag, qint64 value)
{
    switch (tag) {
    case 0x0002:
        return textOrNumber(selfTimerText(value));
    case 0x0013:  // the upper byte is not part of the selection
        // 0x3003 masks to 3 and reads "Center".
        return textOrNumber(listedValueText(afPointSelectedValues, value & 0xFF));
    case 0x0017:
    case 0x0018:
    case 0x0019:  // focal lengths and their unit: a zero means the lens did not say
        return value != 0 ? formatMessage(QStringLiteral("%d"), {value}) : QString();
    case 0x001D:
        return textOrNumber(firstBitText(flashDetailBits, value));
    default:
        return std::nullopt;
    }
}

QString afPointUsedText(qint64 value)
{
    const QString position = firstBitText(afPositionBits, value);
    const QString separator = position.isEmpty() ? QString() : QStringLiteral(": ");
    // 0x3002 gives "Center: 3". With no position bit set, only the count is shown, without the
    // separator.
    return position + separator + formatMessage(QStringLiteral("%d"), {value >> 12});
}

QString subjectDistanceText(qint64 value)
{
    if (value == 0xFFFF)
        return QStringLiteral("Infinite");
    // Other values count hundredths of a metre: 250 gives "2.50 m".
    return formatMessage(QStringLiteral("%.2f m"), {value * 0.01});
}

std::optional<QString> canonShotInfoPatternText(quint16 tag, qint64 value)
{
    switch (tag) {
    case 0x000E:
        return afPointUsedText(value);
    case 0x0013:
        return subjectDistanceText(value);
    default:
        return std::nullopt;
    }
}

} // namespace

// Each family pairs a tag table with the function that formats tags needing more than a value
// list.
constinit const TagFamily canonMainTagFamily{canonMainTags, canonMainPatternText};
constinit const TagFamily canonCameraSettingsTagFamily{canonCameraSettingsTags, canonCameraSettingsPatternText};
constinit const TagFamily canonShotInfoTagFamily{canonShotInfoTags, canonShotInfoPatternText};
constinit const TagFamily canonCustomFunctionTagFamily{canonCustomFunctionTags};

} // namespace glimmora
