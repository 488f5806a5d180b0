/*
 * Checks the note shown beside a folder: the count of its pictures and their total size, then the
 * text made from those figures. Counting looks only at the files directly in the folder whose
 * extension is readable, whatever its letter case. Each file's size is added in rounded kilobytes.
 * The text is empty when there is nothing to show.
 */
#include "support/QtPrinters.h"
#include "catalogue/FolderAnnotation.h"
#include "catalogue/PictureExtensions.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

PictureExtensions jpegAndBmp()
{
    PictureExtensions extensions;
    extensions.setReadable({QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".bmp")});
    return extensions;
}

TEST(FolderAnnotation, CountsThePicturesOfTheFolderInRoundedKilobytes)
{
    const test::TempFolder folder;
    folder.write(QStringLiteral("a.jpg"), QByteArray(100000, 'a'));
    // The upper-case ".JPEG" still counts as a picture, while notes.txt does not.
    folder.write(QStringLiteral("b.JPEG"), QByteArray(200000, 'b'));
    folder.write(QStringLiteral("c.bmp"), QByteArray(300000, 'c'));
    folder.write(QStringLiteral("notes.txt"), QByteArray(50000, 'n'));
    folder.write(QStringLiteral("inner/d.jpg"), QByteArray(400000, 'd'));

    const FolderPictureCount pictures = countFolderPictures(folder.path(), jpegAndBmp());

    // 98 + 195 + 293: each file's (size + 512) / 1024; the subfolder's picture is not counted.
    EXPECT_EQ(pictures, (FolderPictureCount{3, 586}));
    EXPECT_EQ(folderAnnotation(pictures, QLocale::c()), QStringLiteral("(3) (586 KB)"));
}

TEST(FolderAnnotation, NoneForAFolderWithoutPictures)
{
    const test::TempFolder folder;
    folder.write(QStringLiteral("notes.txt"), QByteArray(10, 'n'));
    folder.write(QStringLiteral("inner/d.jpg"), QByteArray(10, 'd'));

    const FolderPictureCount pictures = countFolderPictures(folder.path(), jpegAndBmp());

    EXPECT_EQ(pictures.count, 0);
    EXPECT_EQ(folderAnnotation(pictures), QString());
    // A folder that does not exist counts as empty rather than failing.
    EXPECT_EQ(countFolderPictures(folder.file(QStringLiteral("missing")), jpegAndBmp()).count, 0);
}

TEST(FolderAnnotation, LargeTotalsUseTheLargerUnits)
{
    // The second figure is in kilobytes: 5000000000 / 1024 / 1024 gives 4768.37 GB, written with
    // two decimals in the C locale.
    EXPECT_EQ(folderAnnotation({120, 5000000000LL}, QLocale::c()), QStringLiteral("(120) (4768.37 GB)"));
}

TEST(FolderAnnotation, CountsOfListsAndFavoritesOnlyWhenThereAreAny)
{
    EXPECT_EQ(countAnnotation(0), QString());
    EXPECT_EQ(countAnnotation(4), QStringLiteral("(4)"));
}

} // namespace
} // namespace glimmora
