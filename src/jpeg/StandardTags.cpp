// Names and values of the TIFF, EXIF and GPS tags; the GPS tags share the map.
#include "TagTables.h"

#include "core/MessageFormat.h"

#include <QStringList>

namespace glimmora {
namespace {

// Used by GPS differential correction (0x001E); the value 1 is listed before 0.
constexpr ValueName gpsDifferentialCorrectionValues[] = {
    {1, "Differential correction applied"},
    {0, "Measurement without differential correction"},
};
// Used by Compression (0x0103); only 1 and 6 have names here.
constexpr ValueName compressionValues[] = {{1, "none"}, {6, "JPEG"}};
// Used by Photometric interpretation (0x0106).
constexpr ValueName photometricInterpretationValues[] = {{2, "RGB"}, {6, "YCbCr"}};
// Shared by Resolution unit (0x0128) and Focal plane resolution unit (0xA210), so 2 reads DPI for
// both.
constexpr ValueName resolutionUnitValues[] = {{2, "DPI"}, {3, "Dots per cm"}};
// Used by YCbCr Positioning (0x0213); only 1 has a name here.
constexpr ValueName ycbcrPositioningValues[] = {{1, "Centered"}};
// Used by Exposure program (0x8822); values 1 to 8.
constexpr ValueName exposureProgramValues[] = {
    {1, "Manual"},
    {2, "Normal program"},
    {3, "Aperture priority"},
    {4, "Shutter priority"},
    {5, "Creative program (biased toward depth of field)"},
    {6, "Action program (biased toward fast shutter speed)"},
    {7, "Portrait mode (for closeup photos with the background out of focus)"},
    {8, "Landscape mode (for landscape photos with the background in focus)"},
};
// Used by Metering mode (0x9207); values 1 to 6.
constexpr ValueName meteringModeValues[] = {
    {1, "Average"},
    {2, "Center weighted average"},
    {3, "Spot"},
    {4, "Multispot"},
    {5, "Pattern"},
    {6, "Partial"},
};
// Used by Light source (0x9208); the numbers have gaps, such as 5 to 8 and 16, which have no name
// here.
constexpr ValueName lightSourceValues[] = {
    {0, "Auto"},
    {1, "Daylight"},
    {2, "Fluorescent"},
    {3, "Tungsten (incandescent light)"},
    {4, "Flash"},
    {9, "Fine weather"},
    {10, "Cloudy"},
    {11, "Shade"},
    {12, "Daylight fluorescent (D 5700 – 7100K)"},
    {13, "Day white fluorescent (N 4600 – 5400K)"},
    {14, "Cool white fluorescent (W 3900 – 4500K)"},
    {15, "White fluorescent (WW 3200 – 3700K)"},
    {17, "Standard light A"},
    {18, "Standard light B"},
    {19, "Standard light C"},
    {20, "D55"},
    {21, "D65"},
    {22, "D75"},
    {23, "D50"},
    {24, "ISO studio tungsten"},
    {255, "Other light source"},
};
// Used by Color space (0xA001); 0xFFFF names an uncalibrated space.
constexpr ValueName colorSpaceValues[] = {{1, "sRGB"}, {0xFFFF, "Uncalibrated"}};
// Used by Sensing method (0xA217 only, as 0x9217 has no table); 1 and 6 have no name here.
constexpr ValueName sensingMethodValues[] = {
    {2, "One-chip color area sensor"},
    {3, "Two-chip color area sensor"},
    {4, "Three-chip color area sensor"},
    {5, "Color sequential area sensor"},
    {7, "Trilinear sensor"},
    {8, "Color sequential linear sensor"},
};
// Used by Custom image processing (0xA401).
constexpr ValueName customImageProcessingValues[] = {{0, "Normal process"}, {1, "Custom process"}};
// Used by Exposure mode (0xA402).
constexpr ValueName exposureModeValues[] = {{0, "Auto Exposure"}, {1, "Manual Exposure"}, {2, "Auto bracket"}};
// Used by White balance (0xA403).
constexpr ValueName whiteBalanceValues[] = {{0, "Auto white balance"}, {1, "Manual white balance"}};
// Used by Scene capture type (0xA406).
constexpr ValueName sceneCaptureTypeValues[] = {{0, "Standard"}, {1, "Landscape"}, {2, "Portrait"}, {3, "Night scene"}};
// Used by Gain control (0xA407); values 0 to 4.
constexpr ValueName gainControlValues[] = {
    {0, "none"},
    {1, "Low gain up"},
    {2, "High gain up"},
    {3, "Low gain down"},
    {4, "High gain down"},
};
// Shared by Contrast (0xA408) and Sharpness (0xA40A), so a sharpness of 1 also reads Soft.
constexpr ValueName contrastValues[] = {{0, "Normal"}, {1, "Soft"}, {2, "Hard"}};
// Used by Saturation (0xA409).
constexpr ValueName saturationValues[] = {{0, "Normal"}, {1, "Low saturation"}, {2, "High saturation"}};
// Used by Subject distance range (0xA40C); 0 has no name here.
constexpr ValueName subjectDistanceRangeValues[] = {{1, "Macro"}, {2, "Close view"}, {3, "Distant view"}};

// GPS tags (0x0000 to 0x001E) and TIFF/EXIF tags (from 0x00FE) share this one list, since none of
// their numbers match; a third field names a value table where a tag has one. Entries stand in
// ascending tag order, and some names appear under two numbers, as Image width does under 0x0100
// and 0xA002.
constexpr TagDescription standardTags[] = {
    {0x0000, "GPS tag version"},
    {0x0001, "North or South Latitude"},
    {0x0002, "Latitude"},
    {0x0003, "East or West Longitude"},
    {0x0004, "Longitude"},
    {0x0005, "Altitude reference"},
    {0x0006, "Altitude"},
    {0x0007, "GPS time (atomic clock)"},
    {0x0008, "GPS satellites used for measurement"},
    {0x0009, "GPS receiver status"},
    {0x000A, "GPS measurement mode"},
    {0x000B, "Measurement precision"},
    {0x000C, "Speed unit"},
    {0x000D, "Speed of GPS receiver"},
    {0x000E, "Reference for direction of movement"},
    {0x000F, "Direction of movement"},
    {0x0010, "Reference for direction of image"},
    {0x0011, "Direction of image"},
    {0x0012, "Geodetic survey data used"},
    {0x0013, "Reference for latitude of destination"},
    {0x0014, "Latitude of destination GPSDestLatitude"},
    {0x0015, "Reference for longitude of destination"},
    {0x0016, "Longitude of destination GPSDestLongitude"},
    {0x0017, "Reference for bearing of destination"},
    {0x0018, "Bearing of destination"},
    {0x0019, "Reference for distance to destination"},
    {0x001A, "Distance to destination"},
    {0x001B, "Name of GPS processing method"},
    {0x001C, "Name of GPS area"},
    {0x001D, "GPS date"},
    {0x001E, "GPS differential correction", gpsDifferentialCorrectionValues},
    {0x00FE, "New sub file type"},
    {0x00FF, "Sub file type"},
    {0x0100, "Image width"},
    {0x0101, "Image height"},
    {0x0102, "Bits per sample"},
    {0x0103, "Compression", compressionValues},
    {0x0106, "Photometric interpretation", photometricInterpretationValues},
    {0x0107, "Thresholding used on data"},
    {0x0108, "Dithering matrix width"},
    {0x0109, "Dithering matrix height"},
    {0x010A, "Fill order"},
    {0x010D, "Document name"},
    {0x010E, "Image description"},
    {0x010F, "Make"},
    {0x0110, "Model"},
    {0x0111, "Stripoffsets"},
    {0x0112, "Orientation"},
    {0x0115, "Samples per pixel"},
    {0x0116, "Rows per strip"},
    {0x0117, "Stripbyte counts"},
    {0x011A, "X-Resolution"},
    {0x011B, "Y-Resolution"},
    {0x011C, "Planar configuration"},
    {0x0128, "Resolution unit", resolutionUnitValues},
    {0x0129, "Page number"},
    {0x012D, "Transfer function"},
    {0x0131, "Software"},
    {0x0132, "Date/Time last modified"},
    {0x013B, "Artist"},
    {0x013D, "Predictor"},
    {0x013E, "Whitepoint"},
    {0x013F, "Primary chromaticities"},
    {0x0142, "Tile width"},
    {0x0143, "Tile length"},
    {0x0144, "Tile offset"},
    {0x0145, "Tile byte count"},
    {0x014A, "Sub IFD"},
    {0x0156, "Transfer range"},
    {0x015B, "JPEG tables"},
    {0x0200, "JPEG Proc"},
    {0x0201, "JPEG SOI marker start"},
    {0x0202, "JFIF stream length"},
    {0x0211, "YCbCr Coefficients"},
    {0x0212, "YCbCr subsampling factors"},
    {0x0213, "YCbCr Positioning", ycbcrPositioningValues},
    {0x0214, "Reference Black-White"},
    {0x0300, "ICC profile"},
    {0x0301, "Gamma"},
    {0x0302, "Chromaticities"},
    {0x0320, "Image title"},
    {0x5001, "Resolution X unit"},
    {0x5002, "Resolution Y unit"},
    {0x5003, "Resolution X length unit"},
    {0x5004, "Resolution Y length unit"},
    {0x5005, "Print flags"},
    {0x5006, "Print flags version"},
    {0x5007, "Print flags crop"},
    {0x5008, "Print flags bleed width"},
    {0x5009, "Print flags bleed widthscale"},
    {0x500A, "Halftone lpi"},
    {0x500B, "Halftone lpi_unit"},
    {0x500C, "Halftone degree"},
    {0x500D, "Halftone shape"},
    {0x500E, "Halftone misc"},
    {0x500F, "Halftone screen"},
    {0x5010, "Jpeg quality"},
    {0x5011, "Grid size"},
    {0x5012, "Thumbnail format"},
    {0x5013, "Thumbnail width"},
    {0x5014, "Thumbnail height"},
    {0x5015, "Thumbnail colordepth"},
    {0x5016, "Thumbnail planes"},
    {0x5017, "Thumbnail rawbytes"},
    {0x5018, "Thumbnail size"},
    {0x5019, "Thumbnail compressed size"},
    {0x501A, "Color transfer function"},
    {0x5020, "Luminance table"},
    {0x5021, "Chrominance table"},
    {0x828D, "CFA repeat pattern dim"},
    {0x828E, "CFA pattern"},
    {0x828F, "Battery level"},
    {0x8290, "Camera info IFD"},
    {0x8298, "Copyright"},
    {0x829A, "Exposure time"},
    {0x829D, "F-Number of lens"},
    {0x83BB, "IPTC/NAA"},
    {0x8773, "Intercolor profile"},
    {0x8822, "Exposure program", exposureProgramValues},
    {0x8824, "Spectral sensitivity"},
    {0x8825, "GPS offset"},
    {0x8827, "ISO speed ratings"},
    {0x8828, "OECF"},
    {0x8829, "Interlace"},
    {0x882A, "Timezone offset"},
    {0x882B, "Selftimer mode"},
    {0x9000, "Exif version"},
    {0x9003, "Date/Time original"},
    {0x9004, "Date/Time digitized"},
    {0x9101, "Components configuration"},
    {0x9102, "Compressed bits per pixel"},
    {0x9201, "Shutter speed"},
    {0x9202, "Aperture"},
    {0x9203, "Brightness"},
    {0x9204, "Exposure bias"},
    {0x9205, "Max Aperture"},
    {0x9206, "Subject distance"},
    {0x9207, "Metering mode", meteringModeValues},
    {0x9208, "Light source", lightSourceValues},
    {0x9209, "Flash"},
    {0x920A, "Focal length"},
    {0x920B, "Flash energy"},
    {0x920C, "Spatial frequency response"},
    {0x920D, "Noise"},
    {0x920E, "Focal plane X-Resolution"},
    {0x920F, "Focal plane Y-Resolution"},
    {0x9210, "Focal plane resolution unit"},
    {0x9211, "Image Number"},
    {0x9212, "Security classification"},
    {0x9213, "Image history"},
    {0x9214, "Subject area"},
    {0x9215, "Exposure index"},
    {0x9216, "TIFF/EPS Standard ID"},
    {0x9217, "Sensing method"},
    {0x927C, "Maker note"},
    {0x9286, "User comment"},
    {0x9290, "SubSec time"},
    {0x9291, "SubSec time original"},
    {0x9292, "SubSec time digitized"},
    {0x9C9B, "Title"},
    {0x9C9C, "Comment"},
    {0x9C9D, "Author"},
    {0x9C9E, "Keywords"},
    {0x9C9F, "Subject"},
    {0xA000, "FlashPix-Version"},
    {0xA001, "Color space", colorSpaceValues},
    {0xA002, "Image width"},
    {0xA003, "Image height"},
    {0xA004, "Related soundfile"},
    {0xA005, "Interoperability offset"},
    {0xA20B, "Flash energy"},
    {0xA20C, "Spatial frequency response"},
    {0xA20E, "Focal plane X-Resolution"},
    {0xA20F, "Focal plane Y-Resolution"},
    {0xA210, "Focal plane resolution unit", resolutionUnitValues},
    {0xA214, "Subject location"},
    {0xA215, "Exposure index"},
    {0xA217, "Sensing method", sensingMethodValues},
    {0xA300, "File source"},
    {0xA301, "Scene type"},
    {0xA302, "CFA pattern"},
    {0xA401, "Custom image processing", customImageProcessingValues},
    {0xA402, "Exposure mode", exposureModeValues},
    {0xA403, "White balance", whiteBalanceValues},
    {0xA404, "Digital zoom ratio"},
    {0xA405, "Focal length in 35 mm film"},
    {0xA406, "Scene capture type", sceneCaptureTypeValues},
    {0xA407, "Gain control", gainControlValues},
    {0xA408, "Contrast", contrastValues},
    {0xA409, "Saturation", saturationValues},
    {0xA40A, "Sharpness", contrastValues},
    {0xA40B, "Device settings description"},
    {0xA40C, "Subject distance range", subjectDistanceRangeValues},
    {0xA420, "Unique image ID"},
    {0xC36E, "Special effects IFD"},
    {0xC36F, "Borders IFD"},
};

// The parts of the flash value (0x9209) besides its bits 0, 5 and 6.
constexpr ValueName strobeReturnValues[] = {
    {2, "Strobe return light not detected"},
    {3, "Strobe return light detected"},
};
// Read from bits 3 and 4 of the flash value; strobe return comes from bits 1 and 2.
constexpr ValueName flashFiringModeValues[] = {
    {1, "Compulsory flash mode"},
    {2, "Compulsory flash suppression"},
    {3, "Auto mode"},
};

// YCbCr subsampling (0x0212): the two SHORTs come folded as horizontal × 65536 + vertical.
QString subsamplingText(qint64 value)
{
    // The high half is the horizontal factor: 0x00020001 gives 2 and 1, which is 4:2:2.
    const qint64 horizontal = value >> 16;
    const qint64 vertical = value & 0xFFFF;
    if (horizontal == 2 && vertical == 1)
        return QStringLiteral("YCbCr 4:2:2");
    if (horizontal == 2 && vertical == 2)
        return QStringLiteral("YCbCr 4:2:0");
    // Other pairs print as numbers, as 1 and 1 give YCbCr [1,1].
    return formatMessage(QStringLiteral("YCbCr [%d,%d]"), {horizontal, vertical});
}

// Splits the flash bits into parts: 0x1F has bit 0 set, 3 in bits 1 and 2 and 3 in bits 3 and 4,
// which gives On, Strobe return light detected, Auto mode.
QString flashText(qint64 value)
{
    QStringList parts{QString::fromLatin1(value & 0x01 ? "On" : "Off")};
    const QString strobeReturn = listedValueText(strobeReturnValues, value >> 1 & 3);
    const QString firingMode = listedValueText(flashFiringModeValues, value >> 3 & 3);
    // Parts that come back empty are left out, so the list has no empty items between its commas.
    for (const QString& part : {strobeReturn, firingMode}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    if (value & 0x20)
        parts.append(QStringLiteral("No flash"));
    if (value & 0x40)
        parts.append(QStringLiteral("Red Eye Reduction"));
    return parts.join(QStringLiteral(", "));
}

// Only Subsampling (0x0212) and Flash (0x9209) have values read as bit patterns; any other tag
// gives nothing.
std::optional<QString> standardPatternText(quint16 tag, qint64 value)
{
    switch (tag) {
    case 0x0212:
        return subsamplingText(value);
    case 0x9209:
        return flashText(value);
    default:
        return std::nullopt;
    }
}

} // namespace

// Pairs the tag list with the pattern texts; constinit requires the object to be initialised at
// compile time.
constinit const TagFamily standardTagFamily{standardTags, standardPatternText};

} // namespace glimmora
