/*
 * Checks sizeText, which formats a kilobyte count as KB, MB or GB for a locale, and
 * sizeInKilobytes, which adds up the sizes of the files in a PathArray.
 */
#include "support/QtPrinters.h"
#include "catalogue/SizeText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmora {
namespace {

struct SizeCase {
    qint64 kilobytes;
    QString expected;

    friend void PrintTo(const SizeCase& testCase, std::ostream* out) { *out << testCase.kilobytes << " KB"; }
};

class SizeTextInC : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextInC, ChoosesTheUnitAtOneThousand)
{
    EXPECT_EQ(sizeText(GetParam().kilobytes, QLocale::c()), GetParam().expected);
}

// The unit switches at 1000 but divides by 1024: 1000 / 1024 = 0.977 shows as 1.0 MB, 999999 /
// 1024 as 976.6 MB, and 1000000 / 1048576 as 0.95 GB with two decimals.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeTextInC,
                         testing::Values(SizeCase{0, QStringLiteral("0 KB")}, SizeCase{999, QStringLiteral("999 KB")},
                                         SizeCase{1000, QStringLiteral("1.0 MB")}, SizeCase{1536, QStringLiteral("1.5 MB")},
                                         SizeCase{999999, QStringLiteral("976.6 MB")},
                                         SizeCase{1000000, QStringLiteral("0.95 GB")},
                                         SizeCase{5000000000LL, QStringLiteral("4768.37 GB")}));

TEST(SizeText, UsesTheLocalesDecimalSign)
{
    EXPECT_EQ(sizeText(1536, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("1,5 MB"));
}

TEST(SizeText, CountsWholeKilobytesOfEachReadableFile)
{
    const test::TempFolder folder;
    PathArray pictures;
    pictures.add(folder.write(QStringLiteral("a.jpg"), QByteArray(2047, 'a')));
    pictures.add(folder.write(QStringLiteral("b.jpg"), QByteArray(3072, 'b')));
    pictures.add(folder.file(QStringLiteral("missing.jpg")));
    // 2047 bytes count as 1 whole kilobyte, 3072 as 3, and the missing file as nothing.
    EXPECT_EQ(sizeInKilobytes(pictures), 1 + 3);
}

} // namespace
} // namespace glimmora
