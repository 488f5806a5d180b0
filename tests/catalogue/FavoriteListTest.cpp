/*
 * Tests the favourite folder list: reading its stored text, writing it back through the settings,
 * naming new entries and renaming them. The stored text is a row of name and path texts, each
 * ended by '|', with a backslash before any '|' that belongs to the text. Parsing pairs the texts
 * in order, so the cases show what happens to an odd last text, a missing final separator and
 * pairs with an empty half. The last tests cover the free-name rule that adding and renaming rely
 * on.
 */
#include "support/QtPrinters.h"
#include "catalogue/FavoriteList.h"
#include "catalogue/UniqueName.h"
#include "core/SettingsStore.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmora {

// Found beside Favorite, so that failing expectations show favourites readably.
inline void PrintTo(const Favorite& favorite, std::ostream* out)
{
    *out << '{' << favorite.name.toStdString() << ", " << favorite.path.toStdString() << '}';
}

namespace {

struct StoredCase {
    const char* name;
    QString stored;
    QList<Favorite> expected;
};

class StoredFavorites : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredFavorites, ReadAsStored)
{
    EXPECT_EQ(FavoriteList::parse(GetParam().stored).items(), GetParam().expected);
}

// In PairsWithAnEmptyTextSkipped the texts pair up as ("", "/photos/a"), ("b", "") and ("c",
// "/photos/c"), and only the last pair has both halves. In EscapedSeparator the source "a\\|b" is
// the text a\|b, so the escaped bar stays inside both the name and the path.
INSTANTIATE_TEST_SUITE_P(
    Lists, StoredFavorites,
    testing::Values(
        StoredCase{"Empty", QString(), {}},
        StoredCase{"Pairs", QStringLiteral("2004|/photos/2004|Trips|/photos/trips|"),
                   {{QStringLiteral("2004"), QStringLiteral("/photos/2004")},
                    {QStringLiteral("Trips"), QStringLiteral("/photos/trips")}}},
        StoredCase{"OddLastTextDropped", QStringLiteral("2004|/photos/2004|Trips|"),
                   {{QStringLiteral("2004"), QStringLiteral("/photos/2004")}}},
        StoredCase{"WithoutFinalSeparator", QStringLiteral("2004|/photos/2004"),
                   {{QStringLiteral("2004"), QStringLiteral("/photos/2004")}}},
        StoredCase{"PairsWithAnEmptyTextSkipped", QStringLiteral("|/photos/a|b||c|/photos/c|"),
                   {{QStringLiteral("c"), QStringLiteral("/photos/c")}}},
        StoredCase{"EscapedSeparator", QStringLiteral("a\\|b|/photos/a\\|b|c|/photos/c|"),
                   {{QStringLiteral("a|b"), QStringLiteral("/photos/a|b")},
                    {QStringLiteral("c"), QStringLiteral("/photos/c")}}}),
    [](const testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

TEST(FavoriteList, TextsHoldingTheSeparatorOrABackslashRoundTrip)
{
    FavoriteList favorites;
    // The name is taken from the path, as the last expectation shows: "/photos/after" is named
    // "after".
    favorites.add(QStringLiteral("/photos/left|right"));
    // This path ends in a backslash. The next entry coming back intact shows that the stored
    // backslash does not swallow the separator after it.
    favorites.add(QStringLiteral("/photos/back\\slash\\"));
    favorites.add(QStringLiteral("/photos/after"));

    SettingsStore settings{ProgramFolders{}};
    favorites.store(settings);
    FavoriteList read;
    read.load(settings);

    EXPECT_EQ(read.items(), favorites.items());
    EXPECT_EQ(read.items().last(), (Favorite{QStringLiteral("after"), QStringLiteral("/photos/after")}));
}

TEST(FavoriteList, TheSameFolderTwiceGetsANumberedName)
{
    FavoriteList favorites;
    favorites.add(QStringLiteral("/photos/2004"));
    // The trailing slash still gives the name "2004", which is taken, so add numbers the new entry
    // instead of refusing the folder.
    favorites.add(QStringLiteral("/photos/2004/"));

    EXPECT_EQ(favorites.names(), (QStringList{QStringLiteral("2004"), QStringLiteral("2004 (2)")}));
}

TEST(FavoriteList, RenameRefusesANameAnotherFavoriteHas)
{
    FavoriteList favorites = FavoriteList::parse(QStringLiteral("a|/a|b|/b|"));

    EXPECT_FALSE(favorites.rename(1, QStringLiteral("a")));
    EXPECT_FALSE(favorites.rename(1, QString()));
    // Keeping its own name counts as free, so renaming entry 1 to "b" succeeds.
    EXPECT_TRUE(favorites.rename(1, QStringLiteral("b")));
    EXPECT_TRUE(favorites.rename(1, QStringLiteral("c")));
    EXPECT_EQ(favorites.names(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
}

TEST(UniqueName, NumbersFromTwoUntilFree)
{
    const QString base = QStringLiteral("New Folder");
    EXPECT_EQ(uniqueName(base, {}), base);
    EXPECT_EQ(uniqueName(base, {base}), QStringLiteral("New Folder (2)"));
    EXPECT_EQ(uniqueName(base, {base, QStringLiteral("New Folder (2)")}), QStringLiteral("New Folder (3)"));
    // A taken "(2)" alone does not block the plain base name, which is still free.
    EXPECT_EQ(uniqueName(base, {QStringLiteral("New Folder (2)")}), base);
}

} // namespace
} // namespace glimmora
