/*
 * Tests the memory of which picture was current in each folder. A remembered index is only given
 * back while it is below the picture count passed in. A rename moves the folder's own entry and
 * those of the folders inside it.
 */
#include "catalogue/FolderPictureIndex.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(FolderPictureIndex, GivesTheRememberedIndexWhileTheListStillHasIt)
{
    FolderPictureIndex index;
    // The trailing slash does not matter when matching, since the lookup without it finds 7.
    index.remember(QStringLiteral("/photos/"), 7);

    EXPECT_EQ(index.indexFor(QStringLiteral("/photos"), 20), 7);
    // With only 7 pictures, index 7 is out of range, so nothing is given.
    EXPECT_EQ(index.indexFor(QStringLiteral("/photos"), 7), std::nullopt);
    EXPECT_EQ(index.indexFor(QStringLiteral("/other"), 20), std::nullopt);
}

TEST(FolderPictureIndex, FollowsARenamedFolderAndTheFoldersBelowIt)
{
    FolderPictureIndex index;
    index.remember(QStringLiteral("/photos/old"), 1);
    index.remember(QStringLiteral("/photos/old/inner"), 2);
    index.remember(QStringLiteral("/photos/older"), 3);

    index.followRename(QStringLiteral("/photos/old"), QStringLiteral("/photos/new"));

    EXPECT_EQ(index.indexFor(QStringLiteral("/photos/new"), 10), 1);
    EXPECT_EQ(index.indexFor(QStringLiteral("/photos/new/inner"), 10), 2);
    // "/photos/older" shares the text prefix of "/photos/old" but is not inside it, so the rename
    // leaves it alone.
    EXPECT_EQ(index.indexFor(QStringLiteral("/photos/older"), 10), 3);
    EXPECT_EQ(index.indexFor(QStringLiteral("/photos/old"), 10), std::nullopt);
}

} // namespace
} // namespace glimmora
