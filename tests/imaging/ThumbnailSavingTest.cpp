/*
 * Checks the helpers for saving a JPEG's embedded thumbnail as a file of its own. They propose a
 * name ending in `_t.jpg` and build the file-dialog filter from the JPEG format's description and
 * patterns. They add a JFIF segment to a stream that has neither JFIF nor EXIF, and return
 * thumbnail bytes only when the picture has a JPEG thumbnail.
 */
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/thumbnails/ThumbnailSaving.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(ThumbnailSaving, TheProposedNameIsThePicturesWithTheEndingT)
{
    // Only the extension is replaced. A dot in a folder name is left alone, and a name without an
    // extension just gets the ending appended.
    const std::pair<const char*, const char*> names[] = {
        {"/pictures/IMG_0001.JPG", "/pictures/IMG_0001_t.jpg"},
        {"/pictures/holiday.2024/beach.jpeg", "/pictures/holiday.2024/beach_t.jpg"},
        {"/pictures/no extension", "/pictures/no extension_t.jpg"},
    };
    for (const auto& [picture, proposed] : names)
        EXPECT_EQ(proposedThumbnailPath(QString::fromUtf8(picture)), QString::fromUtf8(proposed));
}

TEST(ThumbnailSaving, TheFilterNamesTheJpegPatterns)
{
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    registerBuiltInFormats(formats, settings, false);
    const std::unique_ptr<PictureFormat> jpeg = formats.createFor(QStringLiteral("a.jpg"));
    ASSERT_NE(jpeg, nullptr);
    // Description and patterns, then the patterns again after a '|', closed by "||".
    EXPECT_EQ(thumbnailSaveFilter(*jpeg),
              jpeg->description() + QStringLiteral(" (*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe||"));
}

QByteArray smallJpeg()
{
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    return test::encodeJpeg(picture);
}

TEST(ThumbnailSaving, AStreamWithoutJfifOrExifGetsAJfifSegment)
{
    const QByteArray jfif = smallJpeg();
    // The encoder's output begins with a start marker and APP0, so it already has JFIF and comes
    // back unchanged. With an EXIF segment added, it is also unchanged.
    ASSERT_TRUE(jfif.startsWith("\xFF\xD8\xFF\xE0"));
    EXPECT_EQ(thumbnailFileBytes(jfif), jfif);
    const QByteArray exif = test::withSegmentAfterStart(jfif, test::exifSegment(test::TiffBuilder().build()));
    EXPECT_EQ(thumbnailFileBytes(exif), exif);

    // Cameras store thumbnails that start with their tables.
    const qsizetype tables = jfif.indexOf("\xFF\xDB");
    // The start marker followed directly by the data from the first quantisation table onward,
    // with no APP segment.
    const QByteArray bare = jfif.left(2) + jfif.mid(tables);
    const QByteArray saved = thumbnailFileBytes(bare);
    // The APP0 JFIF segment that is expected to be put right after the start marker.
    const QByteArray jfifSegment("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    EXPECT_EQ(saved, QByteArray("\xFF\xD8", 2) + jfifSegment + bare.mid(2));
    // The repaired stream still decodes to the original 16 × 8.
    EXPECT_EQ(QImage::fromData(saved, "JPEG").size(), QSize(16, 8));
}

TEST(ThumbnailSaving, OnlyJpegThumbnailsAreSaved)
{
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    registerBuiltInFormats(formats, settings, false);
    const test::TempFolder folder;
    const QByteArray thumbnail = smallJpeg();
    test::TiffBuilder tiff = test::tiffWithThumbnail(thumbnail);
    const QString withThumbnail =
        folder.write(QStringLiteral("with.jpg"), test::jpegWithSegments({test::exifSegment(tiff.build())}));
    const QString without = folder.write(QStringLiteral("without.jpg"), test::plainJpeg());

    const std::unique_ptr<PictureFormat> jpeg = formats.createFor(withThumbnail);
    // The bytes returned are exactly the thumbnail stored in IFD1. A plain JPEG returns nothing.
    EXPECT_EQ(savableThumbnail(*jpeg, withThumbnail), thumbnail);
    EXPECT_FALSE(savableThumbnail(*jpeg, without));
}

} // namespace
} // namespace glimmora
