#include "views/SideBySideHold.h"
#include "views/StripWindow.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/SelectionText.h"
#include "catalogue/SizeText.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// Just wide enough for this many tiles with the margins on both sides.
constexpr int widthFor(int tiles) { return tiles * StripWindow::tileStep - 2; }

TEST(StripWindow, ShowsTheCurrentPictureInTheMiddleSlotAsFarAsTheEndsAllow) {
    struct Case {
        int pictures;
        int width;
        int current;
        int visible;
        int first;
    };
    const Case cases[] = {
        {3, widthFor(5), 1, 3, 0},    // fewer pictures than room
        {10, widthFor(5), 4, 5, 2},   // 2..6, the current one in the middle
        {10, widthFor(5), 9, 5, 5},   // 5..9, the current one at the right end
        {10, widthFor(5), 1, 5, 0},   // before the middle slot
        {10, widthFor(5), 7, 5, 5},   // the last pictures stay at the right end
        {10, widthFor(5) - 1, 4, 4, 3},  // four tiles: the slot is the second
        {10, widthFor(2), 0, 2, 0},
        {10, widthFor(2), 5, 2, 4},   // two tiles: the current one on the right
        {10, widthFor(2), 9, 2, 8},
        {10, widthFor(1), 5, 1, 5},   // one tile shows the current picture
        {10, widthFor(1), 9, 1, 9},
        {0, widthFor(5), 0, 0, 0},
    };
    for (const Case& each : cases) {
        const int visible = StripWindow::visibleTiles(each.pictures, each.width);
        EXPECT_EQ(visible, each.visible) << each.pictures << " pictures, width " << each.width;
        EXPECT_EQ(StripWindow::firstVisible(each.pictures, visible, each.current), each.first)
            << each.pictures << " pictures, " << visible << " tiles, current " << each.current;
    }
}

PathArray picturesNamed(int count, int current) {
    PathArray pictures;
    for (int index = 0; index < count; ++index)
        pictures.add(QStringLiteral("/pictures/%1.jpg").arg(index));
    pictures.setCurrentIndex(current);
    return pictures;
}

TEST(SideBySideHold, HalvesShowTheCurrentAndTheNextPictureWrappingAround) {
    struct Case {
        int count;
        int current;
        SideBySideHold::Shown shown;
    };
    const Case cases[] = {
        {0, 0, {-1, -1}},
        {1, 0, {0, -1}},  // only the left half is used
        {2, 1, {1, 0}},
        {3, 1, {1, 2}},
        {3, 2, {2, 0}},
    };
    const SideBySideHold hold;
    for (const Case& each : cases)
        EXPECT_EQ(hold.shown(picturesNamed(each.count, each.current)), each.shown)
            << each.count << " pictures, current " << each.current;
}

TEST(SideBySideHold, HeldPictureKeepsItsHalfWhileTheOtherFollowsTheCurrentOne) {
    PathArray pictures = picturesNamed(4, 0);
    SideBySideHold hold;
    EXPECT_FALSE(hold.toggle(SideBySideHold::Right, pictures.get(1)));

    pictures.setCurrentIndex(2);
    EXPECT_EQ(hold.shown(pictures), (SideBySideHold::Shown{2, 1}));
    pictures.setCurrentIndex(1);  // the held picture itself: the next one goes beside it
    EXPECT_EQ(hold.shown(pictures), (SideBySideHold::Shown{2, 1}));

    EXPECT_TRUE(hold.toggle(SideBySideHold::Right, pictures.get(1))) << "the held picture is released";
    EXPECT_FALSE(hold.isHolding());
    EXPECT_EQ(hold.shown(pictures), (SideBySideHold::Shown{1, 2}));
}

TEST(SideBySideHold, HeldPictureLeavingTheListIsReleased) {
    PathArray pictures = picturesNamed(3, 0);
    SideBySideHold hold;
    hold.toggle(SideBySideHold::Left, pictures.get(2));
    hold.rename(pictures.get(2), QStringLiteral("/pictures/renamed.jpg"));
    pictures.set(2, QStringLiteral("/pictures/renamed.jpg"));
    EXPECT_FALSE(hold.releaseIfGone(pictures)) << "a renamed picture stays held";
    EXPECT_EQ(hold.shown(pictures), (SideBySideHold::Shown{2, 0}));

    pictures.removeAt(2);
    EXPECT_TRUE(hold.releaseIfGone(pictures));
    EXPECT_EQ(hold.shown(pictures), (SideBySideHold::Shown{0, 1}));
}

TEST(SelectionText, NamesNoneOneWithItsSizesOrHowMany) {
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    registerBuiltInFormats(formats, settings, false);
    const test::TempFolder folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QByteArray jpeg = test::encodeJpeg(picture);
    // Bytes after the end of the picture data are never read, but count for the file size.
    const QString megabyte = folder.write(QStringLiteral("large.jpg"), jpeg + QByteArray(1048576 - jpeg.size(), '\0'));
    const QString small = folder.write(QStringLiteral("small.jpg"), jpeg);

    PathArray selection;
    EXPECT_EQ(selectionText(selection.paths(), formats, QLocale::c()), QStringLiteral("No picture selected"));
    selection.add(megabyte);
    EXPECT_EQ(selectionText(selection.paths(), formats, QLocale::c()), QStringLiteral("One picture selected (40x30, 1.0 MB)"));
    selection.add(small);
    selection.add(folder.write(QStringLiteral("notes.txt"), "text"));
    EXPECT_EQ(selectionText(selection.paths(), formats, QLocale::c()), QStringLiteral("3 pictures selected"));
}

TEST(SelectionText, KilobytesBegunCountTheFirstByteOfEachKilobyte) {
    EXPECT_EQ(kilobytesBegun(0), 0);
    EXPECT_EQ(kilobytesBegun(1023), 1);
    EXPECT_EQ(kilobytesBegun(1024), 2);
    EXPECT_EQ(kilobytesBegun(1048576), 1025);
}

} // namespace
} // namespace glimmora
