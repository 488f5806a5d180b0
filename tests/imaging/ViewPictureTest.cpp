/*
 * Checks the path from file to pixels for ViewPicture and OutputPicture. Each test encodes a scene
 * with the JPEG fixtures, or saves a PNG, writes it to a temporary folder and loads it through the
 * format registry. It then inspects size(), fullSize(), the row layout and the colours at the four
 * corners. Orientation flags are tested by storing each scene turned the way a camera would and
 * expecting the upright scene back. ComputedPicture lets load run without a painting surface,
 * while the drawing and error tests give a real ViewPicture a QPainter on an image and read the
 * painted pixels afterwards.
 */
#include "support/JpegFixture.h"
#include "support/ScenePictures.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include "catalogue/FormatRegistry.h"
#include "catalogue/PluginLoader.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/colour/GammaTables.h"
#include "imaging/output/OutputPicture.h"
#include "imaging/pixels/PixelImageConversion.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::cornerColours;
using test::encodeJpeg;
using test::quarteredScene;
using test::withOrientation;

// A view picture that computes without a surface.
class ComputedPicture : public ViewPicture {
protected:
    // With no surface set, this reports drawing as done instead of calling the base draw. With a
    // surface, it draws as usual.
    bool draw() override { return surface_ ? ViewPicture::draw() : true; }
};

class ViewPictureTest : public ::testing::Test {
protected:
    ViewPictureTest() { registerBuiltInFormats(formats, settings, false); }

    QString write(const QString& name, const QByteArray& bytes) const { return folder.write(name, bytes); }

    test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
};

// What a camera stores for an upright scene when it writes the orientation flag: the flag
// tells how to turn the stored picture to show it upright, so the stored picture is the scene
// turned the other way.
QImage storedFor(const QImage& scene, int orientation)
{
    // QTransform rotation with positive degrees turns clockwise on screen, because y points down.
    // Flag 6, which is shown by a clockwise quarter turn, is therefore stored turned 270 degrees,
    // so a 96 by 64 scene is stored as 64 by 96.
    const auto turned = [&](int degrees) { return scene.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
    case 2: return scene.mirrored(true, false);
    case 3: return turned(180);
    case 4: return scene.mirrored(false, true);
    case 5: return turned(90).mirrored(true, false);  // transposed
    case 6: return turned(270);
    case 7: return turned(90).mirrored(false, true);  // transposed along the other diagonal
    case 8: return turned(90);
    // Flag 1, and any value outside 2 to 8, stores the scene unchanged.
    default: return scene;
    }
}

TEST_F(ViewPictureTest, EveryOrientationFlagShowsTheSceneUpright)
{
    const QImage scene = quarteredScene(96, 64);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString path = write(QStringLiteral("o%1.jpg").arg(orientation),
                                   withOrientation(encodeJpeg(storedFor(scene, orientation)), orientation));
        ComputedPicture picture;
        picture.setBox({200, 200});
        ASSERT_TRUE(picture.load(path, formats));
        EXPECT_EQ(picture.size(), QSize(96, 64));
        // The full size is also reported upright, not as stored.
        EXPECT_EQ(picture.fullSize(), QSize(96, 64));
        EXPECT_EQ(picture.orientation(), orientation);
        // Upright, the scene's corners read red, green, blue, white, so any leftover turn or
        // mirror would reorder them.
        EXPECT_EQ(cornerColours(toQImage(picture.pixels())), "red green blue white");
    }
}

TEST_F(ViewPictureTest, WithoutOrientationTheStoredPictureIsShown)
{
    const QString path = write(QStringLiteral("o6.jpg"), withOrientation(encodeJpeg(storedFor(quarteredScene(96, 64), 6)), 6));
    ComputedPicture picture;
    picture.setBox({200, 200});
    picture.setHonoursOrientation(false);
    ASSERT_TRUE(picture.load(path, formats));
    // The stored 64 by 96 picture is shown as it is. Its corners are the scene turned a quarter
    // counter-clockwise, with the scene's top-right green now at the top-left.
    EXPECT_EQ(picture.size(), QSize(64, 96));
    EXPECT_EQ(cornerColours(toQImage(picture.pixels())), "green white red blue");
}

TEST_F(ViewPictureTest, ATurnedPictureIsReducedForItsTurnedSizeAndThenFitted)
{
    // 4000 × 3000 with flag 6 in a 160 × 160 box: the decoder reduces by 1/8 to 500 × 375, the
    // turn makes it 375 × 500, thinning to 1.5 times the box gives 180 × 240, averaging 120 × 160.
    const QString path = write(QStringLiteral("big.jpg"), withOrientation(encodeJpeg(storedFor(quarteredScene(3000, 4000), 6), 80), 6));
    ComputedPicture picture;
    picture.setBox({160, 160});
    ASSERT_TRUE(picture.load(path, formats));
    EXPECT_EQ(picture.size(), QSize(120, 160));
    // The full size is the upright size before the decoder's 1/8 reduction.
    EXPECT_EQ(picture.fullSize(), QSize(3000, 4000));
    EXPECT_EQ(picture.pixels().layout, RowLayout::Padded);
    EXPECT_EQ(cornerColours(toQImage(picture.pixels())), "red green blue white");

    picture.setPreShrinkAllowance({1, 1});
    ASSERT_TRUE(picture.load(path, formats));
    EXPECT_EQ(picture.size(), QSize(120, 160)) << "thinned straight into the box";
}

TEST_F(ViewPictureTest, GammaChangesOnlyTheChannelsNotAtOneHundred)
{
    QImage grey(32, 32, QImage::Format_RGB32);
    grey.fill(qRgb(100, 100, 100));
    const QString path = write(QStringLiteral("grey.jpg"), encodeJpeg(grey));
    ComputedPicture plain;
    plain.setBox({64, 64});
    ASSERT_TRUE(plain.load(path, formats));
    ComputedPicture corrected;
    corrected.setBox({64, 64});
    // The values are red, green and blue in turn, and 100 leaves a channel unchanged.
    corrected.setGamma(100, 150, 600);
    // The rejected blue keeps 100.
    EXPECT_EQ(corrected.gamma().blue, 100) << "600 is out of range";
    ASSERT_TRUE(corrected.load(path, formats));

    // Both loads read the same file, so any difference comes from the gamma setting alone.
    const QRgb before = toQImage(plain.pixels()).pixel(16, 16);
    const QRgb after = toQImage(corrected.pixels()).pixel(16, 16);
    EXPECT_EQ(qRed(after), qRed(before));
    // Green is mapped through the table for 150, indexed by the uncorrected value, and at 150 it
    // comes out brighter.
    EXPECT_EQ(qGreen(after), gammaTable(150)[qGreen(before)]);
    EXPECT_GT(qGreen(after), qGreen(before));
    EXPECT_EQ(qBlue(after), qBlue(before));
}

TEST_F(ViewPictureTest, DrawingCentresThePictureInTheBox)
{
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = write(QStringLiteral("red.jpg"), encodeJpeg(picture));
    QImage surface(300, 300, QImage::Format_RGB32);
    surface.fill(Qt::black);
    QPainter painter(&surface);
    ViewPicture view;
    view.setSurface(&painter);
    view.setBox({200, 200});
    view.setOrigin({10, 20});
    ASSERT_TRUE(view.load(path, formats));
    // Painting is ended before the surface's pixels are read.
    painter.end();

    // (200 − 100) / 2 = 50 across, (200 − 50) / 2 = 75 down, from the origin.
    EXPECT_GT(qRed(surface.pixel(60, 95)), 250);
    // The picture spans columns 60 to 159 and rows 95 to 144: the origin 10 plus 50, and the
    // origin 20 plus 75, then 100 wide and 50 high. Each check one step outside an edge must still
    // find the black fill.
    EXPECT_EQ(surface.pixel(59, 95), qRgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(60, 94), qRgb(0, 0, 0));
    EXPECT_GT(qRed(surface.pixel(159, 144)), 250);
    EXPECT_EQ(surface.pixel(160, 144), qRgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(159, 145), qRgb(0, 0, 0));
}

TEST_F(ViewPictureTest, FilesThatCannotBeShownPaintTheErrorIntoTheBox)
{
    // A file with a picture's name whose bytes cannot be decoded.
    const QString broken = write(QStringLiteral("broken.jpg"), QByteArrayLiteral("\xFF\xD8\xFF\xE0 not a picture"));
    // A valid JPEG under an extension the registry does not know still fails to load.
    const QString unknown = write(QStringLiteral("notes.xyz"), test::plainJpeg());
    // Only a path: nothing is ever written there.
    const QString missing = folder.file(QStringLiteral("missing.jpg"));
    for (const QString& path : {broken, unknown, missing}) {
        SCOPED_TRACE(path.toStdString());
        QImage surface(200, 100, QImage::Format_RGB32);
        surface.fill(Qt::red);
        QPainter painter(&surface);
        ViewPicture view;
        view.setSurface(&painter);
        view.setBox({200, 100});
        // The background is white, so its complement for the message text is black.
        view.setBackground(qRgb(255, 255, 255));
        EXPECT_FALSE(view.load(path, formats));
        EXPECT_FALSE(view.isLoaded());
        painter.end();
        // The box is filled with the background and the message is written in its complement.
        EXPECT_EQ(surface.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(surface.pixel(199, 99), qRgb(255, 255, 255));
        bool hasText = false;
        // Looks for a pixel whose red is below half. Both the red fill and the white background
        // have full red, so only the text can be that dark.
        for (int y = 0; y < 100 && !hasText; ++y)
            for (int x = 0; x < 200 && !hasText; ++x)
                hasText = qRed(surface.pixel(x, y)) < 128;
        EXPECT_TRUE(hasText);
    }

    ViewPicture negativeBox;
    negativeBox.setBox({-1, 100});
    // A negative box width makes load fail even for a valid JPEG.
    EXPECT_FALSE(negativeBox.load(write(QStringLiteral("x.jpg"), test::plainJpeg()), formats));
}

TEST_F(ViewPictureTest, QuarterTurnsOfTheBufferKeepTheFullSizeInStep)
{
    const QString path = write(QStringLiteral("scene.jpg"), encodeJpeg(quarteredScene(96, 64)));
    ComputedPicture picture;
    picture.setBox({200, 200});
    ASSERT_TRUE(picture.load(path, formats));
    const QByteArray before = picture.pixels().bytes;

    // Each quarter turn swaps the width and height of both the shown size and the full size, so 96
    // by 64 becomes 64 by 96.
    ASSERT_TRUE(picture.rotate90(false));
    EXPECT_EQ(picture.size(), QSize(64, 96));
    EXPECT_EQ(picture.fullSize(), QSize(64, 96));
    ASSERT_TRUE(picture.rotate270(false));
    EXPECT_EQ(picture.size(), QSize(96, 64));
    EXPECT_EQ(picture.fullSize(), QSize(96, 64));
    // A quarter turn one way and then the other brings back identical bytes.
    EXPECT_EQ(picture.pixels().bytes, before);

    picture.invert();
    picture.invert();
    // Inverting twice is exact in the same way.
    EXPECT_EQ(picture.pixels().bytes, before);
}

TEST_F(ViewPictureTest, OutputPicturesFitTheBoxEnlargingTooAndScaleFromTheFullSize)
{
    const QString path = write(QStringLiteral("small.jpg"), encodeJpeg(quarteredScene(100, 50)));
    struct Case {
        const char* name;
        QSize box;
        ScaleRatio scale;
        QSize expected;
    };
    // From 100 by 50: a 400 box enlarges the picture to 400 by 200, keeping 2:1. A 40 box shrinks
    // it to 40 by 20. With an empty box, a 1:2 scale halves the full size to 50 by 25.
    const Case cases[] = {
        {"enlarged into the box", {400, 400}, {}, {400, 200}},
        {"shrunk into the box", {40, 40}, {}, {40, 20}},
        {"half the full size", {0, 0}, {1, 2}, {50, 25}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        OutputPicture picture(InterpolatorKind::Lanczos);
        picture.setBox(example.box);
        picture.setScale(example.scale);
        ASSERT_TRUE(picture.load(path, formats));
        EXPECT_EQ(picture.size(), example.expected);
        // Output pictures have packed rows, unlike the padded rows of the view picture tested
        // above.
        EXPECT_EQ(picture.pixels().layout, RowLayout::Packed);
        EXPECT_EQ(cornerColours(toQImage(picture.pixels())), "red green blue white");
    }

    // Stored as 50 by 100 with flag 6. Upright it is 100 by 50, which fits a 40 box as 40 by 20.
    const QString turned = write(QStringLiteral("turned.jpg"), withOrientation(encodeJpeg(storedFor(quarteredScene(100, 50), 6)), 6));
    OutputPicture picture(InterpolatorKind::Rothstein);
    picture.setBox({40, 40});
    ASSERT_TRUE(picture.load(turned, formats));
    EXPECT_EQ(picture.size(), QSize(40, 20));
    EXPECT_EQ(cornerColours(toQImage(picture.pixels())), "red green blue white");
}

TEST_F(ViewPictureTest, OtherFormatsDecodeThroughTheirPlugIn)
{
    PluginLoader plugins;
    // Loads every plug-in from the build's binary folder and expects loadAll to return an empty
    // list.
    ASSERT_TRUE(plugins.loadAll(QStringLiteral(GLIMMORA_BIN_DIR), formats, settings).isEmpty());
    {
        const QString path = folder.file(QStringLiteral("scene.png"));
        // QImage::save picks PNG from the file suffix.
        ASSERT_TRUE(quarteredScene(96, 64).save(path));
        ComputedPicture picture;
        picture.setBox({48, 48});
        ASSERT_TRUE(picture.load(path, formats));
        // 96 by 64 fitted into a 48 box gives 48 by 32, while the full size stays 96 by 64.
        EXPECT_EQ(picture.size(), QSize(48, 32));
        EXPECT_EQ(picture.fullSize(), QSize(96, 64));
        EXPECT_EQ(cornerColours(toQImage(picture.pixels())), "red green blue white");
    }
    // The inner block ends the picture's life before its plug-in is unloaded.
    plugins.unloadAll(formats, settings);
}

} // namespace
} // namespace glimmora
