// The binary page: the bytes of a file or block in rows, the marker pairs of JPEG data, the
// clicks that switch the display, files of several gigabytes, and how it follows the pictures.

#include "MainWindowFixture.h"

#include "app/information/BinaryPage.h"
#include "app/information/InformationPages.h"
#include "app/information/PicturePagesScreen.h"
#include "app/window/ScreenTabBar.h"

#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace S = ScreenValue;

using BinaryPageTest = test::MainWindowFixture;

// Sends only a press, with no release, and the tests expect that press alone to switch the
// display. The fixed y of 5 keeps the click in the first row. The button defaults to left.
void clickBinaryPage(BinaryPage& page, int x, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF point(x, 5);
    QMouseEvent press(QEvent::MouseButtonPress, point, page.mapToGlobal(point), button, button, Qt::NoModifier);
    QApplication::sendEvent(&page, &press);
}

// The background of a byte's cells in a grab: the top left corner of its first digit.
QColor binaryCellColour(const QImage& grab, const BinaryPage& page, int column)
{
    // Takes one ninth of the address column as the width of a digit. A byte starts 11 digit widths
    // from the left and takes digits + 1 widths. For example, with an address column end of 72 and
    // 2 digits, column 0 is read at x = 88 and column 1 at x = 112, both on the top pixel row.
    const int digitWidth = page.addressColumnEnd() / 9;
    return grab.pixelColor((11 + column * (page.digits() + 1)) * digitWidth, 0);
}

// Bytes 0 and 1 of a JPEG file are marked. The painted cells of marked and plain bytes must differ
// in colour.
TEST_F(BinaryPageTest, AJpegFileShowsFromItsStartWithTheMarkerPairsMarked)
{
    BinaryPage page(settings);
    page.resize(700, 300);
    page.showFile(firstPicture);
    EXPECT_EQ(page.path(), firstPicture);
    EXPECT_EQ(page.length(), QFileInfo(firstPicture).size());
    EXPECT_EQ(page.firstByte(), 0);
    EXPECT_EQ(page.baseOffset(), 0);
    EXPECT_GT(page.bytesPerRow(), 4);
    EXPECT_GT(page.rows(), 4);
    const ByteWindow& shown = page.shownBytes();
    // The window may hold fewer bytes than bytesPerRow × rows when the file ends inside the view,
    // so only an upper bound is checked.
    EXPECT_LE(shown.bytes.size(), qint64(page.bytesPerRow()) * page.rows());
    EXPECT_TRUE(shown.isMarked(0));
    EXPECT_TRUE(shown.isMarked(1));

    // FF D8 stands on grey, the bytes after the first marker pairs on white.
    const QImage grab = page.grab().toImage();
    EXPECT_EQ(binaryCellColour(grab, page, 0), QColor(192, 192, 192));
    // Scans forward to the first unmarked byte. Because the window starts at byte 0, that index is
    // also its column in the first row.
    int plainColumn = 0;
    while (shown.isMarked(plainColumn))
        ++plainColumn;
    EXPECT_EQ(binaryCellColour(grab, page, plainColumn), QColor(Qt::white));
}

TEST_F(BinaryPageTest, OtherFilesAreNotMarkedAndUnreadableOnesShowNothing)
{
    // The text begins with the same two bytes as a JPEG, yet nothing is marked, so those two bytes
    // alone do not make a file count as JPEG data. The length is passed explicitly as 17.
    const QString text = root.write(QStringLiteral("notes.txt"), QByteArray("\xFF\xD8 not a picture", 17));
    BinaryPage page(settings);
    page.resize(600, 200);
    page.showFile(text);
    EXPECT_EQ(page.length(), 17);
    EXPECT_FALSE(page.shownBytes().isMarked(0));

    // A file that cannot be read leaves a length of 0 and an empty window. The grab that follows
    // only has to paint that empty page.
    page.showFile(root.file(QStringLiteral("missing.jpg")));
    EXPECT_EQ(page.length(), 0);
    EXPECT_TRUE(page.shownBytes().bytes.isEmpty());
    page.grab();
}

// From the default of 2 digits, clicks in the byte cells step through 3, 8 and back to 2. A click
// near x = 0 lands in the address column, and a click just past textColumn lands in the text
// column. After the inner block destroys the page, the settings must hold every change.
TEST_F(BinaryPageTest, ClicksSwitchAddressesDigitsAndTextAndTheSettingsKeepThem)
{
    {
        BinaryPage page(settings);
        page.resize(700, 300);
        page.showFile(firstPicture);
        ASSERT_EQ(page.digits(), 2);
        ASSERT_TRUE(page.hexAddress());
        ASSERT_TRUE(page.asciiOnly());
        // Twenty pixels past the end of the address column falls inside the first byte's cells.
        const int bytesArea = page.addressColumnEnd() + 20;
        for (int expected : {3, 8, 2}) {
            clickBinaryPage(page, bytesArea);
            EXPECT_EQ(page.digits(), expected);
        }
        clickBinaryPage(page, 2);
        EXPECT_FALSE(page.hexAddress());
        clickBinaryPage(page, page.textColumn() + 5);
        EXPECT_FALSE(page.asciiOnly());
        clickBinaryPage(page, bytesArea);
        EXPECT_EQ(page.digits(), 3);

        // The unique_ptr owns the menu that createMenu returns without a parent.
        std::unique_ptr<QMenu> menu(page.createMenu(nullptr));
        const QList<QAction*> sizes = menu->actions();
        ASSERT_EQ(sizes.size(), 3);
        EXPECT_EQ(sizes[0]->text(), QStringLiteral("&Small font size"));
        EXPECT_EQ(sizes[1]->text(), QStringLiteral("&Medium font size"));
        EXPECT_EQ(sizes[2]->text(), QStringLiteral("&Large font size"));
        EXPECT_TRUE(sizes[1]->isChecked());
        const int mediumRows = page.rows();
        // Choosing the large font leaves fewer rows in the same 300 pixel height.
        sizes[2]->trigger();
        EXPECT_EQ(page.fontSize(), 3);
        EXPECT_LT(page.rows(), mediumRows);
    }
    // Each read passes a default that differs from the expected value, so a match shows the value
    // was really stored.
    EXPECT_EQ(settings.getInt(QStringLiteral("HexViewDigits"), 2), 3);
    EXPECT_FALSE(settings.getBool(QStringLiteral("HexViewAdress"), true));
    EXPECT_FALSE(settings.getBool(QStringLiteral("HexViewASCII"), true));
    EXPECT_EQ(settings.getInt(QStringLiteral("HexViewFontSize"), 2), 3);

    // A new page built from the same settings starts with the stored digits and font size.
    BinaryPage again(settings);
    EXPECT_EQ(again.digits(), 3);
    EXPECT_EQ(again.fontSize(), 3);
}

// A 3 GB file with marker pairs only at its first and last two bytes. The page must open it and
// read only the window in view.
TEST_F(BinaryPageTest, AFileOfSeveralGigabytesOpensAtOnceAndOnlyTheRowsInViewAreRead)
{
    const QString path = root.file(QStringLiteral("huge.jpg"));
    constexpr qint64 size = 3'000'000'000;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("\xFF\xD8", 2), 2);
        // Resizing fills the file with zero bytes, and the end marker is written over its last
        // two.
        ASSERT_TRUE(file.resize(size));  // sparse: no space taken
        ASSERT_TRUE(file.seek(size - 2));
        ASSERT_EQ(file.write("\xFF\xD9", 2), 2);
    }
    BinaryPage page(settings);
    page.resize(700, 300);
    page.show();
    page.showFile(path);
    ASSERT_EQ(page.length(), size);
    EXPECT_TRUE(page.shownBytes().isMarked(0));
    // At the start a file this large fills the whole window: exactly bytesPerRow × rows bytes.
    EXPECT_EQ(page.shownBytes().bytes.size(), qint64(page.bytesPerRow()) * page.rows());

    // Scrolling past the end stops so the window ends on the file's last byte and starts on a row
    // boundary. isMarked takes absolute offsets, and byte size − 3 is a zero byte, so it stays
    // unmarked.
    page.scrollTo(size);
    const ByteWindow& end = page.shownBytes();
    EXPECT_EQ(end.first + end.bytes.size(), size);
    EXPECT_LE(end.bytes.size(), qint64(page.bytesPerRow()) * page.rows());
    EXPECT_EQ(end.first % page.bytesPerRow(), 0);
    EXPECT_TRUE(end.isMarked(size - 2));
    EXPECT_TRUE(end.isMarked(size - 1));
    EXPECT_FALSE(end.isMarked(size - 3));
    page.grab();

    // The keys step through it from where the view stands.
    const qint64 last = page.firstByte();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QApplication::sendEvent(&page, &up);
    // PageUp moves back by exactly one screen of rows from where the view stood.
    EXPECT_EQ(page.firstByte(), last - qint64(page.rows()) * page.bytesPerRow());
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QApplication::sendEvent(&page, &home);
    EXPECT_EQ(page.firstByte(), 0);

    // One byte a row: more rows than a scroll bar counts, and its end is still the file's end.
    page.resize(40, 300);
    ASSERT_EQ(page.bytesPerRow(), 1);
    auto* bar = page.findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    page.grab();
    const ByteWindow& narrowEnd = page.shownBytes();
    EXPECT_EQ(narrowEnd.first + narrowEnd.bytes.size(), size);
    EXPECT_TRUE(narrowEnd.isMarked(size - 1));
}

// A block shown with base offset 1234 is still indexed from 0, so its bytes FF FE are marked at 0
// and 1 and the 00 at 2 is not. All 9 bytes fit in one row, so scrolling to the end leaves the
// first byte at 0.
TEST_F(BinaryPageTest, AFewBytesShowInOneRowFromTheStart)
{
    BinaryPage page(settings);
    page.resize(700, 300);
    page.showBytes(QByteArray("\xFF\xFE\x00\x05hello", 9), 1234);
    EXPECT_EQ(page.baseOffset(), 1234);
    EXPECT_EQ(page.length(), 9);
    page.scrollTo(9);
    EXPECT_EQ(page.firstByte(), 0);
    EXPECT_TRUE(page.shownBytes().isMarked(1));
    EXPECT_FALSE(page.shownBytes().isMarked(2));
}

// The binary page must load each picture the window moves to. It must reread a picture when the
// broadcaster reports that it changed.
TEST_F(BinaryPageTest, ThePageFollowsTheCurrentPictureAndItsChanges)
{
    settings.setBool(QStringLiteral("ExpertMode"), true, false);
    auto window = openWindow({}, {}, true);
    activate(*window);
    window->choosePicture(0);
    window->setScreen(S::Binary);
    ASSERT_EQ(window->displayState().screen(), S::Binary);
    auto& screen = dynamic_cast<PicturePagesScreen&>(*window->currentScreen());
    BinaryPage& page = screen.pages().binary();
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.path(), firstPicture);

    // Key presses carry growing times.
    pressKey(*window, Qt::Key_Right, 1'000'000);
    EXPECT_EQ(page.path(), secondPicture);
    // The picture grows, as a command writes it.
    root.write(QStringLiteral("pictures/b.jpg"), test::plainJpeg(64, 64));
    // The change report makes the page take the file's new length.
    window->broadcaster().pictureChanged(secondPicture, 0);
    EXPECT_EQ(page.length(), QFileInfo(secondPicture).size());
    pressKey(*window, Qt::Key_Left, 2'000'000);
    EXPECT_EQ(page.path(), firstPicture);

    // End and Home scroll the page rather than go to the last and first picture.
    root.write(QStringLiteral("pictures/a.jpg"), test::plainJpeg(512, 512));
    window->broadcaster().pictureChanged(firstPicture, 0);
    // The rewritten picture must be longer than one screen so that Down, End and Home have room to
    // scroll.
    ASSERT_GT(page.length(), qint64(page.bytesPerRow()) * page.rows());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The screen reports Down as handled and scrolls by one row.
    EXPECT_TRUE(screen.handleKey(&down));
    EXPECT_EQ(page.firstByte(), page.bytesPerRow());
    // With focus on the page, End and Home scroll the bytes. The path stays on the first picture.
    page.setFocus();
    pressKey(*window, Qt::Key_End, 3'000'000);
    EXPECT_EQ(page.path(), firstPicture);
    EXPECT_GT(page.firstByte(), 0);
    pressKey(*window, Qt::Key_Home, 4'000'000);
    EXPECT_EQ(page.path(), firstPicture);
    EXPECT_EQ(page.firstByte(), 0);
}

} // namespace
} // namespace glimmora
