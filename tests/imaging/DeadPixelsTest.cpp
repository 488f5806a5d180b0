/*
 * Tests the dead-pixel list: its settings text, its storage under CCDList with the UseCCDlist
 * flag, merging new entries, repairing listed pixels in a decoded picture, and finding them in a
 * dark frame. An entry holds picture width and height, x, y, and red, green and blue values, where
 * −1 in a colour means the channel is repaired whatever it shows. Repair replaces a matching
 * channel with a weighted mean of its neighbours. It also treats the mirror images of the listed
 * position across the picture's sides, and scales positions to the decoded size.
 */
#include "imaging/pixels/DeadPixels.h"

#include "core/SettingsStore.h"

#include "PixelPictures.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <vector>

namespace glimmora {

// Declared in glimmora beside DeadPixel so gtest finds it by argument-dependent lookup and prints
// each entry's fields on failure.
void PrintTo(const DeadPixel& pixel, std::ostream* out)
{
    *out << "{" << pixel.pictureWidth << "x" << pixel.pictureHeight << " at " << pixel.x << "," << pixel.y
         << ": " << pixel.red << "," << pixel.green << "," << pixel.blue << "}";
}

namespace {

using test::colourAt;
using test::pictureOf;
using test::Rgb;

TEST(DeadPixelsTest, ListTextKeepsValidEntriesOnce)
{
    struct Case {
        const char* text;
        QList<DeadPixel> expected;
    };
    // Bad entries are dropped one by one while later good ones are still read, and a repeated
    // entry is kept once in its first place. An entry must end with ";", but its last "," may be
    // missing.
    const std::vector<Case> cases = {
        {"3000,2000,10,10,255,-1,-1,;3000,2000,10,10,255,-1,-1,;", {{3000, 2000, 10, 10, 255, -1, -1}}},
        // x or y outside the picture
        {"100,50,99,49,0,128,255,;100,50,100,0,-1,-1,-1,;100,50,0,50,-1,-1,-1,;100,50,-1,0,-1,-1,-1,;",
         {{100, 50, 99, 49, 0, 128, 255}}},
        // colours outside −1..255
        {"8,8,1,1,256,0,0,;8,8,1,1,0,-2,0,;8,8,1,1,0,0,-1,;", {{8, 8, 1, 1, 0, 0, -1}}},
        // pictures without pixels
        {"0,8,0,0,-1,-1,-1,;8,0,0,0,-1,-1,-1,;", {}},
        // no ";" after the last entry
        {"8,8,1,1,-1,-1,-1,;8,8,2,2,-1,-1,-1,", {{8, 8, 1, 1, -1, -1, -1}}},
        // six numbers, eight numbers, a letter, nothing
        {"8,8,1,1,-1,-1,;8,8,1,1,-1,-1,-1,-1,;8,8,x,1,-1,-1,-1,;;", {}},
        // blanks around the numbers and a missing last "," are borne with
        {" 8, 8, 1, 1, -1, -1, -1 ;", {{8, 8, 1, 1, -1, -1, -1}}},
        {"", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(parseDeadPixelList(QString::fromUtf8(test.text)), test.expected);
    }
}

TEST(DeadPixelsTest, ListTextIsReadBackAsWritten)
{
    const QList<DeadPixel> pixels = {{3000, 2000, 10, 10, 255, -1, -1}, {8, 8, 1, 1, 0, 0, -1}};

    const QString text = deadPixelListText(pixels);

    // Each number is followed by "," and each entry closed by ";", the form parseDeadPixelList
    // reads back unchanged.
    EXPECT_EQ(text, QStringLiteral("3000,2000,10,10,255,-1,-1,;8,8,1,1,0,0,-1,;"));
    EXPECT_EQ(parseDeadPixelList(text), pixels);
}

TEST(DeadPixelsTest, SettingsListIsCleanedAndWrittenBack)
{
    SettingsStore settings{ProgramFolders{}};
    // Reading merges CCDList then CCDlist and drops the out-of-range x 9, the duplicates and the
    // trailing text. It writes the result back under CCDList and clears CCDlist.
    settings.setText(QStringLiteral("CCDList"), QStringLiteral("8,8,1,1,-1,-1,-1,;8,8,9,1,-1,-1,-1,;8,8,1,1,-1,-1,-1,;rest"));
    settings.setText(QStringLiteral("CCDlist"), QStringLiteral("8,8,1,1,-1,-1,-1,;8,8,2,2,0,0,0,;"));

    const QList<DeadPixel> expected = {{8, 8, 1, 1, -1, -1, -1}, {8, 8, 2, 2, 0, 0, 0}};
    // Nothing is repaired while UseCCDlist is unset, even though a list is stored.
    EXPECT_TRUE(deadPixelsToRepair(settings).isEmpty());
    EXPECT_EQ(readDeadPixelList(settings), expected);
    EXPECT_EQ(settings.getText(QStringLiteral("CCDList")), QStringLiteral("8,8,1,1,-1,-1,-1,;8,8,2,2,0,0,0,;"));
    EXPECT_EQ(settings.getText(QStringLiteral("CCDlist")), QString());

    settings.setBool(QStringLiteral("UseCCDlist"), true, false);
    EXPECT_EQ(deadPixelsToRepair(settings), expected);
}

TEST(DeadPixelsTest, StoredListAndItsUseAreReadBack)
{
    SettingsStore settings{ProgramFolders{}};
    settings.setText(QStringLiteral("CCDlist"), QStringLiteral("8,8,2,2,0,0,0,;"));
    const QList<DeadPixel> stored = {{8, 8, 1, 1, -1, -1, -1}, {3000, 2000, 10, 10, 255, -1, -1}};

    storeDeadPixelList(settings, stored);
    setDeadPixelListInUse(settings, true);

    EXPECT_EQ(settings.getText(QStringLiteral("CCDList")), QStringLiteral("8,8,1,1,-1,-1,-1,;3000,2000,10,10,255,-1,-1,;"));
    // The older spelling would bring back what the list no longer holds.
    EXPECT_EQ(settings.getText(QStringLiteral("CCDlist")), QString());
    EXPECT_TRUE(settings.getBool(QStringLiteral("UseCCDlist"), false));
    // With the flag on, exactly the stored list is repaired; the entry that was under CCDlist is
    // gone.
    EXPECT_EQ(deadPixelsToRepair(settings), stored);

    // Turning the flag off shows in deadPixelListInUse and stops all repair.
    setDeadPixelListInUse(settings, false);
    EXPECT_FALSE(deadPixelListInUse(settings));
    EXPECT_TRUE(deadPixelsToRepair(settings).isEmpty());
}

TEST(DeadPixelsTest, AddingKeepsEachEntryOnce)
{
    QList<DeadPixel> pixels = {{8, 8, 1, 1, -1, -1, -1}};
    // Only entries not already present are appended, including repeats within the added batch, and
    // the existing order is kept.
    addDeadPixels(pixels, {{8, 8, 2, 1, -1, -1, -1}, {8, 8, 1, 1, -1, -1, -1}, {8, 8, 2, 1, -1, -1, -1}});
    EXPECT_EQ(pixels, (QList<DeadPixel>{{8, 8, 1, 1, -1, -1, -1}, {8, 8, 2, 1, -1, -1, -1}}));
}

// A picture of these red values (green and blue 0), rows from the top.
PixelImage redPicture(const std::vector<std::vector<int>>& reds)
{
    // reds must be non-empty and rectangular, because the width comes from the first row.
    return pictureOf(int(reds[0].size()), int(reds.size()), RowLayout::Packed,
                     [&](int x, int y) { return Rgb{reds[y][x], 0, 0}; });
}

std::vector<std::vector<int>> redsOf(const PixelImage& picture)
{
    // Reads back the red channel in the same row-major shape that redPicture takes.
    std::vector<std::vector<int>> reds(picture.height, std::vector<int>(picture.width));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            reds[y][x] = colourAt(picture, x, y).red;
    }
    return reds;
}

TEST(DeadPixelsTest, RepairedChannelIsTheWeightedMeanOfItsNeighbours)
{
    const std::vector<std::vector<int>> reds = {
        {40, 16, 40},
        {8, 99, 8},
        {20, 4, 20},
    };
    struct Case {
        QPoint listed;
        std::vector<std::vector<int>> expected;
    };
    const std::vector<Case> cases = {
        // inside: (2 × (16 + 8 + 8 + 4) + 40 + 40 + 20 + 20) / 12; its mirror images are itself
        {{1, 1}, {{40, 16, 40}, {8, 16, 8}, {20, 4, 20}}},
        // on the top edge: (2 × (40 + 40 + 99) + 8 + 8) / 8, and its mirror image on the bottom
        // edge: (2 × (20 + 20 + 99) + 8 + 8) / 8
        {{1, 0}, {{40, 46, 40}, {8, 99, 8}, {20, 36, 20}}},
    };
    // Edge neighbours weigh 2 and diagonals 1, neighbours outside the picture are left out, and
    // the sum is divided by the total weight with truncation: 192 / 12 = 16 inside, 374 / 8 = 46
    // on the top edge and 294 / 8 = 36 at its bottom mirror.
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.listed.x() << ", " << test.listed.y());
        PixelImage picture = redPicture(reds);

        // The entry's size matches the 3 × 3 picture, and −1 in every colour repairs each channel
        // whatever it shows.
        repairDeadPixels(picture, QSize(3, 3), {{3, 3, test.listed.x(), test.listed.y(), -1, -1, -1}});

        EXPECT_EQ(redsOf(picture), test.expected);
    }
}

TEST(DeadPixelsTest, CornerPixelTakesTwiceItsEdgeNeighboursAndOnceItsDiagonal)
{
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    const Rgb right{100, 10, 7};
    const Rgb below{50, 20, 3};
    const Rgb diagonal{25, 5, 1};
    // Every corner is white, so each corner is either the listed place or one of its mirrors; only
    // the top-left corner has non-black neighbours.
    PixelImage picture = pictureOf(4, 4, RowLayout::Packed, [&](int x, int y) {
        if ((x == 0 || x == 3) && (y == 0 || y == 3))
            return white;
        if (x == 1 && y == 0)
            return right;
        if (x == 0 && y == 1)
            return below;
        return x == 1 && y == 1 ? diagonal : black;
    });

    // Red gives (200 + 100 + 25) / 5 = 65, green 65 / 5 = 13, and blue 21 / 5 = 4, truncated from
    // 4.2.
    repairDeadPixels(picture, QSize(4, 4), {{4, 4, 0, 0, -1, -1, -1}});

    // (2 × right + 2 × below + diagonal) / 5 in each channel, with integer division
    EXPECT_EQ(colourAt(picture, 0, 0), (Rgb{65, 13, 4}));
    // The mirror images in the other corners are repaired from their black neighbours.
    EXPECT_EQ(colourAt(picture, 3, 0), black);
    EXPECT_EQ(colourAt(picture, 0, 3), black);
    EXPECT_EQ(colourAt(picture, 3, 3), black);
    // The neighbours used in the repair keep their own colours.
    EXPECT_EQ(colourAt(picture, 1, 0), right);
    EXPECT_EQ(colourAt(picture, 1, 1), diagonal);
}

TEST(DeadPixelsTest, OnlyChannelsShowingTheListedValueAreRepaired)
{
    struct Case {
        int red;
        int repairedRed;
    };
    // Red values within 24 of the listed 200, from 176 to 224, are repaired to the neighbours' 10;
    // 175 and 225 are 25 away and stay.
    const Case cases[] = {{200, 10}, {224, 10}, {225, 225}, {176, 10}, {175, 175}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.red);
        PixelImage picture = pictureOf(3, 3, RowLayout::Packed, [&](int x, int y) {
            return x == 1 && y == 1 ? Rgb{test.red, 100, 100} : Rgb{10, 10, 10};
        });

        // red 200, green 0 (the pixel's 100 is far from it), blue whatever it shows
        repairDeadPixels(picture, QSize(3, 3), {{3, 3, 1, 1, 200, 0, -1}});

        // Green stays 100 because it is far from the listed 0, while blue, listed as −1, becomes
        // 10.
        EXPECT_EQ(colourAt(picture, 1, 1), (Rgb{test.repairedRed, 100, 10}));
    }
}

TEST(DeadPixelsTest, TurnedPictureIsRepairedAtTheTransposedPositionAtItsScale)
{
    // A 2000 × 3000 picture of a 3000 × 2000 camera, decoded at a tenth of its size.
    const DeadPixel listed{3000, 2000, 10, 40, -1, -1, -1};
    // The camera spot (10, 40) becomes (40, 10) in the turned picture and (4, 1) at a tenth. Its
    // mirrors lie at 199 − 4 = 195 and 299 − 1 = 298, and all four places are repaired.
    const QList<QPoint> repaired = {{4, 1}, {195, 1}, {4, 298}, {195, 298}};
    // The untransposed spot is white as well and must stay white, so a repair that skipped the
    // transposition would show.
    const QPoint asListed(1, 4);
    const Rgb grey{100, 100, 100};
    const Rgb white{255, 255, 255};
    const auto whiteAtListedPlaces = [&](int x, int y) {
        return repaired.contains(QPoint(x, y)) || QPoint(x, y) == asListed ? white : grey;
    };

    PixelImage picture = pictureOf(200, 300, RowLayout::Packed, whiteAtListedPlaces);
    // The full size given is the turned picture's own 2000 × 3000, which is how the entry is
    // matched as the same camera turned.
    repairDeadPixels(picture, QSize(2000, 3000), {listed});

    for (const QPoint& at : repaired)
        EXPECT_EQ(colourAt(picture, at.x(), at.y()), grey) << at.x() << ", " << at.y();
    EXPECT_EQ(colourAt(picture, asListed.x(), asListed.y()), white);

    // Pictures of other cameras are left alone.
    const PixelImage original = pictureOf(200, 300, RowLayout::Packed, whiteAtListedPlaces);
    // A square size of another camera and an unknown zero size both leave every byte unchanged.
    for (const QSize fullSize : {QSize(2000, 2000), QSize(0, 0)}) {
        PixelImage other = original;
        repairDeadPixels(other, fullSize, {listed});
        EXPECT_EQ(other.bytes, original.bytes);
    }
}

TEST(DeadPixelsTest, PixelWithoutNeighboursStaysAsItIs)
{
    PixelImage picture = pictureOf(1, 1, RowLayout::Packed, [](int, int) { return Rgb{255, 255, 255}; });

    // A one-pixel picture has no neighbours, so the total weight is zero and the pixel keeps its
    // white.
    repairDeadPixels(picture, QSize(1, 1), {{1, 1, 0, 0, -1, -1, -1}});

    EXPECT_EQ(colourAt(picture, 0, 0), (Rgb{255, 255, 255}));
}

TEST(DeadPixelsTest, DarkFrameGivesItsBrightPixelsUnlessThereAreTooMany)
{
    // The first `bright` pixels in reading order have one channel of 64; the rest stay at 63.
    const auto darkFrame = [](int bright) {
        // The raised channel cycles through red, green and blue by index, so all three channels
        // are exercised.
        return pictureOf(20, 20, RowLayout::Packed, [bright](int x, int y) {
            const int index = y * 20 + x;
            Rgb colour{63, 63, 63};
            if (index < bright)
                (index % 3 == 0 ? colour.red : index % 3 == 1 ? colour.green : colour.blue) = 64;
            return colour;
        });
    };

    // A frame with no bright pixels gives an empty list, not nothing; 251 bright pixels give
    // nothing at all, while 250 are all listed.
    EXPECT_EQ(deadPixelsFromDarkFrame(darkFrame(0)), QList<DeadPixel>());
    EXPECT_FALSE(deadPixelsFromDarkFrame(darkFrame(251)));

    const std::optional<QList<DeadPixel>> found = deadPixelsFromDarkFrame(darkFrame(250));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 250);
    // Entries follow reading order: index 249 = 12 × 20 + 9 lies at (9, 12) and has red raised,
    // since 249 % 3 == 0.
    EXPECT_EQ(found->at(0), (DeadPixel{20, 20, 0, 0, 64, 63, 63}));
    EXPECT_EQ(found->at(1), (DeadPixel{20, 20, 1, 0, 63, 64, 63}));
    EXPECT_EQ(found->at(249), (DeadPixel{20, 20, 9, 12, 64, 63, 63}));
}

} // namespace
} // namespace glimmora
