/*
 * Tests the text file layer: decodeText turns raw bytes into text according to a leading
 * byte-order mark, and encodeText writes the UTF-8 mark followed by UTF-8. readText and writeText
 * carry these to and from disk. The decoding cases run as one parameterised suite, each named
 * after its case. Each file test works in a fresh TempFolder. The writeText tests check that a
 * file is replaced whole, that no temporary file is left beside it, and that a failed write keeps
 * the old file and names the path in its error.
 */
#include "support/TextSamples.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace glimmora {
namespace {

using test::TempFolder;


// One decoding case: name becomes the test's name, bytes is the input, and expected is the text
// decodeText must return.
struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString expected;
};

// Prints a case as its bytes in spaced hex, so a failure shows the input instead of gtest's raw
// dump of the struct.
void PrintTo(const DecodeCase& decodeCase, std::ostream* out)
{
    *out << decodeCase.bytes.toHex(' ').toStdString();
}

class DecodeText : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeText, GivesTheExpectedText)
{
    // The bytes go straight to decodeText; no file is involved.
    EXPECT_EQ(decodeText(GetParam().bytes), GetParam().expected);
}

// Adjacent literals such as "EFBBBF" "C3A9" are joined by the compiler before this runs, so the
// mark and the payload can be written apart.
QByteArray hex(const char* digits) { return QByteArray::fromHex(digits); }

// Without a mark, each byte is one Latin-1 character, and a mark later in the data counts as
// ordinary bytes. With the UTF-8 mark, broken, overlong and out-of-range sequences are dropped
// while the characters around them survive, and split surrogate halves join into one character.
// With a UTF-16 mark, either byte order is read and an odd last byte is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeText,
    testing::Values(
        DecodeCase{"Empty", {}, {}},
        DecodeCase{"WithoutMarkEachByteIsOneCharacter", hex("E9"), QStringLiteral("é")},
        DecodeCase{"WithoutMarkHighBytesStayLatin1", hex("41E9FF80"), QStringLiteral("Aéÿ\u0080")},
        DecodeCase{"MarkLaterInTheFileIsNoMark", hex("41EFBBBF"), QStringLiteral("Aï»¿")},
        DecodeCase{"Utf8MarkAlone", hex("EFBBBF"), {}},
        DecodeCase{"Utf8TwoBytes", hex("EFBBBF" "C3A9"), QStringLiteral("é")},
        DecodeCase{"Utf8ThreeBytes", hex("EFBBBF" "E282AC"), QStringLiteral("€")},
        DecodeCase{"Utf8FourBytes", hex("EFBBBF" "F09F9880"), test::grinningFace},
        DecodeCase{"Utf8SurrogatesOfEarlierVersionsPairUp", hex("EFBBBF" "EDA0BDEDB880"), test::grinningFace},
        DecodeCase{"Utf8IncompleteAtTheEnd", hex("EFBBBF" "41E282"), QStringLiteral("A")},
        DecodeCase{"Utf8IncompleteInTheMiddle", hex("EFBBBF" "41E28242"), QStringLiteral("AB")},
        DecodeCase{"Utf8IncompleteFourBytes", hex("EFBBBF" "F09F9841"), QStringLiteral("A")},
        DecodeCase{"Utf8StrayContinuationBytes", hex("EFBBBF" "8041BF42"), QStringLiteral("AB")},
        DecodeCase{"Utf8LeadFollowedByLead", hex("EFBBBF" "C3C3A9"), QStringLiteral("é")},
        DecodeCase{"Utf8OverlongSlash", hex("EFBBBF" "C0AF41"), QStringLiteral("A")},
        DecodeCase{"Utf8OverlongThreeBytes", hex("EFBBBF" "E080AF41"), QStringLiteral("A")},
        DecodeCase{"Utf8BeyondUnicode", hex("EFBBBF" "F4908080" "F5808080" "41"), QStringLiteral("A")},
        DecodeCase{"Utf16LittleEndian", hex("FFFE" "4100AC20"), QStringLiteral("A€")},
        DecodeCase{"Utf16BigEndian", hex("FEFF" "004120AC"), QStringLiteral("A€")},
        DecodeCase{"Utf16SurrogatePair", hex("FFFE" "3DD800DE"), test::grinningFace},
        DecodeCase{"Utf16OddLastByteDropped", hex("FFFE" "410042"), QStringLiteral("A")},
        DecodeCase{"Utf16MarkAlone", hex("FEFF"), {}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// The mark is written even for empty text, and a character outside the basic plane becomes one
// four-byte sequence.
TEST(EncodeText, WritesTheMarkThenUtf8WithFourByteSequencesOutsideTheBasicPlane)
{
    EXPECT_EQ(encodeText({}), hex("EFBBBF"));
    EXPECT_EQ(encodeText(QStringLiteral("é€") + test::grinningFace), hex("EFBBBF" "C3A9" "E282AC" "F09F9880"));
}

TEST(EncodeText, DecodesBackToTheSameTextAtEverySequenceLengthBoundary)
{
    // The code points sit on each side of the one-, two-, three- and four-byte UTF-8 limits and at
    // the top of the basic plane and of Unicode, so a wrong length choice at any limit breaks the
    // round trip.
    const QString text = QString::fromUcs4(U"\u007F\u0080\u07FF\u0800\uFFFD\uFFFF\U00010000\U0010FFFF");
    EXPECT_EQ(decodeText(encodeText(text)), text);
}

TEST(ReadText, MissingEmptyAndFolderGiveEmptyText)
{
    TempFolder folder;
    // A missing file, an empty file and a folder all read as empty text rather than failing.
    EXPECT_EQ(readText(folder.file("missing.txt")), QString());
    EXPECT_EQ(readText(folder.write("empty.txt")), QString());
    EXPECT_EQ(readText(folder.makeFolder("folder")), QString());
}

TEST(ReadText, ReadsFilesOfEarlierVersionsWithSplitSurrogates)
{
    TempFolder folder;
    // The character after the mark is stored as two separately encoded surrogate halves, and
    // readText must join them into one.
    const QString path = folder.write("comments.txt", hex("EFBBBF" "6869EDA0BDEDB880"));
    EXPECT_EQ(readText(path), QStringLiteral("hi") + test::grinningFace);
}

TEST(WriteText, WritesMarkAndUtf8AndReadsBack)
{
    TempFolder folder;
    const QString path = folder.file("list.txt");
    // Two-, three- and four-byte characters plus a CRLF line end, so the raw bytes on disk show
    // that line ends are written unchanged.
    const QString text = QStringLiteral("café 5 €\r\nnext ") + test::grinningFace;

    const Outcome outcome = writeText(path, text);

    ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), encodeText(text));
    EXPECT_EQ(readText(path), text);
}

TEST(WriteText, ReplacesTheOldFileAndLeavesNoTemporaryFileBehind)
{
    TempFolder folder;
    // The old content is longer than the new, so a write that only overwrote in place would leave
    // its tail behind.
    const QString path = folder.write("list.txt", "a much longer old content than the new one");

    ASSERT_TRUE(writeText(path, QStringLiteral("new")).ok());

    EXPECT_EQ(readText(path), QStringLiteral("new"));
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // also fail this check.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
}

TEST(WriteText, FailsInAMissingFolderNamingTheFileAndCreatesNothing)
{
    TempFolder folder;
    const QString path = folder.file("missing/list.txt");

    const Outcome outcome = writeText(path, QStringLiteral("text"));

    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error().contains(path)) << outcome.error().toStdString();
    // The missing parent folder must not be created by the failed write.
    EXPECT_FALSE(QFileInfo::exists(folder.file("missing")));
}

TEST(WriteText, FailureKeepsTheOldFileWhole)
{
    // Root ignores folder permissions, so the write could succeed and the test would prove
    // nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    const QString readOnlyFolder = folder.makeFolder("locked");
    const QByteArray oldBytes = encodeText(QStringLiteral("old text"));
    const QString path = folder.write("locked/list.txt", oldBytes);
    // The folder keeps read and search permission but loses write, so no entry can be added or
    // renamed in it while the old file stays readable.
    QFile::setPermissions(readOnlyFolder, QFile::ReadOwner | QFile::ExeOwner);

    const Outcome outcome = writeText(path, QStringLiteral("new text"));

    // Write permission is restored before any check, so an early-returning ASSERT cannot leave a
    // folder whose contents cannot be deleted.
    QFile::setPermissions(readOnlyFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error().contains(path)) << outcome.error().toStdString();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), oldBytes);
    EXPECT_EQ(QDir(readOnlyFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
}

} // namespace
} // namespace glimmora
