/*
 * Tests PictureList: the title it gives for each kind and count, and how remove, selectOnly and
 * clear treat the entries, the list-file entries and the selection. listOf builds the lists used,
 * so paths in the checks follow its numbering.
 */
#include "support/QtPrinters.h"
#include "catalogue/PictureList.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmora {
namespace {

// Builds a list of the given kind holding count paths in order, "/p/0.jpg", "/p/1.jpg" and so on.
PictureList listOf(ListKind kind, int count)
{
    PictureList list(kind);
    for (int index = 0; index < count; ++index)
        list.entries().add(QStringLiteral("/p/%1.jpg").arg(index));
    return list;
}

// One row of the title table; name gives the test its name and is what PrintTo shows.
struct TitleCase {
    const char* name;
    ListKind kind;
    int count;
    QString expected;

    friend void PrintTo(const TitleCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class PictureListTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(PictureListTitle, NamesTheKindAndTheCount)
{
    EXPECT_EQ(listOf(GetParam().kind, GetParam().count).title(QStringLiteral("/photos/2004/")), GetParam().expected);
}

// Folder and NoFolder both quote the folder passed to title. For SimilarPictures a count of 0
// reads the same as 1, "One similar picture". Marked uses its own text for one picture.
// ListKind(42), a value outside the listed kinds, is titled like Folder.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PictureListTitle,
    testing::Values(
        TitleCase{"Folder", ListKind::Folder, 3, QStringLiteral("3 picture(s) in \"/photos/2004/\"")},
        TitleCase{"NoFolder", ListKind::NoFolder, 0, QStringLiteral("0 picture(s) in \"/photos/2004/\"")},
        TitleCase{"CommandLine", ListKind::CommandLine, 2, QStringLiteral("2 picture(s) from command line")},
        TitleCase{"SearchResult", ListKind::SearchResult, 4, QStringLiteral("4 picture(s) by search result")},
        TitleCase{"DuplicateNames", ListKind::DuplicateNames, 5, QStringLiteral("5 duplicate picture names")},
        TitleCase{"DifferentNames", ListKind::DifferentNames, 6, QStringLiteral("6 different picture names")},
        TitleCase{"NoSimilarPicture", ListKind::SimilarPictures, 0, QStringLiteral("One similar picture")},
        TitleCase{"OneSimilarPicture", ListKind::SimilarPictures, 1, QStringLiteral("One similar picture")},
        TitleCase{"TwoSimilarPictures", ListKind::SimilarPictures, 2, QStringLiteral("2 similar pictures")},
        TitleCase{"DragAndDrop", ListKind::DragAndDrop, 1, QStringLiteral("1 picture(s) from Drag&Drop")},
        TitleCase{"OneMarked", ListKind::Marked, 1, QStringLiteral("One selected picture")},
        TitleCase{"TwoMarked", ListKind::Marked, 2, QStringLiteral("2 selected picture(s)")},
        TitleCase{"UnknownKindAsFolder", ListKind(42), 1, QStringLiteral("1 picture(s) in \"/photos/2004/\"")}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

// The path /p/1.jpg is in the entries twice, at index 1 and appended at the end. remove drops both
// copies, leaving /p/0.jpg and /p/2.jpg, and takes it out of the selection while /p/0.jpg stays
// selected.
TEST(PictureList, RemoveTakesThePathFromEntriesAndSelection)
{
    PictureList list = listOf(ListKind::Folder, 3);
    const QString path = list.entries().get(1);
    list.entries().add(path);
    list.selection().add(path);
    list.selection().add(list.entries().get(0));
    list.remove(path);
    EXPECT_EQ(list.entries().paths(), (QStringList{QStringLiteral("/p/0.jpg"), QStringLiteral("/p/2.jpg")}));
    EXPECT_EQ(list.selection().paths(), QStringList{QStringLiteral("/p/0.jpg")});
}

// selectOnly empties the selection, adds the one path and moves the current index from 1 back to
// 0.
TEST(PictureList, SelectOnlyReplacesTheSelection)
{
    PictureList list = listOf(ListKind::Folder, 3);
    list.selection().add(QStringLiteral("/p/0.jpg"));
    list.selection().add(QStringLiteral("/p/1.jpg"));
    list.selection().setCurrentIndex(1);
    list.selectOnly(QStringLiteral("/p/2.jpg"));
    EXPECT_EQ(list.selection().paths(), QStringList{QStringLiteral("/p/2.jpg")});
    EXPECT_EQ(list.selection().currentIndex(), 0);
}

// clear empties both the entries and the list-file entries, so count is 0, but the selection is
// left as it was.
TEST(PictureList, ClearKeepsTheSelection)
{
    PictureList list = listOf(ListKind::Folder, 3);
    list.listFileEntries().add(QStringLiteral("/q/x.jpg"));
    list.selection().add(QStringLiteral("/p/1.jpg"));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.listFileEntries().isEmpty());
    EXPECT_EQ(list.selection().paths(), QStringList{QStringLiteral("/p/1.jpg")});
}

} // namespace
} // namespace glimmora
