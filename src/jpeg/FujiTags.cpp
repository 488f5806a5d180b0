// Names and values of Fuji's maker note.
#include "TagTables.h"

namespace glimmora {
namespace {

// Values 1 and 2 both read Soft, and 4 and 5 both read Hard.
constexpr ValueName sharpnessValues[] = {{1, "Soft"}, {2, "Soft"}, {3, "Normal"}, {4, "Hard"}, {5, "Hard"}};
// The fluorescent variants sit at 768 to 770, one step apart, while the other settings are
// multiples of 256.
constexpr ValueName whiteBalanceValues[] = {
    {0, "Auto"},
    {256, "Daylight"},
    {512, "Cloudy"},
    {768, "Daylight color-fluorescence"},
    {769, "Daywhite color-fluorescence"},
    {770, "White-fluorescence"},
    {1024, "Incandescense"},
    {3840, "Custom white balance"},
};
// Shared by the Color and Tone tags.
constexpr ValueName colorValues[] = {{0, "Normal"}, {256, "High"}, {512, "Low"}};
constexpr ValueName flashModeValues[] = {{0, "Auto"}, {1, "On"}, {2, "Off"}, {3, "Red Eye reduction"}};
// An Off/On list, reused by Macro, Slow sync and Cont. taking/bracket.
constexpr ValueName macroValues[] = {{0, "Off"}, {1, "On"}};
constexpr ValueName focusValues[] = {{0, "Auto Focus"}, {1, "Manual Focus"}};
constexpr ValueName pictureModeValues[] = {
    {0, "Auto"},
    {1, "Portrait scene"},
    {2, "Landscape scene"},
    {4, "Sports scene"},
    {5, "Night scene"},
    {6, "Program AE"},
    {256, "Aperture prior AE"},
    {512, "Shutter prior AE"},
    {768, "Manual Exposure"},
};
constexpr ValueName blurWarningValues[] = {{0, "none"}, {1, "Yes"}};
constexpr ValueName focusWarningValues[] = {{0, "Auto Focus good"}, {1, "Out of focus"}};
constexpr ValueName aeWarningValues[] = {{0, "AE good"}, {1, "Overexposure (>1/1000s, F11)"}};

// Each tag number with its name, and for enumerated tags their value list; Version, Quality and
// the flash strength have none.
constexpr TagDescription fujiTags[] = {
    {0x0000, "Version"},
    {0x1000, "Quality"},
    {0x1001, "Sharpness", sharpnessValues},
    {0x1002, "White balance", whiteBalanceValues},
    {0x1003, "Color", colorValues},
    {0x1004, "Tone", colorValues},
    {0x1010, "Flash mode", flashModeValues},
    {0x1011, "Flash Strength in APEX(EV)"},
    {0x1020, "Macro", macroValues},
    {0x1021, "Focus", focusValues},
    {0x1030, "Slow sync", macroValues},
    {0x1031, "Picture mode", pictureModeValues},
    {0x1100, "Cont. taking/bracket", macroValues},
    {0x1300, "Blur warning", blurWarningValues},
    {0x1301, "Focus warning", focusWarningValues},
    {0x1302, "AE warning", aeWarningValues},
};

} // namespace

// constinit makes the family constant-initialised, so it is ready before any dynamic
// initialisation that uses it.
constinit const TagFamily fujiTagFamily{fujiTags};

} // namespace glimmora
