// The picture-data page: its rows, colours and title bands, the drawings beside the orientation
// and the colour filter pattern, the thumbnail beside the IFD1 rows, its header, the text of a
// picture without data, and how F10, Escape and the tabs reach it in the window.

#include "MainWindowFixture.h"

#include "app/commands/CommandTable.h"
#include "app/information/InformationPages.h"
#include "app/information/PictureDataList.h"
#include "app/information/PictureDataPage.h"
#include "app/information/PicturePagesScreen.h"
#include "views/SettingColour.h"
#include "views/StandardViewScreen.h"

#include "core/StringTable.h"

#include "support/ScriptedPrompts.h"

#include <QFont>
#include <QLabel>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace S = ScreenValue;

using PictureDataPageTest = test::MainWindowFixture;

// A camera picture's data: make and model, a tag nobody named, and the EXIF directory with the
// metering mode.
QByteArray cameraJpeg()
{
    // The builder's first argument picks the directory: 0 is IFD0 and `exif` is the directory that
    // `addDirectory` returns, which the 0x8769 pointer in IFD0 links in. The unnamed tag 0x1234
    // only becomes a row when the setting for unknown tags is on.
    test::TiffBuilder builder;
    builder.addAscii(0, 0x010F, "CASIO");
    builder.addAscii(0, 0x0110, "EX-Z3");
    builder.addShort(0, 0x1234, 7);
    const int exif = builder.addDirectory();
    builder.addPointer(0, 0x8769, exif);
    builder.addShort(exif, 0x9207, 5);
    return test::jpegWithSegments({test::exifSegment(builder.build())});
}

// Every drawing of the list: the orientation 6 in IFD0, a 2 × 2 colour filter pattern (blue,
// green, green, red) in the EXIF directory, the orientation 3 in IFD1 beside the thumbnail; then
// a comment.
QByteArray drawnJpeg(const QImage& thumbnail)
{
    test::TiffBuilder builder = test::tiffWithThumbnail(test::encodeJpeg(thumbnail));
    builder.addShort(0, 0x0112, 6);
    const int exif = builder.addDirectory();
    builder.addPointer(0, 0x8769, exif);
    // The eight bytes are the pattern value in the form the list reads. The rows below expect its
    // cells to be drawn blue, green, green, red.
    builder.addUndefined(exif, 0xA302, QByteArray("\0\2\0\2\2\1\1\0", 8));
    // Directory 1 is the IFD1 that `tiffWithThumbnail` made. Its own orientation tag lets the
    // drawing beside the thumbnail's rows be tested apart from the one in IFD0.
    builder.addShort(1, 0x0112, 3);
    return test::jpegWithSegments({test::exifSegment(builder.build()), test::segment(0xFE, "a comment")});
}

// Colours of a grab, with room for what JPEG coding does to them.
testing::AssertionResult hasColour(const QImage& grab, QPoint point, const QColor& expected, int tolerance = 0)
{
    // Each channel may differ by at most `tolerance`, so the default of 0 demands an exact match.
    // On failure the message names the point and both colours, so a failing glyph or cell check
    // shows what was drawn instead.
    const QColor found = grab.pixelColor(point);
    if (std::abs(found.red() - expected.red()) <= tolerance && std::abs(found.green() - expected.green()) <= tolerance
        && std::abs(found.blue() - expected.blue()) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at (" << point.x() << ", " << point.y() << ") "
                                       << found.name().toStdString() << " instead of " << expected.name().toStdString();
}

// The first row of the tag in the list's directory kind; -1 when the list has none.
int rowOfTag(const PictureDataModel& rows, int kind, quint16 tag)
{
    // A linear scan over every row, so only the first match is returned when a tag repeats in one
    // kind. Callers use ASSERT_GE on the result before they index with it.
    for (int index = 0; index < rows.rowCount(); ++index) {
        if (rows.row(index).kind == kind && rows.row(index).tag == tag)
            return index;
    }
    return -1;
}

QString labelText(const QWidget& parent, const char* name)
{
    // The label is found by object name anywhere below `parent`. A missing label gives an empty
    // string, so the comparison fails rather than crashing.
    const auto* label = parent.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

PicturePagesScreen& picturePages(MainWindow& window)
{
    // A reference dynamic_cast throws std::bad_cast when the current screen is not the
    // picture-pages screen. This stops a test whose key press or command reached another screen.
    return dynamic_cast<PicturePagesScreen&>(*window.currentScreen());
}

ScreenTabBar& pageTabs(MainWindow& window)
{
    // Takes the first ScreenTabBar below the current screen. The EXPECT records a failure when
    // there is none.
    auto* tabs = window.currentScreen()->findChild<ScreenTabBar*>();
    EXPECT_NE(tabs, nullptr);
    return *tabs;
}

TEST(PictureDataRowColours, EachDirectoryHasItsColourAndTheMakerNotesShareOne)
{
    // Each kind is paired with the expected background, given in the form `colourFromBgr` takes,
    // and the text colour. Kinds 10, 18, 20, 26 and 27 expect one shared background and 19 a
    // different one. Kind 7 alone expects white text. Kinds 0 and 28 expect the same grey as kind
    // 8.
    const struct {
        int kind;
        quint32 background;
        QColor text;
    } cases[] = {
        {1, 0x00CCFF, Qt::black},  {2, 0x80FFFF, Qt::black},  {3, 0xCCFFFF, Qt::black},  {4, 0xFFCCCC, Qt::black},
        {5, 0xFFFFCC, Qt::black},  {6, 0xCCCCFF, Qt::black},  {7, 0xDC5E24, Qt::white},  {8, 0xCCCCCC, Qt::black},
        {10, 0xFFCC99, Qt::black}, {18, 0xFFCC99, Qt::black}, {19, 0xFFD7AE, Qt::black}, {20, 0xFFCC99, Qt::black},
        {26, 0xFFCC99, Qt::black}, {27, 0xFFCC99, Qt::black}, {0, 0xCCCCCC, Qt::black},  {28, 0xCCCCCC, Qt::black},
    };
    for (const auto& c : cases) {
        const PictureDataRowColours colours = pictureDataRowColours(c.kind);
        EXPECT_EQ(colours.background, colourFromBgr(c.background)) << c.kind;
        EXPECT_EQ(colours.text, c.text) << c.kind;
    }
}

TEST_F(PictureDataPageTest, ThePageListsThePicturesDataUnderItsTitleBandWithTheHeaderAbove)
{
    // Turns on rows for tags without a name; without it the 0x1234 row below would not exist.
    settings.setBool(QStringLiteral("DisplayUnknownExifMarker"), true, false);
    const QString picture = root.write(QStringLiteral("pictures/camera.jpg"), cameraJpeg());
    test::ScriptedPrompts prompts;
    InformationPages pages(settings, prompts, [](const QString&) {}, formats);
    pages.resize(900, 600);
    pages.show();
    pages.showPage(S::PictureData, picture);

    EXPECT_EQ(labelText(pages, "pageTitle"), QStringLiteral("Picture data for picture \"camera.jpg\""));
    EXPECT_EQ(labelText(pages, "picturePath"), u'(' + picture + u')');

    const PictureDataList& list = pages.pictureData().list();
    const PictureDataModel& rows = list.rows();
    EXPECT_TRUE(pages.pictureData().shownMessage().isEmpty());
    EXPECT_EQ(rows.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Name"));
    EXPECT_EQ(rows.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Assigned value"));
    EXPECT_EQ(rows.data(rows.index(0, 0), PictureDataModel::SectionTitleRole).toString(), QStringLiteral("EXIF"));
    // The "EXIF" band starts at row 0 and spans two rows and both columns. That is why the first
    // real entry sits at row 2, and why row 2 carries no section title.
    EXPECT_EQ(list.rowSpan(0, 0), 2);
    EXPECT_EQ(list.columnSpan(0, 0), 2);
    EXPECT_TRUE(rows.data(rows.index(2, 0), PictureDataModel::SectionTitleRole).isNull());

    const int make = rowOfTag(rows, 3, 0x010F);
    ASSERT_EQ(make, 2) << "the first row under the band";
    EXPECT_EQ(rows.data(rows.index(make, 0), Qt::DisplayRole).toString(), QStringLiteral("Make"));
    EXPECT_EQ(rows.data(rows.index(make, 1), Qt::DisplayRole).toString(), QStringLiteral("CASIO"));
    EXPECT_EQ(rows.data(rows.index(make, 1), Qt::BackgroundRole).value<QColor>(),
              pictureDataRowColours(3).background);
    // The make's value has no font of its own, while the model's value is bold and its name is
    // not. This keeps the emphasis on one cell only.
    EXPECT_FALSE(rows.data(rows.index(make, 1), Qt::FontRole).isValid());

    const int model = rowOfTag(rows, 3, 0x0110);
    ASSERT_GE(model, 0);
    EXPECT_TRUE(rows.data(rows.index(model, 1), Qt::FontRole).value<QFont>().bold()) << "the model's value stands out";
    EXPECT_FALSE(rows.data(rows.index(model, 0), Qt::FontRole).isValid());

    // Kind 19 is where the list files the tag without a name. Its name cell shows the tag number
    // in hex inside the "(unknown …)" text.
    const int unknown = rowOfTag(rows, 19, 0x1234);
    ASSERT_GE(unknown, 0) << "the settings ask for the tags without a name";
    EXPECT_EQ(rows.data(rows.index(unknown, 0), Qt::DisplayRole).toString(), QStringLiteral("(unknown [0x1234])"));
    const int metering = rowOfTag(rows, 4, 0x9207);
    ASSERT_GE(metering, 0);
    EXPECT_EQ(rows.data(rows.index(metering, 0), Qt::BackgroundRole).value<QColor>(),
              pictureDataRowColours(4).background);
}

TEST_F(PictureDataPageTest, ADoubleClickedEntryIsHandedOnAndBandsAreNot)
{
    const QString picture = root.write(QStringLiteral("pictures/camera.jpg"), cameraJpeg());
    test::ScriptedPrompts prompts;
    InformationPages pages(settings, prompts, [](const QString&) {}, formats);
    pages.showPage(S::PictureData, picture);
    QList<quint16> chosen;
    pages.pictureData().setEntryChosenAction([&chosen](const PictureDataRow& entry) { chosen.append(entry.tag); });
    auto* list = pages.findChild<PictureDataList*>();
    ASSERT_NE(list, nullptr);
    const PictureDataModel& rows = list->rows();
    const int model = rowOfTag(rows, 3, 0x0110);
    ASSERT_GE(model, 0);

    // Emitting the signal directly skips mouse handling. The band must hand on nothing, and the
    // model's value must hand on exactly one entry with tag 0x0110.
    emit list->doubleClicked(rows.index(0, 0));     // the title band
    emit list->doubleClicked(rows.index(model, 1)); // the value of the camera model
    EXPECT_EQ(chosen, QList<quint16>{0x0110});
}

TEST_F(PictureDataPageTest, TheListDrawsTheOrientationsThePatternAndTheThumbnailBesideTheirRows)
{
    const QColor thumbnailColour(40, 160, 220);
    QImage thumbnail(40, 150, QImage::Format_RGB32);
    thumbnail.fill(thumbnailColour);
    const QString picture = root.write(QStringLiteral("pictures/drawn.jpg"), drawnJpeg(thumbnail));
    test::ScriptedPrompts prompts;
    PictureDataPage page(settings, prompts, [](const QString&) {}, false);
    page.resize(900, 700);
    page.show();
    page.showPicture(picture);
    const PictureDataList& list = page.list();
    const PictureDataModel& rows = list.rows();
    const QImage grab = list.viewport()->grab().toImage();
    // The last pixel column of the name column. Every drawing below is placed relative to it.
    const int nameEnd = list.columnViewportPosition(1) - 1;
    const QColor accent(0x31, 0x6A, 0xC5);
    const QColor grey(0x80, 0x80, 0x80);
    const QColor glyphBackground(0xC0, 0xC0, 0xC0);

    // The eight glyphs straddle the orientation's row and the one below, the value's in the
    // accent colour; the two rows are one in the value column.
    const int orientation = rowOfTag(rows, 3, 0x0112);
    ASSERT_GE(orientation, 0);
    EXPECT_EQ(rows.data(rows.index(orientation + 1, 0), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(rows.row(orientation + 1).kind, 3);
    const int height = list.rowHeight(orientation);
    // A glyph is as tall as the two rows it straddles, less one pixel. `centreY` is the last pixel
    // of the first row, which is the middle of that span. For example, with a row height of 20 the
    // glyph size is 39, and glyph v's centre is at nameEnd + 20 + 39·v.
    const int size = 2 * height - 1;
    const int centreY = list.rowViewportPosition(orientation) + height - 1;
    const auto glyphCentre = [&](int value) { return QPoint(nameEnd + height + size * value, centreY); };
    // Value 6 turns the F's stem into a line across, below the centre.
    EXPECT_TRUE(hasColour(grab, glyphCentre(6) + QPoint(0, size / 5), accent));
    // Value 1 is an upright F: its stem left of the centre.
    EXPECT_TRUE(hasColour(grab, glyphCentre(1) + QPoint(-size / 5, 0), grey));
    // A point inside glyph 1's square but off the F's strokes, so it shows the glyphs' own
    // background.
    EXPECT_TRUE(hasColour(grab, glyphCentre(1) + QPoint(3 * size / 10 - 1, 4 * size / 10 - 2), glyphBackground));
    const QColor ifd0 = pictureDataRowColours(3).background;
    // Just right of the name column the IFD0 row colour shows. Two pixels to the left it must not,
    // because the grid line between the columns stays visible.
    EXPECT_TRUE(hasColour(grab, QPoint(nameEnd + 2, centreY), ifd0));
    EXPECT_FALSE(hasColour(grab, QPoint(nameEnd - 2, centreY), ifd0)) << "the name column keeps its grid line";

    // The pattern's cells on a grey square as high as its two rows, the text right of it.
    const int pattern = rowOfTag(rows, 4, 0xA302);
    ASSERT_GE(pattern, 0);
    EXPECT_EQ(rows.row(pattern + 1).kind, 4);
    // The square is as high as the pattern's two rows, less one pixel. It is split into two by two
    // cells of side/2, and each check samples the middle of one cell.
    const int side = 2 * list.rowHeight(pattern) - 1;
    const QPoint square(nameEnd + 5, list.rowViewportPosition(pattern));
    const int cell = side / 2;
    EXPECT_TRUE(hasColour(grab, square + QPoint(cell / 2, cell / 2), Qt::blue));
    EXPECT_TRUE(hasColour(grab, square + QPoint(cell + cell / 2, cell / 2), Qt::green));
    EXPECT_TRUE(hasColour(grab, square + QPoint(cell / 2, cell + cell / 2), Qt::green));
    EXPECT_TRUE(hasColour(grab, square + QPoint(cell + cell / 2, cell + cell / 2), Qt::red));
    // The square's last column is grey, a border around the cells.
    EXPECT_TRUE(hasColour(grab, square + QPoint(side - 1, cell / 2), grey));
    // Three pixel columns right of the square, across the first row without its last line, must
    // show the EXIF row colour. This is the gap before the text.
    for (int x = square.x() + side; x < square.x() + side + 3; ++x) {
        for (int y = square.y(); y < square.y() + list.rowHeight(pattern) - 1; ++y)
            EXPECT_TRUE(hasColour(grab, QPoint(x, y), pictureDataRowColours(4).background));
    }

    // In IFD1 the glyph of the orientation's value alone, where the first of the eight stands.
    const int thumbnailOrientation = rowOfTag(rows, 6, 0x0112);
    ASSERT_GE(thumbnailOrientation, 0);
    const int ifd1CentreY = list.rowViewportPosition(thumbnailOrientation) + height - 1;
    // In IFD1 only the glyph of the value stands, in the first glyph's slot, drawn in the accent
    // colour. Where the fifth glyph would stand, the row colour shows instead.
    EXPECT_TRUE(hasColour(grab, QPoint(nameEnd + height + size + size / 5, ifd1CentreY), accent));
    EXPECT_TRUE(hasColour(grab, QPoint(nameEnd + height + 5 * size, ifd1CentreY), pictureDataRowColours(6).background));

    // The thumbnail at its size from the first IFD1 row's top, right of the values; empty rows
    // below the IFD1 rows make room for it before the comment's title band.
    const int firstIfd1 = rowOfTag(rows, 6, 0x0103);
    // The thumbnail is drawn at its own 40 × 150 size. Its top is level with the first IFD1 row,
    // and it sits right of the orientation glyph.
    const QRect area = list.thumbnailArea();
    EXPECT_EQ(area.size(), thumbnail.size());
    EXPECT_EQ(area.top(), list.rowViewportPosition(firstIfd1));
    EXPECT_GT(area.left(), nameEnd + height + size + size / 2);
    EXPECT_TRUE(hasColour(grab, area.center(), thumbnailColour, 12));
    // Rounds up the number of rows the thumbnail covers. For example, a height of 150 with rows of
    // 20 gives (150 + 19) / 20 = 8. Filler rows of kind 0 pad IFD1 to that count, so the "Comment"
    // band starts right after them.
    const int coveredRows = (thumbnail.height() + height - 1) / height;
    ASSERT_EQ(rows.titleBandRows().size(), 2);
    // Only two bands exist: "EXIF" at row 0 and "Comment" after the padding.
    EXPECT_EQ(rows.titleBandRows()[1], firstIfd1 + coveredRows);
    EXPECT_EQ(rows.data(rows.index(firstIfd1 + coveredRows, 0), PictureDataModel::SectionTitleRole).toString(),
              QStringLiteral("Comment"));
    EXPECT_EQ(rows.row(firstIfd1 + coveredRows - 1).kind, 0);
    EXPECT_EQ(list.rowSpan(firstIfd1 + coveredRows, 0), 2);
}

TEST_F(PictureDataPageTest, APictureWithoutDataShowsTheTextThatSaysSoInsteadOfTheList)
{
    test::ScriptedPrompts prompts;
    PictureDataPage page(settings, prompts, [](const QString&) {}, false);
    // The fixture's first picture has no metadata. The list stays empty and the text names the
    // picture instead.
    page.showPicture(firstPicture);
    EXPECT_EQ(page.list().rows().rowCount(), 0);
    EXPECT_EQ(page.shownMessage(),
              QStringLiteral("The picture \"%1\"\ndoes not have additional picture data.").arg(firstPicture));

    const QString picture = root.write(QStringLiteral("pictures/camera.jpg"), cameraJpeg());
    // Reusing the same page checks that showing a picture with data clears the earlier text.
    page.showPicture(picture);
    EXPECT_GT(page.list().rows().rowCount(), 2);
    EXPECT_TRUE(page.shownMessage().isEmpty());
}

TEST_F(PictureDataPageTest, F10ShowsTheCurrentPicturesDataWhichFollowsThePictureAndEscapeReturns)
{
    // Expert mode makes the page tabs visible; the test after this one shows they stay hidden
    // without it.
    settings.setBool(QStringLiteral("ExpertMode"), true, false);
    root.write(QStringLiteral("pictures/a.jpg"), cameraJpeg());
    auto window = openWindow({}, {}, true);
    activate(*window);
    window->choosePicture(0);

    pressKey(*window, Qt::Key_F10, 1'000'000);
    ASSERT_EQ(window->displayState().screen(), S::PictureData);
    PicturePagesScreen& screen = picturePages(*window);
    EXPECT_TRUE(screen.pages().isVisible());
    EXPECT_FALSE(screen.standardView().isVisible());
    PictureDataPage& data = screen.pages().pictureData();
    EXPECT_EQ(data.path(), firstPicture);
    EXPECT_GE(rowOfTag(data.list().rows(), 3, 0x0110), 0);

    ScreenTabBar& tabs = pageTabs(*window);
    EXPECT_TRUE(tabs.isVisible());
    ASSERT_EQ(tabs.count(), 6);
    // The six tabs all start enabled, and F10 selects tab 1, the picture-data tab.
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Picture"));
    EXPECT_EQ(tabs.tabToolTip(1), QStringLiteral("Display additional picture data (EXIF, XMP, IPTC)"));
    // Picture, picture data, histogram and quality level.
    for (int index = 0; index < tabs.count(); ++index)
        EXPECT_TRUE(tabs.isTabEnabled(index)) << index;

    // Choosing another picture makes the open page follow it. The second picture has no data yet,
    // so the text appears.
    window->choosePicture(1);
    EXPECT_EQ(data.path(), secondPicture);
    EXPECT_FALSE(data.shownMessage().isEmpty());
    // The picture gets data of its own, as a command writes it.
    root.write(QStringLiteral("pictures/b.jpg"), cameraJpeg());
    // The broadcast alone makes the page read the rewritten file again, which clears the text.
    window->broadcaster().pictureChanged(secondPicture, 0);
    EXPECT_TRUE(data.shownMessage().isEmpty());

    pressKey(*window, Qt::Key_Escape, 2'000'000);
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
    EXPECT_TRUE(screen.standardView().isVisible());

    // Selecting a tab switches the screen in both directions, not only through keys.
    tabs.setCurrentIndex(1);
    EXPECT_EQ(window->displayState().screen(), S::PictureData);
    tabs.setCurrentIndex(0);
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
}

TEST_F(PictureDataPageTest, ThePageTabsShowOnlyInExpertMode)
{
    auto window = openWindow({}, {}, true);
    activate(*window);
    // Here the page is reached through the command, with expert mode left off. The pages show but
    // the tabs stay hidden.
    ASSERT_TRUE(window->runCommand(Command::PictureData));
    EXPECT_TRUE(picturePages(*window).pages().isVisible());
    EXPECT_FALSE(pageTabs(*window).isVisible());
}

} // namespace
} // namespace glimmora
