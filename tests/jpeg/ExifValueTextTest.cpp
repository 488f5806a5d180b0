// The value texts of EXIF entries: single rationals by what their tag measures, the whole-entry
// structures (GPS, subject area, colour filter pattern...), and the texts by type.

#include "jpeg/ExifReader.h"
#include "jpeg/ExifValueText.h"
#include "jpeg/RationalText.h"

#include "support/JpegFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {

// Tags of the pointers to the Exif and GPS directories.
constexpr quint16 exifPointer = 0x8769;
constexpr quint16 gpsPointer = 0x8825;

ExifData readTiff(const TiffBuilder& builder, const ExifReadOptions& options = {})
{
    // The six-byte prefix lets the buffer form of readExifData find the TIFF header at 6.
    return readExifData(QByteArray("Exif\0\0", 6) + builder.build(), options);
}

// The value text of the first entry with the tag, read back from the built TIFF data.
QString valueText(const TiffBuilder& builder, quint16 tag, const ExifReadOptions& options = {})
{
    const ExifData data = readTiff(builder, options);
    const ExifEntry* entry = findEntry(data.entries, tag);
    // findEntry returns the first match, searching depth first; "<no entry>" makes a missing entry
    // fail the comparison with readable output.
    return entry ? entryValueText(*entry, data, false) : QStringLiteral("<no entry>");
}

// A builder whose entries, made by the function, stand in a directory of the given kind.
TiffBuilder builderWith(const std::function<void(TiffBuilder&, int)>& addEntries, quint16 pointer = exifPointer,
                        bool littleEndian = true)
{
    TiffBuilder builder(littleEndian);
    const int directory = builder.addDirectory();
    builder.addPointer(0, pointer, directory);
    addEntries(builder, directory);
    return builder;
}

// One rule of rationalText: the directory kind and tag pick the measure, and expected is the UTF-8
// text for the fraction.
struct RationalCase {
    DirectoryKind kind;
    quint16 tag;
    // Numerator and denominator are 64-bit, so cases can give both 4294967295 and INT_MIN.
    qint64 numerator;
    qint64 denominator;
    const char* expected;
};

class SingleRational : public testing::TestWithParam<RationalCase> {};

// Only the case's kind, tag and fraction reach rationalText, so each case tests one formatting
// rule on its own.
TEST_P(SingleRational, ShowsTheRuleOfItsTag)
{
    const RationalCase& rule = GetParam();
    EXPECT_EQ(rationalText(rule.kind, rule.tag, {rule.numerator, rule.denominator, true}, false),
              QString::fromUtf8(rule.expected));
}

constexpr DirectoryKind exif = DirectoryKind::Exif;
constexpr DirectoryKind nikon = DirectoryKind::NikonMakerNote;

// Worked cases: 1/250 s shows as 4.0 ms with the fraction, 10/30 is reduced to 1/3 s, and 1/2 or
// 2/1 get no fraction. 300/7 = 42.86 is cut to 42, and INT_MIN/-1 gives 2147483648. APEX values go
// through powers of two, so 8 gives 1/256 s, -1 gives 2.0 s and 3 gives F2.8 (the square root of
// 2, cubed). -2/3 rounds to -0.7 EV and 108125/10000 to 10.8 mm, while 5/0 and 0/0 are shown as
// written.
INSTANTIATE_TEST_SUITE_P(Rules, SingleRational, testing::Values(
    RationalCase{exif, 0x829A, 1, 250, "4.0 ms (1/250 s)"},
    RationalCase{exif, 0x829A, 1, 2, "500.0 ms"},
    RationalCase{exif, 0x829A, 10, 30, "333.3 ms (1/3 s)"},
    RationalCase{exif, 0x829A, 2, 1, "2.0 s"},
    RationalCase{exif, 0x829A, 0, 1, "-Invalid value-"},
    RationalCase{exif, 0x829A, 5, 0, "5/0"},
    RationalCase{exif, 0x829D, 0, 0, "0/0"},
    RationalCase{exif, 0x829D, 56, 1, "-Invalid value-"},
    RationalCase{exif, 0x829D, 0, 10, "-Invalid value-"},
    RationalCase{exif, 0x829D, 28, 10, "F2.8"},
    RationalCase{DirectoryKind::Ifd0, 0x011A, 300, 7, "42"},
    RationalCase{DirectoryKind::Ifd0, 0x011B, INT_MIN, -1, "2147483648"},
    RationalCase{exif, 0xA20E, 3106, 1, "3106"},
    RationalCase{exif, 0x9201, 8, 1, "1/256 s"},
    RationalCase{exif, 0x9201, 1, 1, "0.5 s"},
    RationalCase{exif, 0x9201, -1, 1, "2.0 s"},
    RationalCase{exif, 0x9201, INT_MAX, 1, "1/2147483647 s"},
    RationalCase{exif, 0x9202, 3, 1, "F2.8"},
    RationalCase{exif, 0x9205, 0, 1, "F1.0"},
    RationalCase{exif, 0x9203, 16, 10, "1.6 EV"},
    RationalCase{exif, 0x9204, -2, 3, "-0.7 EV"},
    RationalCase{exif, 0x9206, 375, 100, "3.75 m"},
    RationalCase{exif, 0x9206, 0, 1, "Infinite"},
    RationalCase{exif, 0x9206, 70000, 1000, "Infinite"},
    RationalCase{exif, 0x9206, 4294967295, 1, "Infinite"},
    RationalCase{DirectoryKind::Gps, 0x0006, 1234, 10, "123.40 m"},
    RationalCase{exif, 0x920A, 108125, 10000, "10.8 mm"},
    RationalCase{exif, 0xA404, 0, 100, "No digital zoom"},
    RationalCase{exif, 0xA404, 6, 4, "3/2"},
    RationalCase{exif, 0x9102, 105, 512, "105/512"},
    RationalCase{exif, 0x9102, 6, 3, "2"},
    RationalCase{exif, 0x9102, 0, 5, "0"},
    RationalCase{exif, 0x9102, -6, 4, "-3/2"},
    RationalCase{exif, 0x9102, INT_MIN, -1, "-2147483648/-1"},
    RationalCase{exif, 0x9102, 4294967295, 1, "4294967295"},
    // Maker notes and Interoperability know none of the standard's measures.
    RationalCase{DirectoryKind::CanonMakerNote, 0x829A, 1, 250, "1/250"},
    RationalCase{DirectoryKind::Interoperability, 0x829D, 28, 10, "14/5"},
    RationalCase{nikon, 0x0008, 10, 4, "5/2"},
    RationalCase{nikon, 0x0008, 10, 0, "infinite"},
    RationalCase{nikon, 0x000A, 15, 10, "1.5x"},
    RationalCase{nikon, 0x000A, 0, 10, "none"},
    RationalCase{nikon, 0x000A, 15, 0, "none"},
    RationalCase{nikon, 0x0003, 15, 0, "15/0"}));

QByteArray littleEndianShorts(std::initializer_list<quint16> values)
{
    QByteArray bytes;
    // Two bytes per value, low byte first whatever the builder's order; the builders these cases
    // use are little-endian by default.
    for (const quint16 value : values)
        bytes += char(value & 0xFF) + QByteArray(1, char(value >> 8));
    return bytes;
}

QByteArray rationals(const TiffBuilder& builder, std::initializer_list<std::pair<quint32, quint32>> values)
{
    QByteArray bytes;
    // Each rational is two LONGs, numerator then denominator, in the builder's byte order.
    for (const auto& [numerator, denominator] : values)
        bytes += builder.longBytes(numerator) + builder.longBytes(denominator);
    return bytes;
}

// One case of a whole entry: the directory it stands in, how it is added, the tag to read back and
// the text expected; name labels the case.
struct EntryCase {
    const char* name;
    quint16 pointer;  // the directory the entry stands in; 0 for IFD0
    std::function<void(TiffBuilder&, int)> add;
    quint16 tag;
    const char* expected;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const EntryCase& entry, std::ostream* out) { *out << entry.name; }

class EntryText : public testing::TestWithParam<EntryCase> {};

// Builds a fresh little-endian builder for each case, adds the entry and compares its text.
TEST_P(EntryText, ShowsTheEntry)
{
    const EntryCase& entry = GetParam();
    TiffBuilder builder;
    int directory = 0;
    // A pointer of 0 keeps the entry in IFD0; any other tag gets a new directory linked from IFD0.
    if (entry.pointer != 0) {
        directory = builder.addDirectory();
        builder.addPointer(0, entry.pointer, directory);
    }
    entry.add(builder, directory);
    EXPECT_EQ(valueText(builder, entry.tag), QString::fromUtf8(entry.expected));
}

using B = TiffBuilder;

// GPS references become words, and unknown ones stay as written. Degrees, minutes and seconds drop
// zero seconds (2° 17.35') and fall back to a plain list when a denominator is 0. A subject area
// of 2, 3 or 4 SHORTs is shown as a point, a circle or a rectangle. A user comment's 8-byte code
// names its encoding, trailing blanks are dropped, and an all-zero comment gives one blank per
// byte. A colour filter pattern gives two sizes and then one colour code per cell; sizes written
// high byte first still give 2x1, and 9x2 is refused.
INSTANTIATE_TEST_SUITE_P(Structures, EntryText, testing::Values(
    EntryCase{"LatitudeNorth", gpsPointer, [](B& b, int d) { b.addAscii(d, 0x0001, "N"); }, 0x0001, "North"},
    EntryCase{"LongitudeWest", gpsPointer, [](B& b, int d) { b.addAscii(d, 0x0015, "W"); }, 0x0015, "West"},
    EntryCase{"UnknownReferenceAsText", gpsPointer, [](B& b, int d) { b.addAscii(d, 0x0001, "X"); }, 0x0001, "X"},
    EntryCase{"SpeedUnit", gpsPointer, [](B& b, int d) { b.addAscii(d, 0x000C, "K"); }, 0x000C, "Kilometers per hour"},
    EntryCase{"Direction", gpsPointer, [](B& b, int d) { b.addAscii(d, 0x0010, "M"); }, 0x0010, "Magnetic direction"},
    EntryCase{"WholeSeconds", gpsPointer,
              [](B& b, int d) { b.add(d, 0x0002, tiff::Rational, 3, rationals(b, {{48, 1}, {51, 1}, {30, 1}})); },
              0x0002, "48\u00B0 51' 30\""},
    EntryCase{"FractionsOfSeconds", gpsPointer,
              [](B& b, int d) { b.add(d, 0x0004, tiff::Rational, 3, rationals(b, {{485, 10}, {51, 1}, {305, 10}})); },
              0x0004, "48.5\u00B0 51' 30.5\""},
    EntryCase{"MinutesWithoutSeconds", gpsPointer,
              [](B& b, int d) { b.add(d, 0x0004, tiff::Rational, 3, rationals(b, {{2, 1}, {1735, 100}, {0, 1}})); },
              0x0004, "2\u00B0 17.35'"},
    EntryCase{"CoordinateWithZeroDenominator", gpsPointer,
              [](B& b, int d) { b.add(d, 0x0002, tiff::Rational, 3, rationals(b, {{48, 0}, {51, 1}, {30, 1}})); },
              0x0002, "48/0, 51, 30"},
    EntryCase{"BelowSeaLevel", gpsPointer, [](B& b, int d) { b.addByte(d, 0x0005, 1); }, 0x0005, "Below sea level"},
    EntryCase{"GpsTime", gpsPointer,
              [](B& b, int d) { b.add(d, 0x0007, tiff::Rational, 3, rationals(b, {{14, 1}, {5, 1}, {3025, 100}})); },
              0x0007, "14:05:3025/100"},
    EntryCase{"BitsPerSample", 0, [](B& b, int d) { b.add(d, 0x0102, tiff::Short, 3, littleEndianShorts({8, 8, 8})); },
              0x0102, "8, 8, 8"},
    EntryCase{"ComponentsConfiguration", exifPointer,
              [](B& b, int d) { b.addUndefined(d, 0x9101, QByteArray("\1\2\3\0", 4)); }, 0x9101, "YCbCr"},
    EntryCase{"SubjectCircle", exifPointer,
              [](B& b, int d) { b.add(d, 0x9214, tiff::Short, 3, littleEndianShorts({1, 2, 3})); }, 0x9214,
              "x=1, y=2, r=3"},
    EntryCase{"SubjectRectangle", exifPointer,
              [](B& b, int d) { b.add(d, 0x9214, tiff::Short, 4, littleEndianShorts({1, 2, 3, 4})); }, 0x9214,
              "x=1, y=2, w=3, h=4"},
    EntryCase{"SubjectPointInline", exifPointer,
              [](B& b, int d) { b.add(d, 0x9214, tiff::Short, 2, littleEndianShorts({10, 20})); }, 0x9214,
              "x=10, y=20"},
    EntryCase{"SubjectLocation", exifPointer,
              [](B& b, int d) { b.add(d, 0xA214, tiff::Short, 2, littleEndianShorts({5, 6})); }, 0xA214, "x=5, y=6"},
    EntryCase{"UserCommentAscii", exifPointer,
              [](B& b, int d) { b.addUndefined(d, 0x9286, QByteArray("ASCII\0\0\0Hello ", 14)); }, 0x9286,
              "[Encoding: ASCII] Hello"},
    EntryCase{"UserCommentWithoutCode", exifPointer,
              [](B& b, int d) { b.addUndefined(d, 0x9286, QByteArray(8, '\0') + "Hi"); }, 0x9286,
              "[Encoding: unknown] Hi"},
    EntryCase{"UserCommentOfZeros", exifPointer,
              [](B& b, int d) { b.addUndefined(d, 0x9286, QByteArray(10, '\0')); }, 0x9286, "          "},
    EntryCase{"FilterPattern", exifPointer,
              [](B& b, int d) { b.addUndefined(d, 0xA302, littleEndianShorts({2, 2}) + QByteArray("\0\1\1\2", 4)); },
              0xA302, "        2x2 array, [0,0]=Red, [0,1]=Green, [1,0]=Green, [1,1]=Blue"},
    EntryCase{"FilterPatternSizesBigEndian", exifPointer,
              [](B& b, int d) { b.addUndefined(d, 0xA302, QByteArray("\0\2\0\1\6\7", 6)); }, 0xA302,
              "        2x1 array, [0,0]=White, [0,1]=7"},
    EntryCase{"FilterPatternTooLarge", exifPointer,
              [](B& b, int d) { b.addUndefined(d, 0xA302, littleEndianShorts({9, 2}) + QByteArray(18, '\0')); },
              0xA302, "-invalid size-"}));

// Known version texts become 2.2 or 1.0, whether given as digits or byte values, and unlisted ones
// stay as written. A maker note shows its signature up to the first zero, or a blank. ASCII ends
// at its first zero, with control characters shown as blanks, and inline BYTEs join as digits.
// Rational lists keep unreduced fractions (6/8) but write 2/1 as 2, and signed types keep their
// sign. Empty and 65535-byte entries give no text, and enumerations fall back to the number. An
// embedded JPEG is named with its size, 4 + 16 = 20 bytes.
INSTANTIATE_TEST_SUITE_P(Types, EntryText, testing::Values(
    EntryCase{"ExifVersion", exifPointer, [](B& b, int d) { b.addUndefined(d, 0x9000, "0220"); }, 0x9000, "2.2"},
    EntryCase{"UnlistedVersion", exifPointer, [](B& b, int d) { b.addUndefined(d, 0x9000, "0230"); }, 0x9000, "0230"},
    EntryCase{"InlineDigits", exifPointer, [](B& b, int d) { b.addUndefined(d, 0xA000, QByteArray("\0\1\0\0", 4)); },
              0xA000, "1.0"},
    EntryCase{"MakerNoteSignature", exifPointer,
              [](B& b, int d) { b.addUndefined(d, 0x927C, QByteArray("Nikon\0\1\0\0\0", 10)); }, 0x927C, "Nikon"},
    EntryCase{"MakerNoteWithoutSignature", exifPointer,
              [](B& b, int d) { b.addUndefined(d, 0x927C, QByteArray("\0\3abcdef", 8)); }, 0x927C, " "},
    EntryCase{"AsciiEndsAtZero", 0, [](B& b, int d) { b.addAscii(d, 0x010F, QByteArray("Canon\0\0\0", 8)); }, 0x010F,
              "Canon"},
    EntryCase{"AsciiControlsAsBlanks", 0, [](B& b, int d) { b.addAscii(d, 0x0131, "a\tb"); }, 0x0131, "a b"},
    EntryCase{"InlineBytesAsDigits", gpsPointer, [](B& b, int d) { b.add(d, 0x0000, tiff::Byte, 4, QByteArray("\2\2\0\0", 4)); },
              0x0000, "2200"},
    EntryCase{"WindowsText", 0,
              [](B& b, int d) { b.add(d, 0x9C9B, tiff::Byte, 6, QByteArray("T\0i\0\0\0", 6)); }, 0x9C9B, "Ti"},
    EntryCase{"RationalList", 0,
              [](B& b, int d) { b.add(d, 0x0211, tiff::Rational, 3, rationals(b, {{299, 1000}, {2, 1}, {6, 8}})); },
              0x0211, "299/1000, 2, 6/8"},
    EntryCase{"ShortsAtOffset", 0, [](B& b, int d) { b.add(d, 0x0129, tiff::Short, 3, littleEndianShorts({1, 2, 3})); },
              0x0129, "1, 2, 3"},
    EntryCase{"SignedShort", exifPointer,
              [](B& b, int d) { b.add(d, 0x9999, tiff::SignedShort, 1, littleEndianShorts({0xFFFB})); }, 0x9999, "-5"},
    EntryCase{"SignedLong", exifPointer, [](B& b, int d) { b.add(d, 0x9999, tiff::SignedLong, 1, b.longBytes(quint32(-70000))); },
              0x9999, "-70000"},
    EntryCase{"LargeLong", exifPointer, [](B& b, int d) { b.addLong(d, 0x9999, 0xFFFFFFFF); }, 0x9999, "4294967295"},
    EntryCase{"EmptyEntry", exifPointer, [](B& b, int d) { b.add(d, 0x9999, tiff::Long, 0, {}); }, 0x9999, ""},
    EntryCase{"TooLong", exifPointer, [](B& b, int d) { b.addUndefined(d, 0xA420, QByteArray(65535, 'a')); }, 0xA420, ""},
    EntryCase{"FlashAuto", exifPointer, [](B& b, int d) { b.addShort(d, 0x9209, 0x19); }, 0x9209, "On, Auto mode"},
    EntryCase{"FlashSuppressed", exifPointer, [](B& b, int d) { b.addShort(d, 0x9209, 0x10); }, 0x9209,
              "Off, Compulsory flash suppression"},
    EntryCase{"MeteringMode", exifPointer, [](B& b, int d) { b.addShort(d, 0x9207, 5); }, 0x9207, "Pattern"},
    EntryCase{"NoEnumerationText", exifPointer, [](B& b, int d) { b.addShort(d, 0x9207, 77); }, 0x9207, "77"},
    EntryCase{"PixelWidthWithoutUnits", exifPointer, [](B& b, int d) { b.addLong(d, 0xA002, 640); }, 0xA002, "640"},
    // Two SHORTs in the entry that no enumeration knows: a size, a page and its count.
    EntryCase{"InlinePairShowsBothNumbers", 0,
              [](B& b, int d) { b.add(d, 0x0129, tiff::Short, 2, b.shortBytes(1) + b.shortBytes(3)); }, 0x0129, "1, 3"},
    EntryCase{"EmbeddedPictureByItsSize", exifPointer,
              [](B& b, int d) { b.addUndefined(d, 0xA40B, QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(16, 'x')); },
              0xA40B, "JPEG picture, 20 bytes"}));

TEST(ValueText, PixelSizesWithUnitsWhenAsked)
{
    const TiffBuilder builder = builderWith([](TiffBuilder& b, int d) { b.addShort(d, 0xA003, 480); });
    // {.appendUnits = true} leaves the other options at their defaults and adds " px" to the pixel
    // height.
    EXPECT_EQ(valueText(builder, 0xA003, {.appendUnits = true}), QStringLiteral("480 px"));
}

TEST(ValueText, ExposureOfABigEndianFile)
{
    const TiffBuilder builder = builderWith([](TiffBuilder& b, int d) { b.addRational(d, 0x829A, 1, 250); },
                                            exifPointer, false);
    // A big-endian rational gives the same text as a little-endian one.
    EXPECT_EQ(valueText(builder, 0x829A), QStringLiteral("4.0 ms (1/250 s)"));
}

TEST(ValueText, SignedRationalKeepsItsSign)
{
    const TiffBuilder builder = builderWith([](TiffBuilder& b, int d) { b.addSRational(d, 0x9204, -1, 3); });
    // -1/3 is -0.33, shown to one decimal.
    EXPECT_EQ(valueText(builder, 0x9204), QStringLiteral("-0.3 EV"));
}

// Windows writes its texts low byte first whatever the file's order, as the camera software of
// a big-endian Olympus file does.
TEST(ValueText, WindowsTextOfABigEndianFile)
{
    TiffBuilder builder(false);
    builder.add(0, 0x9C9C, tiff::Byte, 6, QByteArray("O\0K\0\0\0", 6));
    EXPECT_EQ(valueText(builder, 0x9C9C), QStringLiteral("OK"));
}

} // namespace
