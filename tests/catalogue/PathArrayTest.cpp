/*
 * Tests PathArray, a list of picture paths with a current index. get wraps any index into range in
 * both directions. set grows the list and ignores empty paths and negative indexes. find compares
 * paths exactly. The sort tests show that ordering follows the default QLocale and ignores letter
 * case, while names differing only in case keep a fixed order. Sorting can compare whole paths or
 * file names only.
 */
#include "support/CatalogueFixture.h"
#include "support/QtPrinters.h"
#include "catalogue/PathArray.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>

namespace glimmora {
namespace {

const QStringList threePaths = {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.jpg"), QStringLiteral("/p/c.jpg")};

struct GetCase {
    int index;
    QString expected;

    friend void PrintTo(const GetCase& testCase, std::ostream* out) { *out << "index " << testCase.index; }
};

class PathArrayGet : public testing::TestWithParam<GetCase> {};

TEST_P(PathArrayGet, WrapsAroundBothEnds)
{
    EXPECT_EQ(test::arrayOf(threePaths).get(GetParam().index), GetParam().expected);
}

// Reading past the end wraps: on three paths 3 gives the first and 5 the third. Negative indexes
// wrap from the end, so -1 and -4 give the third (-4 is -2 × 3 + 2) and -3 gives the first.
INSTANTIATE_TEST_SUITE_P(Indexes, PathArrayGet,
                         testing::Values(GetCase{0, threePaths[0]}, GetCase{2, threePaths[2]},
                                         GetCase{3, threePaths[0]}, GetCase{5, threePaths[2]},
                                         GetCase{-1, threePaths[2]}, GetCase{-4, threePaths[2]},
                                         GetCase{-3, threePaths[0]}));

TEST(PathArray, GetOnAnEmptyArrayGivesTheEmptyPath)
{
    // With no paths there is nothing to wrap onto, so any index gives an empty string.
    EXPECT_EQ(PathArray().get(0), QString());
    EXPECT_EQ(PathArray().get(-1), QString());
}

TEST(PathArray, SetPastTheEndFillsTheGapWithEmptyPaths)
{
    PathArray array = test::arrayOf(threePaths);
    array.set(7, QStringLiteral("/p/h.jpg"));
    // Index 7 on three paths fills indexes 3 to 6 with empty paths, making eight in all.
    EXPECT_EQ(array.count(), 8);
    for (int index = 3; index < 7; ++index)
        EXPECT_TRUE(array.get(index).isEmpty()) << index;
    EXPECT_EQ(array.get(7), QStringLiteral("/p/h.jpg"));
}

TEST(PathArray, SetIgnoresOnlyEmptyPathsAndNegativeIndexes)
{
    PathArray array = test::arrayOf(threePaths);
    array.set(1, QString());
    array.set(-1, QStringLiteral("/p/x.jpg"));
    EXPECT_EQ(array, test::arrayOf(threePaths));

    // A path of over 2000 characters is stored whole.
    const QString longPath = QLatin1Char('/') + QString(2000, QLatin1Char('n')) + QStringLiteral(".jpg");
    array.set(1, longPath);
    EXPECT_EQ(array.get(1), longPath);
}

struct FindCase {
    const char* name;
    QString path;
    int start;
    int expected;

    friend void PrintTo(const FindCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class PathArrayFind : public testing::TestWithParam<FindCase> {};

TEST_P(PathArrayFind, MatchesExactPathsFromTheStart)
{
    const PathArray array = test::arrayOf({QStringLiteral("/A/x.JPG"), QStringLiteral("/a/x.jpg"), QStringLiteral("/A/x.JPG")});
    EXPECT_EQ(array.find(GetParam().path, GetParam().start), GetParam().expected);
}

// A different letter case or a trailing blank makes another path, so those searches find nothing.
// Starting at 1 skips the first match and finds index 2. A negative start or a start past the end
// gives -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathArrayFind,
    testing::Values(FindCase{"First", QStringLiteral("/A/x.JPG"), 0, 0},
                    FindCase{"LetterCaseCounts", QStringLiteral("/a/x.jpg"), 0, 1},
                    FindCase{"OtherCaseIsAnotherPath", QStringLiteral("/a/X.jpg"), 0, -1},
                    FindCase{"TrailingBlankIsAnotherPath", QStringLiteral("/a/x.jpg "), 0, -1},
                    FindCase{"FromStart", QStringLiteral("/A/x.JPG"), 1, 2},
                    FindCase{"NegativeStart", QStringLiteral("/A/x.JPG"), -1, -1},
                    FindCase{"StartPastTheEnd", QStringLiteral("/A/x.JPG"), 3, -1}),
    [](const testing::TestParamInfo<FindCase>& info) { return info.param.name; });

TEST(PathArray, RemoveAllRemovesEveryOccurrence)
{
    PathArray array = test::arrayOf({threePaths[0], threePaths[1], threePaths[0], threePaths[2], threePaths[0]});
    array.removeAll(threePaths[0]);
    EXPECT_EQ(array.paths(), (QStringList{threePaths[1], threePaths[2]}));
}

TEST(PathArray, RemoveAtTellsWhetherTheIndexWasValid)
{
    PathArray array = test::arrayOf(threePaths);
    // Index 3 is past the end of three paths and -1 is negative, so both give -1 and remove
    // nothing.
    EXPECT_EQ(array.removeAt(3), -1);
    EXPECT_EQ(array.removeAt(-1), -1);
    // A valid index is returned as given.
    EXPECT_EQ(array.removeAt(1), 1);
    EXPECT_EQ(array.paths(), (QStringList{threePaths[0], threePaths[2]}));
}

TEST(PathArray, ClearResetsTheCurrentIndex)
{
    PathArray array = test::arrayOf(threePaths);
    array.setCurrentIndex(2);
    array.clear();
    EXPECT_TRUE(array.isEmpty());
    // The current index goes back to 0 along with the paths.
    EXPECT_EQ(array.currentIndex(), 0);
}

TEST(PathArray, AppendAllCanAppendTheArrayToItself)
{
    PathArray array = test::arrayOf(threePaths);
    // Appending the array to itself gives each of the three paths twice, in order.
    array.appendAll(array);
    EXPECT_EQ(array.paths(), threePaths + threePaths);
}

// Sorting follows QLocale(), so each case sets the locale it expects.
class PathArraySort : public testing::Test {
protected:
    // Restores the system locale so that one case's default does not carry into later tests.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(PathArraySort, ByPathIgnoresLetterCase)
{
    QLocale::setDefault(QLocale::c());
    PathArray array = test::arrayOf({QStringLiteral("/f/b.JPG"), QStringLiteral("/f/a.jpg"), QStringLiteral("/f/C.jpeg")});
    array.sortByPath();
    // In the C locale a, b and C come in letter order whatever their case.
    EXPECT_EQ(array.paths(), (QStringList{QStringLiteral("/f/a.jpg"), QStringLiteral("/f/b.JPG"), QStringLiteral("/f/C.jpeg")}));
}

TEST_F(PathArraySort, ByPathComparesTheWholePath)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        PathArray array = test::arrayOf({QStringLiteral("/X/z.jpg"), QStringLiteral("/X/sub/a.jpg"), QStringLiteral("/W/z.jpg")});
        array.sortByPath();
        // "/W/z.jpg" comes first although a.jpg is the smallest file name, so the whole path
        // decides, in both locales.
        EXPECT_EQ(array.paths(), (QStringList{QStringLiteral("/W/z.jpg"), QStringLiteral("/X/sub/a.jpg"), QStringLiteral("/X/z.jpg")}))
            << locale.name().toStdString();
    }
}

TEST_F(PathArraySort, NamesDifferingOnlyInCaseComeInAFixedOrder)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList expected = {QStringLiteral("/f/A.jpg"), QStringLiteral("/f/a.jpg"), QStringLiteral("/f/b.jpg")};
    for (const QStringList& input : {QStringList{expected[2], expected[1], expected[0]}, QStringList{expected[0], expected[2], expected[1]}}) {
        PathArray array = test::arrayOf(input);
        array.sortByPath();
        // Both input orders give A before a, so the order of names differing only in case does not
        // depend on where they started.
        EXPECT_EQ(array.paths(), expected);
    }
}

TEST_F(PathArraySort, FollowsTheLocaleForAccentedLetters)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    PathArray array = test::arrayOf({QStringLiteral("/f/f.jpg"), QStringLiteral("/f/\u00c9t\u00e9.jpg"), QStringLiteral("/f/e.jpg")});
    array.sortByPath();
    // Under the German locale É sorts between e and f.
    EXPECT_EQ(array.paths(), (QStringList{QStringLiteral("/f/e.jpg"), QStringLiteral("/f/\u00c9t\u00e9.jpg"), QStringLiteral("/f/f.jpg")}));
}

TEST_F(PathArraySort, ByNameLooksOnlyAtTheFileName)
{
    QLocale::setDefault(QLocale::c());
    PathArray array = test::arrayOf({QStringLiteral("/a/c.jpg"), QStringLiteral("/b/A.jpg"), QStringLiteral("/c/B.jpg"), QStringLiteral("d.jpg")});
    array.sortByName();
    // Only the file name counts, giving A, B, c, d whatever the folders. A path with no folder
    // sorts by its whole text.
    EXPECT_EQ(array.paths(), (QStringList{QStringLiteral("/b/A.jpg"), QStringLiteral("/c/B.jpg"), QStringLiteral("/a/c.jpg"), QStringLiteral("d.jpg")}));
}

} // namespace
} // namespace glimmora
