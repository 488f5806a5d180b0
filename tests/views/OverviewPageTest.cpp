/*
 * Tests for the overview page: filling its model from a picture list, marking pictures through
 * check boxes, selecting and choosing the current picture, painting thumbnails, drag data, the
 * empty-list message, adding and removing pictures, the large preview window and wheel scrolling.
 * The fixture writes two real JPEGs of opposite shape and one file that is not a picture into a
 * temporary folder, and lists them in `current`. shownPage builds a page over that list, and each
 * test then drives it with mouse or wheel events sent straight to the grid's viewport. Thumbnails
 * arrive asynchronously, so tests poll with waitUntil before reading tile states or pixels.
 */
#include "support/QtPrinters.h"
#include "views/OverviewPage.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureList.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/thumbnails/ThumbnailTile.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"
#include "views/EmptyListMessage.h"
#include "views/LargePreviewWindow.h"
#include "views/OverviewGrid.h"
#include "views/OverviewItemLayout.h"
#include "views/OverviewModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace glimmora {
namespace {

using test::waitUntil;

// Encodes a solid-colour image as JPEG bytes, so a test knows which colour any inner pixel of the
// decoded picture should have.
QByteArray pictureIn(QColor colour, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return test::encodeJpeg(picture);
}

// sendEvent delivers synchronously, so the page has handled both the press and the release before
// click returns. The release reports NoButton as the buttons still held, because nothing is down
// after it.
void click(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, widget->mapToGlobal(point), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// JPEG encoding shifts solid colours slightly, so channels are compared within a tolerance and
// alpha is ignored; for example qRgb(250, 4, 3) counts as red at the default of 12.
bool sameColour(QRgb a, QRgb b, int tolerance = 12)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

class OverviewPageTest : public testing::Test {
protected:
    // The list order red, green, broken makes them rows 0, 1 and 2. Red is 160x120 (wide), green
    // is 120x160 (tall), and broken holds plain text, so its thumbnail cannot be made.
    OverviewPageTest()
    {
        registerBuiltInFormats(formats, settings, false);
        red = folder.write(QStringLiteral("red.jpg"), pictureIn(Qt::red, 160, 120));
        green = folder.write(QStringLiteral("green.jpg"), pictureIn(Qt::green, 120, 160));
        broken = folder.write(QStringLiteral("broken.jpg"), QByteArray("no picture here"));
        for (const QString& path : {red, green, broken})
            current.entries().add(path);
    }

    // The page gets the list through a function returning a reference, so it always reads the
    // fixture's `current`, including changes a test makes later. The page is sized and shown
    // before activate is called.
    std::unique_ptr<OverviewPage> shownPage()
    {
        auto page = std::make_unique<OverviewPage>([this]() -> PictureList& { return current; },
                                                   [] { return QStringLiteral("3 picture(s)"); }, marked, settings,
                                                   formats, observers);
        page->resize(600, 400);
        page->show();
        page->activate(2);
        return page;
    }

    // The viewport rectangle of a row's cell; the overview helpers derive the tile, image and
    // check box areas from it.
    static QRect cell(OverviewPage& page, int row) { return page.grid().visualRect(page.model().index(row)); }

    test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    PictureObserverTable observers;
    // The list the page shows; its entries and selection are what the tests set up and check.
    PictureList current{ListKind::Folder};
    // Receives the markers toggled through the check boxes.
    PictureList marked{ListKind::Marked};
    QString red, green, broken;
};

TEST_F(OverviewPageTest, FillsOneItemPerPictureWithTheListsSelectionAndCurrentPicture)
{
    // Selection and current index are set in the list before the page exists, so the page must
    // copy both into the grid when it fills.
    current.selection().add(green);
    current.entries().setCurrentIndex(2);
    const std::unique_ptr<OverviewPage> page = shownPage();
    QList<int> chosen;
    QObject::connect(page.get(), &OverviewPage::currentPictureChosen, [&](int index) { chosen.append(index); });

    const OverviewModel& model = page->model();
    ASSERT_EQ(model.rowCount(), 3);
    // The display role gives only the file name, while PathRole gives the full path.
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("red.jpg"));
    EXPECT_EQ(model.index(2).data(OverviewModel::PathRole).toString(), broken);
    const QModelIndexList selected = page->grid().selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), 1);
    EXPECT_EQ(page->grid().currentIndex().row(), 2);
    // Filling is not the user's choice of a picture.
    EXPECT_TRUE(chosen.isEmpty());
}

// The model is built directly with a byte budget of four thumbnails. An 80x60 RGB888 image has 240
// bytes per line, so it takes 14400 bytes, and the budget is 57600.
TEST(OverviewModel, KeepsTheThumbnailsUsedLastWithinItsBudgetAndAsksAgainForDroppedOnesWhenPainted)
{
    PictureList marked;
    const QImage thumbnail(80, 60, QImage::Format_RGB888);
    OverviewModel model(marked, nullptr, 4 * thumbnail.sizeInBytes());
    model.fill({"/p/0.jpg", "/p/1.jpg", "/p/2.jpg", "/p/3.jpg", "/p/4.jpg", "/p/5.jpg"});
    int asked = 0;
    QObject::connect(&model, &OverviewModel::thumbnailsWanted, [&] { ++asked; });
    // Reading TileStateRole is what the delegate does when painting a row, so this stands in for
    // painting it.
    const auto paint = [&](int row) { return model.index(row).data(OverviewModel::TileStateRole); };

    for (int row = 0; row < 4; ++row)
        model.setThumbnail(row, thumbnail, 0);
    paint(0); // row 0 is on screen: row 1 is now the one used longest ago
    // Use order is now 1, 2, 3, 0, 4 and the total is 72000, which is over 57600. Trimming to
    // three quarters (43200, three thumbnails) drops rows 1 and 2 and keeps 3, 0 and 4.
    model.setThumbnail(4, thumbnail, 0);

    // Over the budget, it drops down to three quarters of it, oldest first.
    EXPECT_EQ(model.heldThumbnailBytes(), 3 * thumbnail.sizeInBytes());
    EXPECT_EQ(model.tileState(0), OverviewModel::TileState::Arrived);
    EXPECT_EQ(model.tileState(1), OverviewModel::TileState::Waiting);
    EXPECT_EQ(model.tileState(4), OverviewModel::TileState::Arrived);

    // A row that never had a thumbnail waits for the worker; only a dropped one asks, once.
    paint(5);
    paint(1);
    paint(1);
    // Lets a queued thumbnailsWanted signal reach the counter before it is checked.
    QCoreApplication::processEvents();
    EXPECT_GE(asked, 1);
    EXPECT_EQ(model.takeWantedRows(), std::vector<int>{1});
    // takeWantedRows hands the rows over and empties the list.
    EXPECT_TRUE(model.takeWantedRows().empty());

    // Removing a row releases its thumbnail's bytes (three to two), and an empty fill releases all
    // of them.
    model.removePicture(0);
    EXPECT_EQ(model.heldThumbnailBytes(), 2 * thumbnail.sizeInBytes());
    model.fill({});
    EXPECT_EQ(model.heldThumbnailBytes(), 0);
}

// The expected hit area is 15 by 15 pixels: x from left-7 to left+7 and y from bottom-17 to
// bottom-3, with each case one pixel outside those edges expected to miss.
TEST(OverviewItemLayout, TheCheckBoxIsHitAroundTheTilesBottomLeftCorner)
{
    const QRect cell(QPoint(0, 0), overview::cellSize);
    const QRect tile = overview::tileArea(cell);
    const int left = tile.left();
    // Computed as top plus height, which is one past the tile's last row, unlike QRect::bottom().
    const int bottom = tile.top() + tile.height();
    struct Case {
        QPoint point;
        bool hits;
    };
    const Case cases[] = {
        {{left - 7, bottom - 17}, true}, {{left + 7, bottom - 3}, true},   {{left, bottom - 10}, true},
        {{left - 8, bottom - 10}, false}, {{left + 8, bottom - 10}, false}, {{left, bottom - 2}, false},
        {{left, bottom - 18}, false},    {{left + 40, bottom - 40}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(overview::hitsCheckBox(cell, test.point), test.hits) << test.point.x() << "," << test.point.y();
    // The painted box lies inside the area that hits it.
    const QRect box = overview::checkBoxRect(cell);
    EXPECT_TRUE(overview::hitsCheckBox(cell, box.topLeft()));
    EXPECT_TRUE(overview::hitsCheckBox(cell, box.bottomRight()));
}

TEST_F(OverviewPageTest, AClickOnTheCheckBoxTogglesTheMarkerAndLeavesTheSelection)
{
    const std::unique_ptr<OverviewPage> page = shownPage();
    int markersChanged = 0;
    QObject::connect(page.get(), &OverviewPage::markersChanged, [&] { ++markersChanged; });
    // The centre of row 1's painted box, which lies inside the hit area tested above.
    const QPoint checkBox = overview::checkBoxRect(cell(*page, 1)).center();

    click(page->grid().viewport(), checkBox);
    EXPECT_EQ(marked.entries().paths(), QStringList{green});
    // The marker shows in the model as the check state, and the click must not also select the
    // picture.
    EXPECT_EQ(page->model().index(1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(current.selection().isEmpty());

    click(page->grid().viewport(), checkBox);
    EXPECT_TRUE(marked.entries().isEmpty());
    // markersChanged is emitted once per click, so the mark and the unmark give 2.
    EXPECT_EQ(markersChanged, 2);
}

TEST_F(OverviewPageTest, WithoutCheckBoxesTheSamePlaceSelectsThePicture)
{
    // Turns the setting off before the page is built, so the page reads it while being created.
    settings.setBool(QStringLiteral("UserSelect"), false, true);
    const std::unique_ptr<OverviewPage> page = shownPage();

    // Without check boxes the same point is part of the tile, so the click selects green and marks
    // nothing.
    click(page->grid().viewport(), overview::checkBoxRect(cell(*page, 1)).center());
    EXPECT_TRUE(marked.entries().isEmpty());
    EXPECT_EQ(current.selection().paths(), QStringList{green});
}

TEST_F(OverviewPageTest, ArrivingThumbnailsArePaintedOnTheTile)
{
    const std::unique_ptr<OverviewPage> page = shownPage();
    const OverviewModel& model = page->model();
    // Thumbnails come from a worker, so the test waits until every row has left Waiting, either
    // Arrived or Failed.
    ASSERT_TRUE(waitUntil([&] {
        return model.tileState(0) != OverviewModel::TileState::Waiting && model.tileState(1) != OverviewModel::TileState::Waiting
               && model.tileState(2) != OverviewModel::TileState::Waiting;
    }));
    EXPECT_EQ(model.tileState(0), OverviewModel::TileState::Arrived);
    // The 160x120 red picture arrives as an 80x60 thumbnail, keeping its 4:3 shape.
    EXPECT_EQ(model.index(0).data(OverviewModel::ThumbnailRole).value<QImage>().size(), QSize(80, 60));
    EXPECT_EQ(model.tileState(2), OverviewModel::TileState::Failed);

    const QImage grid = page->grid().viewport()->grab().toImage();
    // The wide picture fills the tile's width with background above and below it, the tall one
    // the tile's height with background left and right.
    const QRect wide = overview::imageArea(cell(*page, 0));
    EXPECT_TRUE(sameColour(grid.pixel(wide.center()), qRgb(255, 0, 0)));
    // Three pixels below the top edge of the image area lies in the background band above the wide
    // picture; x+40 keeps the probe away from the corner.
    EXPECT_TRUE(sameColour(grid.pixel(wide.left() + 40, wide.top() + 3), tileBackground));
    const QRect tall = overview::imageArea(cell(*page, 1));
    EXPECT_TRUE(sameColour(grid.pixel(tall.center()), qRgb(0, 255, 0)));
    EXPECT_TRUE(sameColour(grid.pixel(tall.left() + 3, tall.top() + 40), tileBackground));
    const QRect failed = overview::imageArea(cell(*page, 2));
    // The failed tile must be pixel for pixel the failedTile image, converted to the grab's format
    // so the formats match.
    EXPECT_EQ(grid.copy(failed), failedTile().convertToFormat(grid.format()));
}

TEST_F(OverviewPageTest, AClickOnAnotherPictureMakesItTheCurrentOne)
{
    const std::unique_ptr<OverviewPage> page = shownPage();
    QList<int> chosen;
    QObject::connect(page.get(), &OverviewPage::currentPictureChosen, [&](int index) { chosen.append(index); });

    // The image centre is away from the check box, so the click chooses the picture rather than
    // toggling its marker.
    click(page->grid().viewport(), overview::imageArea(cell(*page, 2)).center());
    EXPECT_EQ(chosen, QList<int>{2});
    // Choosing the picture also replaces the selection with it alone.
    EXPECT_EQ(current.selection().paths(), QStringList{broken});
}

TEST_F(OverviewPageTest, SelectAllSelectsEveryPictureInListOrder)
{
    const std::unique_ptr<OverviewPage> page = shownPage();
    page->selectAll();
    EXPECT_EQ(current.selection().paths(), (QStringList{red, green, broken}));
}

TEST_F(OverviewPageTest, DraggedPicturesLeaveAsFileUrlsInListOrder)
{
    const std::unique_ptr<OverviewPage> page = shownPage();
    const OverviewModel& model = page->model();
    // The indexes are passed out of order (2 then 0), yet the URLs must come back in list order.
    const std::unique_ptr<QMimeData> data(model.mimeData({model.index(2), model.index(0)}));
    EXPECT_EQ(data->urls(), (QList<QUrl>{QUrl::fromLocalFile(red), QUrl::fromLocalFile(broken)}));
}

TEST_F(OverviewPageTest, AnEmptyListShowsTheWindowsMessageAndEmptiesTheSelection)
{
    // The selection holds red although red is no longer listed, so the page has to clear the
    // selection itself when it finds the list empty.
    current.entries().clear();
    current.selection().add(red);
    const std::unique_ptr<OverviewPage> page = shownPage();
    const QString message = QStringLiteral("The selected folder is not available. Choose another folder.");
    page->setEmptyListMessage(message, Qt::AlignHCenter);

    EXPECT_FALSE(page->grid().isVisible());
    EXPECT_TRUE(current.selection().isEmpty());
    // The expected image is drawn with the page's own font at the page's size, so the grab can be
    // compared pixel for pixel.
    QImage expected(page->size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&expected);
        painter.setFont(page->font());
        paintEmptyList(painter, expected.rect(), message, Qt::AlignHCenter, Qt::white, Qt::black);
    }
    EXPECT_EQ(page->grab().toImage().convertToFormat(expected.format()), expected);
}

TEST_F(OverviewPageTest, ThePictureAddedToTheListGetsItsThumbnail)
{
    const std::unique_ptr<OverviewPage> page = shownPage();
    const QString blue = folder.write(QStringLiteral("blue.jpg"), pictureIn(Qt::blue, 100, 100));
    // The list changes first and the page is told afterwards, so the page's model follows a list
    // that already holds the new picture.
    current.entries().add(blue);
    page->pictureAdded(blue, 3);
    ASSERT_EQ(page->model().rowCount(), 4);
    EXPECT_TRUE(waitUntil([&] { return page->model().tileState(3) == OverviewModel::TileState::Arrived; }));

    current.entries().removeAll(red);
    // Removing row 0 shifts the rows up, so green becomes row 0 and the count drops back to 3.
    page->pictureRemoved(red, 0);
    EXPECT_EQ(page->model().path(0), green);
    EXPECT_EQ(page->model().rowCount(), 3);
}

class LargePreviewTest : public OverviewPageTest {
protected:
    // Shows the preview of a picture of the size over the anchor and waits until it has grown or
    // gone; where it stands then, or an empty rectangle when it is not shown.
    QRect previewOf(QSize size, QPoint anchor)
    {
        // Every call writes preview.jpg again, so each preview shows a freshly written blue
        // picture of the requested size.
        const QString path = folder.write(QStringLiteral("preview.jpg"), pictureIn(Qt::blue, size.width(), size.height()));
        LargePreviewWindow window(formats, nullptr);
        bool ended = false;
        QObject::connect(&window, &LargePreviewWindow::grown, [&] { ended = true; });
        QObject::connect(&window, &LargePreviewWindow::previewHidden, [&] { ended = true; });
        // The area the preview must stay within is an 800x600 rectangle at the origin.
        window.showPreview(path, anchor, QRect(0, 0, 800, 600));
        EXPECT_TRUE(waitUntil([&] { return ended; }));
        return window.isVisible() ? window.geometry() : QRect();
    }
};

TEST_F(LargePreviewTest, GrowsToThePicturesSizeCentredOnTheTileAndKeptInsideTheArea)
{
    // Centring 300x200 on (400, 300) gives a left of 400-150=250 and a top of 300-100=200.
    // Centring on (20, 590) would reach x=-130 and a bottom of 690, so the preview is pushed in to
    // x=0 and y=600-200=400.
    EXPECT_EQ(previewOf({300, 200}, {400, 300}), QRect(250, 200, 300, 200));
    EXPECT_EQ(previewOf({300, 200}, {20, 590}), QRect(0, 400, 300, 200));
}

TEST_F(LargePreviewTest, APictureNoLargerThanATileShowsNoPreview)
{
    // When the picture is not larger than a tile, previewHidden ends the wait, the window is not
    // visible, and the result is an empty rectangle.
    EXPECT_EQ(previewOf({64, 64}, {400, 300}), QRect());
}

// The pointer moved over the grid to the point of its viewport.
void movePointerOverGrid(OverviewGrid& grid, QPoint point)
{
    // A move with no buttons held is a hover, which is what starts the preview.
    QMouseEvent move(QEvent::MouseMove, point, grid.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
}

TEST_F(LargePreviewTest, GrowsAndStaysWhileThePointerRestsOnTheTileAndLeavesThePointerToTheGrid)
{
    const std::unique_ptr<OverviewPage> page = shownPage();
    LargePreviewWindow& preview = page->largePreview();
    bool grown = false;
    QObject::connect(&preview, &LargePreviewWindow::grown, [&] { grown = true; });
    const QPoint tileCentre = overview::imageArea(cell(*page, 0)).center();

    movePointerOverGrid(page->grid(), tileCentre);
    ASSERT_TRUE(waitUntil([&] { return grown; }));
    ASSERT_TRUE(preview.isVisible());
    // The preview takes the picture's own 160x120 size, not the thumbnail's.
    EXPECT_EQ(preview.size(), QSize(160, 120)) << "the red picture at its own size";
    const QPoint pointer = page->grid().viewport()->mapToGlobal(tileCentre);
    EXPECT_TRUE(preview.geometry().contains(pointer)) << "centred on the tile";
    // The pointer goes through the preview to the tile beneath: the window system leaves it there.
    EXPECT_TRUE(preview.windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(preview.testAttribute(Qt::WA_TransparentForMouseEvents));

    // A move within the same tile must not restart the preview.
    movePointerOverGrid(page->grid(), tileCentre + QPoint(5, 5));
    EXPECT_TRUE(preview.isVisible()) << "moving on the same tile keeps the preview";
    EXPECT_EQ(preview.size(), QSize(160, 120));

    // Entering another tile hides the current preview before a new one starts growing.
    movePointerOverGrid(page->grid(), cell(*page, 1).center());
    EXPECT_FALSE(preview.isVisible()) << "another tile starts over";
    // A point near the viewport's bottom-right corner is beside every tile, since three tiles fill
    // only part of a 600-pixel-wide grid.
    movePointerOverGrid(page->grid(), QPoint(page->grid().viewport()->width() - 2, page->grid().viewport()->height() - 2));
    EXPECT_FALSE(preview.isVisible());
    EXPECT_FALSE(preview.isGrowing()) << "beside the tiles no preview comes";
}

TEST_F(LargePreviewTest, ScrollingTheGridHidesThePreview)
{
    const std::unique_ptr<OverviewPage> page = shownPage();
    // One tile a row: the three pictures need scrolling.
    page->resize(overview::cellSize.width() + 40, 300);
    LargePreviewWindow& preview = page->largePreview();
    bool grown = false;
    QObject::connect(&preview, &LargePreviewWindow::grown, [&] { grown = true; });
    movePointerOverGrid(page->grid(), overview::imageArea(cell(*page, 0)).center());
    ASSERT_TRUE(waitUntil([&] { return grown; }));
    ASSERT_TRUE(preview.isVisible());

    QScrollBar* scrollBar = page->grid().verticalScrollBar();
    ASSERT_GT(scrollBar->maximum(), 0);
    // Scrolling to the end must hide the preview and also stop a growth that is under way.
    scrollBar->setValue(scrollBar->maximum());
    EXPECT_FALSE(preview.isVisible());
    EXPECT_FALSE(preview.isGrowing());
}

class OverviewWheelTest : public OverviewPageTest {
protected:
    OverviewWheelTest()
    {
        const QByteArray small = pictureIn(Qt::gray, 16, 16);
        // Together with the fixture's three pictures this makes 63 rows of small pictures, enough
        // to need several pages of scrolling.
        for (int index = 0; index < 60; ++index)
            current.entries().add(folder.write(QStringLiteral("many%1.jpg").arg(index), small));
    }
};

TEST_F(OverviewWheelTest, ANotchScrollsTheDesktopsWheelLinesOfRows)
{
    const std::unique_ptr<OverviewPage> page = shownPage();
    // Taller than the rows a notch scrolls: a notch never scrolls more than a page.
    page->resize(600, 700);
    QScrollBar* scrollBar = page->grid().verticalScrollBar();
    const int rows = QApplication::wheelScrollLines();
    // Two notches need room to scroll without reaching the maximum; otherwise the value would be
    // clamped and the count per notch could not be measured.
    ASSERT_GE(scrollBar->maximum(), 2 * rows * overview::cellSize.height());
    QWidget* viewport = page->grid().viewport();
    const QPoint point = viewport->rect().center();
    for (const int turn : {1, 2}) {
        // An angle delta of -120 is one standard wheel notch turned down, toward the end of the
        // list.
        QWheelEvent notch(point, viewport->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &notch);
        // The scroll adds up across notches. For example, with 3 wheel lines and a cell height h,
        // the value is 3h after the first notch and 6h after the second.
        EXPECT_EQ(scrollBar->value(), turn * rows * overview::cellSize.height()) << "after notch " << turn;
    }
}

} // namespace
} // namespace glimmora
