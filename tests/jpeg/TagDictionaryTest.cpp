/*
 * Tests the tag tables and value texts used to show Exif entries, and the parsing of translation
 * resources. Parameterised cases look up tag names and indentation per directory kind, pin the
 * size and ordering of each kind's table, and map raw values to enumeration texts. The translation
 * tests feed byte literals to parseTranslations and check the shipped resource. Each test reads
 * only static tables or its own literals, so none depends on another or on call order.
 */
#include "jpeg/ExifTranslations.h"
#include "jpeg/TagDictionary.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace glimmora;

namespace {

// One row of the name test, checked against both describeTag and nameIndentation.
struct NameCase {
    DirectoryKind kind;
    quint16 tag;
    const char* name;  // nothing: the tag has no name
    // The prefix nameIndentation gives the kind: in these cases empty for standard directories,
    // two spaces for maker notes and four for their sub-directories.
    const char* indentation;
};

class TagNames : public testing::TestWithParam<NameCase> {};

// Name and indentation are checked separately, so an unnamed tag must still get the right
// indentation for its kind.
TEST_P(TagNames, NameAndIndentationByKind)
{
    const NameCase& given = GetParam();
    // A null result is the only outcome accepted for unnamed tags; a non-null one must carry the
    // expected name exactly.
    const TagDescription* description = describeTag(given.kind, given.tag);
    if (given.name) {
        ASSERT_NE(description, nullptr);
        // The name is a C string, so STREQ compares the text rather than the pointers.
        EXPECT_STREQ(description->name, given.name);
    } else {
        EXPECT_EQ(description, nullptr);
    }
    EXPECT_EQ(nameIndentation(given.kind), QString::fromLatin1(given.indentation));
}

// The rows show that a tag number means different things per kind: 0x010F is Make in IFD0 but
// unnamed in Interoperability and under None. DirectoryKind::None has no names and no indentation.
INSTANTIATE_TEST_SUITE_P(TagDictionary, TagNames,
    testing::Values(NameCase{DirectoryKind::Gps, 0x0000, "GPS tag version", ""},
        NameCase{DirectoryKind::Ifd0, 0x010F, "Make", ""},
        NameCase{DirectoryKind::Exif, 0xA434, nullptr, ""},
        NameCase{DirectoryKind::Ifd1, 0xC36F, "Borders IFD", ""},
        NameCase{DirectoryKind::WindowsText, 0x9C9B, "Title", ""},
        NameCase{DirectoryKind::Interoperability, 0x1002, "Interoperability Image height", ""},
        NameCase{DirectoryKind::Interoperability, 0x010F, nullptr, ""},
        NameCase{DirectoryKind::CanonMakerNote, 0x000C, "Camera serial number", "  "},
        NameCase{DirectoryKind::CanonMakerNote, 0x0001, nullptr, "  "},
        NameCase{DirectoryKind::CanonCameraSettings, 23, "long focal length of lens (in focal units)", "    "},
        NameCase{DirectoryKind::CanonShotInfo, 19, "Subject distance", "    "},
        NameCase{DirectoryKind::CanonCustomFunctions, 9, "Lens AF stop button Fn. Switch", "    "},
        NameCase{DirectoryKind::NikonMakerNote, 0x000B, "Converter", "  "},
        NameCase{DirectoryKind::NikonTiffMakerNote, 0x0095, "Noise Reduction", "  "},
        NameCase{DirectoryKind::OlympusMakerNote, 0x0209, "Camera ID", "  "},
        NameCase{DirectoryKind::CasioMakerNote, 0x0106, "Exposure mode", "  "},
        NameCase{DirectoryKind::CasioMakerNote, 0x0019, nullptr, "  "},
        NameCase{DirectoryKind::FujiMakerNote, 0x1100, "Cont. taking/bracket", "  "},
        NameCase{DirectoryKind::OlympusMakerNote, 0x0207, "Software release", "  "},
        NameCase{DirectoryKind::OlympusMakerNote, 0x2040, "Image processing", "  "},
        NameCase{DirectoryKind::OlympusEquipment, 0x0203, "Lens model", "    "},
        NameCase{DirectoryKind::OlympusCameraSettings, 0x0529, "Art filter", "    "},
        NameCase{DirectoryKind::OlympusRawDevelopment, 0x010B, "Raw development edit status", "    "},
        NameCase{DirectoryKind::OlympusRawDevelopment2, 0x0121, "Raw development art filter", "    "},
        NameCase{DirectoryKind::OlympusImageProcessing, 0x1200, "Faces detected", "    "},
        NameCase{DirectoryKind::OlympusImageProcessing, 0x0635, nullptr, "    "},
        NameCase{DirectoryKind::OlympusFocusInfo, 0x1500, "Sensor temperature", "    "},
        NameCase{DirectoryKind::CasioSecondMakerNote, 0x3007, "BestShot mode", "  "},
        NameCase{DirectoryKind::CasioSecondMakerNote, 0x0001, nullptr, "  "},
        NameCase{DirectoryKind::None, 0x010F, nullptr, ""}));

// Pins the entry count of each kind's table, so an added or lost entry shows up here; None must
// give an empty span.
TEST(TagDictionary, SizesOfTheDictionaries)
{
    const std::pair<DirectoryKind, qsizetype> sizes[] = {{DirectoryKind::Ifd0, 196},
        {DirectoryKind::Interoperability, 5}, {DirectoryKind::CanonMakerNote, 5},
        {DirectoryKind::CanonCameraSettings, 23}, {DirectoryKind::CanonShotInfo, 5},
        {DirectoryKind::CanonCustomFunctions, 13}, {DirectoryKind::NikonMakerNote, 8},
        {DirectoryKind::NikonTiffMakerNote, 19}, {DirectoryKind::OlympusMakerNote, 106},
        {DirectoryKind::CasioMakerNote, 22}, {DirectoryKind::FujiMakerNote, 16}, {DirectoryKind::None, 0}};
    for (const auto& [kind, size] : sizes)
        EXPECT_EQ(qsizetype(tagDictionary(kind).size()), size) << int(kind);
}

// Looking tags up by halving needs them in order, in every family.
TEST(TagDictionary, TagsAreInOrder)
{
    // Walks every kind from 0 up to CasioSecondMakerNote, so it expects that kind to be the last
    // enumerator and every value in between to be a valid kind.
    for (int kind = 0; kind <= int(DirectoryKind::CasioSecondMakerNote); ++kind) {
        const std::span<const TagDescription> tags = tagDictionary(DirectoryKind(kind));
        // is_sorted with less_equal fails on any neighbour that is equal or smaller, so it demands
        // strictly rising tags; adjacent_find below reports duplicates on their own, giving a
        // clearer failure.
        EXPECT_TRUE(std::ranges::is_sorted(tags, std::ranges::less_equal{}, &TagDescription::tag)) << kind;
        EXPECT_EQ(std::ranges::adjacent_find(tags, {}, &TagDescription::tag), tags.end()) << kind;
    }
}

// One value rendering: kind and tag select the table, and the raw number, possibly folded from
// several elements, is looked up in it.
struct ValueCase {
    DirectoryKind kind;
    quint16 tag;
    qint64 value;
    const char* text;
};

// GoogleTest calls this to print a failing parameter; without it the struct would be shown as raw
// bytes.
void PrintTo(const ValueCase& given, std::ostream* out)
{
    *out << "kind " << int(given.kind) << " tag " << given.tag << " value " << given.value;
}

class Enumerations : public testing::TestWithParam<ValueCase> {};

TEST_P(Enumerations, TextOfTheValue)
{
    // nullopt and an empty text both compare equal to an empty string here, so these cases cannot
    // tell them apart; the test below does.
    const ValueCase& given = GetParam();
    // An empty expectation: no enumeration, the number is shown.
    EXPECT_EQ(enumerationText(given.kind, given.tag, given.value).value_or(QString()), QString::fromUtf8(given.text));
}

// Separates an empty text from no enumeration: tag 23 of the Canon camera settings gives an empty
// text for 0 and the plain number otherwise, while tag 3 has no table there and gives nullopt.
TEST(TagDictionary, ALensWithoutFocalLengthsShowsNothing)
{
    EXPECT_EQ(enumerationText(DirectoryKind::CanonCameraSettings, 23, 0), QString());
    EXPECT_EQ(enumerationText(DirectoryKind::CanonCameraSettings, 23, 35), QStringLiteral("35"));
    EXPECT_EQ(enumerationText(DirectoryKind::CanonCameraSettings, 3, 99), std::nullopt);
}

// Packed values come out as the expectations read: YCbCr 0x00020001 is SHORTs 2 and 1, shown as
// 4:2:2, and an unlisted pair as [1,1]; Exif flash 0x19 sets bit 0 (fired) and bits 3 and 4
// (auto), giving "On, Auto mode"; Canon 1234567 splits as 123-4567; Canon shot info 0x3004 gives
// "Left: 3" with the top nibble as the count, and 0x2000 just "2"; distances scale, 250 to 2.50 m
// and Casio's 1500 to 1.50 m. Empty expectations mark values or tags without text.
INSTANTIATE_TEST_SUITE_P(TagDictionary, Enumerations,
    testing::Values(ValueCase{DirectoryKind::Gps, 0x001E, 0, "Measurement without differential correction"},
        ValueCase{DirectoryKind::Ifd0, 0x0128, 2, "DPI"},
        ValueCase{DirectoryKind::Exif, 0xA210, 3, "Dots per cm"},
        ValueCase{DirectoryKind::Ifd0, 0x0212, 0x00020001, "YCbCr 4:2:2"},
        ValueCase{DirectoryKind::Ifd0, 0x0212, 0x00020002, "YCbCr 4:2:0"},
        ValueCase{DirectoryKind::Ifd0, 0x0212, 0x00010001, "YCbCr [1,1]"},
        ValueCase{DirectoryKind::Exif, 0x9208, 12, "Daylight fluorescent (D 5700 – 7100K)"},
        ValueCase{DirectoryKind::Exif, 0x9209, 0x19, "On, Auto mode"},
        ValueCase{DirectoryKind::Exif, 0x9209, 0x10, "Off, Compulsory flash suppression"},
        ValueCase{DirectoryKind::Exif, 0x9209, 0x5F, "On, Strobe return light detected, Auto mode, Red Eye Reduction"},
        ValueCase{DirectoryKind::Exif, 0x9209, 0x20, "Off, No flash"},
        ValueCase{DirectoryKind::Exif, 0xA001, 0xFFFF, "Uncalibrated"},
        ValueCase{DirectoryKind::Exif, 0xA40A, 2, "Hard"},
        ValueCase{DirectoryKind::Exif, 0xA40C, 3, "Distant view"},
        ValueCase{DirectoryKind::Exif, 0xA40C, 4, ""},
        ValueCase{DirectoryKind::Exif, 0x829A, 1, ""},
        ValueCase{DirectoryKind::Interoperability, 0x0001, 1, ""},
        ValueCase{DirectoryKind::CanonMakerNote, 0x0008, 1234567, "123-4567"},
        ValueCase{DirectoryKind::CanonMakerNote, 0x000C, 0x00A10001, "00A100001"},
        ValueCase{DirectoryKind::CanonCameraSettings, 1, 2, "Off"},
        ValueCase{DirectoryKind::CanonCameraSettings, 2, 0, "Off"},
        ValueCase{DirectoryKind::CanonCameraSettings, 2, 100, "length=10.0 s"},
        ValueCase{DirectoryKind::CanonCameraSettings, 2, 10000, ""},
        ValueCase{DirectoryKind::CanonCameraSettings, 7, 6, "MF"},
        ValueCase{DirectoryKind::CanonCameraSettings, 13, 0xFFFF, "Low"},
        ValueCase{DirectoryKind::CanonCameraSettings, 19, 0x3003, "Center"},
        ValueCase{DirectoryKind::CanonCameraSettings, 24, 7, "7"},
        ValueCase{DirectoryKind::CanonCameraSettings, 29, 0x2810, "Internal flash"},
        ValueCase{DirectoryKind::CanonCameraSettings, 29, 0x0010, "FP sync enabled"},
        ValueCase{DirectoryKind::CanonCameraSettings, 32, 1, "Continuous"},
        ValueCase{DirectoryKind::CanonShotInfo, 14, 0x3004, "Left: 3"},
        ValueCase{DirectoryKind::CanonShotInfo, 14, 0x1003, "Center: 1"},
        ValueCase{DirectoryKind::CanonShotInfo, 14, 0x2000, "2"},
        ValueCase{DirectoryKind::CanonShotInfo, 15, 0xFFCC, "-1.67 EV"},
        ValueCase{DirectoryKind::CanonShotInfo, 19, 0xFFFF, "Infinite"},
        ValueCase{DirectoryKind::CanonShotInfo, 19, 250, "2.50 m"},
        ValueCase{DirectoryKind::CanonCustomFunctions, 7, 3, "-, 0, + / Disabled"},
        ValueCase{DirectoryKind::NikonMakerNote, 6, 5, "ISO 100"},
        ValueCase{DirectoryKind::NikonMakerNote, 11, 1, "Fisheye used"},
        ValueCase{DirectoryKind::NikonTiffMakerNote, 2, 0, "ISO Auto"},
        ValueCase{DirectoryKind::NikonTiffMakerNote, 2, 400, "ISO 400"},
        ValueCase{DirectoryKind::OlympusMakerNote, 0x0204, 2, "2X Digital Zoom"},
        ValueCase{DirectoryKind::CasioMakerNote, 6, 1500, "1.50 m"},
        ValueCase{DirectoryKind::CasioMakerNote, 10, 0x10001, "2X Digital Zoom"},
        ValueCase{DirectoryKind::CasioMakerNote, 11, 0x12, "Hard"},
        ValueCase{DirectoryKind::CasioMakerNote, 13, 0xF1, "Low"},
        ValueCase{DirectoryKind::CasioMakerNote, 0x0103, 15, "F8.0"},
        ValueCase{DirectoryKind::CasioMakerNote, 0x0105, 17, "bottom right"},
        ValueCase{DirectoryKind::CasioMakerNote, 25, 3, "Strong"},
        ValueCase{DirectoryKind::FujiMakerNote, 0x1001, 2, "Soft"},
        ValueCase{DirectoryKind::FujiMakerNote, 0x1302, 1, "Overexposure (>1/1000s, F11)"},
        ValueCase{DirectoryKind::OlympusMakerNote, 0x0201, 3, "SHQ"},
        // Two SHORTs come folded as first × 65536 + second.
        ValueCase{DirectoryKind::OlympusMakerNote, 0x1015, 0x00020006, "5500 Kelvin"},
        ValueCase{DirectoryKind::OlympusMakerNote, 0x1015, 1, "Auto"},
        ValueCase{DirectoryKind::OlympusEquipment, 0x0104, 0x1102, "1.102"},
        ValueCase{DirectoryKind::OlympusEquipment, 0x0205, 925, "F3.5"},
        ValueCase{DirectoryKind::OlympusEquipment, 0x0206, 0, ""},
        ValueCase{DirectoryKind::OlympusEquipment, 0x1001, 5, "FL-36"},
        // The E-420 writes "0 257": single AF, with the bits of S-AF and the AF sensor.
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0301, 257, "Single AF"},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0301, 0x00020004, "Continuous AF"},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0301, 10, "MF"},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0301, 1, ""},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0302, 0x00010100, "AF used"},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0302, 16, "AF not used"},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0400, 0x05, "On, Red-eye"},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0400, 0x40, ""},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x050A, 8, "Auto"},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0520, 0x00010002, "Vivid"},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0520, 256, "Monotone"},
        ValueCase{DirectoryKind::OlympusCameraSettings, 0x0604, 2, "On, mode 2"},
        ValueCase{DirectoryKind::OlympusRawDevelopment, 0x010C, 0x21, "WB color temp, Color space"},
        ValueCase{DirectoryKind::OlympusRawDevelopment, 0x010C, 0, "None"},
        ValueCase{DirectoryKind::OlympusRawDevelopment2, 0x010A, 8, ""},
        ValueCase{DirectoryKind::OlympusRawDevelopment2, 0x0110, 4, "Red"},
        ValueCase{DirectoryKind::OlympusImageProcessing, 0x101C, 0x00000001, "Off"},
        ValueCase{DirectoryKind::OlympusImageProcessing, 0x101C, 0x00010000, "Live composite"},
        ValueCase{DirectoryKind::OlympusFocusInfo, 0x1201, 0x00010000, "On"},
        ValueCase{DirectoryKind::OlympusFocusInfo, 0x1208, 1, "On"},
        ValueCase{DirectoryKind::OlympusFocusInfo, 0x0308, 6, ""},
        ValueCase{DirectoryKind::CasioSecondMakerNote, 0x3000, 6, "Best shot"},
        ValueCase{DirectoryKind::CasioSecondMakerNote, 0x3000, 0x00020000, "Program AE"},
        ValueCase{DirectoryKind::CasioSecondMakerNote, 0x3003, 5, "Infinity"},
        ValueCase{DirectoryKind::CasioSecondMakerNote, 0x3007, 15, ""},
        ValueCase{DirectoryKind::CasioSecondMakerNote, 0x3020, 0x00120000, "Anti-shake"},
        ValueCase{DirectoryKind::CasioSecondMakerNote, 0x3020, 1, ""},
        ValueCase{DirectoryKind::None, 0x0103, 1, ""}));

// The mark is UTF-8's EF BB BF; key and value are quoted and split by a tab or an equals sign,
// lines may end in CR LF, text is decoded as UTF-8, a key written as quote, space, %d and two
// quotes keeps one quote, lines that are not pairs are skipped, and an empty value is kept.
TEST(ExifTranslations, ReadsPairsAfterTheByteOrderMark)
{
    const QByteArray resource = "\xEF\xBB\xBF\"Make\"\t\"Hersteller\"\r\n"
                                "\"Flash\"=\"Blitz \xC3\xBC\xE2\x82\xAC\"\n"
                                "\" %d\"\"\t\" %d Sek.\"\n"
                                "not a pair\n"
                                "\"Shade\"\t\"\"\n";
    const QHash<QString, QString> expected = {{"Make", "Hersteller"}, {"Flash", QString::fromUtf8("Blitz ü€")},
        {" %d\"", " %d Sek."}, {"Shade", ""}};
    EXPECT_EQ(parseTranslations(resource), expected);
}

// Without the leading mark the whole resource is ignored, even a well-formed pair.
TEST(ExifTranslations, NothingWithoutTheByteOrderMark)
{
    EXPECT_TRUE(parseTranslations("\"Make\"\t\"Hersteller\"\n").isEmpty());
}

// The shipped resource is only the mark, so it holds no pairs and translated returns its input
// unchanged, as "Make" shows.
TEST(ExifTranslations, TheShippedResourceHoldsOnlyTheMark)
{
    EXPECT_EQ(translationResource(), QByteArray("\xEF\xBB\xBF"));
    EXPECT_EQ(translated("Make"), "Make");
}

} // namespace
