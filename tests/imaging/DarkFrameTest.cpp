/*
 * Tests readDarkFrame, which decodes a picture file through a FormatRegistry and reports its
 * bright pixels as DeadPixel entries together with an outcome. The fixture registers the built-in
 * formats into its own registry with fresh settings, so files decode without program-wide setup.
 * Pictures are written into a TempFolder.
 */
#include "imaging/pixels/DarkFrame.h"

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

class DarkFrameTest : public ::testing::Test {
protected:
    DarkFrameTest() { registerBuiltInFormats(formats, settings, false); }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    test::TempFolder folder;
};

TEST_F(DarkFrameTest, WhitePixelsOfAJpegAreFoundWithTheirPlacesAndValues)
{
    // JPEG is lossy, so the white pixels may come back slightly changed; each channel is only
    // required to be at least 240.
    const QList<QPoint> white = {{3, 1}, {30, 5}, {17, 22}};
    const QString path = folder.write(QStringLiteral("dark.jpg"), test::darkFrameJpeg(40, 24, white));

    const DarkFrameReading reading = readDarkFrame(path, formats);

    ASSERT_EQ(reading.outcome, DarkFrameReading::Outcome::Found);
    // The white points are listed in row order, and entries are compared index by index in that
    // order, each carrying the full picture size.
    ASSERT_EQ(reading.deadPixels.size(), white.size());
    for (int index = 0; index < white.size(); ++index) {
        const DeadPixel& found = reading.deadPixels[index];
        EXPECT_EQ(QPoint(found.x, found.y), white[index]);
        EXPECT_EQ(found.pictureWidth, 40);
        EXPECT_EQ(found.pictureHeight, 24);
        for (const int channel : {found.red, found.green, found.blue})
            EXPECT_GE(channel, 240) << index;
    }
}

TEST_F(DarkFrameTest, PictureThatIsNotDarkOrNotReadableGivesNoPixels)
{
    // A uniform mid-grey picture at the highest quality decodes fine but is not dark, so the
    // outcome is NotDark rather than Found with no pixels.
    QImage grey(30, 10, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    const QString bright = folder.write(QStringLiteral("bright.jpg"), test::encodeJpeg(grey, 100));
    const QString broken = folder.write(QStringLiteral("broken.jpg"), "not a picture");

    const DarkFrameReading notDark = readDarkFrame(bright, formats);
    EXPECT_EQ(notDark.outcome, DarkFrameReading::Outcome::NotDark);
    EXPECT_TRUE(notDark.deadPixels.isEmpty());

    // Bytes that no format decodes give Unreadable and an empty list.
    const DarkFrameReading unreadable = readDarkFrame(broken, formats);
    EXPECT_EQ(unreadable.outcome, DarkFrameReading::Outcome::Unreadable);
    EXPECT_TRUE(unreadable.deadPixels.isEmpty());
}

} // namespace
} // namespace glimmora
