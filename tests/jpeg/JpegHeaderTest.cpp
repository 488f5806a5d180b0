/*
 * Checks readJpegHeaderFacts, which gives a picture's size and coding-unit size, or nothing for a
 * missing, cut or foreign file, and readIccProfile, which joins the profile chunks found in a
 * file.
 */
#include "SegmentTestFiles.h"

#include "jpeg/IccProfile.h"
#include "jpeg/JpegHeader.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace glimmora;
using namespace glimmora::test;

TEST(ReadJpegHeaderFacts, GivesTheSizeAndTheCodingUnit)
{
    TempFolder folder;
    const std::optional<JpegHeaderFacts> colour = readJpegHeaderFacts(folder.write("colour.jpg", plainJpeg(40, 24)));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->width, 40);
    EXPECT_EQ(colour->height, 24);
    // A colour plainJpeg has 16 × 16 coding units; a grey one, made with the third argument false,
    // has 8 × 8.
    EXPECT_EQ(colour->mcuWidth, 16);
    EXPECT_EQ(colour->mcuHeight, 16);

    const std::optional<JpegHeaderFacts> grey = readJpegHeaderFacts(folder.write("grey.jpg", plainJpeg(9, 7, false)));
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->mcuWidth, 8);
    EXPECT_EQ(grey->mcuHeight, 8);
}

TEST(ReadJpegHeaderFacts, GivesNothingForBrokenOrForeignFiles)
{
    TempFolder folder;
    EXPECT_FALSE(readJpegHeaderFacts(folder.file("missing.jpg")));
    EXPECT_FALSE(readJpegHeaderFacts(folder.write("cut.jpg", plainJpeg().left(100))));
    EXPECT_FALSE(readJpegHeaderFacts(folder.write("text.jpg", "not a picture")));
}

TEST(ReadIccProfileFromFile, JoinsTheChunksOfTheFile)
{
    TempFolder folder;
    const QString path = folder.write(
        "profile.jpg", jpegWithSegments({segment(0xE2, QByteArray("ICC_PROFILE\0\x02\x02", 14) + "second"),
                                         segment(0xE2, QByteArray("ICC_PROFILE\0\x01\x02", 14) + "first")}));
    EXPECT_EQ(readIccProfile(path), QByteArray("firstsecond"));
    EXPECT_FALSE(readIccProfile(folder.write("plain.jpg", plainJpeg())));
}
