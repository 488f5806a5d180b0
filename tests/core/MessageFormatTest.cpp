/*
 * Table tests for formatMessage, which fills a printf-like format from a QVariantList. Sequential
 * conversions such as %d and %s take the arguments in order, while %N and %N!spec! pick argument N
 * by position. Conversions that are unknown or cannot be filled stay as literal text. Argument
 * text is never expanded again, and numbers ignore the user's locale. Each case's name becomes the
 * test's name.
 */
#include "support/TextSamples.h"
#include "support/QtPrinters.h"
#include "core/MessageFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace glimmora {
namespace {


struct FormatCase {
    const char* name;
    QString format;
    QVariantList arguments;
    QString expected;
};

// Google Test calls this to print a parameter in failure messages; only the format string is
// shown.
void PrintTo(const FormatCase& formatCase, std::ostream* out)
{
    *out << formatCase.format.toStdString();
}

class FormatMessage : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatMessage, GivesTheExpectedText)
{
    EXPECT_EQ(formatMessage(GetParam().format, GetParam().arguments), GetParam().expected);
}

// Ten arguments, so that %10 names a real one: "%10|%1" gives "10|1", and in "%101" the third
// digit is not part of the index, so it reads as %10 followed by the text "1".
QVariantList numbersOneToTen()
{
    QVariantList numbers;
    for (int number = 1; number <= 10; ++number)
        numbers.append(number);
    return numbers;
}

// Traces: in "%2s|%1" the 2 is a width because a letter follows, so "a" becomes " a". In "%d %s"
// the unsuitable "abc" is used up by %d, which stays as text, and %s takes "x". "%.2s" on "a" and
// a character needing a surrogate pair gives "a" rather than half a pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatMessage,
    testing::Values(
        FormatCase{"SizeInMegabytes", "%.1f MB", {1.0}, "1.0 MB"},
        FormatCase{"SizeInGigabytes", "%.2f GB", {0.953674}, "0.95 GB"},
        FormatCase{"SizeInKilobytes", "%d KB", {qint64(12)}, "12 KB"},
        FormatCase{"PicturesInFolder", "%1!d! picture(s) in \"%2\"", {5, "/x"}, "5 picture(s) in \"/x\""},
        FormatCase{"HelpTitle", "Glimmora (%s)\n\n-p PATH", {"1.5.8.1"}, "Glimmora (1.5.8.1)\n\n-p PATH"},
        FormatCase{"PositionalInAnyOrder", "%2 before %1", {"a", "b"}, "b before a"},
        FormatCase{"PositionalTwice", "%1 and %1", {"a"}, "a and a"},
        FormatCase{"PositionalTwoDigits", "%10|%1", numbersOneToTen(), "10|1"},
        FormatCase{"PositionalThirdDigitIsText", "%101", numbersOneToTen(), "101"},
        FormatCase{"PositionalDimensions", "%1!d!x%2!d!", {640, 480}, "640x480"},
        FormatCase{"NumberBeforeLetterIsWidth", "%2s|%1", {"a"}, " a|a"},
        FormatCase{"PositionalPrecision", "%1!.2f!", {2.0 / 3}, "0.67"},
        FormatCase{"PositionalLengthModifier", "%1!I64d!", {qint64(5000000000)}, "5000000000"},
        FormatCase{"PositionalExclamationMarkAsText", "Done with %1!", {"x"}, "Done with x!"},
        FormatCase{"PositionalUnknownConversionAsText", "%1!q! %2!", {"x", "y"}, "x!q! y!"},
        FormatCase{"PositionalWithoutArgument", "%1 %2", {"a"}, "a %2"},
        FormatCase{"PositionalZeroIsText", "%0", {"a"}, "%0"},
        FormatCase{"PositionalArgumentNotExpanded", "%1 and %2", {"%2", "b"}, "%2 and b"},
        FormatCase{"SequentialArgumentNotExpanded", "%s and %s", {"%s%1", "b"}, "%s%1 and b"},
        FormatCase{"SequentialWithoutArgument", "%d and %d", {1}, "1 and %d"},
        FormatCase{"NoArguments", "%s %d %1", {}, "%s %d %1"},
        FormatCase{"UnknownConversionTakesNoArgument", "%q %d", {1}, "%q 1"},
        FormatCase{"UnsuitableArgumentIsUsedUp", "%d %s", {"abc", "x"}, "%d x"},
        FormatCase{"PercentSign", "100%% of %d", {3}, "100% of 3"},
        FormatCase{"TrailingLonePercent", "50%", {}, "50%"},
        FormatCase{"RunawayWidthIsText", "%9999d", {1}, "%9999d"},
        FormatCase{"IntegerWidth", "%5d|", {42}, "   42|"},
        FormatCase{"IntegerLeftJustified", "%-5d|", {42}, "42   |"},
        FormatCase{"IntegerZeroPadded", "%05d", {-42}, "-0042"},
        FormatCase{"IntegerSigns", "%+d % d %i", {5, 5, -5}, "+5  5 -5"},
        FormatCase{"IntegerLengthModifiers", "%ld %lld %I64d %hd", {1, 2, 3, 4}, "1 2 3 4"},
        FormatCase{"IntegerKeepsItsFullValue", "%d %hd", {qint64(5000000000), 70000}, "5000000000 70000"},
        FormatCase{"Unsigned", "%u", {4000000000u}, "4000000000"},
        FormatCase{"Hexadecimal", "%x %X %#x %04x", {255, 255, 255, 255}, "ff FF 0xff 00ff"},
        FormatCase{"StringRightJustified", "%5s|", {"ab"}, "   ab|"},
        FormatCase{"StringLeftJustified", "%-5s|", {"ab"}, "ab   |"},
        FormatCase{"StringPrecision", "%.2s|", {"abcdef"}, "ab|"},
        FormatCase{"StringPrecisionKeepsPairsWhole", "%.2s|", {"a" + test::grinningFace}, "a|"},
        FormatCase{"NumberAsString", "%s %1", {42}, "42 42"},
        FormatCase{"FloatZeroPadded", "%05.1f", {2.34}, "002.3"},
        FormatCase{"FloatOfInteger", "%.1f", {3}, "3.0"},
        FormatCase{"FloatDefaultPrecision", "%f", {1.5}, "1.500000"},
        FormatCase{"Exponent", "%e %E", {12345.678, 0.5}, "1.234568e+04 5.000000E-01"},
        FormatCase{"General", "%g %g %g", {0.0001, 0.00001, 100000.0}, "0.0001 1e-05 100000"},
        FormatCase{"CharacterOfNumber", "%c%c", {72, 0x1F600}, "H" + test::grinningFace},
        FormatCase{"CharacterWidth", "%3c|%-3c|", {65, 66}, "  A|B  |"},
        FormatCase{"CharacterBeyondUnicodeIsText", "%c", {0x110000}, "%c"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(FormatMessageLocale, NumbersIgnoreTheUsersLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German uses a comma for decimals and a dot for thousands, so "1234.50" and "1234567" show
    // that both numbering styles ignore QLocale's default.
    const QString sequential = formatMessage("%.2f %d", {1234.5, 1234567});
    const QString positional = formatMessage("%1!.1f!", {0.5});
    // The previous default, copied by QLocale() at the start, goes back before the checks so later
    // tests run with it.
    QLocale::setDefault(previous);
    EXPECT_EQ(sequential, QStringLiteral("1234.50 1234567"));
    EXPECT_EQ(positional, QStringLiteral("0.5"));
}

} // namespace
} // namespace glimmora
