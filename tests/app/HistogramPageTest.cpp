// The histogram and quality level pages: the histogram's graph, its view tiles and their size,
// the error of an unreadable picture, and both pages following the current picture in the
// window.

#include "MainWindowFixture.h"

#include "app/information/HistogramPage.h"
#include "app/information/InformationPages.h"
#include "app/information/PicturePagesScreen.h"
#include "app/information/QualityLevelPage.h"
#include "app/window/ScreenTabBar.h"
#include "imaging/formats/BuiltInFormats.h"
#include "views/StandardViewScreen.h"

#include "support/JpegFixture.h"
#include "support/WaitUntil.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace S = ScreenValue;

using HistogramPageTest = test::MainWindowFixture;

// Every value of each channel in equal numbers: a flat 8 × 8 block of each grey, which a
// greyscale JPEG at quality 100 keeps exactly. Every graph reaches the top and its fill covers
// the page.
QByteArray evenlySpreadJpeg()
{
    // x / 8 gives grey 0 for columns 0 to 7, up to 255 for columns 2040 to 2047, so each of the
    // 256 values fills 64 pixels.
    QImage image(256 * 8, 8, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x / 8, x / 8, x / 8));
    }
    return test::encodeJpeg(image, 100);
}

// A 64 × 48 picture of one colour, so its histogram peaks at that colour's values, within the JPEG
// loss at this quality.
QByteArray solidJpeg(QColor colour, int quality)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    return test::encodeJpeg(image, quality);
}

void clickHistogramTile(HistogramPage& page, HistogramView view)
{
    // Tiles are computed from the page width alone, so a layout built from the same width gives
    // the tile's centre; the press is sent straight to the page.
    const QPoint point = HistogramTiles(page.width()).rectOf(view).center();
    QMouseEvent press(QEvent::MouseButtonPress, point, page.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&page, &press);
}

// The value with the most red pixels.
int redPeakOf(const Histogram& histogram)
{
    // max_element returns the first largest count, so ties yield the lowest value.
    return int(std::max_element(histogram.red.begin(), histogram.red.end()) - histogram.red.begin());
}

TEST(HistogramTileLayout, NarrowPagesGetHalfSizedTilesAndOnlyTilesChooseViews)
{
    // 366 is the widest page with half-sized 32-pixel tiles; from 367 on they are 64 wide.
    EXPECT_EQ(HistogramTiles(366).width(), 32);
    EXPECT_EQ(HistogramTiles(367).width(), 64);
    const HistogramTiles tiles(800);
    EXPECT_EQ(tiles.height(), 48);
    EXPECT_EQ(tiles.gap(), 8);
    const struct {
        QPoint point;
        int view;
    } cases[] = {
        {{14, 14}, 0},       {{78, 62}, 0},  {{79, 30}, -1}, {{86, 30}, 1},   {{14 + 4 * 72, 20}, 4},
        {{14 + 5 * 72, 20}, -1}, {{20, 13}, -1}, {{20, 63}, -1}, {{13, 20}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tiles.viewAt(c.point), c.view) << c.point.x() << ", " << c.point.y();
}

TEST_F(HistogramPageTest, TheTilesChooseTheViewTheLargeGraphFills)
{
    const QString picture = root.write(QStringLiteral("pictures/spread.jpg"), evenlySpreadJpeg());
    HistogramPage page(formats);
    page.resize(600, 400);
    page.show();
    page.showPicture(picture);
    ASSERT_TRUE(test::waitUntil([&] { return !page.isReading(); }));
    ASSERT_FALSE(page.histogram().failed);
    // A grey picture gives equal red and blue counts. Every value is equally common, so the
    // maximum equals any count, here red[0].
    EXPECT_EQ(page.histogram().red, page.histogram().blue);
    EXPECT_EQ(page.histogram().maximum, page.histogram().red[0]);

    // The graph reaches the top everywhere, so this point under it shows the chosen view's fill
    // colour.
    const QPoint middle(300, 300);
    const QColor accent(0x31, 0x6A, 0xC5);
    const struct {
        HistogramView view;
        QColor fill;
    } views[] = {
        {HistogramView::Red, QColor(255, 128, 128)}, {HistogramView::Green, QColor(128, 255, 128)},
        {HistogramView::Blue, QColor(128, 128, 255)}, {HistogramView::Grey, QColor(216, 216, 216)},
        {HistogramView::All, QColor(192, 192, 192)},
    };
    for (const auto& shown : views) {
        clickHistogramTile(page, shown.view);
        // chosenView is read on the class, not on this page, so the choice is kept beyond the
        // page.
        EXPECT_EQ(HistogramPage::chosenView(), shown.view);
        const QImage grab = page.grab().toImage();
        EXPECT_EQ(grab.pixelColor(middle), shown.fill) << int(shown.view);
        const QRect tile = HistogramTiles(page.width()).rectOf(shown.view);
        // The chosen tile is outlined by two accent pixels outside its top-left corner.
        EXPECT_EQ(grab.pixelColor(tile.topLeft() - QPoint(1, 1)), accent) << int(shown.view);
        EXPECT_EQ(grab.pixelColor(tile.topLeft() - QPoint(2, 2)), accent) << int(shown.view);
        EXPECT_EQ(grab.pixelColor(0, 200), QColor(128, 128, 128)) << "the page's frame";
    }
}

TEST_F(HistogramPageTest, APictureThatCannotBeReadShowsTheError)
{
    // Text under a .jpg name cannot be read; the page sets failed once reading ends.
    const QString broken = root.write(QStringLiteral("pictures/broken.jpg"), "not a picture");
    HistogramPage page(formats);
    page.resize(400, 300);
    page.show();
    page.showPicture(broken);
    ASSERT_TRUE(test::waitUntil([&] { return !page.isReading(); }));
    EXPECT_TRUE(page.histogram().failed);
}

TEST_F(HistogramPageTest, BothPagesFollowTheCurrentPictureWhenTheUserBrowses)
{
    settings.setBool(QStringLiteral("ExpertMode"), true, false);
    root.write(QStringLiteral("pictures/a.jpg"), solidJpeg(QColor(40, 40, 40), 60));
    root.write(QStringLiteral("pictures/b.jpg"), solidJpeg(QColor(220, 220, 220), 95));
    auto window = openWindow({}, {}, true);
    activate(*window);
    window->choosePicture(0);

    window->setScreen(S::Histogram);
    ASSERT_EQ(window->displayState().screen(), S::Histogram);
    auto& screen = dynamic_cast<PicturePagesScreen&>(*window->currentScreen());
    HistogramPage& histogram = screen.pages().histogram();
    EXPECT_TRUE(histogram.isVisible());
    // The page follows the chosen picture without any call on the page itself.
    EXPECT_EQ(histogram.path(), firstPicture);
    ASSERT_TRUE(test::waitUntil([&] { return !histogram.isReading(); }));
    // Picture a is grey 40, so red peaks near 40; the tolerance of 3 allows for JPEG loss.
    EXPECT_NEAR(redPeakOf(histogram.histogram()), 40, 3);

    // Right moves to b, and both the path and the page title follow it.
    pressKey(*window, Qt::Key_Right, 1'000'000);
    EXPECT_EQ(histogram.path(), secondPicture);
    EXPECT_EQ(screen.pages().findChild<QLabel*>(QStringLiteral("pageTitle"))->text(),
              QStringLiteral("Histogram display for picture \"b.jpg\""));
    ASSERT_TRUE(test::waitUntil([&] { return !histogram.isReading(); }));
    EXPECT_NEAR(redPeakOf(histogram.histogram()), 220, 3);

    window->setScreen(S::QualityLevel);
    QualityLevelPage& quality = screen.pages().qualityLevel();
    EXPECT_TRUE(quality.isVisible());
    EXPECT_EQ(quality.path(), secondPicture);
    // The estimate runs in the background like the histogram read, so each check waits for it to
    // end.
    ASSERT_TRUE(test::waitUntil([&] { return !quality.isEstimating(); }));
    const int secondQuality = quality.quality();
    EXPECT_GE(secondQuality, 0);

    pressKey(*window, Qt::Key_Left, 2'000'000);
    EXPECT_EQ(quality.path(), firstPicture);
    ASSERT_TRUE(test::waitUntil([&] { return !quality.isEstimating(); }));
    EXPECT_GE(quality.quality(), 0);
    // a was written at quality 60 and b at 95, so a must estimate lower.
    EXPECT_LT(quality.quality(), secondQuality) << "written at 60 and at 95";
}

TEST_F(HistogramPageTest, ThePagesAreOfferedOnlyForPicturesTheyCanDescribe)
{
    // Sound files stand in the list among the pictures; they have no picture data, histogram or
    // quality.
    registerBuiltInFormats(formats, settings, true);
    // Both extensions are readable, so the sound file enters the list after a.jpg and b.jpg.
    extensions.setReadable({QStringLiteral(".jpg"), QStringLiteral(".mp3")});
    settings.setBool(QStringLiteral("ExpertMode"), true, false);
    const QString sound = root.write(QStringLiteral("pictures/c.mp3"), "ID3 sound");
    auto window = openWindow({}, {}, true);
    activate(*window);
    auto& screen = dynamic_cast<PicturePagesScreen&>(*window->currentScreen());
    auto* tabs = screen.findChild<ScreenTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // offersPage answers per file: yes for the JPEG, no for the sound.
    EXPECT_TRUE(screen.pages().offersPage(S::Histogram, firstPicture));
    EXPECT_TRUE(screen.pages().offersPage(S::QualityLevel, firstPicture));
    EXPECT_FALSE(screen.pages().offersPage(S::Histogram, sound));
    EXPECT_FALSE(screen.pages().offersPage(S::QualityLevel, sound));

    for (const quint64 page : {S::Histogram, S::QualityLevel}) {
        // At entry 1, the second picture, both checked tabs are enabled.
        window->choosePicture(1);
        window->setScreen(page);
        ASSERT_EQ(window->displayState().screen(), page);
        EXPECT_TRUE(tabs->isTabEnabled(4));
        EXPECT_TRUE(tabs->isTabEnabled(5));

        // Moving on to entry 2, the sound file, leaves the page for the standard view and disables
        // both tabs, since neither page is offered there.
        pressKey(*window, Qt::Key_Right, 1'000'000 * (page == S::Histogram ? 1 : 2));
        EXPECT_EQ(window->currentList().entries().currentIndex(), 2);
        EXPECT_EQ(window->displayState().screen(), S::StandardView) << page;
        EXPECT_TRUE(screen.standardView().isVisible());
        EXPECT_FALSE(tabs->isTabEnabled(4));
        EXPECT_FALSE(tabs->isTabEnabled(5));
        EXPECT_FALSE(tabs->isTabEnabled(1)) << "a sound file has no picture data";
    }
}

} // namespace
} // namespace glimmora
