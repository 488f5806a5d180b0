/*
 * Checks how PictureExtensions recognises pictures and picture-list files by the end of their
 * names, in any letter case, and how the list extension is normalised when it is set.
 */
#include "catalogue/PictureExtensions.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(PictureExtensions, PicturesAreKnownByTheEndOfTheirNameInAnyCase)
{
    PictureExtensions extensions;
    extensions.setReadable({QStringLiteral(".jpg"), QStringLiteral(".jpeg")});
    EXPECT_TRUE(extensions.hasPictureExtension(u"/p/IMG_1.JPG"));
    EXPECT_TRUE(extensions.hasPictureExtension(u"/p/a.Jpeg"));
    // Only the final ending counts; a picture extension in the middle of the name does not match.
    EXPECT_FALSE(extensions.hasPictureExtension(u"/p/a.jpg.original"));
    // The dot is part of the extension, so a name merely ending in "jpg" does not match.
    EXPECT_FALSE(extensions.hasPictureExtension(u"/p/ajpg"));
}

TEST(PictureExtensions, ListFilesFollowTheNormalisedListExtension)
{
    PictureExtensions extensions;
    EXPECT_TRUE(extensions.isPictureListFile(u"/p/list.CSV"));
    // A bare "txt" gains its leading dot, and the old ".csv" stops matching.
    extensions.setPictureListExtension(QStringLiteral("txt"));
    EXPECT_EQ(extensions.pictureListExtension(), QStringLiteral(".txt"));
    EXPECT_TRUE(extensions.isPictureListFile(u"/p/list.Txt"));
    EXPECT_FALSE(extensions.isPictureListFile(u"/p/list.csv"));
    // A lone dot is not kept; the extension goes back to ".csv", which is what the first check
    // matched before any setting.
    extensions.setPictureListExtension(QStringLiteral("."));
    EXPECT_EQ(extensions.pictureListExtension(), QStringLiteral(".csv"));
}

} // namespace
} // namespace glimmora
