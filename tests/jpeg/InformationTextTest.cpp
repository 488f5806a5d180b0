/*
 * Checks the multi-line information text and the texts for the detail columns that are built from
 * a picture summary. informationText writes one "label:\tvalue" line for each fact that is known,
 * with no newline after the last one. The name and file lines come from the path and the
 * FileFacts, and the camera lines come from the summary. The column helpers turn exposure,
 * aperture, block size and flags into short texts. Expected strings are written out in full,
 * except the creation date, which comes from pictureDateTexts so that its format is not repeated
 * here.
 */
#include "jpeg/InformationText.h"
#include "jpeg/PictureDate.h"
#include "core/StringTable.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>

using namespace glimmora;

namespace {

plugin::PictureSummary cameraSummary()
{
    plugin::PictureSummary summary;
    summary.width = 640;
    summary.height = 480;
    summary.blockWidth = 16;
    summary.blockHeight = 8;
    // A reciprocal exposure time, shown below as "1/350 s".
    summary.exposure = 1.0f / 350;
    summary.aperture = 4;
    // Stored as seconds since the epoch; the Created on line must match pictureDateTexts for the
    // same moment.
    summary.dateTaken = QDateTime(QDate(2001, 6, 9), QTime(15, 17, 32)).toSecsSinceEpoch();
    return summary;
}

// File size in bytes, its short text and the modification text; the size line joins the first two
// as "121 KB (123456 Bytes)".
const FileFacts fileFacts{123456, QStringLiteral("121 KB"), QStringLiteral("2001-06-10 08:00")};

TEST(InformationText, AllLines)
{
    const test::TempFolder folder;
    // The file must exist and be writable, otherwise the name line gets the write-protected mark
    // that is tested further down.
    const QString path = folder.write(QStringLiteral("IMG_0001.JPG"), "x");
    const QString created = pictureDateTexts(QDateTime(QDate(2001, 6, 9), QTime(15, 17, 32))).longText;
    EXPECT_EQ(informationText(path, cameraSummary(), fileFacts),
              QStringLiteral("Picture name:\tIMG_0001.JPG\n"
                             "Picture size:\t640x480 pixel\n"
                             "Shutter speed:\t1/350 s\n"
                             "Aperture:\tF4.0\n"
                             "File size:\t121 KB (123456 Bytes)\n"
                             "Modified on:\t2001-06-10 08:00\n"
                             "Created on:\t")
                  + created);
}

TEST(InformationText, OnlyWhatIsKnown)
{
    const test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.jpg"), "x");
    // An empty summary leaves out the size, shutter, aperture and creation lines, and the text
    // ends without a newline.
    EXPECT_EQ(informationText(path, plugin::PictureSummary(), fileFacts),
              QStringLiteral("Picture name:\ta.jpg\nFile size:\t121 KB (123456 Bytes)\nModified on:\t2001-06-10 08:00"));
}

TEST(InformationText, AFileThatCannotBeWrittenIsMarked)
{
    // The path lies in a directory that does not exist, so the file cannot be written and its name
    // is marked.
    const QString text = informationText(QStringLiteral("/nonexistent/a.jpg"), plugin::PictureSummary(), fileFacts);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Picture name:\ta.jpg (Write protected)\n")));
}

TEST(InformationText, ShutterInTenthsOfASecond)
{
    // The expected text depends on the string table, so the test is skipped while entry 32967 is
    // empty.
    if (text(32967).isEmpty())
        GTEST_SKIP() << "the text 32967 is not in the table yet";
    const test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.jpg"), "x");
    plugin::PictureSummary summary;
    // Exposures of one second or longer are shown in seconds with one decimal: 2 gives "2.0 s".
    summary.exposure = 2;
    EXPECT_TRUE(informationText(path, summary, fileFacts).contains(QStringLiteral("\nShutter speed:\t2.0 s\n")));
    // With no exposure time, shutterCode is used instead; code 1 gives "1.0 s".
    summary.exposure = 0;
    summary.shutterCode = 1;
    EXPECT_TRUE(informationText(path, summary, fileFacts).contains(QStringLiteral("\nShutter speed:\t1.0 s\n")));
}

TEST(DetailColumns, Texts)
{
    const plugin::PictureSummary summary = cameraSummary();
    EXPECT_EQ(pictureSizeText(summary), QStringLiteral("640 x 480"));
    // A positive code n gives "1/n s", but 1 gives "1.0 s". A negative code counts tenths of a
    // second, so -25 gives 2.5 s.
    EXPECT_EQ(exposureText(350), QStringLiteral("1/350 s"));
    EXPECT_EQ(exposureText(1), QStringLiteral("1.0 s"));
    EXPECT_EQ(exposureText(-25), QStringLiteral("2.5 s"));
    // INT_MIN has no positive int counterpart, yet the text shows its full magnitude: 2147483648
    // tenths is 214748364.8 s.
    EXPECT_EQ(exposureText(INT_MIN), QStringLiteral("214748364.8 s"));
    EXPECT_EQ(apertureText(2.8f), QStringLiteral("F2.8"));
}

TEST(DetailColumns, Sampling)
{
    plugin::PictureSummary summary;
    const auto sampling = [&summary](int width, int height) {
        summary.blockWidth = width;
        summary.blockHeight = height;
        return samplingText(summary);
    };
    // The block size in pixels divided by 8 gives the factors, so 16x8 is 2x1. Only the four usual
    // layouts get a ratio name, and 32x8 is shown as "4x1" alone.
    EXPECT_EQ(sampling(16, 8), QStringLiteral("2x1 (4:2:2)"));
    EXPECT_EQ(sampling(16, 16), QStringLiteral("2x2 (4:2:0)"));
    EXPECT_EQ(sampling(8, 8), QStringLiteral("1x1 (4:4:4)"));
    EXPECT_EQ(sampling(8, 16), QStringLiteral("1x2 (4:1:1)"));
    EXPECT_EQ(sampling(32, 8), QStringLiteral("4x1"));
}

TEST(DetailColumns, Properties)
{
    plugin::PictureSummary summary;
    // With no flags and no size there is nothing to list, and the text is empty rather than a
    // separator.
    EXPECT_EQ(propertiesText(summary, false), QString());
    summary.hasAudio = summary.hasIptc = summary.hasXmp = summary.hasColourProfile = true;
    summary.width = 3000;
    summary.height = 1000;
    // 3000x1000 adds Panorama. The second argument adds Write protected at the end, after the
    // flags in their fixed order.
    EXPECT_EQ(propertiesText(summary, true),
              QStringLiteral("Audio, IPTC, XMP, Color profile, Panorama, Write protected"));
    summary = plugin::PictureSummary();
    summary.width = 399;
    summary.height = 200;
    // 399x200, about 2 to 1, is not listed as a panorama, and neither is a width of 0.
    EXPECT_EQ(propertiesText(summary, false), QString());
    summary.width = 0;
    EXPECT_EQ(propertiesText(summary, false), QString());
}

} // namespace
