/*
 * Tests how summarisePictureData and readPictureSummary fill a plugin::PictureSummary: model,
 * orientation, exposure time, f-number, the APEX shutter and aperture values, date taken and user
 * comment. exposureCode, listAperture and dateTaken derive list values from that summary. The
 * cases cover both byte orders, wrong value types, zero denominators, out-of-range values, texts
 * of the wrong length and comment character codes. Reading a whole file also fills the picture
 * size and flags for the other blocks found.
 */
#include "jpeg/ExifEntry.h"
#include "jpeg/PictureDataBlocks.h"
#include "jpeg/PictureSummaryReader.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {

// summarisePictureData needs both the block with its six-byte header and the offset where the TIFF
// starts.
plugin::PictureSummary summaryOf(const TiffBuilder& tiff)
{
    PictureDataBlocks blocks;
    blocks.exif = QByteArray("Exif\0\0", 6) + tiff.build();
    blocks.exifTiffStart = 6;
    plugin::PictureSummary summary;
    summarisePictureData(blocks, summary);
    return summary;
}

// A summary of a TIFF with one entry in its EXIF directory, added by the given function.
template <typename AddEntry>
plugin::PictureSummary summaryWithExifEntry(AddEntry addEntry, bool littleEndian = true)
{
    TiffBuilder tiff(littleEndian);
    const int exif = tiff.addDirectory();
    tiff.addPointer(0, 0x8769, exif);
    addEntry(tiff, exif);
    return summaryOf(tiff);
}

QString model(const plugin::PictureSummary& summary) { return QString::fromUtf16(summary.model); }
QString userComment(const plugin::PictureSummary& summary) { return QString::fromUtf16(summary.userComment); }

TEST(PictureSummary, ValuesFromIfd0AndTheExifDirectory)
{
    // The same values must come out in both byte orders.
    for (const bool littleEndian : {true, false}) {
        TiffBuilder tiff(littleEndian);
        const int exif = tiff.addDirectory();
        tiff.addAscii(0, 0x0110, "Camera X");
        tiff.addShort(0, 0x0112, 8);
        tiff.addPointer(0, 0x8769, exif);
        tiff.addRational(exif, 0x829A, 1, 250);
        tiff.addRational(exif, 0x829D, 28, 10);
        tiff.addAscii(exif, 0x9003, "2004:02:29 23:59:58");
        tiff.addSRational(exif, 0x9201, 8, 1);
        tiff.addRational(exif, 0x9202, 3, 1);
        const plugin::PictureSummary summary = summaryOf(tiff);
        EXPECT_EQ(model(summary), QStringLiteral("Camera X"));
        EXPECT_EQ(summary.orientation, 8);
        // 1/250 = 0.004 s; shutter APEX 8 gives 2^8 = 256; aperture APEX 3 gives sqrt(2)^3 ≈
        // 2.8284.
        EXPECT_FLOAT_EQ(summary.exposure, 0.004f);
        EXPECT_FLOAT_EQ(summary.fNumber, 2.8f);
        EXPECT_EQ(summary.shutterCode, 256);
        EXPECT_NEAR(summary.aperture, 2.8284, 0.0001);
        EXPECT_EQ(dateTaken(summary), QDateTime(QDate(2004, 2, 29), QTime(23, 59, 58)));
    }
}

TEST(PictureSummary, WithoutExifTheDefaultsStay)
{
    const plugin::PictureSummary summary = summaryOf(TiffBuilder());
    // Orientation defaults to 1, and the other values stay at zero.
    EXPECT_EQ(summary.orientation, 1);
    EXPECT_EQ(summary.exposure, 0);
    EXPECT_EQ(summary.dateTaken, 0);
    EXPECT_FALSE(dateTaken(summary).isValid());
    EXPECT_EQ(exposureCode(summary), 0);
    EXPECT_EQ(listAperture(summary), 0);
}

TEST(PictureSummary, IfdOneIsNotRead)
{
    TiffBuilder tiff;
    const int second = tiff.addDirectory();
    tiff.setNext(0, second);
    tiff.addShort(second, 0x0112, 6);
    // The orientation in the directory linked after IFD0 is not read.
    EXPECT_EQ(summaryOf(tiff).orientation, 1);
}

struct ShutterCase {
    const char* name;
    qint32 numerator;
    qint32 denominator;
    int code;
};

class ShutterSpeed : public testing::TestWithParam<ShutterCase> {};

TEST_P(ShutterSpeed, GivesTheShutterCode)
{
    const ShutterCase& test = GetParam();
    const plugin::PictureSummary summary = summaryWithExifEntry(
        [&test](TiffBuilder& tiff, int exif) { tiff.addSRational(exif, 0x9201, test.numerator, test.denominator); });
    EXPECT_EQ(summary.shutterCode, test.code);
}

// Fast speeds give 2^value rounded. Slower ones give a negated count of tenths of a second: 0
// means 2^0 = 1 s, so -10, and -1 means 2 s, so -20.
const ShutterCase shutterCases[] = {
    {"Fraction", 553859, 65536, 350},           // 2^8.45 = 350.0
    {"Two", 2, 1, 4},
    {"JustBelowTwo", 199, 100, -3},             // (2^-1.99 + 0.06) × 10 = 3.12
    {"OneSecond", 0, 1, -10},
    {"TwoSeconds", -1, 1, -20},
    {"ZeroDenominator", 5, 0, 0},               // no value: the code stays unknown
    {"SmallestOverMinusOne", INT_MIN, -1, INT_MAX},
    {"HugeNegative", INT_MIN, 1, INT_MIN},
};

INSTANTIATE_TEST_SUITE_P(Summary, ShutterSpeed, testing::ValuesIn(shutterCases),
                         [](const testing::TestParamInfo<ShutterCase>& info) { return std::string(info.param.name); });

struct ExposureCase {
    const char* name;
    float exposure;
    int shutterCode;
    int code;
};

class ExposureCode : public testing::TestWithParam<ExposureCase> {};

TEST_P(ExposureCode, FollowsTheExposureTime)
{
    const ExposureCase& test = GetParam();
    plugin::PictureSummary summary;
    summary.exposure = test.exposure;
    summary.shutterCode = test.shutterCode;
    // Without an exposure time the shutter code is returned as it is.
    EXPECT_EQ(exposureCode(summary), test.code);
}

const ExposureCase exposureCases[] = {
    {"ShutterCodeWithoutTime", 0, 125, 125},
    {"Fraction", 1.0f / 350, 0, 350},
    {"Quarter", 0.25f, 0, 4},
    {"Third", 0.3f, 0, -3},
    {"OneSecond", 1, 0, -10},
    {"TwoSeconds", 2, 0, -20},
    {"TinyTime", 1e-30f, 0, INT_MAX},
    {"LongTime", 1e30f, 0, INT_MIN},
};

INSTANTIATE_TEST_SUITE_P(Summary, ExposureCode, testing::ValuesIn(exposureCases),
                         [](const testing::TestParamInfo<ExposureCase>& info) { return std::string(info.param.name); });

TEST(PictureSummary, ExposureTimeWithZeroDenominatorIsIgnored)
{
    const plugin::PictureSummary summary = summaryWithExifEntry([](TiffBuilder& tiff, int exif) {
        tiff.addRational(exif, 0x829A, 1, 60);
        // The second entry with a zero denominator leaves the first entry's 1/60 in place.
        tiff.addRational(exif, 0x829A, 1, 0);
    });
    EXPECT_FLOAT_EQ(summary.exposure, 1.0f / 60);
}

TEST(PictureSummary, RationalsOfOtherTypesAreIgnored)
{
    const plugin::PictureSummary summary = summaryWithExifEntry([](TiffBuilder& tiff, int exif) {
        // A Long exposure time and a Short f-number are not rationals, so both stay zero.
        tiff.addLong(exif, 0x829A, 5);
        tiff.addShort(exif, 0x829D, 4);
    });
    EXPECT_EQ(summary.exposure, 0);
    EXPECT_EQ(summary.fNumber, 0);
}

TEST(PictureSummary, ApertureThatDoesNotFitIsIgnored)
{
    const plugin::PictureSummary summary =
        summaryWithExifEntry([](TiffBuilder& tiff, int exif) { tiff.addRational(exif, 0x9202, 0xFFFFFFFF, 1); });
    EXPECT_EQ(summary.aperture, 0);
}

TEST(PictureSummary, FNumberOnlyBetweenZeroAndFifty)
{
    const auto fNumber = [](quint32 numerator, quint32 denominator) {
        return summaryWithExifEntry([&](TiffBuilder& tiff, int exif) {
                   tiff.addRational(exif, 0x829D, numerator, denominator);
               }).fNumber;
    };
    // Accepted f-numbers lie strictly between 0 and 50: 49 passes, while 50, 0 and a zero
    // denominator all give 0.
    EXPECT_FLOAT_EQ(fNumber(49, 1), 49);
    EXPECT_EQ(fNumber(50, 1), 0);
    EXPECT_EQ(fNumber(0, 1), 0);
    EXPECT_EQ(fNumber(1, 0), 0);
}

TEST(PictureSummary, ListApertureIsTheApexValueElseTheFNumber)
{
    plugin::PictureSummary summary;
    summary.fNumber = 2.8f;
    // While aperture is zero the f-number is used; once aperture is set, it wins.
    EXPECT_FLOAT_EQ(listAperture(summary), 2.8f);
    summary.aperture = 4;
    EXPECT_FLOAT_EQ(listAperture(summary), 4);
}

TEST(PictureSummary, DateTakenNeedsTheFullTextOfAPossibleDate)
{
    const auto date = [](quint32 count, const QByteArray& text) {
        return dateTaken(summaryWithExifEntry([&](TiffBuilder& tiff, int exif) {
            tiff.add(exif, 0x9003, tiff::Ascii, count, text);
        }));
    };
    // Only a count of 20 (19 characters plus the terminator) is accepted, and the text must also
    // be a possible date.
    EXPECT_TRUE(date(20, QByteArray("2003:10:25 15:29:18", 20)).isValid());
    EXPECT_FALSE(date(19, QByteArray("2003:10:25 15:29:18", 19)).isValid());
    EXPECT_FALSE(date(20, QByteArray("2003:02:30 15:29:18", 20)).isValid());
    EXPECT_FALSE(date(20, QByteArray("0000:00:00 00:00:00", 20)).isValid());
    EXPECT_FALSE(date(20, QByteArray("2003:10:25 24:00:00", 20)).isValid());
    EXPECT_FALSE(date(20, QByteArray("    :  :     :  :  ", 20)).isValid());
}

TEST(PictureSummary, DateTakenOutsideTheBlockIsUnknown)
{
    const plugin::PictureSummary summary = summaryWithExifEntry(
        [](TiffBuilder& tiff, int exif) { tiff.addRaw(exif, 0x9003, tiff::Ascii, 20, 0xFFFFFFF0); });
    EXPECT_FALSE(dateTaken(summary).isValid());
}

TEST(PictureSummary, ModelText)
{
    const auto modelOf = [](quint16 type, quint32 count, const QByteArray& bytes) {
        TiffBuilder tiff;
        tiff.add(0, 0x0110, type, count, bytes);
        return model(summaryOf(tiff));
    };
    EXPECT_EQ(modelOf(tiff::Ascii, 5, QByteArray("E775\0", 5)), QStringLiteral("E775"));
    EXPECT_EQ(modelOf(tiff::Ascii, 4, QByteArray("E90\0", 4)), QStringLiteral("E90"));
    // Trailing spaces are kept.
    EXPECT_EQ(modelOf(tiff::Ascii, 8, QByteArray("EX-Z3  \0", 8)), QStringLiteral("EX-Z3  "));
    // Tabs and newlines become spaces.
    EXPECT_EQ(modelOf(tiff::Ascii, 7, QByteArray("A\tB\nC\0", 7)), QStringLiteral("A B C"));
    // UNDEFINED in the entry itself: the numbers 0-9 are the digits.
    EXPECT_EQ(modelOf(tiff::Undefined, 4, QByteArray("\x01\x02\x00\x09", 4)), QStringLiteral("1209"));
    // 3000 bytes are cut to 1023 characters.
    EXPECT_EQ(modelOf(tiff::Ascii, 3000, QByteArray(3000, 'M')), QString(1023, u'M'));
}

TEST(PictureSummary, UserCommentByCharacterCode)
{
    const auto commentOf = [](const QByteArray& bytes, bool littleEndian) {
        return userComment(summaryWithExifEntry([&](TiffBuilder& tiff, int exif) { tiff.addUndefined(exif, 0x9286, bytes); },
                                                littleEndian));
    };
    // The eight-byte code picks the decoding. ASCII text is trimmed, and eight zero bytes read as
    // plain text with control bytes dropped.
    EXPECT_EQ(commentOf(QByteArray("ASCII\0\0\0  Hello there  \0\0", 26), true), QStringLiteral("Hello there"));
    EXPECT_EQ(commentOf(QByteArray("\0\0\0\0\0\0\0\0Plain\x01text", 18), true), QStringLiteral("Plaintext"));
    // A comment of zero bytes only gives an empty text.
    EXPECT_EQ(commentOf(QByteArray(40, '\0'), true), QString());
    // UNICODE text is read in 16-bit units in the file's byte order, up to the zero unit.
    EXPECT_EQ(commentOf(QByteArray("UNICODE\0H\0i\0!\0\0\0", 16), true), QStringLiteral("Hi!"));
    EXPECT_EQ(commentOf(QByteArray("UNICODE\0\0H\0i\x30\x42\0\0", 16), false), QStringLiteral("Hi\u3042"));
    // The lowercase code works too, and the leading space and the line break are dropped.
    EXPECT_EQ(commentOf(QByteArray("Unicode\0 \0A\0\n\0B\0", 16), true), QStringLiteral("AB"));
    // "Nihon" in Shift-JIS.
    EXPECT_EQ(commentOf(QByteArray("JIS\0\0\0\0\0\x93\xFA\x96\x7B", 12), true), QStringLiteral("\u65E5\u672C"));
}

TEST(PictureSummary, UserCommentShorterThanItsCode)
{
    const plugin::PictureSummary summary =
        summaryWithExifEntry([](TiffBuilder& tiff, int exif) { tiff.addUndefined(exif, 0x9286, "AS"); });
    // Two bytes are shorter than the eight-byte code, so the comment stays empty.
    EXPECT_EQ(userComment(summary), QString());
}

TEST(PictureSummary, ReadsTheFile)
{
    TiffBuilder tiff;
    const int exif = tiff.addDirectory();
    tiff.addAscii(0, 0x0110, "Model");
    tiff.addPointer(0, 0x8769, exif);
    tiff.addRational(exif, 0x829A, 1, 30);
    // An APP2 segment with the ICC profile header sets hasColourProfile. The APP13 segment sets
    // hasIptc, and the comment segment fills comment.
    const QByteArray iccChunk = QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(20, 'p');
    const test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.jpg"),
                                      test::jpegWithSegments({test::exifSegment(tiff.build()), test::segment(0xE2, iccChunk),
                                                              test::segment(0xED, "Photoshop"), test::segment(0xFE, "Hello")},
                                                             32, 24));
    const plugin::PictureSummary summary = readPictureSummary(path);
    EXPECT_TRUE(summary.valid);
    EXPECT_EQ(summary.width, 32);
    EXPECT_EQ(summary.height, 24);
    EXPECT_GT(summary.blockWidth, 0);
    EXPECT_EQ(model(summary), QStringLiteral("Model"));
    // An exposure of 1/30 s gives the code 30.
    EXPECT_EQ(exposureCode(summary), 30);
    EXPECT_EQ(QString::fromUtf16(summary.comment), QStringLiteral("Hello"));
    EXPECT_TRUE(summary.hasColourProfile);
    EXPECT_TRUE(summary.hasIptc);
    EXPECT_FALSE(summary.hasXmp);
    EXPECT_FALSE(summary.hasAudio);
}

TEST(PictureSummary, AFileThatIsNoJpegIsNotValid)
{
    const test::TempFolder folder;
    // Content that is not a JPEG and a missing file both give a summary that is not valid.
    EXPECT_FALSE(readPictureSummary(folder.write(QStringLiteral("a.jpg"), "not a picture")).valid);
    EXPECT_FALSE(readPictureSummary(folder.file(QStringLiteral("missing.jpg"))).valid);
}

} // namespace
