/*
 * Tests the picture-list text format in both directions. parsePictureListText turns text into name
 * and comment lines: it handles quoting, separators, line ends and skipped lines. pictureListLine
 * writes one line, and each export case is parsed back to check the round trip. operator== and
 * PrintTo let gtest compare lines and print them readably when a case fails.
 */
#include "support/QtPrinters.h"
#include "catalogue/PictureListText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmora {

// Compares both fields; EXPECT_EQ on lists of lines needs it.
bool operator==(const PictureListLine& left, const PictureListLine& right)
{
    return left.name == right.name && left.comment == right.comment;
}

// Prints a line as {"name", "comment"}, so a failing case shows both fields.
void PrintTo(const PictureListLine& line, std::ostream* out)
{
    *out << "{\"" << line.name.toStdString() << "\", \"" << line.comment.toStdString() << "\"}";
}

namespace {

struct ParseCase {
    const char* name;
    QString text;
    QList<PictureListLine> expected;

    friend void PrintTo(const ParseCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ParsePictureList : public testing::TestWithParam<ParseCase> {};

// The whole parsed list is compared, so a dropped, extra or wrongly split line fails as much as a
// wrong field.
TEST_P(ParsePictureList, GivesNamesAndComments)
{
    EXPECT_EQ(parsePictureListText(GetParam().text), GetParam().expected);
}

// Builds an expected line from UTF-8 text; the comment defaults to empty for lines that have none.
PictureListLine line(const char* name, const char* comment = "")
{
    return {QString::fromUtf8(name), QString::fromUtf8(comment)};
}

// Separators are comma, semicolon and equals. Blanks after the separator are dropped, but an
// unquoted comment keeps everything else to the line end: "a.jpg,  one, two; three " gives "one,
// two; three ". An unquoted name ends at the first separator, even inside a path, and keeps
// trailing blanks. A quoted name may span line ends, and an unclosed one still gives its text. A
// line whose name is empty, quoted or not, is dropped with its comment.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsePictureList,
    testing::Values(
        ParseCase{"QuotedNameAndComment", QStringLiteral("\"/p/sample1.jpg\" , \"This is a sample comment 1\"\r\n"),
                  {line("/p/sample1.jpg", "This is a sample comment 1")}},
        ParseCase{"QuotedNameKeepsBlanks", QStringLiteral("\"/p/sample2.jpg \", \"comment 2\""), {line("/p/sample2.jpg ", "comment 2")}},
        ParseCase{"DoubledQuotesInComment", QStringLiteral("a.jpg,\"Say \"\"hi\"\"\"\r\n"), {line("a.jpg", "Say \"hi\"")}},
        ParseCase{"QuotedCommentEndsAtTheLineEnd", QStringLiteral("a.jpg,\"open\nb.jpg"), {line("a.jpg", "open"), line("b.jpg")}},
        ParseCase{"UnquotedNameSplitAtComma", QStringLiteral("/p/one,two.jpg\r\n"), {line("/p/one", "two.jpg")}},
        ParseCase{"OtherSeparators", QStringLiteral("a.jpg;first\nb.jpg=second\n"), {line("a.jpg", "first"), line("b.jpg", "second")}},
        ParseCase{"UnquotedCommentRunsToLineEnd", QStringLiteral("a.jpg,  one, two; three \r\n"), {line("a.jpg", "one, two; three ")}},
        ParseCase{"LinesWithoutComments", QStringLiteral("a.jpg\nb.jpg\r\nc.jpg\rd.jpg"), {line("a.jpg"), line("b.jpg"), line("c.jpg"), line("d.jpg")}},
        ParseCase{"BlankLinesAndIndentSkipped", QStringLiteral("\n\n   \ta.jpg\n\t\n"), {line("a.jpg")}},
        ParseCase{"UnquotedNameKeepsTrailingBlanks", QStringLiteral("a.jpg  ,x"), {line("a.jpg  ", "x")}},
        ParseCase{"EmptyNameSkipsItsLine", QStringLiteral(",\"lost\"\n\"\", lost too\nb.jpg"), {line("b.jpg")}},
        ParseCase{"DoubledQuotesInName", QStringLiteral("\"/p/say \"\"hi\"\".jpg\",c"), {line("/p/say \"hi\".jpg", "c")}},
        ParseCase{"QuotedNameMayHoldLineEnds", QStringLiteral("\"/p/two\nlines.jpg\"\nb.jpg"), {line("/p/two\nlines.jpg"), line("b.jpg")}},
        ParseCase{"UnterminatedQuotedName", QStringLiteral("\"/p/a.jpg"), {line("/p/a.jpg")}},
        ParseCase{"Empty", QString(), {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// One export row: the path and comment going in and the exact line expected out.
struct ExportCase {
    const char* name;
    QString path;
    QString comment;
    QString line;

    friend void PrintTo(const ExportCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ExportLine : public testing::TestWithParam<ExportCase> {};

// Parsing two copies back to back checks that each written line is closed by its own line end.
TEST_P(ExportLine, QuotesOnlyWhatNeedsItAndReadsBack)
{
    const QString text = pictureListLine(GetParam().path, GetParam().comment);
    EXPECT_EQ(text, GetParam().line);
    QString comment = GetParam().comment;
    // A line end inside a comment is written as a blank, so the expected read-back comment is
    // changed the same way.
    comment.replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_EQ(parsePictureListText(text + text), (QList<PictureListLine>{{GetParam().path, comment}, {GetParam().path, comment}}));
}

// In these cases a path is quoted when it holds a comma, semicolon, equals sign or quote. A
// comment is quoted when it holds quotes or separators or starts with blanks. Inner quotes are
// doubled: "Beach, Sunset" in quotes becomes """Beach, Sunset""" on the line. Plain fields are
// written bare, and every line ends in CRLF.
INSTANTIATE_TEST_SUITE_P(
    Fields, ExportLine,
    testing::Values(
        ExportCase{"Plain", QStringLiteral("/p/a.jpg"), QString(), QStringLiteral("/p/a.jpg\r\n")},
        ExportCase{"PlainComment", QStringLiteral("/p/a.jpg"), QStringLiteral("Beach at dusk"), QStringLiteral("/p/a.jpg,Beach at dusk\r\n")},
        ExportCase{"CommaInPath", QStringLiteral("/p/Rome, day 1/a.jpg"), QStringLiteral("x"), QStringLiteral("\"/p/Rome, day 1/a.jpg\",x\r\n")},
        ExportCase{"SemicolonAndEqualsInPath", QStringLiteral("/p/a;b=c.jpg"), QString(), QStringLiteral("\"/p/a;b=c.jpg\"\r\n")},
        ExportCase{"QuoteInPath", QStringLiteral("/p/the \"best\".jpg"), QString(), QStringLiteral("\"/p/the \"\"best\"\".jpg\"\r\n")},
        ExportCase{"SeparatorsInComment", QStringLiteral("/p/a.jpg"), QStringLiteral("\"Beach, Sunset\""), QStringLiteral("/p/a.jpg,\"\"\"Beach, Sunset\"\"\"\r\n")},
        ExportCase{"LeadingBlankInComment", QStringLiteral("/p/a.jpg"), QStringLiteral("  indented"), QStringLiteral("/p/a.jpg,\"  indented\"\r\n")},
        ExportCase{"LineEndInComment", QStringLiteral("/p/a.jpg"), QStringLiteral("one\ntwo"), QStringLiteral("/p/a.jpg,one two\r\n")}),
    [](const testing::TestParamInfo<ExportCase>& info) { return info.param.name; });

} // namespace
} // namespace glimmora
