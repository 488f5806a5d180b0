// Names and values of Nikon's two kinds of maker note: the older one after "Nikon" and the
// one laid out as TIFF data.
#include "TagTables.h"

#include "core/MessageFormat.h"

namespace glimmora {
namespace {

// Texts for the values of tag 0x0003 of the older note, tied to it in nikonFirstTags below; each
// pair is a value and the text shown for it.
constexpr ValueName qualityValues[] = {
    {1, "VGA Basic"},
    {2, "VGA Normal"},
    {3, "VGA Fine"},
    {4, "SXGA Basic"},
    {5, "SXGA Normal"},
    {6, "SXGA Fine"},
};
constexpr ValueName colorModeValues[] = {{1, "Color"}, {2, "Monochrome"}};
constexpr ValueName imageAdjustmentValues[] = {
    {0, "Normal"},
    {1, "Bright+"},
    {2, "Bright-"},
    {3, "Contrast+"},
    {4, "Contrast-"},
};
// The values are not in order of sensitivity: 5 (ISO 100) follows 4 (ISO 320), and 1 and 3 have no
// text.
constexpr ValueName ccdSensitivityValues[] = {{0, "ISO 80"}, {2, "ISO 160"}, {4, "ISO 320"}, {5, "ISO 100"}};
constexpr ValueName whiteBalanceValues[] = {
    {0, "Auto"},
    {1, "Preset"},
    {2, "Daylight"},
    {3, "Incandescense"},
    {4, "Fluorescent"},
    {5, "Cloudy"},
    {6, "SpeedLight"},
};
constexpr ValueName converterValues[] = {{1, "Fisheye used"}};

// Each entry is a tag, its name and, where one is given, its value list; Focus (0x0008) and
// Digital Zoom (0x000A) have none.
constexpr TagDescription nikonFirstTags[] = {
    {0x0003, "Quality", qualityValues},
    {0x0004, "Color mode", colorModeValues},
    {0x0005, "Image Adjustment", imageAdjustmentValues},
    {0x0006, "CCD Sensitivity", ccdSensitivityValues},
    {0x0007, "White balance", whiteBalanceValues},
    {0x0008, "Focus"},
    {0x000A, "Digital Zoom"},
    {0x000B, "Converter", converterValues},
};


// No tag here carries a value list; the only text made from a value comes from
// nikonSecondPatternText, for tag 0x0002.
constexpr TagDescription nikonSecondTags[] = {
    {0x0001, "Version"},
    {0x0002, "ISO Setting"},
    {0x0003, "Color mode"},
    {0x0004, "Quality"},
    {0x0005, "White balance"},
    {0x0006, "Image Sharpening"},
    {0x0007, "Focus"},
    {0x0008, "Flash Setting"},
    {0x0009, "Flash Type"},
    {0x000F, "ISO Selection"},
    {0x0080, "Image Adjustment"},
    {0x0081, "Tone comp"},
    {0x0082, "Adapter"},
    {0x0084, "Lens type"},
    {0x0085, "Manual Focus Distance"},
    {0x0086, "Digital Zoom"},
    {0x0088, "AF Focus Position"},
    {0x0092, "Hue Adjustment"},
    {0x0095, "Noise Reduction"},
};

// Turns the ISO setting into text: a value below 1 is automatic and any other is printed as its
// number, so 0 gives "ISO Auto" and 400 gives "ISO 400".
std::optional<QString> nikonSecondPatternText(quint16 tag, qint64 value)
{
    // Every other tag of the newer note gets no text from here.
    if (tag != 0x0002)
        return std::nullopt;
    // ISO setting: two SHORTs folded into one number, the first normally 0.
    return value < 1 ? QStringLiteral("ISO Auto") : formatMessage(QStringLiteral("ISO %d"), {value});
}

} // namespace

// The older note's family has only its table and no pattern function; the newer note's family adds
// nikonSecondPatternText.
constinit const TagFamily nikonFirstTagFamily{nikonFirstTags};
constinit const TagFamily nikonSecondTagFamily{nikonSecondTags, nikonSecondPatternText};

} // namespace glimmora
