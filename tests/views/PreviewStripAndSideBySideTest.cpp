/*
 * Tests the preview strip, the standard view screen that pairs a strip with a PictureView, and the
 * side-by-side view. The fixture writes numbered JPEG pictures, each of its own hue, into the
 * current list, and every view reaches that list through the callable that listOf returns. The
 * tests click by sending mouse presses and read colours from grabs. They then check the signals
 * the views emit and what lands in the marked list.
 */
#include "views/PictureView.h"
#include "views/PreviewStrip.h"
#include "views/SideBySideView.h"
#include "views/StandardViewScreen.h"
#include "views/StripWindow.h"

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/caches/LivePictures.h"
#include "imaging/formats/BuiltInFormats.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace glimmora {
namespace {

// The window's current list, fixed to one list here.
CurrentList listOf(PictureList& list)
{
    // The callable holds a reference, so the list must outlive every view given it; here the list
    // is a fixture member and the views are test locals.
    return [&list]() -> PictureList& { return list; };
}

using test::waitUntil;

const QColor frameColour(0x31, 0x6A, 0xC5);

// Hues lie 36 degrees apart, so ten pictures get distinct colours and index 10 would repeat index
// 0.
QColor pictureColour(int index) { return QColor::fromHsv((index * 36) % 360, 200, 220); }

// Only a press is sent, and sendEvent delivers it at once, so its effect can be checked right
// after.
void click(QWidget& widget, QPoint position, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(position), QPointF(widget.mapToGlobal(position)), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

bool nearColour(const QColor& seen, const QColor& expected) {
    return std::abs(seen.red() - expected.red()) < 24 && std::abs(seen.green() - expected.green()) < 24 &&
           std::abs(seen.blue() - expected.blue()) < 24;
}

class PictureViewsTest : public testing::Test {
protected:
    PictureViewsTest() {
        registerBuiltInFormats(formats, settings, false);
        settings.setInt(QStringLiteral("BackgroundColor"), 0x202020, -1);
        settings.setInt(QStringLiteral("TextColor"), 0xFFFFFF, -1);
    }

    // Pictures of distinct plain colours, so that a pixel tells which one is shown.
    void makePictures(int count) {
        for (int index = 0; index < count; ++index) {
            QImage picture(160, 120, QImage::Format_RGB32);
            picture.fill(pictureColour(index));
            // Names are padded to four digits, so index 7 becomes IMG_0007.jpg.
            current.entries().add(folder.write(QStringLiteral("IMG_%1.jpg").arg(index, 4, 10, QLatin1Char('0')),
                                               test::encodeJpeg(picture)));
        }
    }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    PictureObserverTable observers;
    PictureList current;
    PictureList marked{ListKind::Marked};
    const test::TempFolder folder;
};

TEST_F(PictureViewsTest, StripFramesTheCurrentPictureInTheMiddleAndTakesClicks) {
    makePictures(10);
    current.entries().setCurrentIndex(4);
    PreviewStrip strip(listOf(current), marked, settings, formats);
    // Just wide enough for five tile steps less a 2-pixel gap. With picture 4 in the middle, the
    // first visible picture is 4 − 2 = 2.
    strip.resize(StripWindow::tileStep * 5 - 2, strip.height());
    strip.showPicture(4);
    ASSERT_EQ(strip.visibleTiles(), 5);
    EXPECT_EQ(strip.firstVisible(), 2);

    const QImage shot = strip.grab().toImage();
    // The grab is written to a file; nothing in the test reads it back.
    shot.save(QStringLiteral("/tmp/preview-strip.png"));
    // Slot 2 is the middle of five and holds picture 4, and the frame colour three pixels left of
    // it must be absent left of slot 1.
    const QRect middle = strip.tileRect(2);
    EXPECT_TRUE(nearColour(shot.pixelColor(middle.center()), pictureColour(4)));
    EXPECT_EQ(shot.pixelColor(middle.left() - 3, middle.center().y()), frameColour) << "the outer of three frames";
    EXPECT_NE(shot.pixelColor(strip.tileRect(1).left() - 3, middle.center().y()), frameColour);

    QList<int> chosen;
    QObject::connect(&strip, &PreviewStrip::currentPictureChosen, [&](int index) { chosen.append(index); });
    int tileMenus = 0;
    QObject::connect(&strip, &PreviewStrip::tileMenuRequested, [&](int, QPoint) { ++tileMenus; });
    // Slot 3 shows picture 2 + 3 = 5, and the marker box of slot 0 marks picture 2. The right
    // click near the right edge falls beside the tiles, and only the last click hits a tile.
    // chosen then holds only 5, so the marker click does not change the current picture.
    click(strip, strip.tileRect(3).center(), Qt::LeftButton);
    click(strip, strip.markerBoxRect(0).center(), Qt::LeftButton);
    click(strip, QPoint(strip.width() - 2, strip.tileRect(0).center().y()), Qt::RightButton);
    click(strip, strip.tileRect(0).center(), Qt::RightButton);

    EXPECT_EQ(chosen, QList<int>{5});
    EXPECT_EQ(strip.focused(), 5);
    EXPECT_EQ(marked.entries().paths(), QStringList{current.entries().get(2)});
    EXPECT_EQ(tileMenus, 1) << "beside the tiles nothing opens";
}

TEST_F(PictureViewsTest, StandardViewShowsTheEmptyListMessageInsteadOfTheStrip) {
    StandardViewScreen screen(listOf(current), marked, settings, formats, &observers);
    screen.resize(500, 300);
    screen.setEmptyListMessage(QStringLiteral("Nothing here"), Qt::AlignHCenter);
    screen.activate(1);
    const QImage empty = screen.grab().toImage();
    empty.save(QStringLiteral("/tmp/standard-view-empty.png"));
    EXPECT_FALSE(screen.strip().isVisibleTo(&screen));

    makePictures(3);
    // The screen learns of the new pictures through the observer table it was given.
    observers.tellAll([](PictureObserver& observer) { observer.reloadAll(); });
    EXPECT_TRUE(screen.strip().isVisibleTo(&screen));
    screen.grab().toImage().save(QStringLiteral("/tmp/standard-view.png"));
}

TEST_F(PictureViewsTest, StandardViewDrawsItsPictureAgainWithNewSettings) {
    QImage grey(160, 120, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    current.entries().add(folder.write(QStringLiteral("grey.jpg"), test::encodeJpeg(grey, 100)));
    current.entries().setCurrentIndex(0);
    StandardViewScreen screen(listOf(current), marked, settings, formats, &observers);
    screen.resize(500, 400);
    screen.show();
    screen.activate(1);
    PictureView& view = screen.pictureView();
    const auto middle = [&view] { return view.shownFrame().pixelColor(view.width() / 2, view.height() / 2); };
    ASSERT_TRUE(waitUntil([&] { return view.isPictureThere() && near(middle(), QColor(128, 128, 128)); }))
        << middle().name().toStdString();

    // As a change of the gamma settings tells the caches and the views.
    settings.setInt(QStringLiteral("MonitorGammaR"), 300, 100);
    // Only red's gamma changes, so green and blue stay at 128.
    LivePictures::process().clearAll();
    observers.tellAll([](PictureObserver& observer) { observer.reloadAll(); });

    // 255 × (128 / 255)^(1 / 3) is 202.
    EXPECT_TRUE(waitUntil([&] { return near(middle(), QColor(202, 128, 128)); })) << middle().name().toStdString();
}

TEST_F(PictureViewsTest, SideBySideHoldsAPictureWhileTheOtherHalfFollows) {
    makePictures(3);
    SideBySideView view(listOf(current), marked, settings, formats, &observers);
    view.resize(400, 240);
    view.activate(8);
    ASSERT_TRUE(waitUntil([&] { return view.hasPicture(SideBySideHold::Left) && view.hasPicture(SideBySideHold::Right); }));
    QImage shot = view.grab().toImage();
    shot.save(QStringLiteral("/tmp/side-by-side.png"));
    // At first the left half shows picture 0 and the right half picture 1.
    EXPECT_TRUE(nearColour(shot.pixelColor(view.pictureBox(SideBySideHold::Left).center()), pictureColour(0)));
    EXPECT_TRUE(nearColour(shot.pixelColor(view.pictureBox(SideBySideHold::Right).center()), pictureColour(1)));

    int holdMenus = 0;
    QObject::connect(&view, &SideBySideView::holdMenuRequested, [&](QPoint) { ++holdMenus; });
    // Before anything is held, a right click on the right half asks for the hold menu.
    click(view, view.pictureBox(SideBySideHold::Right).center(), Qt::RightButton);
    EXPECT_EQ(holdMenus, 1);
    view.holdPicture();
    EXPECT_TRUE(view.isHoldChecked());

    // Once the right half is held, moving to picture 2 changes the left half only, and the right
    // keeps picture 1.
    current.entries().setCurrentIndex(2);
    view.showPicture(2);
    ASSERT_TRUE(waitUntil([&] { return view.hasPicture(SideBySideHold::Left); }));
    shot = view.grab().toImage();
    shot.save(QStringLiteral("/tmp/side-by-side-held.png"));
    EXPECT_TRUE(nearColour(shot.pixelColor(view.pictureBox(SideBySideHold::Left).center()), pictureColour(2)));
    EXPECT_TRUE(nearColour(shot.pixelColor(view.pictureBox(SideBySideHold::Right).center()), pictureColour(1)));

    QList<int> chosen;
    QObject::connect(&view, &SideBySideView::currentPictureChosen, [&](int index) { chosen.append(index); });
    int pictureMenus = 0;
    QObject::connect(&view, &SideBySideView::pictureMenuRequested, [&](QPoint) { ++pictureMenus; });
    // With a held picture, the same right click raises pictureMenuRequested rather than
    // holdMenuRequested.
    click(view, view.pictureBox(SideBySideHold::Right).center(), Qt::RightButton);
    EXPECT_EQ(chosen, QList<int>{1}) << "a right click on the held picture makes it current";
    EXPECT_EQ(pictureMenus, 1);

    // The left marker box marks the picture the left half shows, picture 2.
    click(view, view.markerBoxRect(SideBySideHold::Left).center(), Qt::LeftButton);
    EXPECT_EQ(marked.entries().paths(), QStringList{current.entries().get(2)});
}

} // namespace
} // namespace glimmora
