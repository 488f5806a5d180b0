/*
 * Tests the settings page that edits the dead-pixel list. The list is stored in the CCDList
 * setting as semicolon-ended entries of seven comma-separated numbers: picture width, height, x,
 * y, red, green and blue, with -1 for an unset colour. Each page is built with recorded prompts, a
 * lambda returning the current selection and a counter of redraw requests, then activated on the
 * dead-pixels screen. The tests cover importing bright pixels of a dark frame, refused imports,
 * cell edits kept only while the entry stays valid, editor ranges, menu commands and the use-list
 * box.
 */
#include "app/settings/DeadPixelCells.h"
#include "app/settings/DeadPixelsPage.h"
#include "app/window/ScreenValues.h"

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/formats/BuiltInFormats.h"

#include "support/JpegFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace glimmora {
namespace {

// The texts of a table row, cell by cell.
QStringList deadPixelRowTexts(const QTableWidget& table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts.append(table.item(row, column)->text());
    return texts;
}

class DeadPixelsPageTest : public ::testing::Test {
protected:
    DeadPixelsPageTest() { registerBuiltInFormats(formats, settings, false); }

    // The selection lambda reads selected each time it is called, so a test may change selected
    // after opening the page.
    std::unique_ptr<DeadPixelsPage> openDeadPixelsPage()
    {
        auto page = std::make_unique<DeadPixelsPage>(
            settings, prompts, formats, [this] { return selected; }, [this] { ++refreshes; });
        page->activate(ScreenValue::DeadPixels);
        return page;
    }

    QString darkFrame() const
    {
        // A 40 by 24 frame whose bright pixels lie at (3,1) and (30,5), as the import test
        // expects.
        return folder.write(QStringLiteral("dark.jpg"), test::darkFrameJpeg(40, 24, {{3, 1}, {30, 5}}));
    }

    test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    test::ScriptedPrompts prompts;
    FormatRegistry formats;
    QStringList selected;
    int refreshes = 0;
};

TEST_F(DeadPixelsPageTest, ImportAddsTheBrightPixelsOfTheSelectedPictureToTheListAndRedraws)
{
    // One existing entry for a 3000 by 2000 picture at (10,10) with only red set; imported pixels
    // are appended after it.
    settings.setText(QStringLiteral("CCDList"), QStringLiteral("3000,2000,10,10,255,-1,-1,;"));
    settings.setBool(QStringLiteral("UseCCDlist"), true, false);
    selected = {darkFrame()};
    auto page = openDeadPixelsPage();
    EXPECT_TRUE(page->useListBox().isChecked());
    ASSERT_EQ(page->table().rowCount(), 1);

    // With the list in use, import asks nothing. It adds the two bright pixels with the frame's
    // size, stores the whole list and requests one redraw.
    page->importButton().click();

    EXPECT_TRUE(prompts.asked().isEmpty());
    const QList<DeadPixel>& listed = page->deadPixels();
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[0], (DeadPixel{3000, 2000, 10, 10, 255, -1, -1}));
    EXPECT_EQ(QPoint(listed[1].x, listed[1].y), QPoint(3, 1));
    EXPECT_EQ(QPoint(listed[2].x, listed[2].y), QPoint(30, 5));
    ASSERT_EQ(page->table().rowCount(), 3);
    // Row 2's first five cells are its one-based number 3, width 40, height 24, x 30 and y 5.
    EXPECT_EQ(deadPixelRowTexts(page->table(), 2).mid(0, 5),
              (QStringList{QStringLiteral("3"), QStringLiteral("40"), QStringLiteral("24"), QStringLiteral("30"),
                           QStringLiteral("5")}));
    EXPECT_EQ(readDeadPixelList(settings), listed);
    EXPECT_EQ(refreshes, 1);

    // The same dark frame again brings nothing new.
    page->importButton().click();
    EXPECT_EQ(page->deadPixels(), listed);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(DeadPixelsPageTest, ImportIsRefusedWithAMessageAndChangesNothing)
{
    QImage grey(30, 10, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    const QString bright = folder.write(QStringLiteral("bright.jpg"), test::encodeJpeg(grey, 100));
    const QString broken = folder.write(QStringLiteral("broken.jpg"), "not a picture");
    // Every refusal shows exactly one message, keeps the single stored entry and its row, and
    // requests no redraw. A bad picture gives a warning; a selection count other than one gives
    // information.
    const struct {
        const char* name;
        QStringList selected;
        QString message;  // empty: any, naming the path
        PromptIcon icon;
    } cases[] = {
        {"picture not taken in the dark", {bright}, text(33501), PromptIcon::Warning},
        {"picture that cannot be read", {broken}, {}, PromptIcon::Warning},
        {"no picture selected", {}, {}, PromptIcon::Information},
        {"two pictures selected", {bright, broken}, {}, PromptIcon::Information},
    };
    for (const auto& sample : cases) {
        settings.setText(QStringLiteral("CCDList"), QStringLiteral("8,8,1,1,-1,-1,-1,;"));
        selected = sample.selected;
        test::ScriptedPrompts asked;
        // A fresh page and prompt recorder per case keep one case's message out of the next.
        auto page = std::make_unique<DeadPixelsPage>(
            settings, asked, formats, [this] { return selected; }, [this] { ++refreshes; });
        page->activate(ScreenValue::DeadPixels);

        page->importButton().click();

        ASSERT_EQ(asked.asked().size(), 1) << sample.name;
        EXPECT_EQ(asked.asked()[0].icon, sample.icon) << sample.name;
        // With no message given, the only text check is that the single selected path is named.
        if (!sample.message.isEmpty()) {
            EXPECT_EQ(asked.asked()[0].text, sample.message) << sample.name;
        } else if (sample.selected.size() == 1) {
            EXPECT_TRUE(asked.asked()[0].text.contains(sample.selected[0])) << sample.name;
        }
        EXPECT_EQ(page->table().rowCount(), 1) << sample.name;
        EXPECT_EQ(settings.getText(QStringLiteral("CCDList")), QStringLiteral("8,8,1,1,-1,-1,-1,;")) << sample.name;
    }
    EXPECT_EQ(refreshes, 0);
}

TEST_F(DeadPixelsPageTest, EditedCellIsStoredUnlessTheEntryWouldNoLongerBeValid)
{
    settings.setText(QStringLiteral("CCDList"), QStringLiteral("3000,2000,10,10,255,-1,-1,;3000,2000,7,7,-1,-1,-1,;"));
    auto page = openDeadPixelsPage();
    QTableWidget& table = page->table();

    // Setting DisplayRole data is an edit the page stores at once. x 2999 is the last column of a
    // 3000-wide picture, and 40 is within a channel's range.
    table.item(0, DeadPixelColumn::X)->setData(Qt::DisplayRole, 2999);
    table.item(0, DeadPixelColumn::Green)->setData(Qt::DisplayRole, 40);
    EXPECT_EQ(page->deadPixels()[0], (DeadPixel{3000, 2000, 2999, 10, 255, 40, -1}));
    EXPECT_EQ(settings.getText(QStringLiteral("CCDList")),
              QStringLiteral("3000,2000,2999,10,255,40,-1,;3000,2000,7,7,-1,-1,-1,;"));

    // Outside the picture, a colour no channel shows, a repeat of the other entry.
    table.item(0, DeadPixelColumn::X)->setData(Qt::DisplayRole, 3000);
    table.item(0, DeadPixelColumn::Red)->setData(Qt::DisplayRole, 256);
    // Width 7 would leave this row's x of 7 outside the picture, so it is refused. x 2999, y 10
    // and red 255 are then accepted. Green 40 would make the row equal to row 0, so it goes back
    // to -1.
    table.item(1, DeadPixelColumn::PictureWidth)->setData(Qt::DisplayRole, 7);
    table.item(1, DeadPixelColumn::X)->setData(Qt::DisplayRole, 2999);
    table.item(1, DeadPixelColumn::Y)->setData(Qt::DisplayRole, 10);
    table.item(1, DeadPixelColumn::Red)->setData(Qt::DisplayRole, 255);
    table.item(1, DeadPixelColumn::Green)->setData(Qt::DisplayRole, 40);
    EXPECT_EQ(page->deadPixels()[0], (DeadPixel{3000, 2000, 2999, 10, 255, 40, -1}));
    EXPECT_EQ(page->deadPixels()[1], (DeadPixel{3000, 2000, 2999, 10, 255, -1, -1}));
    // A refused edit writes the stored value back into the cell.
    EXPECT_EQ(table.item(0, DeadPixelColumn::X)->text(), QStringLiteral("2999"));
    EXPECT_EQ(table.item(0, DeadPixelColumn::Red)->text(), QStringLiteral("255"));
    EXPECT_EQ(table.item(1, DeadPixelColumn::PictureWidth)->text(), QStringLiteral("3000"));
    EXPECT_EQ(table.item(1, DeadPixelColumn::Green)->text(), QStringLiteral("-1"));
    EXPECT_EQ(refreshes, 0);  // the list is not in use
}

TEST_F(DeadPixelsPageTest, CellEditorOffersOnlyValuesThatKeepTheEntryValid)
{
    settings.setText(QStringLiteral("CCDList"), QStringLiteral("3000,2000,10,20,255,-1,-1,;"));
    auto page = openDeadPixelsPage();
    QTableWidget& table = page->table();
    // Ranges follow the entry 3000,2000,10,20: width must exceed x (at least 11), height must
    // exceed y (at least 21), x stays below 3000, y below 2000, and a colour runs from -1 to 255.
    const struct {
        int column;
        int lowest;
        int highest;
    } cases[] = {
        {DeadPixelColumn::PictureWidth, 11, 65535}, {DeadPixelColumn::PictureHeight, 21, 65535},
        {DeadPixelColumn::X, 0, 2999},              {DeadPixelColumn::Y, 0, 1999},
        {DeadPixelColumn::Red, -1, 255},            {DeadPixelColumn::Blue, -1, 255},
    };
    for (const auto& sample : cases) {
        std::unique_ptr<QWidget> editor(
            table.itemDelegate()->createEditor(table.viewport(), {}, table.model()->index(0, sample.column)));
        auto* spinBox = qobject_cast<QSpinBox*>(editor.get());
        ASSERT_NE(spinBox, nullptr) << sample.column;
        EXPECT_EQ(spinBox->minimum(), sample.lowest) << sample.column;
        EXPECT_EQ(spinBox->maximum(), sample.highest) << sample.column;
    }
    EXPECT_FALSE(table.item(0, DeadPixelColumn::Number)->flags() & Qt::ItemIsEditable);
}

TEST_F(DeadPixelsPageTest, MenuCommandsAddRemoveAndCopyEntries)
{
    settings.setBool(QStringLiteral("UseCCDlist"), true, false);
    selected = {darkFrame()};
    auto page = openDeadPixelsPage();

    // A new entry starts at a free corner position of the selected picture's size.
    page->addDeadPixel();
    // The second entry finds (0,0) taken and moves on to (1,0).
    page->addDeadPixel();
    EXPECT_EQ(page->deadPixels(),
              (QList<DeadPixel>{{40, 24, 0, 0, -1, -1, -1}, {40, 24, 1, 0, -1, -1, -1}}));
    EXPECT_EQ(settings.getText(QStringLiteral("CCDList")), QStringLiteral("40,24,0,0,-1,-1,-1,;40,24,1,0,-1,-1,-1,;"));

    // The chosen rows, or all of them when none is chosen.
    const QString titles = QStringLiteral("No.\tPic. width\tPic. height\tX\tY\tRed\tGreen\tBlue\n");
    // Copy writes a tab-separated title line, then one line per chosen entry led by its one-based
    // number.
    page->table().selectRow(1);
    page->copyChosenDeadPixels();
    EXPECT_EQ(QApplication::clipboard()->text(), titles + QStringLiteral("2\t40\t24\t1\t0\t-1\t-1\t-1\n"));
    page->table().clearSelection();
    page->copyChosenDeadPixels();
    EXPECT_EQ(QApplication::clipboard()->text(),
              titles + QStringLiteral("1\t40\t24\t0\t0\t-1\t-1\t-1\n2\t40\t24\t1\t0\t-1\t-1\t-1\n"));

    page->table().selectRow(0);
    // Removing row 0 renumbers the remaining entry to 1.
    page->removeChosenDeadPixels();
    EXPECT_EQ(page->deadPixels(), (QList<DeadPixel>{{40, 24, 1, 0, -1, -1, -1}}));
    EXPECT_EQ(page->table().item(0, DeadPixelColumn::Number)->text(), QStringLiteral("1"));

    // With no entries left, the CCDList setting is removed rather than stored empty, so the
    // fallback comes back.
    page->removeAllDeadPixels();
    EXPECT_EQ(page->table().rowCount(), 0);
    EXPECT_EQ(settings.getText(QStringLiteral("CCDList"), QStringLiteral("absent")), QStringLiteral("absent"));
    // Two adds, one removal and removing all each request a redraw because the list is in use;
    // copying does not.
    EXPECT_EQ(refreshes, 4);
}

// The box starts unchecked when UseCCDlist is unset. Each click stores the new state and requests
// one redraw.
TEST_F(DeadPixelsPageTest, UseOfTheListIsStoredAndRedrawsTheViews)
{
    auto page = openDeadPixelsPage();
    EXPECT_FALSE(page->useListBox().isChecked());

    page->useListBox().click();
    EXPECT_TRUE(settings.getBool(QStringLiteral("UseCCDlist"), false));
    EXPECT_EQ(refreshes, 1);

    page->useListBox().click();
    EXPECT_FALSE(deadPixelListInUse(settings));
    EXPECT_EQ(refreshes, 2);
}

} // namespace
} // namespace glimmora
