// The structure page: the drawing of a picture file's segments with the pictures inside them,
// the dialog with a segment's bytes, the text for files without segments, and how the page
// follows the pictures.

#include "MainWindowFixture.h"

#include "app/information/BinaryPage.h"
#include "app/information/InformationPages.h"
#include "app/information/PicturePagesScreen.h"
#include "app/information/SegmentBytesDialog.h"
#include "app/information/StructureDrawing.h"
#include "app/information/StructurePage.h"
#include "app/window/ScreenTabBar.h"

#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace S = ScreenValue;

using StructurePageTest = test::MainWindowFixture;

// A picture whose APP1 carries a small red picture, followed by a comment.
QByteArray structureFixtureJpeg()
{
    // The thumbnail is plain red, so the drawing test can recognise it by a strongly red pixel at
    // the centre of the rectangle the layout gives it.
    QImage thumbnail(12, 9, QImage::Format_RGB32);
    thumbnail.fill(Qt::red);
    // The APP1 payload is the six bytes "Maker" with its terminating zero, then a whole encoded
    // JPEG. That embedded JPEG is the one picture the layout is expected to find inside the
    // segments.
    const QByteArray app1 = test::segment(0xE1, QByteArray("Maker\0", 6) + test::encodeJpeg(thumbnail));
    // The segments keep the given order, APP1 first and the comment second, which is why the tests
    // can read segments 0 and 1 as these two.
    return test::jpegWithSegments({app1, test::segment(0xFE, "a comment")});
}

// Sends only a left-button release, with no press before it, at a point in the drawing's own
// coordinates. The const_cast is needed because the page hands out its drawing only as a const
// reference.
void releaseOnDrawing(const StructureDrawing& drawing, QPoint point)
{
    QMouseEvent release(QEvent::MouseButtonRelease, point, drawing.mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(const_cast<StructureDrawing*>(&drawing), &release);
}

// Checks every pixel of the area, its right and bottom edges included since QRect keeps them
// inclusive, and stops at the first that passes. An empty rectangle has bottom above top, so it
// yields false.
bool drawsColourIn(const QImage& grab, const QRect& area, const std::function<bool(QColor)>& test)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(grab.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

TEST_F(StructurePageTest, TheDrawingListsTheSegmentsWithThePicturesFoundInThem)
{
    const QString picture = root.write(QStringLiteral("pictures/camera.jpg"), structureFixtureJpeg());
    StructurePage page(settings);
    page.resize(600, 400);
    page.showStructure(picture);
    EXPECT_TRUE(page.shownMessage().isEmpty());
    const StructureDrawing& drawing = page.drawing();
    // Only a lower bound is checked, because only the first two segments and the last one are
    // compared by marker.
    ASSERT_GE(drawing.segments().size(), 6);
    EXPECT_EQ(drawing.segments()[0].marker(), 0xE1);
    EXPECT_EQ(drawing.segments()[1].marker(), 0xFE);
    EXPECT_EQ(drawing.segments().last().marker(), 0xDA);
    ASSERT_EQ(drawing.layout().pictures.size(), 1);
    // The drawing takes the layout's size, so the grab below holds the whole layout.
    EXPECT_EQ(drawing.size(), drawing.layout().size);

    const QImage grab = const_cast<StructureDrawing&>(drawing).grab().toImage();
    const StructureLayout& layout = drawing.layout();
    // The link in blue, the red picture where the layout puts it, white around.
    EXPECT_TRUE(drawsColourIn(grab, layout.rows[1].link, [](QColor c) { return c.blue() > 150 && c.red() < 100; }));
    EXPECT_FALSE(drawsColourIn(grab, layout.rows.last().marker, [](QColor c) { return c.blue() > 150 && c.red() < 100; }));
    const QColor middle = grab.pixelColor(layout.pictures[0].rect.center());
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
    // The bottom-right pixel lies outside every row and picture and shows the white background.
    EXPECT_EQ(grab.pixelColor(grab.width() - 1, grab.height() - 1), QColor(Qt::white));
}

TEST_F(StructurePageTest, AClickOnAnAbbreviationShowsTheSegmentsBytesWithTheirFileAddresses)
{
    const QString picture = root.write(QStringLiteral("pictures/camera.jpg"), structureFixtureJpeg());
    StructurePage page(settings);
    page.resize(600, 400);
    page.show();
    page.showStructure(picture);
    const StructureDrawing& drawing = page.drawing();
    const JpegSegment& comment = drawing.segments()[1];

    // Below the abbreviation and on the scan nothing opens.
    releaseOnDrawing(drawing, drawing.layout().rows[1].description.center());
    releaseOnDrawing(drawing, drawing.layout().rows.last().marker.center());
    // Both releases must leave the page without a dialog child; the dialog is looked up among the
    // page's children.
    EXPECT_EQ(page.findChild<SegmentBytesDialog*>(), nullptr);

    releaseOnDrawing(drawing, drawing.layout().rows[1].link.center());
    auto* dialog = page.findChild<SegmentBytesDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Comment Marker (COM)"));
    BinaryPage& bytes = dialog->bytes();
    // The base offset is the segment's offset in the file, so the addresses the bytes page shows
    // are file addresses rather than offsets from zero.
    EXPECT_EQ(bytes.baseOffset(), comment.offset);
    EXPECT_EQ(bytes.length(), comment.size);
    // The shown bytes are the whole segment as test::segment built it, not just its payload.
    EXPECT_EQ(bytes.shownBytes().bytes, test::segment(0xFE, "a comment"));
    EXPECT_TRUE(bytes.shownBytes().isMarked(0));
    // Accepting closes the dialog before the page goes out of scope.
    dialog->accept();
}

TEST_F(StructurePageTest, AFileWithoutSegmentsShowsTheTextThatSaysSo)
{
    // The file has a picture extension but its content has no segments at all.
    const QString notJpeg = root.write(QStringLiteral("pictures/notes.jpg"), "no picture here");
    StructurePage page(settings);
    page.showStructure(notJpeg);
    EXPECT_EQ(page.shownMessage(),
              QStringLiteral("For the picture \"notes.jpg\"\nno picture structure could be displayed."));
    EXPECT_TRUE(page.drawing().segments().isEmpty());

    // A valid picture afterwards clears the message, so a failure does not stay shown.
    page.showStructure(firstPicture);
    EXPECT_TRUE(page.shownMessage().isEmpty());
}

TEST_F(StructurePageTest, ThePageFollowsTheCurrentPictureThroughTheTabsAndKeys)
{
    settings.setBool(QStringLiteral("ExpertMode"), true, false);
    root.write(QStringLiteral("pictures/b.jpg"), structureFixtureJpeg());
    auto window = openWindow({}, {}, true);
    activate(*window);
    window->choosePicture(0);

    auto* tabs = window->currentScreen()->findChild<ScreenTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Picture structure"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Binary"));
    EXPECT_TRUE(tabs->isTabEnabled(2));
    EXPECT_TRUE(tabs->isTabEnabled(3));
    tabs->setCurrentIndex(2);
    // Choosing the tab alone switches the window's screen to the structure screen.
    ASSERT_EQ(window->displayState().screen(), S::PictureStructure);
    auto& screen = dynamic_cast<PicturePagesScreen&>(*window->currentScreen());
    StructurePage& page = screen.pages().structure();
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.path(), firstPicture);
    EXPECT_TRUE(page.drawing().layout().pictures.isEmpty());
    const auto* title = screen.pages().findChild<QLabel*>(QStringLiteral("pageTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Picture structure for picture \"a.jpg\""));

    pressKey(*window, Qt::Key_Right, 1'000'000);
    EXPECT_EQ(page.path(), secondPicture);
    EXPECT_EQ(page.drawing().layout().pictures.size(), 1);
    // The picture loses its picture data, as a command rewrites it.
    root.write(QStringLiteral("pictures/b.jpg"), test::plainJpeg());
    // Announcing the change makes the page read b.jpg again; after the rewrite, the layout finds
    // no picture in it.
    window->broadcaster().pictureChanged(secondPicture, 0);
    EXPECT_TRUE(page.drawing().layout().pictures.isEmpty());

    pressKey(*window, Qt::Key_Left, 2'000'000);
    EXPECT_EQ(page.path(), firstPicture);
    pressKey(*window, Qt::Key_Escape, 3'000'000);
    // Escape leaves the structure screen for the standard view.
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
}

} // namespace
} // namespace glimmora
