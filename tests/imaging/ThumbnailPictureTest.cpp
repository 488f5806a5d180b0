/*
 * Checks how `ThumbnailPicture` picks what to show for a file. A JPEG's own thumbnail wins,
 * whether it sits in EXIF IFD1, in JFXX or in a maker segment. Without a usable one, the main
 * picture is decoded and fitted into the box. The main pictures are red and the thumbnails blue,
 * so the size and colour shown tell the two apart. Other tests cover turning by the orientation
 * flag, the audio marker, centred drawing on a painter, the sign shown for unreadable files, JPEG
 * thumbnails of other formats, plug-in pixel thumbnails, and `LargePreviewPicture`. Segment
 * helpers build the EXIF, JFXX and FPXR data that is put after the JPEG start marker.
 */
#include "catalogue/FormatRegistry.h"
#include "catalogue/PluginFormat.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormat.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/thumbnails/LargePreviewPicture.h"
#include "imaging/pixels/PixelImageConversion.h"
#include "imaging/thumbnails/PlaceholderPictures.h"
#include "imaging/thumbnails/ThumbnailPicture.h"
#include "support/JpegFixture.h"
#include "support/ScenePictures.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QPainter>

#include <array>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::encodeJpeg;
using test::cornerColours;
using test::exifSegment;
using test::flatScene;
using test::quarteredScene;
using test::segment;
using test::TiffBuilder;
using test::tiffWithThumbnail;
using test::withSegmentAfterStart;

// The main pictures are red and 160 × 120 (80 × 60 in the box); the thumbnails blue and 64 × 48,
// which the box leaves as they are: size and colour tell which of them was shown.
const QByteArray& mainPicture()
{
    // Encoded once and shared by every test that asks for it.
    static const QByteArray jpeg = encodeJpeg(flatScene(160, 120, Qt::red));
    return jpeg;
}

const QByteArray& thumbnailJpeg()
{
    static const QByteArray jpeg = encodeJpeg(flatScene(64, 48, Qt::blue), 80);
    return jpeg;
}

// EXIF data with an orientation flag (none for 0) and an IFD1 thumbnail.
QByteArray exifWithThumbnail(const QByteArray& thumbnail, int orientation = 0, quint16 compression = 6)
{
    // Directory 0 is linked to a second directory, which becomes IFD1. In IFD1, tag 0x0103 is
    // Compression, and 0x0201/0x0202 give the thumbnail's offset and byte length.
    TiffBuilder tiff;
    const int second = tiff.addDirectory();
    tiff.setNext(0, second);
    // 0x0112 is the orientation tag. A flag of 0 writes no tag at all.
    if (orientation != 0)
        tiff.addShort(0, 0x0112, quint16(orientation));
    tiff.addShort(second, 0x0103, compression);
    tiff.addBlobPointer(second, 0x0201, tiff.addBlob(thumbnail));
    tiff.addLong(second, 0x0202, quint32(thumbnail.size()));
    return exifSegment(tiff.build());
}

// Orientation only, with no IFD1, so this segment holds no thumbnail.
QByteArray exifWithOrientation(int orientation)
{
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, quint16(orientation));
    return exifSegment(tiff.build());
}

// A JFIF extension segment in APP0 whose extension code 0x10 marks a JPEG-coded thumbnail.
QByteArray jfxxSegment(const QByteArray& thumbnail) { return segment(0xE0, QByteArray("JFXX\0\x10", 6) + thumbnail); }

QByteArray audioStreamSegment()
{
    // An APP2 FPXR segment carrying the name "Audio Stream" in UTF-16LE. The audio case below
    // expects the Embedded marker when it is present.
    return segment(0xE2, QByteArray("FPXR\0\0\1", 7) + QByteArray("A\0u\0d\0i\0o\0 \0S\0t\0r\0e\0a\0m\0", 24));
}

// A picture that is only computed: a tile is made of its pixels.
class ThumbnailPictureTest : public ::testing::Test {
protected:
    ThumbnailPictureTest()
    {
        registerBuiltInFormats(formats, settings, false);
        // An 80 × 80 box fits 160 × 120 to 80 × 60 but leaves a 64 × 48 thumbnail as it is.
        picture.setBox({80, 80});
    }

    QString write(const QString& name, const QByteArray& bytes) const { return folder.write(name, bytes); }

    // Loading must succeed. The picture's pixels come back as a QImage for size and corner checks.
    QImage loaded(const QString& path)
    {
        EXPECT_TRUE(picture.load(path, formats));
        return toQImage(picture.pixels());
    }

    test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    ThumbnailPicture picture;
};

struct ThumbnailChoice {
    const char* name;
    QList<QByteArray> segments;
    QSize size;
    const char* colour;
};

// Lets gtest print a case by its name instead of dumping its byte lists.
void PrintTo(const ThumbnailChoice& choice, std::ostream* out) { *out << choice.name; }

class ThumbnailChoiceTest : public ThumbnailPictureTest, public ::testing::WithParamInterface<ThumbnailChoice> {};

TEST_P(ThumbnailChoiceTest, ShowsTheThumbnailOrElseThePicture)
{
    QByteArray jpeg = mainPicture();
    // Each segment is put right after the start marker, so inserting them last to first leaves
    // them in list order.
    for (auto segment = GetParam().segments.crbegin(); segment != GetParam().segments.crend(); ++segment)
        jpeg = withSegmentAfterStart(jpeg, *segment);
    const QImage shown = loaded(write(QStringLiteral("picture.jpg"), jpeg));
    EXPECT_EQ(shown.size(), GetParam().size);
    EXPECT_EQ(cornerColours(shown), QStringList(4, QString::fromLatin1(GetParam().colour)).join(u' '));
}

const QSize thumbnailSize(64, 48);
const QSize pictureSize(80, 60);
// 64 × 48 RGB bytes declared uncompressed (Compression 1). The expected result is the main
// picture, not this data.
const QByteArray rawThumbnail(64 * 48 * 3, char(200));

INSTANTIATE_TEST_SUITE_P(
    Files, ThumbnailChoiceTest,
    ::testing::Values(
        ThumbnailChoice{"exif", {exifWithThumbnail(thumbnailJpeg())}, thumbnailSize, "blue"},
        ThumbnailChoice{"exifWithoutEnd", {exifWithThumbnail(thumbnailJpeg().chopped(2))}, thumbnailSize, "blue"},
        ThumbnailChoice{"jfxx", {jfxxSegment(thumbnailJpeg())}, thumbnailSize, "blue"},
        ThumbnailChoice{"jfxxWithoutEnd", {jfxxSegment(thumbnailJpeg().chopped(2))}, thumbnailSize, "blue"},
        ThumbnailChoice{"inAMakerSegment", {exifWithOrientation(1), segment(0xE3, "Maker" + thumbnailJpeg())},
                        thumbnailSize, "blue"},
        ThumbnailChoice{"none", {}, pictureSize, "red"},
        ThumbnailChoice{"uncompressed", {exifWithThumbnail(rawThumbnail, 0, 1)}, pictureSize, "red"},
        ThumbnailChoice{"undecodable", {exifWithThumbnail(QByteArray("\xFF\xD8\xFF\xC4", 4) + QByteArray(40, 'x'))},
                        pictureSize, "red"}),
    [](const auto& info) { return std::string(info.param.name); });

struct OrientationCase {
    int flag;
    bool honoured;
    QSize size;
    const char* corners;
};

TEST_F(ThumbnailPictureTest, TheThumbnailTurnsByThePicturesOrientationFlag)
{
    const QByteArray stored = encodeJpeg(quarteredScene(64, 48));
    // Flag 6 with orientation honoured turns 64 × 48 into 48 × 64 and moves the corner colours.
    // When not honoured, with no flag (0) or with the unknown flag 9, the thumbnail stays as
    // stored.
    const OrientationCase cases[] = {
        {6, true, {48, 64}, "blue red white green"},
        {6, false, {64, 48}, "red green blue white"},
        {0, true, {64, 48}, "red green blue white"},
        {9, true, {64, 48}, "red green blue white"},
    };
    for (const OrientationCase& orientation : cases) {
        SCOPED_TRACE(orientation.flag);
        TiffBuilder tiff = tiffWithThumbnail(stored);
        tiff.addShort(0, 0x0112, quint16(orientation.flag));
        picture.setHonoursOrientation(orientation.honoured);
        const QByteArray jpeg = withSegmentAfterStart(mainPicture(), exifSegment(tiff.build()));
        const QImage shown = loaded(write(QStringLiteral("turned.jpg"), jpeg));
        EXPECT_EQ(shown.size(), orientation.size);
        EXPECT_EQ(cornerColours(shown), orientation.corners);
        // Each case rewrites the same file, so the cache is cleared to make the next case read it
        // again.
        picture.clearCache();
    }
}

struct AudioCase {
    const char* name;
    bool checked;
    bool companion;
    bool embedded;
    AudioMarker marker;
};

TEST_F(ThumbnailPictureTest, TheAudioMarkerTellsWhereTheSoundIs)
{
    // A companion sound file with the picture's base name wins over an embedded stream. With
    // checking off, neither is reported.
    const AudioCase cases[] = {
        {"companion file", true, true, false, AudioMarker::Companion},
        {"companion before embedded", true, true, true, AudioMarker::Companion},
        {"embedded", true, false, true, AudioMarker::Embedded},
        {"no sound", true, false, false, AudioMarker::None},
        {"not checked", false, true, true, AudioMarker::None},
    };
    for (const AudioCase& sound : cases) {
        SCOPED_TRACE(sound.name);
        // A folder per case, so a companion file from an earlier case cannot linger.
        const test::TempFolder own;
        QList<QByteArray> segments{exifWithThumbnail(thumbnailJpeg())};
        if (sound.embedded)
            segments.append(audioStreamSegment());
        const QString path = own.write(QStringLiteral("IMG_0001.JPG"), test::jpegWithSegments(segments, 160, 120));
        if (sound.companion)
            own.write(QStringLiteral("IMG_0001.wav"), "RIFF");
        picture.setChecksAudio(sound.checked);
        ASSERT_TRUE(picture.load(path, formats));
        EXPECT_EQ(picture.audioMarker(), sound.marker);
        // Whatever the audio, the EXIF thumbnail is still what is shown.
        EXPECT_EQ(picture.size(), thumbnailSize);
    }
}

TEST_F(ThumbnailPictureTest, IsDrawnAtItsOwnSizeInTheMiddleOfTheBox)
{
    QImage surface(100, 100, QImage::Format_RGB32);
    surface.fill(Qt::black);
    QPainter painter(&surface);
    picture.setSurface(&painter);
    picture.setOrigin({10, 5});
    const QByteArray jpeg = withSegmentAfterStart(mainPicture(), exifWithThumbnail(thumbnailJpeg()));
    const QImage shown = loaded(write(QStringLiteral("thumb.jpg"), jpeg));
    // Painting is ended before the surface is compared.
    painter.end();
    ASSERT_EQ(shown.size(), thumbnailSize);
    // With the box at (10, 5), a 64 × 48 thumbnail in an 80 × 80 box starts (80 − 64) / 2 = 8
    // across and (80 − 48) / 2 = 16 down. The pixels just left of it and just above it stay black.
    EXPECT_EQ(surface.copy(QRect(QPoint(10 + 8, 5 + 16), thumbnailSize)), shown.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(surface.pixel(10 + 7, 5 + 16), qRgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(10 + 8, 5 + 15), qRgb(0, 0, 0));
}

TEST_F(ThumbnailPictureTest, AnUnreadableFileShowsTheSignAndAMissingOneNothing)
{
    const QImage& sign = unreadablePictureSign();
    ASSERT_EQ(sign.size(), QSize(99, 66));
    const QString unreadable = write(QStringLiteral("broken.jpg"), "not a picture");
    picture.setBox({120, 100});
    // Both loads fail. Only the unreadable file draws the 99 × 66 sign, centred at ((120 − 99) /
    // 2, (100 − 66) / 2) = (10, 17). The missing file leaves the surface black.
    for (const QString& path : {unreadable, folder.file(QStringLiteral("gone.jpg"))}) {
        SCOPED_TRACE(path.toStdString());
        QImage surface(120, 100, QImage::Format_RGB32);
        surface.fill(Qt::black);
        QPainter painter(&surface);
        picture.setSurface(&painter);
        EXPECT_FALSE(picture.load(path, formats));
        painter.end();
        QImage blank(120, 100, QImage::Format_RGB32);
        blank.fill(Qt::black);
        if (path == unreadable) {
            QPainter expected(&blank);
            expected.drawImage(QPoint((120 - 99) / 2, (100 - 66) / 2), sign);
        }
        EXPECT_EQ(surface, blank);
    }
}

// A format that is not JPEG but has a JPEG thumbnail, and no decoder for its own pictures.
class JpegThumbnailFormat final : public BuiltInFormat {
public:
    JpegThumbnailFormat()
        : BuiltInFormat(QStringLiteral("Thumbnailed"), QStringLiteral(".tbn"), 33414, FormatCapability::CanRead)
    {
    }

    std::optional<EmbeddedThumbnail> embeddedThumbnail(const QString&, bool) override
    {
        // The blue thumbnail without its last two bytes, as in the "WithoutEnd" cases above. The
        // other fields are passed as shown.
        return EmbeddedThumbnail{thumbnailJpeg().chopped(2), std::nullopt, -1, false};
    }
};

TEST_F(ThumbnailPictureTest, OtherFormatsJpegThumbnailsAreDecodedApart)
{
    // The file's bytes are never decoded: the format has no decoder, so only the thumbnail can
    // supply a picture.
    formats.registerFormat([] { return std::make_unique<JpegThumbnailFormat>(); }, false, settings);
    const QImage shown = loaded(write(QStringLiteral("picture.tbn"), "whatever"));
    EXPECT_EQ(shown.size(), thumbnailSize);
    // The full size reported is the thumbnail's, since no larger picture is known.
    EXPECT_EQ(picture.fullSize(), thumbnailSize);
    EXPECT_EQ(cornerColours(shown), "blue blue blue blue");
}

// A plug-in whose thumbnail is green and 50 × 40, stored turned (flag 6), and whose pictures are
// red and 400 × 300.
class PixelPlugin final : public plugin::PictureFormat {
public:
    explicit PixelPlugin(bool hasThumbnail) : hasThumbnail_(hasThumbnail) {}

    // The plug-in frees itself when asked to, through `destroy`.
    void destroy() override { delete this; }
    const char16_t* extensions() override { return u".pxl"; }
    const char16_t* name() override { return u"Pixels"; }
    const char16_t* description() override { return u"Pixel pictures"; }
    std::uint32_t capabilities() override { return plugin::CanRead; }

    bool embeddedThumbnail(const char16_t*, bool, plugin::PixelTarget& pixels,
                           plugin::PictureGeometry& geometry) override
    {
        if (!hasThumbnail_)
            return false;
        geometry = {50, 40, 50, 40, 1, 1, 6};
        // The thumbnail is stored 50 wide and 40 high. Flag 6 means the caller shows it as 40 ×
        // 50.
        return fill(pixels, 50, 40, {0, 255, 0});
    }

    bool decodeFile(const char16_t*, int, int, int, int, bool, const plugin::DecodeOptions&,
                    plugin::PixelTarget& pixels, plugin::PictureGeometry& geometry) override
    {
        geometry = {400, 300, 400, 300, 1, 1, 1};
        return fill(pixels, 400, 300, {255, 0, 0});
    }

private:
    // Fills the target with three bytes per pixel, all the same colour. Returns false if the
    // target gives no memory.
    static bool fill(plugin::PixelTarget& target, int width, int height, std::array<std::uint8_t, 3> colour)
    {
        std::uint8_t* pixels = target.allocate(width, height);
        if (!pixels)
            return false;
        for (int index = 0; index < width * height; ++index)
            std::copy(colour.begin(), colour.end(), pixels + index * 3);
        return true;
    }

    bool hasThumbnail_;
};

TEST_F(ThumbnailPictureTest, PluginThumbnailsArePixels)
{
    for (const bool hasThumbnail : {true, false}) {
        SCOPED_TRACE(hasThumbnail);
        // A fresh registry each round, because the plug-in instance it creates captures
        // `hasThumbnail`.
        FormatRegistry pluginFormats;
        const auto makePlugin = [hasThumbnail] { return std::make_unique<PluginFormat>(new PixelPlugin(hasThumbnail)); };
        pluginFormats.registerFormat(makePlugin, true, settings);
        const QString path = write(QStringLiteral("picture.pxl"), "pixels");
        ASSERT_TRUE(picture.load(path, pluginFormats));
        const QImage shown = toQImage(picture.pixels());
        // The turned thumbnail, 40 × 50, already fits the 80 × 80 box. Without it, 400 × 300 is
        // fitted to 80 × 60.
        EXPECT_EQ(shown.size(), hasThumbnail ? QSize(40, 50) : QSize(80, 60));
        EXPECT_EQ(cornerColours(shown), hasThumbnail ? "green green green green" : "red red red red");
        picture.clearCache();

        LargePreviewPicture preview;
        ASSERT_TRUE(preview.load(path, pluginFormats));
        // The large preview also uses the plug-in's thumbnail when there is one. Otherwise 400 ×
        // 300 is fitted to 300 × 225.
        EXPECT_EQ(preview.size(), hasThumbnail ? QSize(40, 50) : QSize(300, 225));
    }
}

TEST_F(ThumbnailPictureTest, TheLargePreviewOfAJpegShowsThePictureItself)
{
    // The EXIF thumbnail is present, yet the large preview must show the red picture.
    const QByteArray jpeg = withSegmentAfterStart(encodeJpeg(flatScene(400, 300, Qt::red)), exifWithThumbnail(thumbnailJpeg()));
    const QString path = write(QStringLiteral("large.jpg"), jpeg);
    LargePreviewPicture preview;
    ASSERT_TRUE(preview.load(path, formats));
    EXPECT_EQ(preview.box(), QSize(300, 300));
    // 400 × 300 in a 300 × 300 box: width limits it, giving a factor of 3/4 and 300 × 225.
    EXPECT_EQ(preview.size(), QSize(300, 225));
    EXPECT_EQ(cornerColours(toQImage(preview.pixels())), "red red red red");
    EXPECT_EQ(preview.cacheCapacity(), 1);
}

} // namespace
} // namespace glimmora
