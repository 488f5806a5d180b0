/*
 * Tests the PictureView widget from file to pixels. Each test writes plain-coloured JPEG pictures
 * into a temporary folder and asks the view to show them. It waits with waitUntil for the
 * asynchronous loading, then reads colours from grab() or shownFrame() and compares them with a
 * tolerance through near(). The fixture registers the built-in formats, sets a dark-green
 * background, sizes the view to 300 × 300 and shows it. Beyond fitting and zooming, the tests
 * cover the error text, the prefetch cache, transitions, orientation and gamma, right-click menus,
 * the external editor, the comment band and the information box.
 */
#include "views/PictureOverlays.h"
#include "views/PictureView.h"

#include "catalogue/FormatRegistry.h"
#include "core/MessageFormat.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/formats/BuiltInFormats.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>

namespace glimmora {
namespace {

using test::waitUntil;

// Allows up to 23 levels of difference in each channel, since every picture here has passed
// through lossy JPEG encoding; alpha is not compared.
bool near(const QColor& seen, const QColor& expected)
{
    return std::abs(seen.red() - expected.red()) < 24 && std::abs(seen.green() - expected.green()) < 24 &&
           std::abs(seen.blue() - expected.blue()) < 24;
}

const QColor red(220, 30, 30);
const QColor blue(30, 30, 220);
// BackgroundColor 0x00BBGGRR: a dark green, unlike every picture here.
const QColor viewBackground(0x20, 0x60, 0x20);

class PictureViewTest : public testing::Test {
protected:
    // Only the test of the information box position switches from mode 0 to mode 2.
    PictureViewTest()
    {
        registerBuiltInFormats(formats, settings, false);
        settings.setInt(QStringLiteral("BackgroundColor"), 0x206020, -1);
        settings.setInt(QStringLiteral("BackgroundColorFullScreen"), 0x206020, -1);
        view.resize(300, 300);
        view.setInformationMode(0);
        view.show();
    }

    QString writePicture(const QString& name, QSize size, const QColor& colour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        return folder.write(name, test::encodeJpeg(picture));
    }

    // Waits for the path as well as for a picture, because a picture shown before is still there
    // until the new one arrives; the result is what waitUntil returns.
    bool showAndWait(const QString& path, const QString& next = {})
    {
        view.showPicture(path, next);
        return waitUntil([&] { return view.isPictureThere() && view.path() == path; });
    }

    // Members are built in declaration order and destroyed in reverse. The view, which takes the
    // settings and the formats, is therefore made after them and gone before them.
    const test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    PictureView view{settings, formats};
};

TEST_F(PictureViewTest, ShowsThePictureFittedAndCentredOnTheBackground)
{
    const QString wide = writePicture(QStringLiteral("wide.jpg"), QSize(600, 300), red);
    ASSERT_TRUE(showAndWait(wide));
    ASSERT_TRUE(waitUntil([&] { return !view.isTransitionRunning(); }));
    const QImage shot = view.grab().toImage();
    // 600 × 300 fitted into 300 × 300: 300 × 150, from y = 75 to 225.
    EXPECT_TRUE(near(shot.pixelColor(150, 150), red));
    // Row 80 lies just inside the top edge of the fitted band at 75, while rows 10 and 290 lie
    // outside it.
    EXPECT_TRUE(near(shot.pixelColor(150, 80), red));
    EXPECT_TRUE(near(shot.pixelColor(150, 10), viewBackground));
    EXPECT_TRUE(near(shot.pixelColor(150, 290), viewBackground));
    // fullPictureSize reports the decoded size, not the 300 × 150 fitted on screen.
    EXPECT_EQ(view.fullPictureSize(), QSize(600, 300));
}

TEST_F(PictureViewTest, ABrokenFileShowsTheErrorText)
{
    const QString broken = folder.write(QStringLiteral("broken.jpg"), QByteArray("not a picture at all"));
    ASSERT_TRUE(showAndWait(broken));

    // The expected frame is the background with the message drawn in the complement of the
    // background, 0x206020 giving 0xDF9FDF, centred and word-wrapped. The view's frame must match
    // it pixel for pixel.
    QImage expected(view.size(), QImage::Format_RGB32);
    expected.fill(viewBackground);
    {
        QPainter painter(&expected);
        painter.setPen(QColor::fromRgb(~viewBackground.rgb() & 0xFFFFFF));
        painter.setFont(QApplication::font());
        painter.drawText(expected.rect(), Qt::AlignHCenter | Qt::TextWordWrap,
                         formatMessage(text(32885), {broken}));
    }
    EXPECT_EQ(view.shownFrame(), expected);
    // Without this check an empty message would pass too, since both frames would then be plain
    // background.
    EXPECT_TRUE(formatMessage(text(32885), {broken}).startsWith(QStringLiteral("Error reading picture \"")));
}

TEST_F(PictureViewTest, ZoomLevelFiveShowsTwiceTheFullResolutionWithTheOverview)
{
    const QString picture = writePicture(QStringLiteral("zoom.jpg"), QSize(640, 480), red);
    ASSERT_TRUE(showAndWait(picture));
    view.setZoomMode(true);
    // Zoom mode starts at level 1 with the picture at its full 640 × 480, and the zoomed picture
    // arrives asynchronously.
    ASSERT_TRUE(waitUntil([&] { return view.zoomedPicture().size() == QSize(640, 480); }));
    view.zoomOut();
    EXPECT_EQ(view.zoomPosition().level, 1) << "zoom out from level 1 does nothing";
    for (int step = 0; step < 5; ++step)
        view.zoomIn();
    // Five zoomIn calls from level 1 leave it at 5, where the picture is decoded at 1280 × 960,
    // twice each side.
    EXPECT_EQ(view.zoomPosition().level, 5);
    ASSERT_TRUE(waitUntil([&] { return view.zoomedPicture().size() == QSize(1280, 960); }));

    // The overview of a 640 × 480 picture is reduced ten times: 64 × 48 in the corner, framed.
    const QImage frame = view.shownFrame();
    const QRect overview = overviewRect(QSize(640, 480));
    ASSERT_EQ(overview, QRect(0, 0, 64, 48));
    // The black frame of the overview shows at both of its corners.
    EXPECT_EQ(frame.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(frame.pixelColor(63, 47), QColor(Qt::black));
    EXPECT_TRUE(near(frame.pixelColor(150, 150), red));
    EXPECT_TRUE(near(frame.pixelColor(299, 299), red)) << "the zoomed picture covers the view";

    // The scroll bars are child widgets of the view, and at least one is shown while zoomed.
    const QList<QScrollBar*> bars = view.findChildren<QScrollBar*>();
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [](QScrollBar* bar) { return !bar->isHidden(); }));

    view.setZoomMode(false);
    // Fitted again, 640 × 480 becomes 300 × 225 starting near y = 37, so row 10 is background.
    EXPECT_TRUE(near(view.shownFrame().pixelColor(150, 10), viewBackground)) << "back to the fitted picture";
    EXPECT_TRUE(std::all_of(bars.begin(), bars.end(), [](QScrollBar* bar) { return bar->isHidden(); }))
        << "the fitted picture has no scroll bars";
}

TEST_F(PictureViewTest, TheNextPictureIsServedFromTheCacheAfterThePrefetch)
{
    const QString first = writePicture(QStringLiteral("a.jpg"), QSize(400, 300), red);
    const QString second = writePicture(QStringLiteral("b.jpg"), QSize(400, 300), blue);
    QStringList prefetched;
    // Showing a.jpg with b.jpg as the next path makes the view emit nextPicturePrefetched for
    // b.jpg once it is cached.
    QObject::connect(&view, &PictureView::nextPicturePrefetched, [&](const QString& path) { prefetched.append(path); });
    EXPECT_FALSE(view.isCached(second));
    ASSERT_TRUE(showAndWait(first, second));
    ASSERT_TRUE(waitUntil([&] { return prefetched.contains(second); }));
    EXPECT_TRUE(view.isCached(second));

    // If showing b.jpg starts any decode, decodingStarted sets waited; the cached picture must
    // avoid that.
    bool waited = false;
    QObject::connect(&view.loader(), &PictureLoader::decodingStarted, [&] { waited = true; });
    ASSERT_TRUE(showAndWait(second));
    EXPECT_FALSE(waited) << "no decode for the prefetched picture";
    EXPECT_TRUE(near(view.shownFrame().pixelColor(150, 150), blue));
}

TEST_F(PictureViewTest, ATransitionRunsItsStepsToTheEndAndLeavesTheWholeNewFrame)
{
    // Transitions are on, mask 1 selects the horizontal shutter (as the band checks below show),
    // and delay 1 gives the shortest pauses.
    settings.setBool(QStringLiteral("Transitions"), true, true);
    settings.setInt(QStringLiteral("TransitionsMask"), 1, 0xFFFF);
    settings.setInt(QStringLiteral("TransitionsDelay"), 1, 1);
    const QString first = writePicture(QStringLiteral("a.jpg"), QSize(300, 300), red);
    const QString second = writePicture(QStringLiteral("b.jpg"), QSize(300, 300), blue);
    view.setPictureOnly(true);
    ASSERT_TRUE(showAndWait(first));
    // The first picture's own transition must end first, or the frame read below could belong to
    // it.
    ASSERT_TRUE(waitUntil([&] { return !view.isTransitionRunning(); }));

    ASSERT_TRUE(showAndWait(second));
    ASSERT_TRUE(view.isTransitionRunning()) << "picture only, a new picture replaces the old one";
    // 300 rows in ten bands put the bands 30 rows apart. At 2 rows per pass that makes 15 passes:
    // row 0 comes in the first, rows 28 and 29 in the last.
    QImage during = view.shownFrame();
    // Shutter bands of 2 pixels every 30 rows: row 29 comes with the last pass.
    EXPECT_TRUE(near(during.pixelColor(150, 29), red));
    EXPECT_TRUE(near(during.pixelColor(150, 0), blue)) << "the first band is there at once";
    ASSERT_TRUE(waitUntil([&] { return !view.isTransitionRunning(); }));
    const QImage after = view.shownFrame();
    // After the last step the closing copy of the whole frame leaves blue everywhere, corners
    // included.
    for (const QPoint point : {QPoint(0, 0), QPoint(150, 150), QPoint(299, 299), QPoint(10, 295)})
        EXPECT_TRUE(near(after.pixelColor(point), blue)) << point.x() << "," << point.y();
}

TEST_F(PictureViewTest, NoTransitionOutsidePictureOnlyOrWithoutKnownEffects)
{
    // Bit 0x80 is outside the known effects, so a mask with only that bit gives no transition even
    // in picture-only mode.
    settings.setInt(QStringLiteral("TransitionsMask"), 0x80, 0xFFFF);
    const QString first = writePicture(QStringLiteral("a.jpg"), QSize(300, 300), red);
    const QString second = writePicture(QStringLiteral("b.jpg"), QSize(300, 300), blue);
    view.setPictureOnly(true);
    ASSERT_TRUE(showAndWait(first));
    ASSERT_TRUE(showAndWait(second));
    EXPECT_FALSE(view.isTransitionRunning()) << "only an unknown bit in the mask";
}

TEST_F(PictureViewTest, ThePicturesFollowTheOrientationAndMonitorGammaSettings)
{
    // The grey picture is stored 400 × 200 with an orientation tag. When the tag is honoured the
    // picture reports 200 × 400; when ignored, it reports as stored.
    QImage stored(400, 200, QImage::Format_RGB32);
    stored.fill(QColor(128, 128, 128));
    const QString turned = folder.write(QStringLiteral("turned.jpg"), test::withOrientation(test::encodeJpeg(stored), 6));
    const struct {
        bool orientation;
        int gamma;
        QSize fullSize;
    } cases[] = {{true, 100, QSize(200, 400)}, {false, 100, QSize(400, 200)}, {true, 200, QSize(200, 400)}};
    // The first case, at gamma 100, records the neutral grey, and the gamma 200 case must differ
    // from it by more than 30 levels, so the case order is part of the test.
    std::optional<int> neutralGrey;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << ", gamma " << c.gamma);
        settings.setBool(QStringLiteral("Orientation"), c.orientation, true);
        for (const char* key : {"MonitorGammaR", "MonitorGammaG", "MonitorGammaB"})
            settings.setInt(QString::fromLatin1(key), c.gamma, 100);
        PictureView fresh(settings, formats);
        fresh.resize(300, 300);
        fresh.showPicture(turned, {});
        ASSERT_TRUE(waitUntil([&] { return fresh.isPictureThere(); }));
        EXPECT_EQ(fresh.fullPictureSize(), c.fullSize);
        const int grey = fresh.shownFrame().pixelColor(150, 150).green();
        if (!neutralGrey)
            neutralGrey = grey;
        if (c.gamma != 100) {
            EXPECT_GT(std::abs(grey - *neutralGrey), 30) << "the monitor gamma is applied";
        }
    }
}

TEST_F(PictureViewTest, AZoomLevelChangeKeepsTheShownFrameUntilTheNewPictureComes)
{
    // Red left of x = 280, blue right of it: at 100 % the view's column 260 is red; at 125 % the
    // view moves 37 pixels and the border lies beyond the view.
    QImage split(640, 480, QImage::Format_RGB32);
    split.fill(blue);
    QPainter(&split).fillRect(0, 0, 280, 480, red);
    const QString picture = folder.write(QStringLiteral("split.jpg"), test::encodeJpeg(split));
    ASSERT_TRUE(showAndWait(picture));
    view.setZoomMode(true);
    ASSERT_TRUE(waitUntil([&] { return view.zoomedPicture().size() == QSize(640, 480); }));
    // At level 1 the 640 × 480 picture is shown at full size, red up to column 279, so column 260
    // of the view is red.
    const QImage before = view.shownFrame();
    ASSERT_TRUE(near(before.pixelColor(260, 290), red));

    // Emptying the caches forces zoomIn to decode, so decodingStarted fires and the frame during
    // the wait can be caught.
    view.loader().clearCaches();
    QImage whileDecoding;
    QObject::connect(&view.loader(), &PictureLoader::decodingStarted, [&] { whileDecoding = view.shownFrame(); });
    view.zoomIn();
    // Right after zoomIn the frame is unchanged, pixel for pixel.
    EXPECT_EQ(view.shownFrame(), before);
    ASSERT_TRUE(waitUntil([&] { return view.zoomedPicture().size() == QSize(800, 600); }));
    // whileDecoding is taken inside the decodingStarted handler, so it is the frame on screen
    // while the decode runs.
    ASSERT_FALSE(whileDecoding.isNull());
    EXPECT_EQ(whileDecoding.pixelColor(260, 290), before.pixelColor(260, 290)) << "the old frame, the wait box over it";
    // At 125 % the colour border moves to 280 × 1.25 = 350. With the view 37 pixels in, it lies at
    // 313, beyond column 299, so both checked columns are red.
    EXPECT_TRUE(near(view.shownFrame().pixelColor(260, 290), red));
    EXPECT_TRUE(near(view.shownFrame().pixelColor(299, 290), red));
    // The overview came with the zoomed picture: 64 × 48, red left, blue right, framed.
    EXPECT_TRUE(near(view.shownFrame().pixelColor(10, 24), red));
    // The overview is a tenth of 640 × 480, so its colour border sits at x = 28: x = 10 is red and
    // x = 55 blue.
    EXPECT_TRUE(near(view.shownFrame().pixelColor(55, 24), blue));
}

TEST_F(PictureViewTest, ARightClickAsksForThePictureMenuOrInPictureOnlyOverTheCheckBoxForTheMarkerMenu)
{
    const QString picture = writePicture(QStringLiteral("a.jpg"), QSize(300, 300), red);
    ASSERT_TRUE(showAndWait(picture));
    // The check box: x 13 to 27, from 39 to 26 pixels above the bottom (rows 261 to 274).
    const struct {
        bool pictureOnly;
        bool userSelect;
        QPoint at;
        bool markerMenu;
    } cases[] = {
        {true, true, QPoint(20, 268), true},    {true, true, QPoint(13, 261), true},
        {true, true, QPoint(28, 268), false},   {true, true, QPoint(20, 275), false},
        {true, false, QPoint(20, 268), false},  {false, true, QPoint(20, 268), false},
    };
    // The cases are inside the box, its top-left corner, one pixel right of it, one pixel below
    // it, the same point with UserSelect off, and outside picture-only mode. Each click must raise
    // exactly one of the two signals, so both counters are reset per case.
    int pictureMenus = 0;
    int markerMenus = 0;
    QObject::connect(&view, &PictureView::pictureMenuRequested, [&] { ++pictureMenus; });
    QObject::connect(&view, &PictureView::markerMenuRequested, [&] { ++markerMenus; });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y() << " picture only " << c.pictureOnly
                                        << " user select " << c.userSelect);
        view.setPictureOnly(c.pictureOnly);
        // UserSelect is changed on the live settings between clicks, and the next click is
        // expected to follow it.
        settings.setBool(QStringLiteral("UserSelect"), c.userSelect, true);
        pictureMenus = markerMenus = 0;
        QMouseEvent press(QEvent::MouseButtonPress, c.at, view.mapToGlobal(c.at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        EXPECT_EQ(markerMenus, c.markerMenu ? 1 : 0);
        EXPECT_EQ(pictureMenus, c.markerMenu ? 0 : 1);
    }
}

TEST_F(PictureViewTest, AltAndALeftClickOpenThePictureInTheExternalEditor)
{
    // The picture name holds a space and an apostrophe, which a shell would split on or read as a
    // quote.
    const QString picture = writePicture(QStringLiteral("with blank's name.jpg"), QSize(300, 300), red);
    // The editor is a shell script that writes its first argument, with no newline added, to its
    // own path plus .argument.
    const QString editor = folder.write(QStringLiteral("editor.sh"),
                                        QByteArray("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.argument\"\n"));
    // Owner permissions with execute, so the script can be started directly.
    ASSERT_TRUE(QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(showAndWait(picture));
    settings.setBool(QStringLiteral("UseImageApp"), true, false);
    settings.setText(QStringLiteral("ImageApp"), editor);

    const QPoint at(150, 150);
    QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::AltModifier);
    QApplication::sendEvent(&view, &press);
    QFile written(editor + QStringLiteral(".argument"));
    // The editor runs as its own process, so the test waits until the file exists and has content.
    ASSERT_TRUE(waitUntil([&] { return written.exists() && written.size() > 0; }));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), picture) << "the path as one argument, no shell between";
}

TEST_F(PictureViewTest, TheCommentBandJoinsTheNonEmptyCommentsOfThePicture)
{
    const QString picture = writePicture(QStringLiteral("a.jpg"), QSize(300, 300), red);
    // The middle comment is empty and must be left out of the join.
    view.setCommentSource([](const QString&) {
        return QStringList{QStringLiteral("from the file"), QString(), QStringLiteral("kept")};
    });
    ASSERT_TRUE(showAndWait(picture));
    EXPECT_EQ(view.commentText(), QStringLiteral("from the file | kept"));
    // The colours seen fit adding 100 to each channel, capped at 255, so 220, 30, 30 becomes 255,
    // 130, 130; row 270 lies above the band.
    EXPECT_TRUE(near(view.shownFrame().pixelColor(1, 299), QColor(255, 130, 130))) << "the band is lightened";
    EXPECT_TRUE(near(view.shownFrame().pixelColor(1, 270), red));
}

TEST_F(PictureViewTest, TheInformationBoxLightensTheCornerUnderItsText)
{
    QImage frame(300, 100, QImage::Format_RGB32);
    frame.fill(QColor(10, 20, 30));
    // layOutInformationBox takes the text, the font, the top-left corner and the widest the box
    // may be; drawInformationBox paints the laid-out box into the frame.
    const QString information = QStringLiteral("Picture name:\tX\nF:\tX");
    drawInformationBox(frame, layOutInformationBox(information, QApplication::font(), {}, frame.width()),
                       QApplication::font(), Qt::black);
    // The box ends 4 pixels right of the text: the last dark column of the text plus 4 is still
    // lightened, one more is not.
    const QFontMetrics metrics(QApplication::font());
    const auto lastDarkColumn = [&](int line) {
        int last = -1;
        for (int y = line * metrics.lineSpacing(); y < (line + 1) * metrics.lineSpacing(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (qGray(frame.pixel(x, y)) < 60)
                    last = std::max(last, x);
            }
        }
        return last;
    };
    // The values line up after labels of different widths.
    EXPECT_GT(lastDarkColumn(0), 0);
    EXPECT_EQ(lastDarkColumn(0), lastDarkColumn(1));
    // Below the two lines and in the far right column, the frame keeps its exact original colour,
    // so the box stops short of both.
    EXPECT_EQ(frame.pixelColor(1, 2 * metrics.lineSpacing() + 2), QColor(10, 20, 30));
    EXPECT_EQ(frame.pixelColor(frame.width() - 1, 1), QColor(10, 20, 30));

    // Empty comments are dropped and the rest are joined with " | ".
    EXPECT_EQ(commentBandText({QString(), QStringLiteral("first"), QString(), QStringLiteral("list")}),
              QStringLiteral("first | list"));
    QImage band(200, 100, QImage::Format_RGB32);
    band.fill(QColor(200, 10, 10));
    drawCommentBand(band, QStringLiteral("x"), QApplication::font(), Qt::black);
    // Same lightening here: 200, 10, 10 becomes 255, 110, 110 on the bottom row, while row 79 lies
    // above the band.
    EXPECT_EQ(band.pixelColor(0, 99), QColor(255, 110, 110));
    EXPECT_EQ(band.pixelColor(0, 79), QColor(200, 10, 10));
}

TEST_F(PictureViewTest, TheInformationBoxCutsLongValuesInTheMiddle)
{
    // A value far wider than the 200-pixel limit, so the layout has to shorten it.
    const QString longName = QString(200, u'n') + QStringLiteral(".jpg");
    const InformationBox box = layOutInformationBox(QStringLiteral("Picture name:\t") + longName + QStringLiteral("\nF:\tX"),
                                                    QApplication::font(), QPoint(0, 30), 200);
    // The box keeps the width limit and the top taken from QPoint(0, 30).
    EXPECT_LE(box.area.width(), 200);
    EXPECT_EQ(box.area.top(), 30);
    const QStringList lines = box.text.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    // The label stays, the middle of the name gives way to U+2026, and the .jpg ending is kept.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Picture name:\t")));
    EXPECT_TRUE(lines[0].contains(QChar(0x2026))) << "an ellipsis says that the name goes on";
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(".jpg")));
    EXPECT_EQ(lines[1], QStringLiteral("F:\tX"));
}

TEST_F(PictureViewTest, WhileZoomedTheInformationBoxStandsUnderTheOverview)
{
    const QString picture = writePicture(QStringLiteral("zoomed-box.jpg"), QSize(640, 480), red);
    // Mode 2 shows the box, which unzoomed starts at the top of the view.
    view.setInformationMode(2);
    ASSERT_TRUE(showAndWait(picture));
    ASSERT_FALSE(view.informationBox().area.isEmpty());
    EXPECT_EQ(view.informationBox().area.top(), 0);
    view.setZoomMode(true);
    ASSERT_TRUE(waitUntil([&] { return !view.zoomedPicture().isNull(); }));
    const QRect overview = overviewRect(QSize(640, 480));
    const QRect box = view.informationBox().area;
    // Zoomed, the box moves below the overview in the corner and takes at most half the view's
    // width, 150 pixels.
    EXPECT_FALSE(box.intersects(overview));
    EXPECT_GT(box.top(), overview.bottom());
    EXPECT_LE(box.width(), view.width() / 2);
}

} // namespace
} // namespace glimmora
